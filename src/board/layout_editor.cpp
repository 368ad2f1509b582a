/*
 * Builds and edits the grid of WVKTileEditor tiles. Start measures a cell and deals random snacks;
 * from then on a click reaches UpdateTile, which changes the tile's kind by the held key and
 * redraws it, while LoadFromLayout clears the board and fills it from a level. Both ways of
 * filling end in GenerateGridTile, which makes a tile and enters it in the grid. The grid and the
 * cell size are shared through static accessors, and the size has to be set before the first tile
 * is made.
 */
#include "board/layout_editor.h"

#include <algorithm>
#include <charconv>

#include "board/layout_tokens.h"
#include "core/singleton.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/text.h"
#include "level/level.h"

namespace lantern {
namespace {

using Manager = WVKTileEditorManager;

constexpr char kTileTemplate[] = "Prefabs/WVKTileEditorPrefab";
constexpr int kHardestRock = 4;
constexpr int kDefaultNukeCountdown = 5;
constexpr float kTouchAreaShare = 0.8f;

struct Shared {
  Manager::Grid grid;
  Vec2 tile_size{0};
};

Manager::KeyState HeldKey() {
  using enum Manager::KeyState;
  // Shift wins when several of these keys are down.
  if (Input::ShiftHeld()) return SHIFT;
  if (Input::KeyHeld("control")) return CONTROL;
  if (Input::KeyHeld("c")) return C;
  if (Input::KeyHeld("z")) return Z;
  return NONE;
}

// The number after a parameter's letter; 0 when there is none.
int NumberOf(std::string_view parameter) {
  int number = 0;
  // from_chars leaves the 0 alone when it finds no digits: "S4" gives 4, "Sx" gives 0.
  if (parameter.size() >= 2) std::from_chars(parameter.begin() + 1, parameter.end(), number);
  return number;
}

}  // namespace

Handle<Manager> Manager::Instance() { return SceneInstance<Manager>(); }
Manager::Grid& Manager::grid() { return RunState<Shared>().grid; }
Vec2& Manager::tile_size() { return RunState<Shared>().tile_size; }

WVKTileEditor* Manager::GetTileAt(int col, int row) {
  return col >= 0 && row >= 0 && col < cols && row < rows ? grid()[col][row].get() : nullptr;
}

WVKTileEditor* Manager::SetTileAt(int row, int col, const DBTypes::TILES* kind) {
  WVKTileEditor* tile = GetTileAt(col, row);
  if (tile) tile->tile_type = kind;
  return tile;
}

Manager::WVKTileEditorManager() {
  auto& kinds = DB::TILES();
  // The order matters: NextSnack steps through the snacks as listed, and NextObstacle takes SOLID
  // from the front and SOFTROCK from the back.
  normal_tiles = {&kinds.CANDY(), &kinds.COCA(), &kinds.CHEESE(), &kinds.POTATOFIRING(),
                  &kinds.CAKE()};
  solid_tiles = {&kinds.SOLID(), &kinds.SOFTROCK()};
}

void Manager::Start() {
  // No fight has set up the level's random pick, which a layout's RANDOM cells need.
  WVKLevel::setupProbabilityLists();
  tile_size() = object().LocalRect().size() / Vec2(cols, rows);
  FillRandomGrid();
  levelSlider->onValueChanged.Add(this, &Manager::ChangeValue);
}

void Manager::Update() { keyState = HeldKey(); }

void Manager::ChangeValue(float value) {
  // The slider counts from 0 and the label from 1: at 4 it reads "Level Num 5", while
  // LoadFromLayout passes on the 4.
  levelText->text = "Level Num " + std::to_string(static_cast<int>(value) + 1);
}

void Manager::UpdateTile(int row, int col) {
  WVKTileEditor* tile = GetTileAt(col, row);
  if (!tile) return;
  // A click is heard before Update, and its key may have gone down in the same frame.
  keyState = HeldKey();
  // CONTROL, C and Z match neither test, so the tile is only redrawn.
  if (keyState == KeyState::NONE) NextSnack(*tile);
  if (keyState == KeyState::SHIFT) NextObstacle(*tile);
  tile->Refresh();
}

void Manager::NextSnack(WVKTileEditor& tile) const {
  const auto found = std::ranges::find(normal_tiles, tile.tile_type);
  // CAKE, at index 4, wraps round to CANDY. A kind that is no snack counts as index 0, so an
  // obstacle becomes COCA.
  const auto index = found == normal_tiles.end() ? 0 : found - normal_tiles.begin();
  tile.tile_type = normal_tiles[(index + 1) % std::ssize(normal_tiles)];
}

// From a snack the first step gives SOLID at level 0, the next four SOFTROCK at levels 1 to 4, and
// the one after that SOLID again. Kind and level change together because a rock's sprite is chosen
// by its level.
void Manager::NextObstacle(WVKTileEditor& tile) const {
  const bool harder = tile.isObstacle() && tile.infectionLevel < kHardestRock;
  tile.infectionLevel = harder ? tile.infectionLevel + 1 : 0;
  tile.tile_type = harder ? solid_tiles.back() : solid_tiles.front();
}

void Manager::DestroyGrid() {
  for (auto& column : grid()) {
    for (auto& tile : column) {
      if (tile) tile->object().Destroy();
      tile = nullptr;
    }
  }
}

// Replaces the grid's handle without destroying a tile already there, so the caller clears the
// cell first. The indices are not checked and must lie inside the grid.
WVKTileEditor& Manager::GenerateGridTile(int x, int y, const DBTypes::TILES* kind,
                                         int frozenLevel) {
  WVKTileEditor& tile = *tile_prefab.Instantiate(&object()).Get<WVKTileEditor>();
  tile.SetTileGridPosition(x, y);
  tile.object().size = tile_size();
  // Heights grow upwards and rows downwards, hence the minus: with cells of 100 units, column 2
  // and row 3 give (200, -300).
  tile.object().anchored_position = tile_size() * Vec2(x, -y);
  tile.collider->size = tile_size() * kTouchAreaShare;
  tile.collider->offset = tile_size() * Vec2(0.5f, -0.5f);
  if (kind) {
    tile.infectionLevel = frozenLevel;
    tile.tile_type = kind;
    tile.Refresh();
  }
  grid()[x][y] = tile;
  return tile;
}

void Manager::FillRandomGrid() {
  GenerateGrid();
  FillRandomGridNonSolids();
}

void Manager::FillRandomGridNonSolids() {
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) {
      if (WVKTileEditor* tile = GetTileAt(col, row)) {
        // Frozen tiles stay as well as obstacles. An empty cell skips this block and gets a snack.
        if (!tile->isSelectable()) continue;
        tile->object().Destroy();
      }
      GenerateGridTile(col, row, Random::Pick(normal_tiles), 0);
    }
  }
}

Routine Manager::LoadFromLayout() {
  GenerateGrid();
  if (!tile_prefab) {
    Routine loading = AwaitTemplate(tile_prefab, kTileTemplate);
    co_await loading;
  }
  const WVKLevelData level(static_cast<int>(levelSlider->value()));
  for (const auto& [row, cells] : level.Tiles()) {
    // A level's cells hold a token alone.
    for (int col = 0; col < std::ssize(cells); ++col) LoadCell(col, row, cells[col][0], "");
  }
}

void Manager::LoadCell(int col, int row, std::string_view token, std::string_view parameter) {
  const DBTypes::TILES& kind = KindOfToken(token);
  // A SOFTROCK starts at the hardest level whatever its parameter.
  const int level = &kind == &DB::TILES().SOFTROCK() ? kHardestRock : NumberOf(parameter);
  WVKTileEditor& tile = GenerateGridTile(col, row, &kind, level);
  if (kind.ID == "NUKE") {
    const int countdown = parameter.starts_with('N') ? NumberOf(parameter) : 0;
    tile.SetNukeValue(countdown == 0 ? kDefaultNukeCountdown : countdown);
  }
}

}  // namespace lantern
