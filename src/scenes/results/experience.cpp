// The experience screen: what the level earned, running into the hero's bar.

#include "core/utils.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "level/experience_screen.h"
#include "progress/inventory.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sounds.h"
#include "scenes/results/result_parts.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// Shows the hero's level, and makes a fuss when it rises.
class LevelBadge final : public Component {
 public:
  // Shows the level at once, so that shown_ already matches it before the first Update and the
  // screen does not open with a fanfare.
  LevelBadge(Text& label, ParticleSystem& sparks) : label_(label), sparks_(sparks) { Show(); }

 private:
  void Update() override {
    // Compares on each frame instead of listening for an event. If the level rises by several
    // between two frames, there is one fanfare and the label goes straight to the last number.
    if (shown_ == Inventory::Level()) return;
    Show();
    PlayEffect(fanfare_);
    sparks_->Play();
    label_->color = Palette::kLeaf;
    // A tween still running from the rise before would go on writing the scale and fight the new
    // one.
    CancelTweens(label_->object());
    label_->object().scale = Vec3(1.7f);
    // Springs back from 1.7 to 1.15, not to 1, so after a rise the label stays a little larger, as
    // well as green.
    TweenScale(label_->object(), Vec3(1.15f), 0.4f).SetEase(Ease::kOutBack);
  }

  void Show() {
    // Must be set before the text, which is made from it, and it is also what keeps Update quiet
    // until the next change.
    shown_ = Inventory::Level();
    label_->text = Copy("level_up_level", {shown_});
  }

  Handle<Text> label_;
  Handle<ParticleSystem> sparks_;
  AudioClip fanfare_ = AudioClip::Load("Audio/Scene/level_up");
  int shown_ = 0;
};

// A lantern on either end of the ribbon, which swing when the count begins.
Animator& BuildLanterns(Object& panel) {
  // Centred at the top of the panel, so the offsets of 435 put each lantern 15 inside the edge of
  // a panel 900 wide.
  Object& lanterns = Box(panel, "Lanterns", Top(10));
  for (const float side : {-1.f, 1.f}) {
    HangingLantern(Box(lanterns, side < 0 ? "Left" : "Right", Centre(side * 435)), Centre(), 0.5f);
  }
  auto& swing = lanterns.Add<Animator>("result_lanterns");
  // Held still here. The screen gets the animator as trumpets_animator and can start it when it is
  // wanted.
  swing.SetEnabled(false);
  return swing;
}

void BuildAward(Object& panel, VictoryScreen& screen) {
  TranslatedInk(panel, "victory_xpwin", 52, Top(140).Sized(620, 76)).color = kCaptionInk;
  Object& well = Inset(panel, Top(285).Sized(620, 180));
  Picture(well, "icons/experience", Left(110).Sized(144, 144)).object().Add<Pulse>();
  screen.points_text = Label(well, "", 108, Centre(75, 2).Sized(410, 150));
  screen.points_text->color = Palette::kSky;
  // Without wrapping, a long number stays on one line instead of breaking in the middle.
  screen.points_text->look.wrap = false;
}

void BuildBar(Object& panel, VictoryScreen& screen) {
  Text& level = Localised(Label(panel, "", 58, Top(450).Sized(600, 84)));
  screen.xp_bar = Bar(panel, "ExperienceBar", Palette::kSky, Top(545).Sized(760, 80));
  // The figures are hung on the bar's parent, so they are centred in the whole frame and not on
  // the bar image itself.
  Object& frame = *screen.xp_bar->object().parent();
  screen.current_value_text = Label(frame, "", 44, Centre().Sized(700, 62));

  auto& sparks = Box(panel, "Sparks", Top(470)).Add<ParticleSystem>("star_burst");
  // Otherwise the burst would go off as soon as the screen appeared. It waits for LevelBadge to
  // call Play.
  sparks.play_on_enable = false;
  panel.Add<LevelBadge>(level, sparks);
}

void BuildExperience(Object& root) {
  auto& screen = root.Add<VictoryScreen>();
  screen.victory_music = AudioClip::Load("Audio/Music/victory");
  screen.victory_animator = root.Add<Animator>("experience_screen");
  Object& content = KitSized(root);
  // Divides the scale that KitSized has set instead of replacing it, so both adjustments hold. It
  // has to come after KitSized.
  if (UIUtilities::CheckIphoneX()) content.scale /= VictoryScreen::kTallScreenScale;

  Box(content, "Confetti", Centre(0, 100)).Add<ParticleSystem>("victory_confetti");
  Object& window = Fill(content, "Window");
  Rays(window, 1700, Centre(0, kPanelY + 60));
  Object& panel = Parchment(window, {900, 860}, Centre(0, kPanelY));
  // The lanterns, the award and the bar each store their handles in the screen as they are built,
  // so the screen is complete only when this function returns.
  screen.trumpets_animator = BuildLanterns(panel);
  TranslatedHeading(panel, "victory_title", Top(-6).Sized(820, 168)).look.size = 74;
  BuildAward(panel, screen);
  BuildBar(panel, screen);

  Button& skip = SkipButton(panel);
  // The skip button and the continue button lead to the same method, which therefore has to tell
  // from the screen's own state what a tap means.
  skip.onClick.Add(&screen, &VictoryScreen::OnContinueClicked);
  screen.skip_button = skip.object();
  Button& onwards = TranslatedButton(MainButton, panel, "ContinueButton", "button_ok", Bottom(145));
  OnTap(onwards, "CONT", [&screen] { screen.OnContinueClicked(); });
  screen.continue_button = onwards.object();
}

// Registers the builder under this name while the program starts, and the screen is built only
// when someone asks for the template.
const TemplateEntry kTemplate("Screens/Experience", BuildExperience);

}  // namespace
}  // namespace lantern
