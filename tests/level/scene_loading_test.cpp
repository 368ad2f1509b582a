/*
 * Runs scene changes inside a TestWorld and checks what they leave behind. Each test requests a
 * scene or raises a scene event, advances the game with Step or Wait, and then reads the tip text,
 * the active scene or the overlay's state. The target of the loading scene is reached without an
 * instance of WVKLevelLoader, so it can be set before that scene exists.
 */
#include <gtest/gtest.h>

#include "core/events.h"
#include "data/db.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "level/fast_fade.h"
#include "level/level_loader.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using enum eWVKLevelNames;

TEST(LoadingScene, SavesAndShowsTheTenTipsInTurn) {
  TestWorld game;
  for (int visit = 0; visit < 11; ++visit) {
    const int syncs = game.prefs.syncs;
    LoadScene("_2_LoadScene");
    game.Step(2);
    // Visits 0 to 9 give loading_1 to loading_10, and visit 10 gives 10 % 10 + 1 = 1, so the
    // eleventh pass shows that the tips wrap round.
    const std::string tip = "loading_" + std::to_string(visit % 10 + 1);
    EXPECT_EQ(FindComponent<WVKLevelLoader>()->loadingText->text, DB::COPY()[tip]->copy());
    EXPECT_GT(game.prefs.syncs, syncs);
  }
}

TEST(LoadingScene, UsesItsTargetOnlyOnce) {
  TestWorld game;
  WVKLevelLoader::level_to_load() = _5_ChooseLanguage;
  // The target is set once, before the loop, so the second pass finds it used up and has to end on
  // the world map.
  for (const char* expected : {"_5_ChooseLanguage", "_1_WorldMap"}) {
    LoadScene("_2_LoadScene");
    game.Wait(3);
    EXPECT_EQ(ActiveScene(), expected);
  }
}

TEST(LevelMgr, OutlivesTheSceneToReportItsArrival) {
  TestWorld game;
  Object::Create("LevelMgr").Add<LevelMgr>();
  std::string arrived;
  LevelMgr::Instance()->LoadTargetLevelAsync("_2_LoadScene", [&](const std::string& scene) {
    EXPECT_EQ(ActiveScene(), scene);
    // Appended rather than assigned, so a second call would double the name and fail the
    // comparison.
    arrived += scene;
  });
  game.Step(5);
  EXPECT_EQ(arrived, "_2_LoadScene");
}

TEST(FastFade, GoesBackToTheMapOnceWhileItCoversTheScreen) {
  TestWorld game;
  auto& events = Object::Create("Hub").Add<WVKEvents>();
  Object& overlay = Object::Create("Overlay");
  auto& fade = overlay.Add<UIFastFadeToScene>();
  fade.image = overlay.Add<Image>(kBlack);
  game.Step();
  WVKEvents::OnSelectScene(PopupLevelStart);
  EXPECT_FALSE(overlay.active());
  WVKEvents::OnSelectScene(Config_1_MagicSelect);
  EXPECT_TRUE(overlay.active());
  game.Wait(1);

  // Collects the alpha at each announcement of the map. The single 1 expected below shows both
  // that the event came once and that the overlay was opaque at that moment.
  std::vector<float> cover_at_return;
  events.onSelectScene.Add(&overlay, [&](eWVKLevelNames screen) {
    if (screen == _1_WorldMap) cover_at_return.push_back(fade.image->alpha());
  });
  fade.LeaveStore(true);
  game.Wait(1);
  EXPECT_EQ(cover_at_return, std::vector{1.f});
  EXPECT_FALSE(overlay.active());
}

}  // namespace
}  // namespace lantern
