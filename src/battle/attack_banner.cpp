/*
 * Shows praise and reshuffle banners in answer to hub events. Show switches the animator on along
 * with one picture, and the OnFinishedShowingText message later hides every picture and switches
 * it off. The animator's enabled state therefore also tells whether a banner is up.
 */
#include "battle/attack_banner.h"

#include <utility>

#include "audio/audio_manager.h"
#include "battle/battle.h"
#include "battle/rules.h"
#include "core/events.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "progress/inventory.h"

namespace lantern {

void WVKAttackTextDisplay::Awake() {
  WVKEvents& events = *WVKEvents::Instance();
  // Lets the new chain be praised; CheckForTextToShow sets the flag again when the board first
  // settles.
  events.onChainReactionStart.Add(this, [this] { praised_ = false; });
  events.onTilesHaveSettled.Add(this, &WVKAttackTextDisplay::CheckForTextToShow);
  events.onReshuffleBoard.Add(this, &WVKAttackTextDisplay::ShowReshuffleText);
  OnFinishedShowingText();
}

void WVKAttackTextDisplay::OnMessage(const Message& message) {
  if (message.name == "OnFinishedShowingText") OnFinishedShowingText();
}

void WVKAttackTextDisplay::Update() { object().SetAsLastSibling(); }

void WVKAttackTextDisplay::CheckForTextToShow() {
  // The board also settles after a blast, while the last chain's counts still stand.
  if (std::exchange(praised_, true)) return;
  // A negative level means no praise. Otherwise it indexes both lists, and at() throws if either
  // has no entry for it.
  const int level = PraiseLevel(WVKGAMESTATE::Instance()->currentAttackCount, min_required_to_show);
  if (level >= 0) Show(*level_of_greatness_graphic.at(level), level_of_greatness_clip.at(level));
}

void WVKAttackTextDisplay::ShowReshuffleText() {
  // A reshuffle notice is dropped, not queued, while another banner shows.
  if (!animator->enabled()) Show(*reshuffle, reshuffle_clip);
}

void WVKAttackTextDisplay::Show(const Image& banner, const AudioClip& voice) {
  animator->SetEnabled(true);
  animator->Play("ShowAttackText");
  banner.object().SetActive(true);
  // Once the level is won, the banner still shows but without its voice.
  if (WVKLevel::LevelStatus() != LevelStatusTypes::SUCCESS) {
    WVKAudioManager::PlayAudio(eWVKAudioChannels::PlayerVoice, voice, Inventory::SFXVolume(), -1,
                               true);
  }
}

void WVKAttackTextDisplay::OnFinishedShowingText() {
  for (const auto& banner : level_of_greatness_graphic) banner->object().SetActive(false);
  reshuffle->object().SetActive(false);
  animator->SetEnabled(false);
}

}  // namespace lantern
