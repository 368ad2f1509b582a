// What the stand-ins share: the way they cover the game, and the way they answer it.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace lantern::standins {

// Runs `report` early in the next frame, as the answer of a service outside would. Reports keep
// their order.
void Later(Callback report);

// A dimmed canvas over everything. Until it is closed the game gets neither frames nor touches.
class Overlay final : public Component {
 public:
  static Overlay& Open(std::string name);

  // Early in the next frame it goes and `outcome` runs, with nothing of the game in between. Only
  // the first call counts.
  void Close(Callback outcome = {});

  Event<> onBackKey;
  // With the real seconds since it opened.
  Event<float> onFrame;

 private:
  void Update() override;

  int frames_ = 0;
  bool closing_ = false;
};

}  // namespace lantern::standins
