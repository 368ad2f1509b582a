#include "standins/overlay.h"

#include "engine/input.h"
#include "engine/takeover.h"
#include "engine/time.h"
#include "engine/world.h"
#include "scenes/kit/widgets.h"

namespace lantern::standins {
namespace {

constexpr int kOverEverything = 1000;

}  // namespace

void Later(Callback report) { World::Current().mailbox()->Post(std::move(report)); }

Overlay& Overlay::Open(std::string name) {
  Object& canvas = NewCanvas(std::move(name), kOverEverything);
  canvas.KeepAcrossScenes();
  canvas.Add<Takeover>();
  Dim(canvas, 0.85f);
  return canvas.Add<Overlay>();
}

void Overlay::Close(Callback outcome) {
  if (std::exchange(closing_, true)) return;
  // Holds a handle because the overlay outlives this call. The canvas goes before the outcome
  // runs, so the outcome may open another overlay.
  Later([canvas = Handle<Object>(object()), outcome = std::move(outcome)] {
    canvas->SetActive(false);
    canvas->Destroy();
    if (outcome) outcome();
  });
}

void Overlay::Update() {
  // Time is counted in frames, and the first report is one frame's length, not zero.
  onFrame(static_cast<float>(++frames_) / Time::kFramesPerSecond);
  if (Input::KeyPressed("escape")) onBackKey();
}

}  // namespace lantern::standins
