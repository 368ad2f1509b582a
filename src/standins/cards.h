// How the stand-ins look. Each card says plainly that it is not the real thing.
#pragma once

#include <string>
#include <vector>

#include "core/composite_format.h"
#include "data/language.h"
#include "engine/component.h"
#include "engine/object.h"

namespace lantern {

class Button;
class Image;
class Text;

namespace standins {

// A label of a card, with its words from the card texts. A card may stand while the player changes
// the language, as the banner does under the language screen, so the words and their letter forms
// follow in the frame of the change.
class CardWords final : public Component {
 public:
  CardWords(std::string id, std::vector<FormatArgument> values)
      : id_(std::move(id)), values_(std::move(values)) {}

  // Another row, or the same with other values.
  void Say(std::string id, std::vector<FormatArgument> values = {});

  void Awake() override;
  void OnEnable() override;

 private:
  void Update() override;
  void Show();
  void FollowTheLanguage();

  std::string id_;
  std::vector<FormatArgument> values_;
  TableLanguage shown_ = TableLanguage::en;
};

struct AdCard {
  Handle<Button> close;
  // On a rewarded video only.
  Handle<CardWords> countdown;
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
