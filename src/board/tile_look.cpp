// What a tile shows: its kind, its place in a chain, and the effects of its cell.
#include <algorithm>

#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "board/jewels_panel.h"
#include "board/tile.h"
#include "core/extension_functions.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/text.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

// Towards a neighbour, by its row and column among the nine cells around a tile.
constexpr float kArrowDegrees[3][3] = {
    {-225, -270, -315},
    {-180, 0, 0},
    {-135, -90, -45},
};

}  // namespace

// Sets the look only. SetTileBG goes on to read the tile's own tile_type, which has to be in place
// before this call.
void WVKTile::SelectTile(const DBTypes::TILES* kind) {
  if (!kind) return;
  // Kinds are compared by address, so `kind` must point at the table's own entry and not at a
  // copy.
  const bool empty = kind == &DB::TILES().EMPTY();
  const bool has_icon = !empty && kind->TileType != DBTypes::TILES::eTileType::OBSTACTLE;
  tile_icon->object().SetActive(has_icon);
  if (has_icon) {
    icon_animator->Play(kind->ID);
    // A reused tile would otherwise still show the countdown of the bomb it once was.
    if (kind != &DB::TILES().BOMB()) bombLeftToExplode->text.clear();
  }
  // A spare tile may lie over a cell that another has fallen into, and must not take its touches.
  collider->SetEnabled(!empty);
  SetTileBG();
}

void WVKTile::SetTileBG() {
  Unselect();
  tile_bg->SetEnabled(isObstacle());
  if (!isObstacle()) return;
  tile_bg->sprite =
      Is(DB::TILES().SOFTROCK()) ? soft_rock_sprites.at(infectionLevel - 1) : granite_block_tile;
  tile_icon->object().SetActive(false);
}

void WVKTile::Select() {
  icon_animator->Play(tile_type->ID + "_HL");
  isSelected = true;
  ValidateSelectedAnimator();
}

// Returns the tile to its resting look: no points, no highlight, and the arrow hidden under its
// own parent again. A kind with a negative TileIndex leaves the icon's animation alone.
void WVKTile::Unselect() {
  clue_counter = 0;
  isSelected = false;
  if (WVKExtensionFunctions::TileIndex(tile_type) >= 0) icon_animator->Play(tile_type->ID);
  ShowSpeedLines(nullptr, 0);
  ValidateSelectedAnimator();
}

void WVKTile::ValidateSelectedAnimator() { wvktile_anim->SetBool("Selected", isSelected); }

void WVKTile::ShowSpeedLines(const WVKTile* connectTo, float alpha) {
  Object& arrow = speed_lines->object();
  // While it links two tiles the arrow hangs from a parent shared by the board, and otherwise from
  // the tile's own.
  Object& holder =
      connectTo ? *WVKJewelsPanel::Instance()->speed_lines_parent : *speed_lines_parent;
  if (arrow.parent() != &holder) arrow.SetParent(&holder, Keep::kLocalPlace);
  arrow.SetActive(connectTo != nullptr);
  if (!connectTo) return;

  speed_lines->SetAlpha(alpha);
  // Halfway between the two centres.
  arrow.SetPosition(Lerp(WorldCentre(), connectTo->WorldCentre(), 0.5f));
  if (Touches(*connectTo)) {
    // Adding 1 turns a difference of -1 to 1 into an index of 0 to 2. A neighbour to the right
    // reads [1][2], which is 0 degrees, and one straight below reads [2][1], which is -90. Tiles
    // that do not touch would fall outside the table.
    arrow.rotation.z = kArrowDegrees[connectTo->grid_index_row - grid_index_row + 1]
                                    [connectTo->grid_index_col - grid_index_col + 1];
  }
}

void WVKTile::PlayTileAnimation(std::string_view tile_id) {
  // A selected tile keeps its highlight animation.
  if (tile_type->ID == tile_id && !isSelected) icon_animator->Play(tile_id);
}

void WVKTile::ShowCountdown(int turns_left) {
  bombLeftToExplode->text = std::to_string(turns_left);
  // A full fuse and a spent one change the number alone. The turns in between also tick and jolt.
  if (turns_left > 0 && turns_left < BombTile::kFuse) {
    PlayEffect(fuse_tick_prefab);
    wvktile_anim->Play("Jolt");
  }
}

Object& WVKTile::PlayEffect(const Template& effect) {
  // The copy belongs to the effect layer and not to the tile, so hiding or scaling the tile leaves
  // it alone.
  Object& copy = effect.Instantiate(WVKJewelsPanel::Instance()->effect_layer.get());
  copy.SetPosition(WorldCentre());
  return copy;
}

void WVKTile::PlayExplosion() {
  Graphic& crumbs = *PlayEffect(explosion_prefab).Get<Graphic>();
  // A kind without a listed colour keeps the colour of the template.
  if (crumb_colors.contains(tile_type)) crumbs.color = crumb_colors.at(tile_type);
  SoundManager::PlaySound(SoundName::GainHP);
}

void WVKTile::PlayMakeBombTile() {
  PlayEffect(makeBombEff);
  wvktile_anim->Play("Appear");
}

void WVKTile::PlayMakeBonusTile(int combo) {
  // The combo must be at least 3. Combos of 3 and 4 take the first two effects, and 5 or more the
  // third.
  PlayEffect(bonusEff.at(std::min(combo, 5) - 3));
  wvktile_anim->Play("Appear");
}

void WVKTile::PlayDust() {
  PlayEffect(dust_animation_prefab);
  WVKAudioManager::PlayAudio(eWVKAudioChannels::SecondaryEffects, dropped_down,
                             Inventory::SFXVolume(), -1, true);
}

}  // namespace lantern
