// Hooks for cleaning and reloading the tables. The tables are built in and level records are read
// anew each time, so these have no work to do, and a scene that carries one comes to no harm.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace lantern {

struct CardTags {
  static constexpr std::string_view Name = "IconSkill";
};

// Takes its object out of the scene as soon as it starts.
class CleanDBRunOnce final : public Component {
 public:
  static void CleanDBLevelData() {}

  void Start() override;
};

class ReloadData final : public Component {
 public:
  static void Reload() {}
};

}  // namespace lantern
