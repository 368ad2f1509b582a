// The first thing that the player sees: the logo over the town at dusk, while the services start.
#include "core/start_up.h"
#include "engine/controls.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

// It stays up for a moment after the next scene has been built, and must cover all of it.
constexpr int kOverTheNextScene = 900;

void AddFireflies(Object& canvas) {
  Dice dice(7);
  for (int i = 0; i < 18; ++i) {
    const float size = dice.Range(18.f, 38.f);
    const float x = dice.Range(-520.f, 520.f);
    const float y = dice.Range(-820.f, 160.f);
    const float period = dice.Range(2.5f, 4.5f);
    const float phase = dice.Value();
    Image& firefly = Picture(canvas, "ui/glow", Centre(x, y).Sized(size, size), Palette::kLantern);
    firefly.blend = Blend::kAdditive;
    firefly.object().Add<Bob>(36.f, period, phase);
    firefly.object().Add<Pulse>(0.4f, period / 2, phase);
  }
}

void AddLantern(Object& canvas) {
  Object& ring = Box(canvas, "Lantern", Centre(0, -190));
  ring.Add<Sway>(7.f, 2.2f);
  Image& light = Picture(ring, "ui/glow", Centre(0, -190).Sized(720, 720), Palette::kLantern);
  light.SetAlpha(0.5f);
  light.object().Add<Pulse>(0.08f, 1.1f);
  Picture(ring, "ui/lantern");
}

void BuildStartUpScene() {
  Object::Create("SceneLoadData").Add<SceneLoadData>();
  Instantiate("Managers/WVKAudioManager");

  Object& canvas = NewCanvas("Bootstrap", kOverTheNextScene);
  canvas.Add<TouchBlocker>();
  auto& bootstrap = canvas.Add<WVKBootstrap>();
  bootstrap.background = Backdrop(canvas, "Backdrops/loading");
  AddFireflies(canvas);
  bootstrap.logo = Picture(canvas, "ui/logo", Centre(0, 380));
  bootstrap.logo->object().Add<PopIn>();
  bootstrap.logo->object().Add<Bob>(8.f, 3.f);
  AddLantern(canvas);

  // Set from the left, so that the word stands still while its dots come and go.
  bootstrap.loadingText = Label(canvas, "LOADING", 64, Centre(50, -660).Sized(420, 100));
  bootstrap.loadingText->look.horizontal = Align::kStart;

  // Looking a sprite up has its sheet decoded. The interface's is large: it should hold up neither
  // the first frame nor the menu.
  After(canvas, 0.1f, [] { Sprite::Load("ui/panel"); });
}

const SceneEntry kScene(kStartUpScene, BuildStartUpScene);

}  // namespace
}  // namespace lantern
