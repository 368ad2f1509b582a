// The level-up popup: the knight in the lantern light, over the three stats to choose from.

#include "battle/character.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "level/level_loader.h"
#include "level/level_up_popup.h"
#include "progress/inventory.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sounds.h"
#include "scenes/results/result_parts.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// Height above the middle of the content at which the empty HeroView box stands; BuildStage hands
// that box's position to the popup as hero_position.
constexpr float kFeetY = 130;

// What BuildStat hands back for one row. These are plain references into the scene's objects, so
// BuildStats copies them into the popup's fields at once and keeps no StatRow.
struct StatRow {
  Text& value;
  Text& gain;
  Animator& pulse;
};

// Passes the end of each pulse on to the popup, and ticks the row off once that has stopped it.
class PulseRelay final : public Component {
 public:
  void OnMessage(const Message& /*message*/) override {
    popup->OnPulseCompleted();
    // The popup has just had its say. An Animator still enabled means more pulses are to come, so
    // the gain stays up until the popup has switched it off.
    if (object().Get<Animator>()->enabled()) return;
    gain->SetActive(false);
    tick->SetActive(true);
  }

  Handle<PopupLevelup> popup;
  Handle<Object> gain;
  Handle<Object> tick;
};

// Runs when a row is tapped. SelectStat comes first, so that the save below already holds the new
// value, and then every button goes off so that a second tap can't choose again. The rows not
// chosen are dimmed through a CanvasGroup added here.
void Choose(PopupLevelup& popup, int stat) {
  popup.SelectStat(stat);
  // The popup itself saves only after its count and its fade.
  Inventory::SaveInventory();
  // The hero is optional: without one the choice still counts and only the animation is left out.
  if (popup.hero) popup.hero->PlayAnimation("Win");
  for (const Handle<Button>& button : popup.stat_buttons) {
    button->interactable = false;
    if (button != popup.stat_buttons[stat]) {
      TweenAlpha(button->object().Add<CanvasGroup>(), 0.3f, 0.2f);
    }
  }
}

StatRow BuildStat(Object& panel, PopupLevelup& popup, std::string name, std::string_view icon) {
  // The row's number is the count of buttons so far, so it has to be read before this one is
  // appended. It sets both the place and what Choose receives: rows 0, 1 and 2 lie at 265, 450 and
  // 635, and a height of 168 leaves 17 between them.
  const int stat = static_cast<int>(popup.stat_buttons.size());
  const Place place = Top(265 + 185 * static_cast<float>(stat)).Sized(790, 168);
  Button& button = BareButton(panel, std::move(name), place);
  button.interactable = false;
  button.onClick.Add(&popup, [&popup, stat] { Choose(popup, stat); });
  popup.stat_buttons.emplace_back(button);

  Object& face = FaceOf(button);
  face.Add<Image>("ui/inset");
  Object& figure = Box(face, "Figure", Left(165));
  Object& swelling = Box(figure, "Stat", Centre());
  Picture(swelling, icon, Centre(-80).Sized(116, 116));
  Text& value = Label(swelling, "", 76, Centre(60).Sized(160, 110));
  value.look.wrap = false;
  value.look.shadow = 0;
  // The Animator sits on the figure together with the PulseRelay below, because the relay looks
  // for it on its own object.
  auto& pulse = figure.Add<Animator>("stat_pulse");
  // Enabled means pulsing, which is what the relay tests, so a row starts with it off.
  pulse.SetEnabled(false);

  Object& plate = Picture(face, "ui/button_green", Right(250).Sized(460, 130)).object();
  Text& gain = Localised(Label(plate, "", 48, Centre(-4, 9).Sized(410, 90)));
  auto& relay = figure.Add<PulseRelay>();
  relay.popup = popup;
  relay.gain = plate;
  // The tick is centred on the same spot as the green plate, and the relay swaps one for the
  // other.
  relay.tick = Picture(face, "icons/check", Right(250).Sized(124, 124)).object();
  relay.tick->Add<PopIn>(0, 0);
  relay.tick->SetActive(false);
  return {value, gain, pulse};
}

// The order of the calls is the numbering: attack is 0, defence 1 and health 2, and those numbers
// reach SelectStat. Moving a call changes which stat a tap raises.
void BuildStats(Object& panel, PopupLevelup& popup) {
  const StatRow attack = BuildStat(panel, popup, "AttackButton", "icons/sword");
  popup.att_textpro = attack.value;
  popup.upgrade_att_text = attack.gain;
  popup.stat_att_animator = attack.pulse;
  const StatRow defence = BuildStat(panel, popup, "DefenseButton", "icons/shield");
  popup.def_textpro = defence.value;
  popup.upgrade_def_text = defence.gain;
  popup.stat_def_animator = defence.pulse;
  const StatRow health = BuildStat(panel, popup, "HealthButton", "icons/heart");
  popup.hp_textpro = health.value;
  popup.upgrade_hp_text = health.gain;
  popup.stat_hp_animator = health.pulse;
}

// Anchored where a tall screen will want it, so that it stays put on one.
Object& SideLantern(Object& stage, float anchor, float x) {
  // Turns an x measured from the stage's middle into an offset from the anchor. With an anchor of
  // 0.25 and a width of 1080, the anchor lies at -270, so an x of -370 becomes -100.
  const float from_anchor = x - (anchor - 0.5f) * stage.size.x;
  Object& hook = Box(stage, "Hook", {{anchor, 0.5f}, {from_anchor, PopupLevelup::kTallHeight}});
  HangingLantern(hook, Centre(), 0.62f);
  return hook;
}

void BuildStage(Object& content, PopupLevelup& popup) {
  popup.stats_background = Rays(content, 1300, Centre(0, 390));
  // The width has to be set before the lanterns are hung, since SideLantern reads it.
  Object& stage = Box(content, "Stage", Centre(0, 500).Sized(1080, 0));
  popup.stats_left_rect_transform = SideLantern(stage, PopupLevelup::kTallAnchors[0], -370);
  popup.stats_right_rect_transform = SideLantern(stage, PopupLevelup::kTallAnchors[1], 370);

  Object& view = Box(content, "HeroView", Centre(0, kFeetY));
  view.scale = Vec3(1.3f);
  popup.hero_position = view.Position();
  TranslatedHeading(content, "level_up_title", Centre(0, 790).Sized(900, 180)).look.size = 80;
}

void BuildLevelUp(Object& root) {
  auto& popup = root.Add<PopupLevelup>();
  popup.levelup_animator = root.Add<Animator>("level_up_screen");
  // Only the loading scene knows the way to anywhere but the map.
  if (WVKLevelLoader::level_to_load() != eWVKLevelNames::_1_WorldMap) {
    popup.level_to_Load_next = eWVKLevelNames::_2_LoadScene;
  }

  Object& content = KitSized(root);
  content.Add<TouchBlocker>();
  content.Add<CanvasGroup>();
  Backdrop(content, "Backdrops/loading");
  Fireflies(content);
  Box(content, "Confetti", Centre(0, 300)).Add<ParticleSystem>("victory_confetti");
  BuildStage(content, popup);

  Object& panel = Parchment(content, {900, 790}, Centre(0, -400));
  popup.level_text = Localised(Heading(panel, "", Top(0).Sized(600, 140)));
  TranslatedInk(panel, "level_up_choose_upgrade", 48, Top(122)).color = kCaptionInk;
  BuildStats(panel, popup);

  // Added after the panel, which it has to cover.
  popup.fadeout = FadeCover(content);
  root.Add<SoundOnShow>("Audio/Scene/level_up");
}

// Ties the prefab path to its builder; whoever instantiates the popup must use the same string.
const TemplateEntry kTemplate("Prefabs/LevelUpScreen", BuildLevelUp);

}  // namespace
}  // namespace lantern
