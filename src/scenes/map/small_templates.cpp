// The little templates that several screens of the world map make use of.

#include "engine/scene.h"
#include "frontend/coin_shower.h"
#include "level/click_to_continue.h"
#include "scenes/kit/translated.h"

namespace lantern {
namespace {

void BuildCoinShower(Object& root) {
  auto& shower = root.Add<UICoinShower>();
  shower.coin_sprite = Sprite::Load("icons/coin");
  shower.coin_scale = 2;
  shower.speed = 1.4f;
  shower.curve = Ease::kInCubic;
}

void BuildClickToContinue(Object& root) {
  Text& message = TranslatedLabel(root, "tap_to_continue", 52);
  message.object().SetActive(false);
  root.Add<UIClickToContinue>().message = message;
}

const TemplateEntry kCoinShower("Prefabs/CoinShowerPrefab", BuildCoinShower);
const TemplateEntry kClickToContinue("Prefabs/ClickToContinuePrefab", BuildClickToContinue);

}  // namespace
}  // namespace lantern
