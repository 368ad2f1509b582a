// The loading scene between the map and a fight: a lantern, a tip, and the knight on his way.

#include "audio/sound_manager.h"
#include "engine/scene.h"
#include "level/level_loader.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"
#include "text/localise.h"

namespace lantern {
namespace {

void BuildLoadingScene() {
  // A fight's music outlives its scene, and would go on over the map's.
  SoundManager::StopAll(AudioType::Music);

  Object& canvas = NewCanvas("LoadingCanvas");
  auto& loader = canvas.Add<WVKLevelLoader>();
  loader.reading_time = 2;

  Backdrop(canvas, "Backdrops/loading");
  Fireflies(canvas);
  HangingLantern(canvas, Centre(0, 690), 1.15f);

  Object& plate = Plate(canvas, Centre(0, -230).Sized(960, 330));
  ShowFighter(plate, ChosenHeroLook(), {0, 160}, 0.7f, "Run");
  loader.loadingText = Label(plate, "", 48, Centre(0, 10).Sized(860, 220));
  loader.loadingText->object().Add<Localise>("", DTranslation::TextStyle::TextLoading);
  for (const float side : {-1.f, 0.f, 1.f}) {
    Image& dot = Picture(canvas, "ui/dot", Centre(side * 56, -465), Palette::kLantern);
    dot.object().Add<Bob>(10, 0.9f, (1 - side) * 0.15f);
  }
  RiseFromDark(canvas);
}

const SceneEntry kScene("_2_LoadScene", BuildLoadingScene);

}  // namespace
}  // namespace lantern
