// The inside of a tavern, a panel of the menu scene. It opens when a tavern on the map is tapped
// and announces the visit; what is said there is up to whoever listens.
#pragma once

#include <array>
#include <optional>

#include "engine/object.h"
#include "level/level_names.h"

namespace lantern {

// The levels that have a tavern beside them, in the order of the road.
inline constexpr std::array<int, 11> kTavernLevels{5, 16, 26, 37, 47, 58, 68, 79, 92, 103, 117};

// Which of them stands beside a level, counted from 0.
std::optional<int> TavernBeside(int level);

class TavernScreen final : public Component {
 public:
  // Back to the map.
  void Leave();

  void Start() override;

  // With the tavern's number, once the panel shows.
  Event<int> onEntered;
  // Before the panel hides.
  Event<> onLeaving;

  Handle<Object> barkeep;
  Handle<Object> knight;

 private:
  void ShowScene(eWVKLevelNames screen);
};

}  // namespace lantern
