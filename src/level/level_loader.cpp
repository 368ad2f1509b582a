/*
 * Carries the game between scenes. The loading scene saves the inventory, shows a tip and loads
 * the target that callers left in the run-wide state, while LevelMgr offers a second way that
 * polls a load and reports its end through a callback.
 */
#include "level/level_loader.h"

#include <algorithm>

#include "battle/powerup_shop.h"
#include "data/db.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "frontend/modal_background.h"
#include "frontend/world_map.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

struct Loading {
  eWVKLevelNames target = eWVKLevelNames::_1_WorldMap;
  bool show_text = true;
  int next_tip = 1;
  Handle<LevelMgr> manager;
};

}  // namespace

eWVKLevelNames& WVKLevelLoader::level_to_load() { return RunState<Loading>().target; }
bool& WVKLevelLoader::show_text() { return RunState<Loading>().show_text; }
int& WVKLevelLoader::loadingTextCounter() { return RunState<Loading>().next_tip; }

void WVKLevelLoader::Start() { StartRoutine(Load()); }

Routine WVKLevelLoader::Load() {
  // The count must be ready before ShowNextTip, which wraps the tip number by it.
  for (const auto& row : DB::COPY()) {
    if (row.did.find("loading_") != std::string::npos) ++loadingTextsCount;
  }
  HPowerup::opened_by_slot().reset();
  Inventory::SaveInventory();
  Prefs::Flush();
  ShowNextTip();

  const eWVKLevelNames target = std::exchange(level_to_load(), eWVKLevelNames::_1_WorldMap);
  WMap::auto_open_map() = -1;
  WVKModalBackground::popups_active() = 0;

  async = LoadScene(SceneName(target));
  // Without a reading time the load is left to activate by itself. Otherwise activation is held
  // back until the real-time wait is over.
  if (reading_time <= 0) co_return;
  async->allow_activation = false;
  co_await RealSeconds(reading_time);
  async->allow_activation = true;
}

void WVKLevelLoader::ShowNextTip() {
  int& tip = loadingTextCounter();
  loadingText->text = DB::COPY()["loading_" + std::to_string(tip)]->copy();
  loadingText->object().SetActive(show_text());
  // With three tips the numbers run 1, 2, 3, 1. The counter moves on even when the text is hidden.
  if (++tip > loadingTextsCount) tip = 1;
}

Handle<LevelMgr> LevelMgr::Instance() { return RunState<Loading>().manager; }

void LevelMgr::Awake() {
  RunState<Loading>().manager = this;
  object().KeepAcrossScenes();
}

void LevelMgr::LoadLevel(const std::string& LevelName) { LoadScene(LevelName); }

void LevelMgr::LoadTargetLevelAsync(std::string sceneName, OnLevelLoaded onlevelLoaded) {
  StartRoutine(LoadAndReport(std::move(sceneName), std::move(onlevelLoaded)));
}

// Both parameters are taken by value because the routine outlives the call that started it.
Routine LevelMgr::LoadAndReport(std::string scene, OnLevelLoaded report) {
  const auto load = LoadScene(scene);
  while (!load->done) co_await NextFrame();
  // An empty callback is allowed.
  if (report) report(scene);
}

}  // namespace lantern
