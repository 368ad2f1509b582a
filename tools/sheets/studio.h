// An empty World without a display, and a folder for pictures of it.
#pragma once

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/world.h"

namespace lantern {

class Studio {
 public:
  explicit Studio(std::string folder);
  ~Studio();

  void Step(int frames);
  // Draws with the game's own renderer into FOLDER/NAME.png.
  void Save(const std::string& name, const DrawList& picture, Vec2 pixels) const;

 private:
  std::string folder_;
  SimulatedClock clock_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<Fonts> fonts_;
  World world_;
};

}  // namespace lantern
