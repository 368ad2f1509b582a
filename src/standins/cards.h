// How the stand-ins look. Each card says plainly that it is not the real thing.
#pragma once

#include <string>

#include "engine/object.h"

namespace lantern {

class Button;
class Image;
class Text;

namespace standins {

struct AdCard {
  Handle<Button> close;
  // On a rewarded video only.
  Handle<Text> countdown;
  Handle<Image> progress;
};

struct Offer {
  std::string title;
  std::string sprite;
  std::string price;
};

struct PurchaseSheet {
  Handle<Button> confirm;
  Handle<Button> cancel;
};

AdCard BuildRewardedCard(Object& canvas);
AdCard BuildInterstitialCard(Object& canvas);
// On a canvas of its own.
Object& BuildBanner(Color background);
PurchaseSheet BuildPurchaseSheet(Object& canvas, const Offer& offer);
// Answers with the button that closes it.
Button& BuildMessageBox(Object& canvas, std::string header, std::string message, std::string okay);

}  // namespace standins
}  // namespace lantern
