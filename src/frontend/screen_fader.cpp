/*
 * Covers the screen with one enlarged sheet and changes its opacity in a routine, one step a
 * frame. FadeOut and FadeIn both make the sheet if it is missing and stop the running fade before
 * they start theirs.
 */
#include "frontend/screen_fader.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/time.h"

namespace lantern {
namespace {

constexpr Vec2 kSheetSize{900, 1200};
// Enough for the sheet to reach the sides of a window that lies on its side.
constexpr float kSheetScale = 6;
constexpr float kTallScreen = 1.9f;
constexpr float kClearEnough = 0.009f;

}  // namespace

void qztScreenFader::Start() {
  // A fade requested before the first frame is kept, not replaced by the opening one.
  if (!start_faded_in && !fading_.running()) FadeIn();
}

void qztScreenFader::FadeOut() {
  CreateFader();
  fading_.Stop();
  fading_ = StartRoutine(Fade(+1, 0));
}

void qztScreenFader::FadeIn() {
  CreateFader();
  fading_.Stop();
  fading_ = StartRoutine(Fade(-1, fader->alpha() > 0 ? fader->alpha() : 1));
}

void qztScreenFader::CreateFader(Object* parent) {
  if (fader) return;
  Object& sheet = Object::Create("ScreenFader", parent ? parent : &object());
  sheet.size = kSheetSize;
  // A screen at least 1.9 times as high as it is wide gets scale 9 instead of 6, a sheet 10800
  // high instead of 7200.
  const bool tall = Screen::Size().y / Screen::Size().x >= kTallScreen;
  sheet.scale = Vec3(tall ? kSheetScale * 1.5f : kSheetScale);
  fader = sheet.Add<Image>(fade_color);
}

Routine qztScreenFader::Fade(float direction, float start_alpha) {
  const bool out = direction > 0;
  float alpha = start_alpha;
  do {
    alpha += fadeSpeed * (real_time ? Time::kRealDelta : Time::Delta()) * direction;
    if (fader) fader->SetAlpha(Clamp01(alpha));
    co_await EndOfFrame();
  } while (out ? alpha < fadeTarget : alpha > kClearEnough);

  if (fader && (!out || destroy_when_done)) {
    fader->object().Destroy();
    // With the handle empty, CreateFader builds a new sheet for the next fade.
    fader = nullptr;
  }
  (out ? onFadedOut : onFadedIn)();
}

}  // namespace lantern
