// The places on the world map: a node for each level, and the taverns beside some of them. They
// reach the map by messages sent up the tree.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "level/level_names.h"

namespace lantern {

class Text;
class WMap;

class WMapArea final : public Component {
 public:
  void UnlockArea();
  void OnPlayClicked();
  void RelativePosition(float /*y*/) {}

  void Awake() override;

  // Wherever the node shows its number; the last two may be empty.
  Handle<Text> level_text;
  Handle<Text> level_text_alt;
  Handle<Text> level_text_alt_2;
  // While it shows, the node ignores taps.
  Handle<Object> locked_icon;
  Handle<Object> tavern_object;
  // Counted from 0.
  int level = 0;
  // The first of these goes when the node is unlocked.
  std::vector<Handle<Object>> star_rating_sprite;
  // The node is shown as a tavern, whose door opens the level.
  bool force_tavern_graphic = false;
  Handle<WMap> map;
};

// Stands on or below a WMapArea, and opens once that level is unlocked.
class WMapTavern final : public Component {
 public:
  void OnPointerClick();
  void OnSelectScene(eWVKLevelNames screen);

  void Start() override;

  Handle<Object> open_graphic;
  Handle<Object> close_graphic;
  std::string locked_sound = "LOCKEDTAVERN";
  std::string unlocked_sound = "ENTERTAVERN";

 private:
  bool IsOpen() const;

  Handle<WMapArea> map_area;
};

// Numbers the nodes below it in the order of the tree. Call it while the map is being built.
class MapNodeNumber final : public Component {
 public:
  void FindAllDuplicates();

  std::vector<Handle<WMapArea>> existing;
};

// For developers: starts a document of node positions in the data folder.
class MapNodeUpdater final : public Component {
 public:
  void FindAllDuplicates();

  void Awake() override { FindAllDuplicates(); }
};

// Names its object "Level_" and the node's level.
class MatchLevelNames final : public Component {
 public:
  void Awake() override;

  Handle<WMapArea> map_area;
};

}  // namespace lantern
