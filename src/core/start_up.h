// From launch to the first menu. The loading scene holds both components; a test that needs the
// services but no loading screen adds a SceneLoadData to any object.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lantern {

class Graphic;
class Text;

// The scene that the application loads first.
inline constexpr char kStartUpScene[] = "StartUp";

// Picks the culture and starts the services as it wakes, before anything else can ask for them.
class SceneLoadData final : public Component {
 public:
  static std::vector<std::string> GetNonConsumableProducts();
  static std::vector<std::string> GetConsumableProducts();

  void Awake() override;
  void SetupLanguage();
  Routine LoadResource();
  // Moves an optional loading bar on.
  void UpdateSlider();

  float process = 0;
};

// Keeps the loading screen up for a minimum time, then lets the front end through.
class WVKBootstrap final : public Component {
 public:
  void Start() override;

  Handle<Graphic> background;
  Handle<Graphic> logo;
  Handle<Text> loadingText;
  float minLoadTime = 3;

 private:
  Routine DoLoadTargetLevelAsync(std::string scene);

  int countText = 0;
  // By the wall clock.
  double startTime = 0;
};

}  // namespace lantern
