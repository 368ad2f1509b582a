// The board's grid: its cells, the tiles in them and the pool of spare ones, with the loading of a
// layout, the reshuffle and the hint. WVKBOARDSTATE builds the turn on top of it.
//
// The grid is static, so that anyone can reach a tile by its cell without holding the board.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace lantern {

namespace DBTypes {
struct TILES;
}
class WVKCharacterEnemy;
class WVKTile;

using TileList = std::vector<Handle<WVKTile>>;

bool Holds(const TileList& list, const WVKTile& tile);

class WVKJewelsPanel : public Component {
 public:
  static constexpr int rows = 6;
  static constexpr int cols = 6;
  // Indexed [column][row].
  using Grid = std::array<std::array<Handle<WVKTile>, rows>, cols>;

  static Handle<WVKJewelsPanel> Instance();
  void Start() override;

  // ---- The grid

  static Grid& grid();
  // One spare tile for every empty cell, first in first out.
  static TileList& emptyTiles();
  // Zero until the board is built.
  static Vec2& tile_size();
  static float tile_width() { return tile_size().x; }
  static float tile_height() { return tile_size().y; }
  // A cell's top left corner, from the panel's. Rows below 0 lie above the board.
  static Vec2 getPositionOfGridLocation(int col, int row);
  // Null outside the grid and for an empty cell.
  static WVKTile* GetTileAt(int col, int row);
  // By the name of its object, "Tile_2_3".
  static WVKTile* TileNamed(std::string_view name);
  static WVKTile* SetTileAt(int row, int col, const DBTypes::TILES* kind);
  // Every tile of the grid, column by column.
  static std::vector<WVKTile*> AllTiles();
  // Either cell may be empty. Nothing moves on screen.
  static bool SwapTiles(int col1, int row1, int col2, int row2);
  // Also stands each tile on its old cell, from where it travels to the new one.
  static void swapTilePositions(int i, int j, int iValueToSwap, int jValueToSwap);

  // ---- Building

  void InitializeBoard();
  void GenerateGrid();
  void DestroyGrid();
  WVKTile& GenerateGridTile(int x, int y, const DBTypes::TILES* tile_type, int frozenLevel);
  void GenerateArrows();
  Routine LoadFromLayout();
  Routine InitStackSpeed();

  // ---- Presentation

  void showFlyingItem(const WVKTile& currentTile, Vec2 destination, int index, int biteID);
  void showDamageText(const WVKCharacterEnemy& enemy, int health_lost);
  void OverlayPowerupDisplay(WVKTile* tile);
  void ScanForPowerupRemoval();

  // ---- Keeping a move on the board

  void OnCheckForNoMoreChains();
  void IsolateAvailableTiles();
  // True when a chain can be made.
  bool ScanForNoMoreMoves() const;
  static void CountChain(int& count, TileList& list, const WVKTile& tile);
  static bool validateTileAsSelectable(const WVKTile* tile);
  static WVKTile* sameTileInRange(const WVKTile* tile);
  void ShuffleBoard(bool pregame);
  void ForceMatch();
  void ForcePreGameReshuffle();

  // ---- The hint

  void ScheduleAClue(bool enabled);
  void ScheduleAClue();
  void LookForAClue();
  // Empty when no group is long enough.
  TileList FetchAClueChain();
  void AssignPointsValue();
  void ReorderClue();
  void ShowClue();
  void HideClue();
  bool InvalidClueCriteria() const;

  // Set by the scene. The layers cover the panel, and are drawn in this order.
  Template tile_prefab;
  Template tileBackground;
  Template tileBackgroundDark;
  Template floating_item_prefab;
  Template floating_text_prefab;
  Handle<Object> tileBgGroup;
  Handle<Object> tile_layer;
  Handle<Object> speed_lines_parent;
  Handle<Object> effect_layer;
  // The origin of the flying icons' destination.
  Handle<Object> flight_layer;
  float hints_arrow_alpha = 0.2f;

  bool is_dragging = false;
  std::vector<MPosition> all_positions;
  int ShuffleCount = 0;
  int max_shuffles = 5;
  TileList clue;
  std::vector<BombTile> bombList;
  // By column: units a second, and seconds before the column starts to fall.
  std::array<float, cols> speedForEachStack{};
  std::array<float, cols> colDelay{};

 protected:
  // Forces the tiles active without putting the hint off.
  void WakeTilesQuietly();

 private:
  void OnTilesEnabled(bool enabled);
  void PostponeClue();
  void ForgetClue();
  void ShowOrdinaryTiles();

  Tween look_for_clue_;
  Tween schedule_clue_;
  bool waking_quietly_ = false;
};

}  // namespace lantern
