/*
 * Picks a banner picture, places it over the enemy and starts the panel's clip, whose closing
 * message hides everything again.
 */
#include "battle/damage_banner.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/random.h"

namespace lantern {

void WVKDamageTextDisplay::ShowCritical() {
  // Starts at 1 because entry 0 is the overkill banner.
  Show(DamageSprite.at(Random::Range(1, static_cast<int>(DamageSprite.size()))));
}

void WVKDamageTextDisplay::ShowOverkill() { Show(DamageSprite.at(0)); }

void WVKDamageTextDisplay::Show(const Sprite* banner) {
  // This adds to the stored position, so a caller that did not set it afresh would see the banner
  // drift further each time.
  target_position += target_position_offset;
  DamageTextImg->sprite = banner;
  DamageTextImg->SetNativeSize();
  // The native size has just been restored, so the division does not build up from banner to
  // banner.
  DamageTextImg->object().size /= 1.5f;
  ShowNextPanel();
}

void WVKDamageTextDisplay::ShowNextPanel() {
  object().SetPosition(target_position);
  if (DamageTextImg->object().active() || Overkill->active_self()) return;
  Overkill->SetActive(true);
  DamageTextImg->object().SetActive(true);
  overkill_animator->Play("ShowAttackText");
}

void WVKDamageTextDisplay::OnFinishedShowingText() {
  DamageTextImg->object().SetActive(false);
  Overkill->SetActive(false);
}

void WVKDamageTextResponder::OnMessage(const Message& message) {
  if (message.name == "OnFinishedShowingText") OnFinishedShowingText();
}

}  // namespace lantern
