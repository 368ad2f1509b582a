// The game-over screen: a word of comfort, the offer of a revival, and the way back to the map.

#include "level/game_over.h"

#include "engine/scene.h"
#include "frontend/panel_slide.h"
#include "level/level.h"
#include "scenes/kit/motion.h"
#include "scenes/results/result_parts.h"

namespace lantern {
namespace {

constexpr float kPlainHeight = 560;
// Added to the plain height when there is an offer: the panel is then 930 high instead of 560.
constexpr float kOfferHeight = 370;

Image& Heart(Object& parent, float x) {
  const Place place = Top(100, x).Sized(120, 120);
  // A faint heart goes beneath the bright one at the same place, so an outline remains wherever
  // the bright one is dimmed or hidden. Only the bright one is returned.
  Picture(parent, "icons/heart", place, Palette::kOutline.WithAlpha(0.3f));
  return Picture(parent, "icons/heart", place);
}

void BuildOffer(Object& panel, WVKLevelGameOver& screen) {
  // The place names the box's middle, so half the height is added to keep the top edge at 305,
  // just under the message.
  screen.cash_parent_obj = Box(panel, "Offer", Top(305 + kOfferHeight / 2));
  Object& well = Inset(*screen.cash_parent_obj, Centre().Sized(760, kOfferHeight));
  screen.revive_button_image = well.Get<Image>();

  screen.revive_25_image = Heart(well, -280);
  Picture(well, "icons/arrow_right", Top(100, -170).Sized(70, 70));
  screen.revive_50_image = Heart(well, -60);
  screen.revive_50_image->object().Add<Pulse>(0.07f, 0.9f);
  TranslatedInk(well, "revive_50", 48, Top(100, 185).Sized(330, 140));

  Button& button = TranslatedButton(VideoButton, well, "RevialButton", "revive_button",
                                    Bottom(110).Sized(620, 156));
  screen.video_rewards_button = button;
  auto& offer = button.object().Add<VideoOffer>(button, "revival");
  // The two events are handled apart: one reports how the offer turned out, the other that the
  // video was watched, and only the latter leads to the revival method.
  offer.onOutcome.Add(&screen, &WVKLevelGameOver::OnAdResponseSetup);
  offer.onWatched.Add(&screen, &WVKLevelGameOver::OnCloseGameOverScreenClickVideo);
}

void BuildGameOver(Object& root) {
  auto& screen = root.Add<WVKLevelGameOver>();
  Object& content = KitSized(root);
  // Read once, while the screen is built. The panel keeps the height chosen here for as long as
  // the screen stands.
  const bool offers = !WVKLevel::State().video_revive_used;
  Object& panel = Parchment(content, {880, kPlainHeight + (offers ? kOfferHeight : 0)});

  screen.slider = root.Add<UIPanelSlide>();
  screen.slider->target = panel;
  screen.slider->in_pos = Vec3(0, kPanelY, 0) * kOverlayScale;
  // The panel comes from below and leaves the same way. All these places are multiplied by the
  // overlay scale, so that they match the scaled content.
  screen.slider->pre_pos = screen.slider->post_pos = Vec3(0, -2000, 0) * kOverlayScale;
  // Put at the start of the slide at once, so that it is not seen at its resting place for a
  // moment first.
  panel.SetPosition(screen.slider->pre_pos);

  Text& heading = TranslatedHeading(panel, "revive_title", Top(0).Sized(780, 150));
  // Both handles lead to the one heading, so switching either off hides the title for the other as
  // well.
  screen.screen_lost_health_obj = screen.screen_lost_moves_obj = heading.object();
  screen.revive_message = Localised(Ink(panel, "", 50, Top(190).Sized(740, 180)));
  // Built even when there is nothing to offer, so that the screen's handles to the hearts and the
  // button are set in both cases.
  BuildOffer(panel, screen);

  Button& leave = TranslatedIconButton(panel, "ContinueButton", "icons/map", "game_paused_exit",
                                       Bottom(135).Sized(460, 124));
  OnTap(leave, "QUIT", [&screen] { screen.OnGiveUp(); });
  screen.FadeToBlack = FadeCover(content);
}

const TemplateEntry kTemplate("Screens/GameOver", BuildGameOver);

}  // namespace
}  // namespace lantern
