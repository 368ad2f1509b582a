/*
 * Pays out a won level and plays the payout as a running counter. Start stores the award through
 * AwardLevel before anything is counted; the rest is display, except that Count also raises the
 * hero's level and hands out level-up points. A clip's message starts CountDown, which calls Count
 * once a frame. A continue click or the back key jumps to the end through SkipToTheEnd or, once
 * nothing is left, plays the exit clip, whose message closes the screen. Both ways of counting
 * drain xp_earned to zero.
 */
#include "level/experience_screen.h"

#include <algorithm>
#include <utility>

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "core/extension_functions.h"
#include "core/utils.h"
#include "data/db.h"
#include "data/hero_levels.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frontend/back_key.h"
#include "frontend/modal_background.h"
#include "level/level.h"
#include "level/level_up_popup.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using WVKExtensionFunctions::FormattedCurrency;

constexpr float kLeastOverkill = 250;
constexpr float kReplayShare = 0.25f;
constexpr char kExitState[] = "VictoryScreenExit";

int TopLevel() { return DB::HERO_LEVELS().Length(); }

// Levels count from 1 and rows from 0, so level 3 reads row 2. A level outside the table gets its
// first or last row.
float StartOfLevel(int level) { return DB::HERO_LEVELS()[std::clamp(level, 1, TopLevel()) - 1].XP; }

// The count slows down for what is left after its last whole step.
float LastSteps(float left) {
  // With 120 left and a larger step, the count goes 50, 50, and then 20 times 1.
  if (left <= 50) return 1;
  return left <= 1000 ? 50 : 200;
}

}  // namespace

int WithOverkillBonus(int experience, float overkill) {
  // The negated test also turns away a NaN. Past it the divisor below is above 250, so an
  // experience of 0 divides safely and stays 0.
  if (!(overkill > kLeastOverkill)) return experience;
  const auto earned = static_cast<float>(experience);
  // The smaller is divided by the larger: 1000 experience becomes 1500 with an overkill of 500,
  // 2000 with 1000, and 1500 again with 2000.
  return SaturateToInt((std::min(overkill, earned) / std::max(overkill, earned) + 1) * earned);
}

// The table needs at least two rows, or the clamp's upper bound falls below its lower one.
int VictoryScreen::max_points() {
  // The top level leads nowhere, so its bar is as long as the one before it.
  const int level = std::clamp(Inventory::Level(), 1, TopLevel() - 1);
  return static_cast<int>(StartOfLevel(level + 1) - StartOfLevel(level));
}

void VictoryScreen::Start() {
  // BackButtonResponse acts only while the focus equals Focus, so the back key waits until
  // CountDown sets it.
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  RegisterBackButton();
  if (FindComponent<VictoryScreen>() != this) {
    // The first of them awards the level; a second must not do it again.
    object().Destroy();
    return;
  }
  skip_button->SetActive(true);
  WVKModalBackground::EnableModal();
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, victory_music, Inventory::BGVolume(), -1,
                             true);

  // Fills xp_earned and xp_progress, which the texts below show.
  AwardLevel();

  points_text->text = FormattedCurrency(SaturateToInt(xp_earned));
  UpdateCurrentPoints();
  if (UIUtilities::CheckIphoneX()) object().scale *= kTallScreenScale;
}

void VictoryScreen::OnMessage(const Message& message) {
  if (message.name == "StartTrumpets") StartTrumpets();
  if (message.name == "VictoryScreenCanClose") VictoryScreenCanClose();
}

// The order matters. The bonus changes level_xp, which both later steps read, and AwardExperience
// must see the old record and stage count, or a first win would be paid as a replay.
void VictoryScreen::AwardLevel() {
  if (std::exchange(awarded_, true)) return;
  const int level_id = WVKLevel::CurrentLevelInfo().ID;
  AddOverkillBonus();
  AwardExperience(level_id);
  StoreRecords(level_id);
}

void VictoryScreen::AddOverkillBonus() {
  WVKLevel::Fields& level = WVKLevel::State();
  level.level_xp = WithOverkillBonus(level.level_xp, level.total_overkill);
}

void VictoryScreen::AwardExperience(int level_id) {
  const double above_level =
      static_cast<double>(Inventory::XP()) - StartOfLevel(Inventory::Level());
  xp_progress = Inventory::StagesUnlocked() >= 1 ? static_cast<float>(above_level) : 0;
  xp_earned = static_cast<float>(WVKLevel::State().level_xp);
  // A level with a stored record pays a quarter, so 800 becomes 200.
  if (Inventory::LevelXP(level_id) >= 1) xp_earned *= kReplayShare;
  final_progress_ = double{xp_progress} + xp_earned;
  Inventory::XP.Add(SaturateToInt(xp_earned));
  CalculateXPIncrement(xp_earned);
}

void VictoryScreen::StoreRecords(int level_id) {
  const WVKLevel::Fields& level = WVKLevel::State();
  if (level.currentScore > Inventory::LevelScore(level_id)) {
    Inventory::SetLevelScore(level_id, level.currentScore);
  }
  const int record = Inventory::LevelXP(level_id);
  // The record keeps the full level_xp, not the quarter that a replay pays.
  if (record == 0 || record < level.level_xp) Inventory::SetLevelXP(level_id, level.level_xp);
  // Winning level 3 with 3 stages unlocked makes it 4; winning it again changes nothing.
  if (level_id >= Inventory::StagesUnlocked()) Inventory::StagesUnlocked.Add(1);
  Inventory::SetLevelWon(level_id);
  Inventory::SaveInventory();
}

void VictoryScreen::CalculateXPIncrement(float extra_xp) {
  // The step is per frame, reckoned at 60 frames a second: 6000 takes the two-second case and
  // moves 50 a frame.
  const float seconds = extra_xp <= 5000 ? 1 : (extra_xp <= 15000 ? 2 : 3);
  CounterDecrement = extra_xp / seconds / 60;
}

void VictoryScreen::UpdateCurrentPoints() {
  const int span = max_points();
  current_value_text->text =
      FormattedCurrency(SaturateToInt(xp_progress)) + " / " + FormattedCurrency(span);
  xp_bar->fill_amount = Clamp01(xp_progress / static_cast<float>(span));
}

void VictoryScreen::StartTrumpets() {
  trumpets_animator->SetEnabled(true);
  counting_ = StartRoutine(CountDown());
}

Routine VictoryScreen::CountDown() {
  co_await Seconds(0.2f);
  BackButtonScanner::current_focus() = Focus;
  if (xp_earned > 0) WVKAudioLoader::Instance()->Play(xp_counter_id, 0);
  while (xp_earned > 0) {
    if (xp_earned < CounterDecrement) CounterDecrement = LastSteps(xp_earned);
    Count(CounterDecrement);
    co_await EndOfFrame();
  }
  WVKAudioLoader::Instance()->StopPlaying(0);
  skip_button->SetActive(false);
  BackButtonScanner::current_focus() = Focus;
}

Routine VictoryScreen::SkipToTheEnd() {
  WVKAudioLoader::Instance()->StopPlaying(0);
  // The running count must stop first, or both routines would draw on xp_earned. Its own ending is
  // then not reached, hence the sound is stopped here as well.
  counting_.Stop();
  co_await NextFrame();
  Count(xp_earned);
  BackButtonScanner::current_focus() = Focus;
}

void VictoryScreen::Count(float amount) {
  xp_earned -= std::min(amount, xp_earned);
  // With a span of 1000, a final progress of 1300 and 300 left, the bar is full: the final
  // progress drops to 300 and the level rises. One large amount can pass several levels.
  while (Inventory::Level() < TopLevel() && final_progress_ - xp_earned >= max_points()) {
    // Must come before the level rises, because max_points follows the level.
    final_progress_ -= max_points();
    Inventory::Level.Add(1);
    PopupLevelup::points_available.Add(1);
  }
  // At the top level the loop no longer takes spans off, so the bar is held at full.
  xp_progress = static_cast<float>(std::min<double>(final_progress_ - xp_earned, max_points()));
  UpdateCurrentPoints();
}

void VictoryScreen::OnContinueClicked() {
  skip_button->SetActive(false);
  if (xp_earned > 0) {
    StartRoutine(SkipToTheEnd());
  } else if (victory_animator->state() != kExitState) {
    victory_animator->Play(kExitState);
    BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  }
}

void VictoryScreen::VictoryScreenCanClose() {
  WVKEvents::OnShowResults();
  UnregisterBackButton();
  object().Destroy();
}

void VictoryScreen::RegisterBackButton() { ListenForBackKey(*this); }

void VictoryScreen::UnregisterBackButton() { IgnoreBackKey(*this); }

void VictoryScreen::BackButtonResponse() {
  if (Focus == BackButtonScanner::current_focus()) OnContinueClicked();
}

}  // namespace lantern
