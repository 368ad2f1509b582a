/*
 * Keeps the grid of tiles and builds it from the level's layout. InitializeBoard measures a cell,
 * removes the old tiles and starts LoadFromLayout, which waits for the tile template if need be,
 * fills the cells and then hands over to InitStackSpeed. The grid, the spare tiles and the cell
 * size live in shared run state behind static accessors, so code without a panel at hand reaches
 * the same board. A tile also stores its own cell, and SwapTiles keeps the two in step.
 */
#include "board/jewels_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle.h"
#include "board/layout_tokens.h"
#include "board/tile.h"
#include "core/events.h"
#include "core/singleton.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "frontend/speed_lines.h"
#include "level/level.h"

namespace lantern {
namespace {

constexpr char kTileTemplate[] = "Prefabs/WVKTilePrefab";
constexpr int kRockHits = 3;
// On a cell 100 units wide the touch area is 95, which leaves a strip of 5 between neighbours.
constexpr float kTouchAreaShare = 0.95f;

struct Shared {
  WVKJewelsPanel::Grid grid;
  TileList spare_tiles;
  // Zero until InitializeBoard measures the panel; until then every cell position comes out as the
  // origin.
  Vec2 tile_size{0};
};

bool InsideGrid(int col, int row) {
  return col >= 0 && row >= 0 && col < WVKJewelsPanel::cols && row < WVKJewelsPanel::rows;
}

void CoverCell(Object& object, int col, int row) {
  object.size = WVKJewelsPanel::tile_size();
  object.anchored_position = WVKJewelsPanel::getPositionOfGridLocation(col, row);
}

}  // namespace

// Compares identity, not kind: another tile of the same kind does not count.
bool Holds(const TileList& list, const WVKTile& tile) {
  return std::ranges::any_of(list, [&](const auto& held) { return held.get() == &tile; });
}

Handle<WVKJewelsPanel> WVKJewelsPanel::Instance() { return SceneInstance<WVKJewelsPanel>(); }
WVKJewelsPanel::Grid& WVKJewelsPanel::grid() { return RunState<Shared>().grid; }
TileList& WVKJewelsPanel::emptyTiles() { return RunState<Shared>().spare_tiles; }
Vec2& WVKJewelsPanel::tile_size() { return RunState<Shared>().tile_size; }

void WVKJewelsPanel::Start() {
  const auto events = WVKEvents::Instance();
  events->onNewInfection.Add(this, &WVKJewelsPanel::OnCheckForNoMoreChains);
  events->onTilesHaveSettled.Add(this, &WVKJewelsPanel::OnCheckForNoMoreChains);
  // Both enabling events share one handler, which tells a quiet waking apart by its flag.
  events->onEnableTiles.Add(this, &WVKJewelsPanel::OnTilesEnabled);
  events->onForceEnableTiles.Add(this, &WVKJewelsPanel::OnTilesEnabled);
}

// Rows grow downwards while y grows upwards, hence the minus. With cells of 100 by 100, column 2
// and row 3 lie at (200, -300). Rows outside the grid are allowed: row -1 gives y = 100, where a
// refill waits above the top.
Vec2 WVKJewelsPanel::getPositionOfGridLocation(int col, int row) {
  return tile_size() * Vec2(col, -row);
}

// Null means either a gap or a cell outside the grid, so neighbours can be asked for without a
// check of the edges.
WVKTile* WVKJewelsPanel::GetTileAt(int col, int row) {
  return InsideGrid(col, row) ? grid()[col][row].get() : nullptr;
}

WVKTile* WVKJewelsPanel::TileNamed(std::string_view name) {
  for (WVKTile* tile : AllTiles()) {
    if (tile->object().name == name) return tile;
  }
  return nullptr;
}

// Takes the row first, unlike GetTileAt. It changes the kind without a Refresh and returns null
// when there is no tile.
WVKTile* WVKJewelsPanel::SetTileAt(int row, int col, const DBTypes::TILES* kind) {
  WVKTile* tile = GetTileAt(col, row);
  if (tile) tile->tile_type = kind;
  return tile;
}

// A separate list without the gaps, column by column, so callers may change the grid while they
// walk it.
std::vector<WVKTile*> WVKJewelsPanel::AllTiles() {
  std::vector<WVKTile*> tiles;
  for (const auto& column : grid()) {
    for (const auto& tile : column) {
      if (tile) tiles.push_back(tile.get());
    }
  }
  return tiles;
}

// Either cell may be a gap, and two gaps still count as a swap. The stored cells change but the
// objects stay where they are. The tile that arrives in the second cell is unlocked; the one that
// arrives in the first keeps its lock.
bool WVKJewelsPanel::SwapTiles(int col1, int row1, int col2, int row2) {
  if (!InsideGrid(col1, row1) || !InsideGrid(col2, row2)) {
    Log::Info(fmt::format("Aborting: swopping {},{} with {},{}", col1, row1, col2, row2));
    return false;
  }
  std::swap(grid()[col1][row1], grid()[col2][row2]);
  if (WVKTile* second = GetTileAt(col1, row1)) second->SetTileGridPosition(col1, row1);
  if (WVKTile* first = GetTileAt(col2, row2)) {
    first->SetTileGridPosition(col2, row2);
    first->isLocked = false;
  }
  return true;
}

// After the swap each object is put at the cell it has just left, so that it is seen to travel to
// the cell it already holds in the grid.
void WVKJewelsPanel::swapTilePositions(int i, int j, int iValueToSwap, int jValueToSwap) {
  if (!SwapTiles(i, j, iValueToSwap, jValueToSwap)) return;
  if (WVKTile* first = GetTileAt(iValueToSwap, jValueToSwap)) {
    first->object().anchored_position = getPositionOfGridLocation(i, j);
  }
  if (WVKTile* second = GetTileAt(i, j)) {
    second->object().anchored_position = getPositionOfGridLocation(iValueToSwap, jValueToSwap);
  }
}

void WVKJewelsPanel::InitializeBoard() {
  emptyTiles().clear();
  // Needed before any tile is made, because positions, sizes and touch areas are all multiples of
  // it.
  tile_size() = object().LocalRect().size() / Vec2(cols, rows);
  GenerateGrid();
  StartRoutine(LoadFromLayout());
}

void WVKJewelsPanel::GenerateGrid() { DestroyGrid(); }

void WVKJewelsPanel::DestroyGrid() {
  for (WVKTile* tile : AllTiles()) {
    // Takes its arrow along.
    tile->Unselect();
    tile->object().Destroy();
  }
  grid() = {};
  // Fuses and hints refer to the old board and must not outlive it.
  bombList.clear();
  clue.clear();
}

WVKTile& WVKJewelsPanel::GenerateGridTile(int x, int y, const DBTypes::TILES* tile_type,
                                          int frozenLevel) {
  if (tile_type != &DB::TILES().SOLID() && tile_type != &DB::TILES().EMPTY()) {
    // Gives a chequered floor: the cell (2, 3) adds up to 5 and is dark, (2, 2) is light. SOLID
    // and EMPTY cells get a tile but no floor.
    const Template& background = (x + y) % 2 == 0 ? tileBackground : tileBackgroundDark;
    CoverCell(background.Instantiate(tileBgGroup.get()), x, y);
  }

  WVKTile& tile = *tile_prefab.Instantiate(tile_layer.get()).Get<WVKTile>();
  tile.SetTileGridPosition(x, y);
  CoverCell(tile.object(), x, y);
  tile.collider->size = tile_size() * kTouchAreaShare;
  // A tile's position is its top left corner, so the touch area moves half a cell right and down
  // to sit in the middle.
  tile.collider->offset = tile_size() * Vec2(0.5f, -0.5f);
  tile.infectionLevel = frozenLevel;
  tile.tile_type = tile_type;
  // The kind and the level are set first, so that the tile is refreshed with its final values.
  tile.Refresh();
  if (tile.Is(DB::TILES().BOMB())) tile.ShowCountdown(BombTile::kFuse);
  grid()[x][y] = tile;
  return tile;
}

void WVKJewelsPanel::GenerateArrows() {
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) UISpeedLines::SpawnInstance(&object(), col, row);
  }
}

Routine WVKJewelsPanel::LoadFromLayout() {
  if (!tile_prefab) {
    Routine loading = AwaitTemplate(tile_prefab, kTileTemplate);
    co_await loading;
  }

  for (const auto& [row, cells] : WVKLevel::CurrentLevelInfo().Tiles()) {
    for (int col = 0; col < cols; ++col) {
      // Each row needs an entry for every column; at() throws on a shorter one. Rocks start with
      // three hits, other kinds with none.
      const DBTypes::TILES* kind = &KindOfToken(cells.at(col)[0]);
      if (kind == &DB::TILES().BOMB()) bombList.push_back({.row = row, .col = col});
      GenerateGridTile(col, row, kind, kind == &DB::TILES().SOFTROCK() ? kRockHits : 0);
    }
  }
  OnCheckForNoMoreChains();
  StartRoutine(InitStackSpeed());
}

// Waits frame by frame for the game state, then locks the tiles already made and gives all columns
// the same starting speed and no delay.
Routine WVKJewelsPanel::InitStackSpeed() {
  while (!WVKGAMESTATE::Instance()) co_await NextFrame();
  for (WVKTile* tile : AllTiles()) tile->isLocked = true;
  speedForEachStack.fill(DB::GAMEDATA()[0].InitialSpeed);
  colDelay.fill(0);
}

}  // namespace lantern
