/*
 * Opens the pause window unless the game is over, already paused or showing the mystery gift
 * popup. The button that started last and the visibility flag are shared through the run state.
 */
#include "level/pause_button.h"

#include "audio/audio_loader.h"
#include "board/jewels_panel.h"
#include "engine/controls.h"
#include "engine/run_state.h"
#include "frontend/pause_window.h"
#include "level/level.h"

namespace lantern {
namespace {

struct Shared {
  Handle<PauseButton> latest;
  bool force_visible = false;
};

}  // namespace

Handle<PauseButton> PauseButton::Instance() { return RunState<Shared>().latest; }

bool& PauseButton::force_visible() { return RunState<Shared>().force_visible; }

// Replaces both shared values, so a flag set for an earlier button does not carry over.
void PauseButton::Start() { RunState<Shared>() = {.latest = this, .force_visible = false}; }

void PauseButton::Update() { button->interactable = !WVKLevel::State().isGameOver; }

void PauseButton::OnPause() {
  WVKLevel::Fields& level = WVKLevel::State();
  // The application's own pause arrives here without a tap, so disabling the button in Update is
  // not enough to keep it out.
  if (level.isGameOver || level.isPaused ||
      BackButtonScanner::current_focus() == eBackButtonFocus::MysteryGiftPopup) {
    return;
  }
  level.isPaused = true;
  WVKPauseWindow::SpawnInstance();
  WVKAudioLoader::Instance()->Play("PAUSE", 0);
  WVKJewelsPanel::Instance()->HideClue();
}

}  // namespace lantern
