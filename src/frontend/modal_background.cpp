/*
 * Keeps one shared count of open popups and moves the fader only when that count leaves or reaches
 * zero. Calls to EnableModal and DisableModal should come in pairs.
 */
#include "frontend/modal_background.h"

#include <algorithm>

#include "core/saturate.h"
#include "engine/object.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "frontend/screen_fader.h"

namespace lantern {
namespace {

struct Popups {
  Handle<WVKModalBackground> background;
  int open = 0;
};

}  // namespace

Handle<WVKModalBackground> WVKModalBackground::Instance() { return RunState<Popups>().background; }

int& WVKModalBackground::popups_active() { return RunState<Popups>().open; }

void WVKModalBackground::EnableModal() {
  if (!Instance()) return;
  int& open = popups_active();
  if (open <= 0) Instance()->fader->FadeOut();
  // The lower bound repairs a count that was written below zero: -3 becomes 1, not -2.
  open = std::max(SaturatingAdd(open, 1), 1);
}

void WVKModalBackground::DisableModal() {
  int& open = popups_active();
  // Going from 2 to 1 keeps the screen dimmed, and a surplus call at 0 stays at 0.
  open = std::max(open, 1) - 1;
  if (open == 0 && Instance()) Instance()->fader->FadeIn();
}

void WVKModalBackground::OnEnable() {
  OnSceneLoaded().Add(this, [] { popups_active() = 0; });
}

void WVKModalBackground::Start() {
  RunState<Popups>() = {.background = this, .open = 0};
  fader = object().Get<qztScreenFader>();
}

void WVKModalBackground::OnDisable() { OnSceneLoaded().Remove(this); }

}  // namespace lantern
