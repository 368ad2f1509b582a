// Shows the player a playable chain once the board has been left alone for a while.
// The wait starts again whenever the tiles are enabled.
#include "battle/enemy.h"
#include "battle/enemy_projectile.h"
#include "board/board_state.h"
#include "board/tile.h"
#include "board/tile_groups.h"
#include "core/events.h"
#include "data/db.h"
#include "frontend/modal_background.h"
#include "level/level.h"
#include "level/tutorial_manager.h"

namespace lantern {
namespace {

float ClueDelay() { return DB::GAMEDATA()[0].GetAClue; }

}  // namespace

// Asked again when the wait is scheduled, when it ends and before the hint is drawn, because a
// drag or a popup may have begun in between.
bool WVKJewelsPanel::InvalidClueCriteria() const {
  // During the tutorial a hint could only contradict the hand.
  return !WVKCharacterEnemy::standing_idle() || is_dragging ||
         !WVKEnemyProjectile::NoProjectilesFlying() || WVKLevel::State().isPaused ||
         WVKModalBackground::popups_active() > 0 || TutorialManager::tutorial_active() ||
         BOARD::WVKBOARDSTATE::CurrentState() != BOARD::BoardState::ACCEPT_INPUT;
}

// The flag is up only while the event is being sent, which lets OnTilesEnabled tell this waking
// from an ordinary one.
void WVKJewelsPanel::WakeTilesQuietly() {
  waking_quietly_ = true;
  WVKEvents::OnForceEnableTiles(true);
  waking_quietly_ = false;
}

void WVKJewelsPanel::OnTilesEnabled(bool enabled) {
  // A quiet waking leaves a running wait or a visible hint alone, but starts a wait when there is
  // none.
  const bool under_way = look_for_clue_.active() || schedule_clue_.active() || !clue.empty();
  if (!waking_quietly_ || !under_way) ScheduleAClue(enabled);
}

void WVKJewelsPanel::ScheduleAClue(bool enabled) {
  if (enabled) {
    ScheduleAClue();
  } else {
    // A pending postponement is left running, so the hints resume by themselves.
    look_for_clue_.Kill();
  }
}

void WVKJewelsPanel::ScheduleAClue() {
  if (InvalidClueCriteria()) return PostponeClue();
  // A postponement that is still pending would put this countdown off again.
  schedule_clue_.Kill();
  look_for_clue_.Kill();
  look_for_clue_ = After(*this, ClueDelay(), [this] { LookForAClue(); });
}

// Tries to schedule again after one delay, and the countdown itself takes another. With a delay of
// 5 seconds, the hint comes 10 seconds after a postponement at the earliest.
void WVKJewelsPanel::PostponeClue() {
  look_for_clue_.Kill();
  schedule_clue_.Kill();
  schedule_clue_ = After(*this, ClueDelay(), [this] { ScheduleAClue(); });
}

void WVKJewelsPanel::LookForAClue() {
  if (InvalidClueCriteria()) return PostponeClue();
  // Fetching clears the list without unselecting its tiles, so the old hint's marks have to be
  // removed first.
  ForgetClue();
  FetchAClueChain();
  ShowClue();
}

// Takes the first group that is long enough, not the longest. If none is, the result is empty but
// the member still holds the last small group, which ShowClue recognises by its size. Each listed
// position must hold a tile, since it is dereferenced unchecked.
TileList WVKJewelsPanel::FetchAClueChain() {
  clue.clear();
  IsolateAvailableTiles();
  for (const MPosition position : all_positions) {
    clue.clear();
    CollectGroup(*GetTileAt(position.col, position.row), clue);
    if (std::ssize(clue) >= MinTiles()) {
      AssignPointsValue();
      ReorderClue();
      return clue;
    }
  }
  return {};
}

void WVKJewelsPanel::AssignPointsValue() { AssignGroupPoints(clue); }

void WVKJewelsPanel::ReorderClue() { clue = PathThroughGroup(clue); }

void WVKJewelsPanel::ShowClue() {
  if (InvalidClueCriteria()) {
    clue.clear();
    return PostponeClue();
  }
  // Starts at 1 because each arrow joins a tile to the one before it, and the first has none.
  for (std::size_t i = 1; i < clue.size(); ++i) {
    clue[i]->ShowSpeedLines(clue[i - 1].get(), hints_arrow_alpha);
  }
  if (std::ssize(clue) < MinTiles()) HideClue();
}

// Also starts the next wait, which ForgetClue does not.
void WVKJewelsPanel::HideClue() {
  ForgetClue();
  ScheduleAClue();
}

void WVKJewelsPanel::ForgetClue() {
  for (const auto& tile : clue) tile->Unselect();
  clue.clear();
}

}  // namespace lantern
