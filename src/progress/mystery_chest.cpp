/*
 * Runs the chest's cycle of waiting, glowing and paying. SetTimer compares the stored due time
 * with the game clock, Update shows the countdown and lights the gift once it runs out, and a tap
 * goes through OnPointerClick to Claim. Claim picks the kind of gift from the award table, pays it
 * and starts the next wait through ForceTimerTo. The fields timer and updating_timer carry the
 * countdown between these steps, and neither moves while there is no clock.
 */
#include "progress/mystery_chest.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/audio_loader.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/time.h"
#include "progress/game_clock.h"
#include "progress/inventory.h"
#include "services/native.h"

namespace lantern {
namespace {

using enum eWVKProbabilityOrder;

constexpr const char* kUnknownTime = "--:--:--";

// The stored value is the moment the gift falls due, not a duration. Due at 1000 with the clock at
// 1030 gives -30, a gift that has waited for 30 seconds.
std::int64_t SecondsLeft() {
  return SaturatingSubtract(Inventory::MysteryTimer(), WVKNTP::CurrentTime());
}

// A list too short to hold the kind gives it weight 0, so an empty list is valid input.
int WeightOf(const std::vector<int>& weights, eWVKProbabilityOrder kind) {
  const auto entry = static_cast<std::size_t>(kind);
  return entry < weights.size() ? weights[entry] : 0;
}

MysteryGift PayCoins() {
  Inventory::GetVirtualCurrency(WVKMysterboxSelect::kGiftCoins);
  return MysteryGift::kCoins;
}

// A stat at the end of the level table can rise no more; when all three are, coins stand in.
MysteryGift RaiseAStat() {
  struct Stat {
    Inventory::LevelField level;
    MysteryGift gift;
  };
  std::vector<Stat> stats{{Inventory::LevelAtt, MysteryGift::kAttack},
                          {Inventory::LevelDef, MysteryGift::kDefense},
                          {Inventory::LevelHP, MysteryGift::kHealth}};
  // The last row is the cap. With 10 rows a stat at 8 may still rise to 9, and a stat at 9 leaves
  // the draw.
  const int highest = DB::HERO_LEVELS().Length() - 1;
  std::erase_if(stats, [highest](const Stat& stat) { return stat.level() >= highest; });
  if (stats.empty()) return PayCoins();
  const Stat& chosen = Random::Pick(stats);
  chosen.level.Add(1);
  return chosen.gift;
}

void ExplainMissingClock() {
  auto& texts = DB::COPY();
  const auto& reason = CurrentPlatform().device->HasNetwork()
                           ? texts.mystery_gift_offline_internet()
                           : texts.mystery_gift_offline_claim();
  WVKNative::ShowMessage(texts.map_mysterygift().copy(), reason.copy(), texts.button_ok().copy());
}

}  // namespace

// Without a weight for STAT the answer is COINS, even for an empty list. The test coins > 0
// matters at draw 0, where a coin weight of 0 would otherwise reach the draw and win.
eWVKProbabilityOrder GiftKindAt(const std::vector<int>& weights, int draw) {
  const int coins = WeightOf(weights, COINS);
  return WeightOf(weights, STAT) <= 0 || (coins > 0 && coins >= draw) ? COINS : STAT;
}

void WVKMysterboxSelect::Start() {
  WVKNTP::onTimerValidated().Add(this, &WVKMysterboxSelect::TestLockedStatus);
  WVKNTP::onPauseResumed().Add(this, &WVKMysterboxSelect::OnPauseResume);
  mystery_box->speed = 0.7f;
  mystery_box->SetEnabled(true);
  // Dark before SetTimer runs, because SetTimer lights it again when a gift is already waiting.
  sunburst_object->SetActive(false);
  SetTimer();
  giftReady = false;
}

// While the map was hidden the animator forgot its parameter, and the language may have changed.
void WVKMysterboxSelect::OnEnable() {
  // The active sunburst serves as the memory that a gift is ready, so showing the gift again
  // restores both the parameter and the text.
  if (started() && sunburst_object->active_self()) EnableMysteryGift();
}

void WVKMysterboxSelect::Update() {
  if (WVKNTP::Instance()) {
    timer = SecondsLeft();
    if (updating_timer && timer > 0) {
      chest_text->text = WVKNTP::ConvertToTimer(timer);
    } else if (updating_timer) {
      // Runs once per countdown, since clearing updating_timer keeps later frames out of this
      // branch.
      EnableMysteryGift();
      updating_timer = false;
    }
  } else if (!giftReady) {
    chest_text->text = kUnknownTime;
  }
  if (sunburst_object->active_self()) sunburst->rotation.z += Time::Delta() * current_speed;
}

void WVKMysterboxSelect::SetTimer() {
  giftReady = false;
  if (!WVKNTP::Instance()) return;
  timer = SecondsLeft();
  Utils::Log(fmt::format("SetTimer() ********** timer {} = {} - {}", timer,
                         Inventory::MysteryTimer(), WVKNTP::CurrentTime()));
  // At exactly 0 the countdown still counts as running, and the next Update lights the gift. Below
  // 0 the gift is lit here at once.
  updating_timer = timer >= 0;
  if (!updating_timer) EnableMysteryGift();
}

// The text changes even without a clock, but the due time is stored only with one, as it is the
// clock's time plus the seconds. At clock 1000, 5 seconds store 1005.
void WVKMysterboxSelect::ForceTimerTo(int seconds) {
  chest_text->text = WVKNTP::ConvertToTimer(seconds);
  if (!WVKNTP::Instance()) return;
  Inventory::MysteryTimer.Set(WVKNTP::CurrentTime() + seconds);
  Utils::Log(fmt::format("********* SAVING Inventory.MysteryTimer {}", Inventory::MysteryTimer()));
  Inventory::SaveInventory();
  timer = seconds;
  updating_timer = true;
  DisableMysteryGift();
}

void WVKMysterboxSelect::EnableMysteryGift() {
  chest_text->text = DB::COPY().map_mysterygift().copy();
  ShowGift(true);
}

void WVKMysterboxSelect::DisableMysteryGift() { ShowGift(false); }

void WVKMysterboxSelect::ShowGift(bool ready) {
  // The animator takes the parameter only while enabled; OnEnable sends it again for a gift that
  // became ready in the meantime.
  if (mystery_box->enabled()) mystery_box->SetBool("Selected", ready);
  sunburst_object->SetActive(ready);
  giftReady = ready;
  current_speed = ready ? fast_speed : normal_speed;
}

// Runs when the clock reports a validated time, so the countdown is measured afresh against it.
void WVKMysterboxSelect::TestLockedStatus() {
  Utils::Log("TEST LOCKED STATUS CALLED ");
  SetTimer();
}

// The placeholder stands until Update writes a running countdown or SetTimer finds a gift waiting.
void WVKMysterboxSelect::OnPauseResume() { chest_text->text = kUnknownTime; }

void WVKMysterboxSelect::FetchProbabilityList() {
  auto& awards = DB::GIFTAWARDS();
  // Takes the first row whose GiftCount reaches the player's count, and the last row beyond the
  // table's end. With rows for 5 and 10, a count of 7 takes the second, and so does 12. The rows
  // must rise by GiftCount, and there must be at least one.
  const auto row = std::ranges::find_if(awards, [](const DBTypes::GIFTAWARDS& award) {
    return award.GiftCount >= Inventory::GiftCount();
  });
  current_probability_list = (row == awards.end() ? row - 1 : row)->Probabilities;
}

eWVKProbabilityOrder WVKMysterboxSelect::SelectGiftByprobability() const {
  const std::vector<int>& weights = current_probability_list;
  // A random number is drawn only when both kinds have weight. Otherwise 0 is passed and
  // GiftKindAt decides by the weights alone. FetchProbabilityList must have run before.
  const bool open_choice = WeightOf(weights, COINS) > 0 && WeightOf(weights, STAT) > 0;
  return GiftKindAt(weights, open_choice ? Random::Range(0, 100) : 0);
}

void WVKMysterboxSelect::OnPointerClick() {
  Utils::Log(fmt::format("timer {} time available {} updating_timer {}", timer,
                         WVKNTP::isTimeAvailable(), updating_timer));
  // The timer starts at 0, so a tap before there is a clock ends in the explanation and the locked
  // sound, not in a claim.
  if (timer <= 0) {
    if (WVKNTP::Instance()) return Claim();
    ExplainMissingClock();
  }
  WVKAudioLoader::Instance()->Play(locked_sound, 0);
}

void WVKMysterboxSelect::Claim() {
  WVKAudioLoader::Instance()->Play(unlocked_sound, 0);
  FetchProbabilityList();
  // The first gift, at count 0, is coins whatever the draw says. The count rises only after the
  // draw, so the row used is the one for the gift being paid.
  const bool stat = SelectGiftByprobability() == STAT && Inventory::GiftCount() != 0;
  const MysteryGift gift = stat ? RaiseAStat() : PayCoins();
  Inventory::GiftCount.Add(1);
  // Last, so that its one save holds the gift, the count and the new time together.
  ForceTimerTo(DB::GAMEDATA()[0].BonusBoxTimer);
  onClaimed(gift);
}

}  // namespace lantern
