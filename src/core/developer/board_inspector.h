// Shows a developer what the board holds in the cell that two sliders choose.
#pragma once

#include "engine/component.h"

namespace lantern {

class Slider;
class Text;
class WVKTile;

class Debugging final : public Component {
 public:
  // Shows nothing for a cell that is empty or off the board.
  void GetTile();
  void SetTile(const WVKTile& tile);
  // Lists the board in the log, marking tiles that think they are in another cell.
  static void PrintTiles();

  Handle<Text> text;
  Handle<Slider> slider_col;
  Handle<Slider> slider_row;
};

}  // namespace lantern
