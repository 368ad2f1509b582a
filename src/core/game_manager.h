// The application manager. It holds the player record for the whole run, draws the test segment
// once, and saves the record whenever the application leaves.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "progress/player_record.h"
#include "text/locale.h"

namespace lantern {

namespace Veldrin::Localization {
class Localization;
}

enum class TypeScene { Home, ModePlay };

// The segment, 1 to 4, that a draw from 0 to 99 falls into.
int TestSegmentOf(int draw);

class GameManager final : public SingletonMonoDontDestroy<GameManager> {
 public:
  static constexpr char SCENE_MODE_PLAY[] = "ModePlay";
  static constexpr char SCENE_HOME[] = "Home";

  static bool IsEditor() { return false; }

  void Init();
  void LoadPlayerCreated();
  void SaveDataCreatePlayer();
  void SetCheat();
  void LoadScene(TypeScene scene);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveDataCreatePlayer(); }

  DataCreatePlayer dataCreatePlayer;
  // Lasts for the run.
  Veldrin::Localization::Localization* localization = nullptr;
  std::vector<Veldrin::Localization::Language> systemLanguages;
  // Test mode: rewards without videos, and no interstitials.
  bool isTest = false;
  // The log viewer, inactive until SetCheat.
  Handle<Object> reporter;

 private:
  void DrawTestSegment();
  Routine LoadYourAsyncScene(std::string scene);
};

}  // namespace lantern
