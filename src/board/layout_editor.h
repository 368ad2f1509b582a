// A designer's scratch board of 7 by 7 tiles. A click steps a tile through the snacks and a
// Shift-click through the obstacles; a level's layout can be loaded. Nothing is ever saved.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"

namespace lantern {

namespace DBTypes {
struct TILES;
}
class Animator;
class BoxCollider;
class Image;
class Slider;
class Text;
struct Sprite;

class WVKTileEditor final : public Component {
 public:
  void Start() override;

  bool isObstacle() const;
  bool isSolid() const { return isObstacle(); }
  bool isSelectable() const;
  bool canMove() const;
  Object& GridGO() const { return object(); }
  std::string ToString() const;

  void SetTileGridPosition(int gridPosX, int gridPosY);
  // Shows a kind without storing it.
  void SelectTile(const DBTypes::TILES* kind);
  void SetTileBG();
  void Refresh() { SelectTile(tile_type); }
  void SetNukeValue(int value);
  void DestroyMonsterOverlay() { infectionLevel = 0; }

  const DBTypes::TILES* tile_type = nullptr;
  // A rock's level, 1 to 4.
  int infectionLevel = 0;
  int nuke_countdown = 0;
  int grid_index_row = 0;
  int grid_index_col = 0;
  bool isLocked = true;

  // Set by the template.
  Handle<BoxCollider> collider;
  Handle<Object> body;
  Handle<Image> tile_bg;
  Handle<Image> tile_icon;
  Handle<Image> tile_ice;
  Handle<Animator> icon_animator;
  Handle<Text> nuke_timer_text;
  const Sprite* granite_block_tile = nullptr;
  std::vector<const Sprite*> soft_rock_sprites;
};

class WVKTileEditorManager final : public Component {
 public:
  enum class KeyState { NONE, SHIFT, CONTROL, C, Z };

  static constexpr int rows = 7;
  static constexpr int cols = 7;
  // Indexed [column][row].
  using Grid = std::array<std::array<Handle<WVKTileEditor>, rows>, cols>;

  static Handle<WVKTileEditorManager> Instance();
  static Grid& grid();
  static Vec2& tile_size();
  static float tile_width() { return tile_size().x; }
  static float tile_height() { return tile_size().y; }
  // Null outside the grid and for an empty cell.
  static WVKTileEditor* GetTileAt(int col, int row);
  // Does not redraw the tile.
  static WVKTileEditor* SetTileAt(int row, int col, const DBTypes::TILES* kind);

  WVKTileEditorManager();
  void Start() override;

  // The click on a tile.
  void UpdateTile(int row, int col);
  void ChangeValue(float value);
  void FillRandomGrid();
  // Keeps the obstacles.
  void FillRandomGridNonSolids();
  // The level that the slider names.
  Routine LoadFromLayout();

  void GenerateGrid() { DestroyGrid(); }
  void DestroyGrid();
  WVKTileEditor& GenerateGridTile(int x, int y, const DBTypes::TILES* kind, int frozenLevel);

  KeyState keyState = KeyState::NONE;
  Template tile_prefab;
  Handle<Slider> levelSlider;
  Handle<Text> levelText;

 private:
  void Update() override;
  void NextSnack(WVKTileEditor& tile) const;
  void NextObstacle(WVKTileEditor& tile) const;
  // `parameter` is a letter and a number, such as "S4", or empty.
  void LoadCell(int col, int row, std::string_view token, std::string_view parameter);

  std::vector<const DBTypes::TILES*> normal_tiles;
  std::vector<const DBTypes::TILES*> solid_tiles;
};

}  // namespace lantern
