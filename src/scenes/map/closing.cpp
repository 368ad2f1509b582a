// The closing screen: the lantern is back over the town.

#include "audio/audio_manager.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "level/end_of_game.h"
#include "progress/inventory.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"

namespace lantern {
namespace {

// The canvas is filled from back to front: sky, rays, lantern and confetti, then the parchment,
// the two figures and the button. The order of these calls decides what covers what.
void BuildClosingScene() {
  // Starts the title music on the ambient channel, at the volume that the player has set for
  // background music.
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, AudioClip::Load("Audio/Music/title"),
                             Inventory::BGVolume(), -1, false);

  Object& canvas = NewCanvas("ClosingCanvas");
  auto& screen = canvas.Add<WVKEndOfGame>();
  Backdrop(canvas, "Backdrops/title");
  Picture(canvas, "ui/rays", Centre(0, 620).Sized(1300, 1300), Palette::kLantern.WithAlpha(0.55f))
      .object()
      .Add<Spin>(-8);
  HangingLantern(canvas, Centre(0, 860), 1.35f);
  Box(canvas, "Confetti", Top(-40)).Add<ParticleSystem>("closing_confetti");

  Object& panel = Parchment(canvas, {1000, 360}, Centre(0, 200));
  // Built empty and handed to the screen component, which holds it as the_text.
  screen.the_text = Localised(Ink(panel, "", 44, Centre().Sized(880, 270)));
  // The text breaks its own lines.
  screen.the_text->look.wrap = false;
  screen.the_text->look.shrink_to = 0.5f;
  // The hero stands left of the middle; the guide stands to the right, a little higher and
  // smaller.
  ShowFighter(canvas, ChosenHeroLook(), {-110, -590}, 0.92f, "Win_0");
  ShowFighter(canvas, GuideLook(), {210, -540}, 0.7f, "Happy");
  OnTap(TranslatedButton(MainButton, canvas, "ContinueButton", "button_ok", Centre(0, -730)),
        "CONT", [&screen] { screen.LoadMainMenu(); });
  // Stays the last child, so that it lies over the whole screen, the button included.
  screen.the_overlay = Fill(canvas, "Overlay").Add<Image>(kBlack);
}

const SceneEntry kScene("_6_PostLast", BuildClosingScene);

}  // namespace
}  // namespace lantern
