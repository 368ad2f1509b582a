/*
 * Builds the advertisement cards, the banner, the purchase sheet and the message box from the
 * shared scene widgets, and keeps their words in the current language. The builders lay out and
 * return buttons or handles; callers such as LocalAds and AskToPurchase attach the behaviour. A
 * label with a row of the card texts goes through Said, which gives it a CardWords component that
 * looks the row up again when the language changes. Words handed in by a caller, such as an
 * offer's title, pass through Localised alone.
 */
#include "standins/cards.h"

#include "data/translation.h"
#include "engine/text.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"
#include "text/card_texts.h"
#include "text/localise.h"

namespace lantern::standins {
namespace {

// Over the game's screens and under the loading screen.
constexpr int kBannerOrder = 500;

// In the letter forms of the player's language, as every label of a card is.
Button& LocalisedButton(Button& button) {
  Localised(LabelOf(button));
  return button;
}

// A row of the card texts on a label, in the player's language for as long as the card stands.
Text& Said(Text& label, std::string id, std::vector<FormatArgument> values = {}) {
  // The component keeps the row's id and values instead of finished words, so it can build the
  // text again in another language. Labels created with an empty string get their words from it.
  Localised(label).object().Add<CardWords>(std::move(id), std::move(values));
  return label;
}

Button& CardButton(ButtonBuilder build, Object& parent, std::string name, const std::string& id,
                   const Place& place) {
  Button& button = build(parent, std::move(name), CardText(id), place);
  Said(LabelOf(button), id);
  return button;
}

// A dark window with something on show in it.
void Showcase(Object& panel, std::string_view sprite, float size, const Place& place) {
  Object& window = Plate(panel, place);
  const float height = window.size.y;
  // The glow and the rays are squares taken from the window's height: at 520 high they are 520 and
  // 490 wide, whatever the window's width.
  Picture(window, "ui/glow", Centre().Sized(height, height), Palette::kCopper);
  Image& rays =
      Picture(window, "ui/rays", Centre().Sized(height - 30, height - 30), Palette::kLantern);
  rays.SetAlpha(0.5f);
  rays.object().Add<Spin>();
  Image& shown = Picture(window, sprite, Centre().Sized(size, size));
  // The box is square, so without this a sprite of another shape would be stretched.
  shown.preserve_aspect = true;
  shown.object().Add<Bob>();
}

// Everything here is placed from the top, so the two cards can differ in height. The rewarded one
// is 170 taller (1060 against 890), which leaves room at the bottom for its bar and countdown.
Object& AdPanel(Object& canvas, float height, std::string_view sprite, std::string slogan_id) {
  Object& panel = Parchment(canvas, {900, height});
  Said(Heading(panel, "", Top(0).Sized(620, 140)), "ad_heading");
  Showcase(panel, sprite, 330, Top(370).Sized(760, 520));
  Said(Ink(panel, "", 52, Top(705)), slogan_id);
  Said(Ink(panel, "", 32, Top(775)), "ad_note").SetAlpha(0.7f);
  return panel;
}

}  // namespace

AdCard BuildRewardedCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 1060, "rewards/chest_open", "ad_rewarded");
  Image& progress = Bar(panel, "Progress", Palette::kSky, Bottom(185).Sized(700, 56));
  progress.fill_amount = 0;
  // The countdown is handed out as its CardWords, so that a new number goes through Say and
  // survives a language change. The 0 is a placeholder: OpenCard calls CountDown with zero seconds
  // straight away, which puts a 3 there.
  return {.close = CloseButton(panel),
          .countdown =
              Said(Ink(panel, "", 42, Bottom(110)), "ad_countdown", {0}).object().Get<CardWords>(),
          .progress = progress};
}

AdCard BuildInterstitialCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 890, "characters/barkeep", "ad_interstitial");
  // The countdown and progress handles stay empty, so callers must check the format before they
  // touch them.
  return {.close = CloseButton(panel)};
}

Object& BuildBanner(Color background) {
  Object& canvas = NewCanvas("Banner", kBannerOrder);
  canvas.KeepAcrossScenes();
  Object& strip = Box(canvas, "Strip", Bottom(kBannerHeight / 2).Sized(0, kBannerHeight));
  // Anchored from 0 to 1 the strip spans the canvas, which is why its own width is 0.
  strip.anchor_min.x = 0;
  strip.anchor_max.x = 1;
  strip.Add<Image>(background);

  Object& plate = Plate(strip, Centre().Sized(820, kBannerHeight - 10));
  Picture(plate, "icons/video", Left(80).Sized(60, 60));
  Said(Label(plate, "", 32, Centre(40).Sized(660, 60)), "banner").SetAlpha(0.7f);
  return canvas;
}

PurchaseSheet BuildPurchaseSheet(Object& canvas, const Offer& offer) {
  Object& panel = Parchment(canvas, {860, 1120});
  Said(Heading(panel, ""), "store_heading");
  Showcase(panel, offer.sprite, 240, Top(300).Sized(720, 380));
  Localised(Ink(panel, offer.title, 56, Top(560)));
  Ink(panel, offer.price, 64, Top(645)).color = Palette::kCopper;
  Said(Ink(panel, "", 32, Top(725)), "store_note").SetAlpha(0.7f);
  return {.confirm = CardButton(GreenButton, panel, "ConfirmButton", "store_confirm",
                                Bottom(270).Sized(520, 140)),
          .cancel = CardButton(QuietButton, panel, "CancelButton", "store_cancel", Bottom(125))};
}

Button& BuildMessageBox(Object& canvas, std::string header, std::string message, std::string okay) {
  Object& panel = Parchment(canvas, {860, 600});
  Localised(Heading(panel, std::move(header)));
  Localised(Ink(panel, std::move(message), 44, Top(240).Sized(720, 270)));
  return LocalisedButton(GreenButton(panel, "CloseButton", std::move(okay), Bottom(130)));
}

// Replaces the values as well as the id, so a call without values, as for "ad_thanks", drops the
// old number.
void CardWords::Say(std::string id, std::vector<FormatArgument> values) {
  id_ = std::move(id);
  values_ = std::move(values);
  Show();
}

void CardWords::Awake() { Show(); }

void CardWords::OnEnable() { FollowTheLanguage(); }

void CardWords::Update() { FollowTheLanguage(); }

void CardWords::Show() {
  shown_ = DTranslation::language();
  object().Get<Text>()->text = CardText(id_, values_);
}

void CardWords::FollowTheLanguage() {
  // Makes the call from Update cheap: the text is rebuilt when the language differs from the one
  // last shown, not in every frame.
  if (shown_ == DTranslation::language()) return;
  if (auto* localise = object().Get<Localise>()) localise->Refresh();
  Show();
}

}  // namespace lantern::standins
