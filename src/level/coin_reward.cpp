// The reward of the level-complete screen. A shower pays at its start; the coins and the counter
// are only for show.

#include <utility>

#include "audio/audio_loader.h"
#include "core/events.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/run_state.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/interface_effects.h"
#include "level/level_victory.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

constexpr int kCoinsInAShower = 50;
// SmoothDamp slows down near its target, so a coin counts as arrived within this distance rather
// than at the exact spot.
constexpr float kArrivalDistance = 10;

struct Reward {
  int coins = 0;
  int paid_in_advance = 0;
};

}  // namespace

int& WVKLevelVictory::gold_bonus() { return RunState<Reward>().coins; }

// Notes the sum so that the next shower takes it off its own payment: with a bonus of 100 and 30
// in advance, that shower adds 70. The note is cleared there, so a doubling shower afterwards adds
// the full 100.
void WVKLevelVictory::PayInAdvance(int coins) {
  Inventory::Coins.Add(coins);
  RunState<Reward>().paid_in_advance = coins;
}

void WVKLevelVictory::doShowRewards() {
  loot_gold_obj->SetActive(true);
  if (!do_coin_jiggle) StartRoutine(_animateDoubler());
  loot_heart_obj->SetActive(false);
  ShowTally(0);
  StartRoutine(CoinShower(false));
}

Routine WVKLevelVictory::CoinShower(bool coin_doubler) {
  BackButtonScanner::current_focus() = Focus;
  Inventory::Coins.Add(gold_bonus() - std::exchange(RunState<Reward>().paid_in_advance, 0));
  // Rounded down: a bonus of 120 gives 2 a coin, and one of 30 gives 0, so the counter stands
  // still until the last coin.
  bonus_per_coin = gold_bonus() / kCoinsInAShower;
  // A doubling shower counts on from the bonus, so 120 climbs towards 240.
  current_tally = coin_doubler ? gold_bonus() : 0;
  coins_left = kCoinsInAShower;

  // A shower begun by OnAdDisplayed stands here until OnAdClosed sets the flag; its payment has
  // already been made above.
  co_await Seconds(0.25f);
  while (!video_ad_closed) co_await EndOfFrame();
  if (video_ad_success) {
    WVKAudioLoader::Instance()->Play(coin_rain_audio, 1);
    for (int coin = 0; coin < kCoinsInAShower;) {
      // The cap keeps the last burst within the total. Exactly that many coins must fall, because
      // the one that brings coins_left to 0 settles the counter and stops the sound.
      const int end_of_burst = std::min(coin + Random::Range(3, 7), kCoinsInAShower);
      while (coin < end_of_burst) DropCoin(coin++, coin_doubler);
      const float lull = Random::Range(0.f, 0.1f);
      co_await Seconds(lull);
    }
  }
  // Left set, these would let the next shower start without waiting for its ad to close.
  video_ad_success = video_ad_closed = false;
}

void WVKLevelVictory::DropCoin(int number, bool doubled) {
  Object& coin = loot_gold_obj->AddChild("GoldenShowerMist" + std::to_string(number));
  const float x = Random::Range(-80.f, 525.f);
  coin.SetLocalPosition({x, 820 + Random::Range(1.f, 15.f), 0});
  coin.size = Vec2(60);
  coin.Add<Image>().sprite = coin_shower_icon;
  StartRoutine(
      AnimateCoinToTarget(coin, loot_gold_obj->Position(), golden_shower_drop_speed, doubled));
}

Routine WVKLevelVictory::AnimateCoinToTarget(Handle<Object> source, Vec3 destination, float time,
                                             bool doubled) {
  Vec3 velocity(0);
  while (glm::distance(source->Position(), destination) > kArrivalDistance) {
    // The velocity is carried from frame to frame; starting it at zero inside the loop would lose
    // the coin's momentum.
    source->SetPosition(SmoothDamp(source->Position(), destination, velocity, time, kUnlimitedSpeed,
                                   Time::Delta()));
    co_await NextFrame();
  }
  UpdateGoldLootTally(doubled);
  source->Destroy();
}

void WVKLevelVictory::UpdateGoldLootTally(bool gold_bonus_version) {
  if (--coins_left == 0) {
    // Makes up for the rounding: with a bonus of 120, 49 coins have counted to 98, and this shows
    // 120. Doubled, it goes from 218 to 240.
    ShowTally(SaturatingMultiply(gold_bonus(), gold_bonus_version ? 2 : 1));
    WVKAudioLoader::Instance()->StopPlaying(1);
  } else {
    current_tally = SaturatingAdd(current_tally, bonus_per_coin);
    ShowTally(current_tally);
  }
}

void WVKLevelVictory::ShowTally(int coins) { loot_gold_text->text = "x " + std::to_string(coins); }

Routine WVKLevelVictory::_animateDoubler() {
  // Keeps a later doShowRewards from starting a second wobble.
  do_coin_jiggle = true;
  return Wobble(video_rewards_object);
}

void WVKLevelVictory::WatchVideo() {
  Inventory::Doubler.Add(1);
  video_rewards_object->SetActive(false);
}

void WVKLevelVictory::OnAdResponseSetup() {
  const auto hub = WVKEvents::Instance();
  hub->onAdDisplayed.Add(this, &WVKLevelVictory::OnAdDisplayed);
  hub->onAdDidntPlay.Add(this, &WVKLevelVictory::OnAdDidntPlay);
  hub->onAdClosed.Add(this, &WVKLevelVictory::OnAdClosed);
}

// Leaves onAdClosed in place, since the shower that OnAdDisplayed starts still waits for it;
// OnAdClosed removes its own entry.
void WVKLevelVictory::OnAdCleanup() {
  WVKEvents::Instance()->onAdDisplayed.Remove(this);
  WVKEvents::Instance()->onAdDidntPlay.Remove(this);
}

void WVKLevelVictory::OnAdDisplayed() {
  OnAdCleanup();
  video_ad_success = true;
  Utils::LogWarning("video ad was successful");
  StartRoutine(CoinShower(true));
}

void WVKLevelVictory::OnAdClosed() {
  Utils::LogWarning("video ad closed");
  video_ad_closed = true;
  WVKEvents::Instance()->onAdClosed.Remove(this);
  BackButtonScanner::current_focus() = Focus;
}

void WVKLevelVictory::OnAdDidntPlay() {
  BackButtonScanner::current_focus() = Focus;
  OnAdCleanup();
  video_ad_success = false;
  Utils::LogError(
      "Add is set to available but didn't play. Most likely the user turned off his internet");
}

}  // namespace lantern
