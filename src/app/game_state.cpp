/*
 * Builds one JSON snapshot of play from the screens, progress, battle, board and world.
 * DescribeGame starts with the frame, scene and time scale, then passes the object to helpers that
 * add their own fields; the ordered JSON keeps that sequence. The battle and board helpers first
 * set their fields to null and then fill in what exists, so the keys are there even with no battle
 * or board.
 */
#include "app/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/sight.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "board/board_state.h"
#include "board/tile.h"
#include "data/enemies.h"
#include "data/tiles.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frontend/ui_manager.h"
#include "level/level_names.h"
#include "level/tutorial_manager.h"
#include "progress/inventory.h"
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
  // The unlocked count is asked for only on the world map and is null elsewhere.
  const bool on_map = ActiveScene() == SceneName(eWVKLevelNames::_1_WorldMap);
  state["unlocked"] = on_map ? Json(Inventory::StagesUnlocked()) : Json();
}

// Fills in by stages: without a battle all stays null, one that has not started gives only its
// state's name, and enemy stays null while none is targeted.
void DescribeBattle(Json& state) {
  for (const char* field : {"wave", "over", "battle", "hero", "enemy"}) state[field] = nullptr;
  const auto battle = WVKGAMESTATE::Instance();
  if (!battle) return;
  state["battle"] = NameOf(battle->CurrentState());
  // Until the battle has started, the waves are still the last level's.
  if (!battle->started()) return;
  state["wave"] = WVKLevel::State().currentWave;
  state["over"] = WVKLevel::State().isGameOver;
  state["hero"] = {{"health", WVKCharacterHero::currentHeroHealth()},
                   {"max", WVKCharacterHero::HeroHP()}};
  if (const auto enemy = WVKLevel::currentlyTargetedEnemy()) {
    state["enemy"] = {{"id", enemy->enemyType()->ID},
                      {"level", enemy->level_index},
                      {"boss", enemy->isBoss},
                      {"health", enemy->ShownHealth()},
                      {"max", enemy->TotalHealth}};
  }
}

// A tile is found at [row][col] here, though GetTileAt takes the column first. An empty cell
// becomes null, so each row keeps its full length.
Json DescribeTiles() {
  Json rows = Json::array();
  for (int row = 0; row < WVKJewelsPanel::rows; ++row) {
    Json& cells = rows.emplace_back();
    for (int col = 0; col < WVKJewelsPanel::cols; ++col) {
      const WVKTile* tile = WVKJewelsPanel::GetTileAt(col, row);
      cells.push_back(tile ? Json(tile->tile_type->ID) : Json());
    }
  }
  return rows;
}

void DescribeBoard(Json& state) {
  for (const char* field : {"board", "tiles", "board_rect", "tutorial"}) state[field] = nullptr;
  const auto board = BOARD::WVKBOARDSTATE::Instance();
  if (!board) return;
  state["board"] = ToString(board->CurrentState());
  state["board_rect"] = DescribeRect(WindowRect(board->object()));
  if (!board->AllTiles().empty()) state["tiles"] = DescribeTiles();
  // These cells are [column, row], the other way round from tiles. The first push_back turns the
  // null into an array, so tutorial stays null when none of the named tiles is on the board.
  for (const std::string& name : TutorialManager::required_chain_tiles()) {
    if (const WVKTile* tile = board->TileNamed(name)) {
      state["tutorial"].push_back({tile->grid_index_col, tile->grid_index_row});
    }
  }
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
  // lround makes the four numbers integers in the JSON, not fractions.
  const Rect whole = WholePixels(rect);
  return {std::lround(whole.x), std::lround(whole.y), std::lround(whole.width),
          std::lround(whole.height)};
}

}  // namespace lantern
