/*
 * Turns named animation messages into a sound, a set of assist buttons or a further message up the
 * tree, and moves two decorations on sine curves. The moving parts work from a resting pose noted
 * at the start, so their offsets do not add up over time.
 */
#include "frontend/interface_effects.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "core/utils.h"
#include "engine/object.h"
#include "level/game_ui.h"
#include "level/level.h"
#include "progress/inventory.h"
#include "progress/player_data_prefs.h"

namespace lantern {

void UIStampDown::OnMessage(const Message& message) {
  if (message.name == "OnStamped") OnStamped();
}

void UIStampDown::OnStamped() {
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Hits, stamp, Inventory::SFXVolume(), -1, true);
}

void SwingChain::Start() {
  position = object().LocalPosition();
  eulerAngles = object().rotation;
}

void SwingChain::Update() {
  const float swing = std::sin(rate);
  // At the peak, where the sine is 1, the turn is 0.5 and the shift below is 6.
  object().rotation = {eulerAngles.x, eulerAngles.y, swing * 0.5f};
  object().SetLocalPosition(position + Vec3(swing * 6, 0, 0));
  // A full swing of about 6.28 takes some 63 updates.
  rate += 0.1f;
}

void AnimSP::OnMessage(const Message& message) {
  if (message.name == "ShowGameUIElement") ShowGameUIElement();
}

void AnimSP::ShowGameUIElement(int /*unused*/) {
  if (PlayerDataPrefs::CURRENT_LEVEL() <= 0) return;
  WVKLevel::State().x2DamageBonusLeftCount = 1;
  WVKLevel::State().toBonusTileLeftCount = Utils::MAKE_BONUSTILE_COUNT;
  const Handle<UIGameUI> ui = UIGameUI::Current();
  ui->x2DamageObj->SetActive(true);
  ui->bonusTileObj->SetActive(true);
  ui->bonusTileAdsIcon->SetActive(false);
}

void AnimTriggerFuncs::OnMessage(const Message& message) {
  if (message.name == "PulseAnimDone") PulseAnimDone();
}

void AnimTriggerFuncs::PulseAnimDone() {
  object().SendMessageUpwards({"OnPulseAnimDone", Handle<Object>(object().parent())});
}

Routine Wobble(Handle<Object> target) {
  const Vec3 rest = target->LocalPosition();
  // Since r starts at 0, the first shift is the whole unit to the right, cos 0 being 1.
  for (float r = 0;; r += 0.2f) {
    co_await EndOfFrame();
    target->rotation.z = std::sin(r);
    target->SetLocalPosition(rest + Vec3(std::cos(r), 0, 0));
  }
}

}  // namespace lantern
