#include "standins/cards.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"
#include "text/card_texts.h"

namespace lantern::standins {
namespace {

// Over the game's screens and under the loading screen.
constexpr int kBannerOrder = 500;

// In the letter forms of the player's language, as every label of a card is.
Button& LocalisedButton(Button& button) {
  Localised(LabelOf(button));
  return button;
}

// A dark window with something on show in it.
void Showcase(Object& panel, std::string_view sprite, float size, const Place& place) {
  Object& window = Plate(panel, place);
  const float height = window.size.y;
  Picture(window, "ui/glow", Centre().Sized(height, height), Palette::kCopper);
  Image& rays =
      Picture(window, "ui/rays", Centre().Sized(height - 30, height - 30), Palette::kLantern);
  rays.SetAlpha(0.5f);
  rays.object().Add<Spin>();
  Image& shown = Picture(window, sprite, Centre().Sized(size, size));
  shown.preserve_aspect = true;
  shown.object().Add<Bob>();
}

Object& AdPanel(Object& canvas, float height, std::string_view sprite,
                const std::string& slogan_id) {
  Object& panel = Parchment(canvas, {900, height});
  Localised(Heading(panel, CardText("ad_heading"), Top(0).Sized(620, 140)));
  Showcase(panel, sprite, 330, Top(370).Sized(760, 520));
  Localised(Ink(panel, CardText(slogan_id), 52, Top(705)));
  Localised(Ink(panel, CardText("ad_note"), 32, Top(775))).SetAlpha(0.7f);
  return panel;
}

}  // namespace

AdCard BuildRewardedCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 1060, "rewards/chest_open", "ad_rewarded");
  Image& progress = Bar(panel, "Progress", Palette::kSky, Bottom(185).Sized(700, 56));
  progress.fill_amount = 0;
  return {.close = CloseButton(panel),
          .countdown = Localised(Ink(panel, "", 42, Bottom(110))),
          .progress = progress};
}

AdCard BuildInterstitialCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 890, "characters/barkeep", "ad_interstitial");
  return {.close = CloseButton(panel)};
}

Object& BuildBanner(Color background) {
  Object& canvas = NewCanvas("Banner", kBannerOrder);
  canvas.KeepAcrossScenes();
  Object& strip = Box(canvas, "Strip", Bottom(kBannerHeight / 2).Sized(0, kBannerHeight));
  strip.anchor_min.x = 0;
  strip.anchor_max.x = 1;
  strip.Add<Image>(background);

  Object& plate = Plate(strip, Centre().Sized(820, kBannerHeight - 10));
  Picture(plate, "icons/video", Left(80).Sized(60, 60));
  Localised(Label(plate, CardText("banner"), 32, Centre(40).Sized(660, 60))).SetAlpha(0.7f);
  return canvas;
}

PurchaseSheet BuildPurchaseSheet(Object& canvas, const Offer& offer) {
  Object& panel = Parchment(canvas, {860, 1120});
  Localised(Heading(panel, CardText("store_heading")));
  Showcase(panel, offer.sprite, 240, Top(300).Sized(720, 380));
  Localised(Ink(panel, offer.title, 56, Top(560)));
  Ink(panel, offer.price, 64, Top(645)).color = Palette::kCopper;
  Localised(Ink(panel, CardText("store_note"), 32, Top(725))).SetAlpha(0.7f);
  Button& confirm =
      GreenButton(panel, "ConfirmButton", CardText("store_confirm"), Bottom(270).Sized(520, 140));
  Button& cancel = QuietButton(panel, "CancelButton", CardText("store_cancel"), Bottom(125));
  return {.confirm = LocalisedButton(confirm), .cancel = LocalisedButton(cancel)};
}

Button& BuildMessageBox(Object& canvas, std::string header, std::string message, std::string okay) {
  Object& panel = Parchment(canvas, {860, 600});
  Localised(Heading(panel, std::move(header)));
  Localised(Ink(panel, std::move(message), 44, Top(240).Sized(720, 270)));
  return LocalisedButton(GreenButton(panel, "CloseButton", std::move(okay), Bottom(130)));
}

}  // namespace lantern::standins
