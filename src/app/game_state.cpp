#include "app/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frontend/ui_manager.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

using Json = nlohmann::ordered_json;

void DescribeScreen(Json& state) {
  const auto* screens = FindComponent<UIManager>();
  state["screen"] = screens ? Json(NameOf(screens->currentScreen)) : Json();
}

void DescribeProgress(Json& state) {
  state["level"] = PlayerDataPrefs::CURRENT_LEVEL();
  state["gold"] = PlayerDataPrefs::CURRENT_GOLD();
}

void DescribeBattle(Json& state) {
  for (const char* field : {"wave", "battle", "hero", "enemy"}) state[field] = nullptr;
}

void DescribeBoard(Json& state) {
  for (const char* field : {"board", "tiles", "board_rect", "tutorial"}) state[field] = nullptr;
}

Json DescribeLive() {
  const LiveCounts live = World::Current().CountLive();
  return {{"objects", live.objects},
          {"routines", live.routines},
          {"timers", live.timers},
          {"handlers", live.handlers}};
}

}  // namespace

Json DescribeGame() {
  Json state{{"frame", Time::Frame()}, {"scene", ActiveScene()}, {"time_scale", Time::Scale()}};
  DescribeScreen(state);
  DescribeProgress(state);
  DescribeBattle(state);
  DescribeBoard(state);
  state["live"] = DescribeLive();
  state["errors"] = Log::ErrorCount();
  return state;
}

Json DescribeRect(const Rect& rect) {
  const auto x = std::lround(rect.x);
  const auto y = std::lround(rect.y);
  return {x, y, std::lround(rect.max().x) - x, std::lround(rect.max().y) - y};
}

}  // namespace lantern
