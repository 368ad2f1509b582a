// One piece on the board: it shows its kind, lights up in a chain, hands touches to the board and
// falls into its cell. A tile lasts for the whole level; when its piece is destroyed it waits in
// the board's pool until the refill gives it a new kind.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_activity.h"
#include "core/state_machine.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace lantern {

namespace DBTypes {
struct TILES;
}
class Animator;
class BoxCollider;
class Image;
class Text;
class UITileSpecialEffect;
struct Sprite;

class WVKTile final : public Component {
 public:
  WVKTile();
  void Start() override;

  // ---- What it is

  float Alpha() const { return current_alpha; }
  bool isObstacle() const;
  bool isSolid() const { return isObstacle(); }
  bool isSelectable() const;
  bool isDestroyable() const;
  bool canMove() const;
  bool isSettled() const;
  // One of the five snacks, or a multiplier.
  bool isOrdinary() const;
  bool isMultiplier() const;
  // Obstacles and bombs keep their cell while the others fall past them.
  bool isFixed() const;
  bool Is(const DBTypes::TILES& kind) const { return tile_type == &kind; }
  Object& GridGO() const { return object(); }
  eTileActiveState CurrentTileState() const { return tile_state.CurrentState(); }
  // "Tile_2_3: CANDY (2,3)"
  std::string ToString() const;

  // ---- Where it is. A neighbour is null outside the grid and for an empty cell.

  void SetTileGridPosition(int gridPosX, int gridPosY);
  Vec2 CellPosition() const;
  Vec3 WorldCentre() const;
  WVKTile* tileAboveLeft() const { return Neighbour(-1, -1); }
  WVKTile* tileAbove() const { return Neighbour(0, -1); }
  WVKTile* tileAboveRight() const { return Neighbour(1, -1); }
  WVKTile* tileBefore() const { return Neighbour(-1, 0); }
  WVKTile* tileAfter() const { return Neighbour(1, 0); }
  WVKTile* tileBelowLeft() const { return Neighbour(-1, 1); }
  WVKTile* tileBelow() const { return Neighbour(0, 1); }
  WVKTile* tileBelowRight() const { return Neighbour(1, 1); }
  // In reading order, without obstacles.
  std::vector<WVKTile*> SurroundingTiles() const;
  bool Touches(const WVKTile& other) const;
  // The first of the surrounding tiles in `list` with the smallest clue_counter from 1 to 8.
  WVKTile* LowestSurroundingClue(const std::vector<Handle<WVKTile>>& list) const;

  // ---- How it looks

  // Shows a kind without storing it.
  void SelectTile(const DBTypes::TILES* kind);
  void Refresh() { SelectTile(tile_type); }
  void SetTileBG();
  void Select();
  void Unselect();
  void ValidateSelectedAnimator();
  // Points the chain arrow at a neighbour; null hides it.
  void ShowSpeedLines(const WVKTile* connectTo, float alpha);
  void PlayTileAnimation(std::string_view tile_id);
  void ShowCountdown(int turns_left);
  void OnPulseAnimDone(const Object& /*rectangle*/) {}

  // ---- Leaving the board

  void reset();
  void ClearInfection();
  // One hit on a rock; the last one takes it off the board.
  void decreaseInfectionLevel();
  void RemoveFromBoard();

  // ---- Activity and fades. A direction above 0 fades in.

  void SetTileState(eTileActiveState state);
  void ForceTileState(eTileActiveState state);
  // Size and colour.
  void FadeTile(float direction, std::string_view source = {});
  // Size and alpha. Start it with StartAlphaFade, which replaces a fade that is under way.
  Routine FadeTileNew(float direction);
  void StartAlphaFade(float direction);
  void HardResetTileToNoFadeState();

  // ---- Effects

  void PlayExplosion();
  void PlayBroken() { PlayEffect(broken_prefab); }
  void PlayBomb() { PlayEffect(bombPrefab); }
  void PlayMakeBombTile();
  void PlayMakeBonusTile(int combo);
  void PlayDust();

  // ---- Falling. Each step answers whether the tile has arrived.

  bool ApplyGravity();
  bool DropDownTo(Vec2 destination, float decrement);
  bool MoveLeftTo(Vec2 destination, float decrement);
  bool MoveRightTo(Vec2 destination, float decrement);
  // Slides into a gap under the obstacle beside it, if there is one.
  bool checkForDiagonalFall(int col, int row, bool override_lock);
  // Lets the gap at that cell rise, as far as the next gap or fixed tile.
  static void RawMoveUp(int col, int row);

  const DBTypes::TILES* tile_type = nullptr;
  // The hits that a rock can still take.
  int infectionLevel = 0;
  int grid_index_row = 0;
  int grid_index_col = 0;
  int clue_counter = 0;
  bool isLocked = true;
  bool isSelected = false;
  float fallDelay = 0;
  float destroyDelay = 0;
  float fade_speed = 4;
  float fade_opacity = 0.5f;
  float current_alpha = 1;
  Vec3 originScale{1};
  Handle<UITileSpecialEffect> special_effect;

  // Set by the template.
  Handle<BoxCollider> collider;
  Handle<Image> tile_bg;
  Handle<Image> tile_icon;
  Handle<Animator> wvktile_anim;
  Handle<Animator> icon_animator;
  Handle<Image> speed_lines;
  Handle<Object> speed_lines_parent;
  Handle<Text> bombLeftToExplode;
  const Sprite* granite_block_tile = nullptr;
  std::vector<const Sprite*> soft_rock_sprites;
  std::map<const DBTypes::TILES*, Color> crumb_colors;
  Template explosion_prefab;
  Template cracked_prefab;
  Template broken_prefab;
  Template bombPrefab;
  Template dust_animation_prefab;
  Template makeBombEff;
  Template fuse_tick_prefab;
  std::vector<Template> bonusEff;
  AudioClip dropped_down;

 private:
  WVKTile* Neighbour(int columns_right, int rows_down) const;
  Object& PlayEffect(const Template& effect);
  void ScaleIcon(float direction);
  void SetIconAlpha(float alpha);
  bool MoveSidewaysTo(float destination, float direction, float step);

  void OnEnableTiles(bool enabled);
  void OnForceEnableTiles(bool enabled);
  void OnOverrideTileFades(const std::string& tiles);
  void OnClearOverrideTiles(const std::string& state);
  void OnRevertFromOverride(eTileActiveState mode);

  QZT::qztStateMachine<eTileActiveState> tile_state;
  RoutineHandle alpha_fade_;
  Tween icon_scaling_;
};

}  // namespace lantern
