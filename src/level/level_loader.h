// The ways from one scene to the next: the loading scene, which saves the game and shows a tip, and
// a plain loader for callers that want to hear when a scene has arrived.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"
#include "level/level_names.h"

namespace lantern {

class Text;
struct SceneLoad;

//   WVKLevelLoader::level_to_load() = eWVKLevelNames::_3_GameScene;
//   LoadScene("_2_LoadScene");
class WVKLevelLoader final : public Component {
 public:
  // Where the loading scene leads. It goes back to the world map each time it has been used.
  static eWVKLevelNames& level_to_load();
  static bool& show_text();
  // The number of the next tip, from 1.
  static int& loadingTextCounter();

  void Start() override;

  Handle<Text> loadingText;
  // Scenes load in an instant, so the next one is held back this long for the tip to be read.
  float reading_time = 0;

 private:
  Routine Load();
  void ShowNextTip();

  int loadingTextsCount = 0;
  std::shared_ptr<SceneLoad> async;
};

class LevelMgr final : public Component {
 public:
  using OnLevelLoaded = std::function<void(const std::string& scene)>;

  static Handle<LevelMgr> Instance();

  void LoadLevel(const std::string& LevelName);
  void LoadTargetLevelAsync(std::string sceneName, OnLevelLoaded onlevelLoaded);

  void Awake() override;

 private:
  Routine LoadAndReport(std::string scene, OnLevelLoaded report);
};

}  // namespace lantern
