#include "standins/cards.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"

namespace lantern::standins {
namespace {

// Over the game's screens and under the loading screen.
constexpr int kBannerOrder = 500;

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

Object& AdPanel(Object& canvas, float height, std::string_view sprite, std::string slogan) {
  Object& panel = Parchment(canvas, {900, height});
  Heading(panel, "Advertisement", Top(0).Sized(620, 140));
  Showcase(panel, sprite, 330, Top(370).Sized(760, 520));
  Ink(panel, std::move(slogan), 52, Top(705));
  Ink(panel, "This is a stand-in for a real advertisement.", 32, Top(775)).SetAlpha(0.7f);
  return panel;
}

}  // namespace

AdCard BuildRewardedCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 1060, "rewards/chest_open", "Good things take a moment");
  Image& progress = Bar(panel, "Progress", Palette::kSky, Bottom(185).Sized(700, 56));
  progress.fill_amount = 0;
  return {.close = CloseButton(panel),
          .countdown = Ink(panel, "", 42, Bottom(110)),
          .progress = progress};
}

AdCard BuildInterstitialCard(Object& canvas) {
  Object& panel = AdPanel(canvas, 890, "characters/barkeep", "Rest your boots at the tavern");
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
  Label(plate, "Stand-in for a banner advertisement", 32, Centre(40).Sized(660, 60)).SetAlpha(0.7f);
  return canvas;
}

PurchaseSheet BuildPurchaseSheet(Object& canvas, const Offer& offer) {
  Object& panel = Parchment(canvas, {860, 1120});
  Heading(panel, "Store");
  Showcase(panel, offer.sprite, 240, Top(300).Sized(720, 380));
  Ink(panel, offer.title, 56, Top(560));
  Ink(panel, offer.price, 64, Top(645)).color = Palette::kCopper;
  Ink(panel, "A stand-in store: no money is charged.", 32, Top(725)).SetAlpha(0.7f);
  return {.confirm = GreenButton(panel, "ConfirmButton", "Confirm", Bottom(270).Sized(520, 140)),
          .cancel = QuietButton(panel, "CancelButton", "Cancel", Bottom(125))};
}

Button& BuildMessageBox(Object& canvas, std::string header, std::string message, std::string okay) {
  Object& panel = Parchment(canvas, {860, 600});
  Heading(panel, std::move(header));
  Ink(panel, std::move(message), 44, Top(240).Sized(720, 270));
  return GreenButton(panel, "CloseButton", std::move(okay), Bottom(130));
}

}  // namespace lantern::standins
