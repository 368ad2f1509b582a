// A tile that cannot be played is grey and small; one that does not fit the chain is half clear.
#include <algorithm>

#include "battle/battle.h"
#include "board/cell.h"
#include "board/tile.h"
#include "engine/image.h"
#include "engine/time.h"
#include "level/tutorial_manager.h"

namespace lantern {
namespace {

using enum eTileActiveState;

constexpr float kFadedScale = 0.8f;
constexpr float kScaleSeconds = 0.1f;

}  // namespace

// Lets through only the changes between playable and inactive that start from Active or Inactive.
// A tile in OverrideInactive ignores every request made here, so it has to leave that state
// through ForceTileState or OnRevertFromOverride.
void WVKTile::SetTileState(eTileActiveState state) {
  const bool wakes = CurrentTileState() == Inactive && state != Inactive;
  const bool rests = CurrentTileState() == Active && state == Inactive;
  if (wakes || rests) ForceTileState(state);
}

void WVKTile::ForceTileState(eTileActiveState state) {
  FadeTile(state == Inactive ? -1 : 1);
  // Waking also brings a half clear icon back to full. Going inactive leaves the alpha as it is.
  if (state != Inactive) StartAlphaFade(1);
  tile_state.SetState(state);
}

void WVKTile::FadeTile(float direction, std::string_view /*source*/) {
  ScaleIcon(direction);
  tile_icon->greyed = direction <= 0;
}

Routine WVKTile::FadeTileNew(float direction) {
  ScaleIcon(direction);
  current_alpha = tile_icon->alpha();
  // The clamps land on the exact end value, which is what lets the loop compare floats for
  // equality. With a fade_speed of 2 and frames of 0.1 s, a rise from 0.5 goes 0.7, 0.9, 1 and
  // stops.
  do {
    const float alpha = std::min(1.f, current_alpha + Time::Delta() * fade_speed * direction);
    SetIconAlpha(direction < 0 ? std::max(alpha, fade_opacity) : alpha);
    co_await NextFrame();
  } while (current_alpha != (direction < 0 ? fade_opacity : 1));
}

void WVKTile::StartAlphaFade(float direction) {
  // Two fades running at once would pull the alpha in both directions.
  alpha_fade_.Stop();
  alpha_fade_ = StartRoutine(FadeTileNew(direction));
}

void WVKTile::HardResetTileToNoFadeState() {
  // A fade left running would overwrite the full alpha on its next frame.
  alpha_fade_.Stop();
  SetIconAlpha(1);
}

void WVKTile::ScaleIcon(float direction) {
  // The size is worked out from originScale and not from the present scale, so repeated or
  // interrupted calls do not shrink the icon further.
  icon_scaling_.Kill();
  icon_scaling_ = TweenScale(tile_icon->object(), originScale * (direction > 0 ? 1 : kFadedScale),
                             kScaleSeconds);
}

void WVKTile::SetIconAlpha(float alpha) {
  current_alpha = alpha;
  tile_icon->SetAlpha(alpha);
}

void WVKTile::OnEnableTiles(bool enabled) {
  SetTileState(enabled && !TutorialManager::KeepsFaded(object().name) ? Active : Inactive);
  clue_counter = 0;
}

void WVKTile::OnForceEnableTiles(bool enabled) {
  ForceTileState(enabled && !TutorialManager::KeepsFaded(object().name) ? Active : Inactive);
  clue_counter = 0;
}

void WVKTile::OnOverrideTileFades(const std::string& tiles) {
  const std::string cell = object().name.substr(kTileNamePrefix.size());
  if (tiles.find(cell) != std::string::npos) SetTileState(OverrideInactive);
}

void WVKTile::OnClearOverrideTiles(const std::string& state) {
  SetTileState(state == "1" ? Active : Inactive);
}

void WVKTile::OnRevertFromOverride(eTileActiveState mode) {
  if (mode == Active && WVKGAMESTATE::Instance()->CurrentState() == GameState::RUN_TO_WAVE) {
    mode = Inactive;
  }
  // Set directly, because SetTileState would ignore a tile that is still overridden.
  tile_state.SetState(mode);
  FadeTile(mode == Active ? 1 : -1);
}

}  // namespace lantern
