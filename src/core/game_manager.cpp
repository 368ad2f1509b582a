/*
 * Loads and saves the player record, assigns the player to a test segment, and switches scenes.
 * LoadPlayerCreated has to fill the record before Start looks at its segment, since a 0 there
 * counts as not yet drawn. A pause, a quit and a new segment all save through
 * SaveDataCreatePlayer.
 */
#include "core/game_manager.h"

#include "core/utility_game.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "progress/resources_util.h"
#include "services/tracking.h"

namespace lantern {
namespace {

// What analytics adds to a segment's number, to tell this experiment from others.
constexpr int kReportedSegmentBase = 1510;

}  // namespace

int TestSegmentOf(int draw) {
  constexpr struct {
    int segment;
    int bound;
  } kBounds[] = {{1, 25}, {2, 50}, {3, 75}, {4, 100}};
  // The bounds are exclusive and must rise: 24 gives segment 1, 25 gives 2 and 99 gives 4. From
  // 100 on the answer is 0.
  for (const auto& [segment, bound] : kBounds) {
    if (draw < bound) return segment;
  }
  return 0;
}

void GameManager::Init() {
  systemLanguages = {
      {"en", "English", SystemLanguage::English},
      {"fr", "Français", SystemLanguage::French},
      {"ja", "日本語", SystemLanguage::Japanese},
      {"ko", "한국어", SystemLanguage::Korean},
      {"zhcn", "简体中文", SystemLanguage::ChineseSimplified},
      {"zhtw", "繁體中文", SystemLanguage::ChineseTraditional},
      {"ru", "Русский", SystemLanguage::Russian},
      {"pt", "Português", SystemLanguage::Portuguese},
      {"id", "Indonesia", SystemLanguage::Indonesian},
      {"sp", "Español", SystemLanguage::Spanish},
      {"vi", "Tiếng Việt", SystemLanguage::Vietnamese},
      {"th", "ไทย", SystemLanguage::Thai},
  };
}

void GameManager::LoadPlayerCreated() {
  dataCreatePlayer = UtilityGame::LoadDataCreatePlayer();
  ResourcesUtil::Instance()->InitResources();
}

void GameManager::SaveDataCreatePlayer() {
  UtilityGame::SaveUserData(dataCreatePlayer);
  // Flushed at once, because a paused application may be ended without another call.
  Prefs::Flush();
}

void GameManager::Start() {
  if (dataCreatePlayer.testSegmentId == 0) DrawTestSegment();
  Log::Info("SegmentId: " + std::to_string(dataCreatePlayer.testSegmentId));
}

void GameManager::DrawTestSegment() {
  dataCreatePlayer.testSegmentId = TestSegmentOf(Random::Range(0, 100));
  // Analytics gets the shifted number, 1513 for segment 3, while the record keeps the plain one.
  Analytics().SetProperty_TestSegment(dataCreatePlayer.testSegmentId + kReportedSegmentBase);
  SaveDataCreatePlayer();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) SaveDataCreatePlayer();
}

void GameManager::SetCheat() {
  isTest = true;
  if (reporter) reporter->SetActive(true);
}

void GameManager::LoadScene(TypeScene scene) {
  if (scene == TypeScene::ModePlay) StartRoutine(LoadYourAsyncScene(SCENE_MODE_PLAY));
  if (scene == TypeScene::Home) StartRoutine(LoadYourAsyncScene(SCENE_HOME));
}

Routine GameManager::LoadYourAsyncScene(std::string scene) {
  // Qualified, because the member LoadScene hides the free function. The routine then checks once
  // a frame until the load is done.
  const auto load = lantern::LoadScene(scene);
  while (!load->done) co_await NextFrame();
}

}  // namespace lantern
