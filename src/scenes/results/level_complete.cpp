// The level-complete screen: the stars, the score, and the coins that it pays.

#include "battle/hero.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "frontend/interface_effects.h"
#include "level/level.h"
#include "level/level_victory.h"
#include "level/star_award.h"
#include "scenes/kit/motion.h"
#include "scenes/results/earnings.h"
#include "scenes/results/result_parts.h"

namespace lantern {
namespace {

constexpr int kStars = 3;
// The stars wait this long, so that the panel has time to arrive before the first one lands.
constexpr float kSlideSeconds = 0.4f;

// Builds one star from its index: 0, 1 and 2 become sides -1, 0 and 1, which gives x of -225, 0
// and 225 and tilts of 12, 0 and -12 degrees. The middle star is larger and stands 25 higher.
WVKStarAward& BuildStar(Object& panel, WVKLevelVictory& screen, int index) {
  const bool middle = index == 1;
  const auto side = static_cast<float>(index - 1);
  const Place whole = Centre().Sized(middle ? 230 : 180, middle ? 230 : 180);
  Object& slot = Box(panel, "Star", Top(middle ? 185 : 210, side * 225));
  slot.rotation.z = side * -12;

  auto& star = slot.Add<WVKStarAward>();
  star.victory_screen = screen;
  // Made before the stars so that it lies behind them. The beam, the full star and the sparks all
  // start hidden, which leaves just the empty star in view.
  star.sun_beam = Picture(slot, "ui/rays", Centre().Sized(420, 420), Palette::kLantern).object();
  star.sun_beam->Add<Spin>(-60);
  star.sun_beam->SetActive(false);
  Picture(slot, "icons/star_empty", whole);
  star.star_full = Picture(slot, "icons/star", whole).object();
  star.star_full->SetActive(false);
  Object& sparks = Box(slot, "Sparks", Centre());
  sparks.Add<ParticleSystem>("star_burst");
  sparks.SetActive(false);

  slot.Add<AudioSource>();
  // Each star has a sound of its own, star_0 to star_2, picked by its place in the row.
  slot.Add<UIStampDown>().stamp = AudioClip::Load("Audio/Scene/star_" + std::to_string(index));
  star.animator = slot.Add<Animator>("star_stamp");
  // Kept off so that the stamp does not play while the star is still to be earned.
  star.animator->SetEnabled(false);
  return star;
}

void BuildStars(Object& panel, WVKLevelVictory& screen) {
  // Pushed from left to right, so the index in the list is also the order in which stars are
  // awarded.
  for (int star = 0; star < kStars; ++star) screen.stars.push_back(BuildStar(panel, screen, star));
  After(screen, kSlideSeconds, [&screen] {
    // The health is read when the delay ends, not when the screen is built. StarsFor gives 1 to 3,
    // so the loop below stays within the three stars in the list.
    screen.star_count = StarsFor(WVKCharacterHero::currentHeroHealth(), WVKCharacterHero::HeroHP());
    for (int star = 0; star < screen.star_count; ++star) screen.stars[star]->Receive();
  });
}

void BuildScore(Object& panel, WVKLevelVictory& screen) {
  screen.score_text = Label(panel, "0", 112, Top(375).Sized(760, 150));
  screen.best_score_text = Localised(Ink(panel, "", 42, Top(472).Sized(760, 62)));
  screen.best_score_text->color = kCaptionInk;
  screen.coins_counter_id = "XPCOUNTER";
}

void BuildReward(Object& panel, WVKLevelVictory& screen) {
  Object& well = Inset(panel, Top(595).Sized(740, 140));
  screen.rewards_banner_object = well;
  // It stands in the well until the coins come.
  screen.loot_heart_obj = Fill(well, "Waiting");
  TranslatedInk(*screen.loot_heart_obj, "level_complete_reward", 54).color = kCaptionInk;

  // The coins start at a set distance from this, which the scale makes the top of the screen.
  constexpr float kShowerScale = 1.7f;
  Object& pile = Box(well, "Gold", Centre(-230, 10));
  // The scale reaches the children too: the coin picture of 120 by 115 shows as 204 by 195.5, and
  // the label's offset of 180 becomes 306. Sizes below are therefore given smaller than they look.
  pile.scale = Vec3(kShowerScale);
  Picture(pile, "rewards/coins_1", Centre(0, 7).Sized(120, 115)).object().Add<PopIn>(0, 0);
  screen.loot_gold_text = Label(pile, "", 52, Centre(180, -5).Sized(260, 72));
  screen.loot_gold_text->color = Palette::kLantern;
  screen.loot_gold_text->look.wrap = false;
  // Hidden until the reward is shown. It must be switched on as a whole, since the picture and the
  // amount both hang on it.
  pile.SetActive(false);
  screen.loot_gold_obj = pile;
  screen.coin_shower_icon = Sprite::Load("icons/coin");
}

void BuildDoubler(Object& panel, WVKLevelVictory& screen) {
  Button& button =
      TranslatedButton(VideoButton, panel, "BonusRewardButton", "level_complete_button_doublecoins",
                       Bottom(285).Sized(620, 124));
  screen.video_rewards_object = button.object();
  auto& offer = button.object().Add<VideoOffer>(button, "double_coins");
  // The two showers share their counters, so the second waits for the first.
  offer.busy = [&screen] { return !screen.counters_completed || screen.coins_left > 0; };
  offer.onOutcome.Add(&screen, &WVKLevelVictory::OnAdResponseSetup);
  // One of two listeners to the same event: the screen deals with the reward, and the one at the
  // end of this function swaps in the check mark.
  offer.onWatched.Add(&screen, &WVKLevelVictory::WatchVideo);

  // Takes the button's place once the video has been watched.
  Object& doubled = Box(panel, "Doubled", Bottom(290));
  doubled.Add<PopIn>(0, 0);
  Picture(doubled, "icons/check", Centre(-60).Sized(104, 104));
  Label(doubled, "x2", 76, Centre(60).Sized(130, 110)).color = Palette::kLeaf;
  doubled.SetActive(false);
  // Owned by the badge itself, so the captured reference is not used after the badge has gone.
  offer.onWatched.Add(&doubled, [&doubled] { doubled.SetActive(true); });
}

void BuildWaysOn(Object& panel, WVKLevelVictory& screen) {
  // Shared by the hint and the continue button, so that the button appears exactly where the hint
  // was.
  const Place place = Bottom(130).Sized(560, 150);
  Button& skip = SkipButton(panel);
  skip.onClick.Add(&screen, &WVKLevelVictory::SkipTheEntireThing);
  // A child of the skip button, so the hint vanishes together with it and never invites a tap that
  // does nothing.
  Text& hint = TranslatedInk(skip.object(), "tap_to_continue", 42, place);
  hint.color = kCaptionInk;
  hint.object().Add<Pulse>(0.04f);
  screen.star_screen_skip_button = skip;

  Button& onwards = TranslatedButton(MainButton, panel, "ContinueButton", "button_ok", place);
  OnTap(onwards, "CONT", [&screen] { screen.OnCloseGameOverScreenClick(); });
  screen.continue_button = onwards.object();
  screen.continue_button->Add<PopIn>(0, 0.5f);
  // Starts hidden, so that until the screen switches it on a tap can only skip ahead.
  screen.continue_button->SetActive(false);
}

void BuildLevelComplete(Object& root) {
  auto& screen = root.Add<WVKLevelVictory>();
  // Set before the parts are built, from the score at that moment. The value belongs to the class
  // and not to this screen, so each new screen must overwrite it. A score of 12345 pays 1234
  // coins, as the division drops the rest.
  WVKLevelVictory::gold_bonus() = CoinsFor(WVKLevel::State().currentScore);
  Object& content = KitSized(root);

  // Starts lower by the panel's rise. The animator sits on this same object, so whatever it moves
  // takes the whole window along, while the panel keeps its own place inside.
  Object& mount = Box(content, "Mount", Centre(0, -WVKLevelVictory::kPanelRise));
  screen.game_over_screen_animator = mount.Add<Animator>("level_complete_screen");
  Object& panel = Parchment(Fill(mount, "Window"), {900, 1040}, Centre(0, kPanelY + 10));
  screen.screen_progress = panel;
  // Hidden at first. The parts are still built into it now, so the screen has all its handles
  // before the panel is shown.
  panel.SetActive(false);

  TranslatedHeading(panel, "level_complete_title", Top(0).Sized(820, 140));
  BuildStars(panel, screen);
  BuildScore(panel, screen);
  BuildDoubler(panel, screen);
  BuildWaysOn(panel, screen);
  BuildReward(panel, screen);
  // Nothing here records the screen or counts moves.
  screen.replaykit_button = screen.moves_left_obj = Box(panel, "Unused", Centre());
  // Hung on the content and not on the mount, so that the cover does not move with the window.
  screen.FadeToBlack = FadeCover(content);
}

const TemplateEntry kTemplate("Screens/LevelVictory", BuildLevelComplete);

}  // namespace
}  // namespace lantern
