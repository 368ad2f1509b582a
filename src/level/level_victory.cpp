/*
 * Runs the victory screen as a chain of states, from the slide-in through the score count and the
 * bonus for moves left to the rewards banner and an idle end. SetState runs the action of the
 * state it enters, and actions or the routines they start lead on to the next. SkipTheEntireThing
 * stops those routines and sets the final totals directly. Leaving goes to the level-up popup when
 * points are waiting, otherwise through a fade to the loading scene.
 */
#include "level/level_victory.h"

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "battle/battle.h"
#include "core/composite_format.h"
#include "core/extension_functions.h"
#include "core/extensions.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frontend/back_key.h"
#include "frontend/modal_background.h"
#include "level/fade_with_music.h"
#include "level/level_up_popup.h"
#include "level/star_award.h"
#include "progress/inventory.h"
#include "text/interface_texts.h"

namespace lantern {
namespace {

using enum WVKLevelVictory::eProgressState;
using WVKExtensionFunctions::FormattedCurrency;

constexpr int kPointsPerMove = 1000;

// Without a battle instance moves do not count.
bool CountsMoves() {
  const auto battle = WVKGAMESTATEBASE::Instance();
  return battle && battle->use_level_turns_system;
}

int LevelId() { return WVKLevel::CurrentLevelInfo().ID; }

}  // namespace

Handle<WVKLevelVictory> WVKLevelVictory::SpawnInstance() {
  return Instantiate("Screens/LevelVictory").Get<WVKLevelVictory>();
}

int WVKLevelVictory::DetermineCounterSpeed(int source) {
  static constexpr struct {
    int at_least;
    // The number of frames the count should take, roughly.
    int frames;
  } kPaces[] = {{9999999, 180}, {10000, 120}, {1000, 60}, {120, 30}};
  // The highest matching threshold wins: 12000 gives 12000 / 120 = 100 points a frame, and 500
  // gives 500 / 30 = 16. Below 120 the step is 1, so it never drops to 0 and stalls the count.
  for (const auto& pace : kPaces) {
    if (source >= pace.at_least) return source / pace.frames;
  }
  return 1;
}

void WVKLevelVictory::Start() {
  RegisterBackButton();
  // The award queue and its busy flag are static, so leftovers from an earlier screen are dropped
  // first.
  WVKStarAward::cueue().clear();
  WVKStarAward::busy() = false;
  replaykit_button->SetActive(false);
  video_ad_success = video_ad_closed = true;

  Inventory::UnlockLevel(SaturatingAdd(LevelId(), 1));
  // Read before the count begins, because AddPointToScore raises it as the running total passes
  // it.
  best_score = Inventory::LevelScore(LevelId());
  ShowBestScore();
  // initLevelSettings fills the moves with the largest int, which the countdown would otherwise
  // pay out one by one.
  if (!CountsMoves()) WVKLevel::State().remainingMoves = 0;
  FadeToBlack->object().SetActive(false);
  cur_points = star_count = 0;

  // The states must exist before the first SetState below.
  BuildStates();
  game_over_screen_animator->SetBool("Open", true);
  if (WVKModalBackground::popups_active() == 0) WVKModalBackground::EnableModal();
  SetState(SlidingIn);
  // Has to be set before the delayed BeginCounter, as AddPoint advances by this step.
  count_incrementer = DetermineCounterSpeed(WVKLevel::State().currentScore);
  Extensions::StartDelayMethod(*this, 0.5f, [this] { BeginCounter(); });
}

void WVKLevelVictory::OnDestroy() {
  // The bonus is static and would carry over into the next victory.
  gold_bonus() = 0;
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  // The audio loader may already be gone when this screen is destroyed.
  if (const auto sounds = WVKAudioLoader::Instance()) {
    sounds->StopPlaying(0);
    sounds->StopPlaying(1);
  }
}

void WVKLevelVictory::BuildStates() {
  state.AddState(SlidingIn, [this] { onSetStateSlidingIn(); });
  state.AddState(Countscore, [this] { onSetStateCountScore(); });
  state.AddState(ShowMovesLeft, [this] { onSetStateShowMovesRemaining(); });
  state.AddState(AwardMovesLeftBonus, [this] { onSetStateAwardMovesLeftBonus(); });
  state.AddState(ShowRewardsBanner, [this] { onSetStateShowRewardsBanner(); });
  state.AddState(Idle, [this] { onSetStateIdle(); });
  // Closing has no action; OnCloseGameOverScreenClick does the work itself.
  state.AddState(Close);
}

void WVKLevelVictory::SetState(eProgressState next) {
  state.SetState(next);
  state.PerformAction();
}

void WVKLevelVictory::onSetStateSlidingIn() {
  screen_progress->SetActive(true);
  game_over_screen_animator->object().anchored_position.y += kPanelRise;
}

void WVKLevelVictory::onSetStateCountScore() {
  if (WVKAudioManager::Instance()) StartRoutine(startScoreCountdown());
}

void WVKLevelVictory::onSetStateShowMovesRemaining() {
  if (CountsMoves()) moves_left_obj->SetActive(true);
  // Enters the next state from inside this one's action, so it is the last step here.
  SetState(AwardMovesLeftBonus);
}

void WVKLevelVictory::onSetStateIdle() {
  Inventory::SaveInventory();
  continue_button->SetActive(true);
  StartRoutine(WaitBeforeStoppingRecording());
}

Routine WVKLevelVictory::startScoreCountdown() {
  co_await Seconds(delay_before_countdown);
  StartRoutine(AddPoint(WVKLevel::State().currentScore));
}

Routine WVKLevelVictory::AddPoint(int val) {
  WVKAudioLoader::Instance()->Play(coins_counter_id, 0);
  while (cur_points < val) {
    co_await NextFrame();
    // The last step is trimmed to land exactly on the score: 250 at 8 a frame reaches 248 after 31
    // frames and then adds 2.
    AddPointToScore(std::min(count_incrementer, val - cur_points));
  }
  // One of the two flags that WaitBeforeStoppingRecording waits for.
  counters_completed = true;
  // Hiding the button also changes the back key, which from now on closes the screen instead of
  // skipping.
  star_screen_skip_button->object().SetActive(false);
  doShowRewards();
  StoreStars();
  WVKAudioLoader::Instance()->StopPlaying(0);
  SetState(ShowMovesLeft);
}

void WVKLevelVictory::AddPointToScore(int amt) {
  cur_points = SaturatingAdd(cur_points, amt);
  if (cur_points > best_score) {
    best_score = cur_points;
    ShowBestScore();
  }
  score_text->text = FormattedCurrency(cur_points);
}

void WVKLevelVictory::ShowBestScore() {
  best_score_text->text =
      DB::COPY()["level_complete_bestscore"]->Vars({FormattedCurrency(best_score)});
}

void WVKLevelVictory::StoreStars() const {
  // A replay with fewer or equal stars leaves the stored result alone.
  if (star_count > Inventory::LevelStars(LevelId()))
    Inventory::SetLevelStars(LevelId(), star_count);
}

Routine WVKLevelVictory::CountDownMovesLeft() {
  // A battle that does not count moves goes straight to the banner.
  if (WVKGAMESTATEBASE::Instance() && !CountsMoves()) {
    SetState(ShowRewardsBanner);
    co_return;
  }
  int bonus = 0;
  co_await Seconds(1);
  WVKAudioLoader::Instance()->Play(coins_counter_id, 0);
  // Three moves run the loop three times and add 3000 points. The failing test still decrements,
  // leaving -1, which the reset below puts right.
  while (WVKLevel::State().remainingMoves-- > 0) {
    co_await Seconds(0.025f);
    bonus = SaturatingAdd(bonus, kPointsPerMove);
    AddPointToScore(kPointsPerMove);
  }
  WVKLevel::State().remainingMoves = 0;
  // The shower has paid the rest of the reward by now, and no later screen will pay this part.
  gold_bonus() = SaturatingAdd(gold_bonus(), bonus);
  // The moves bonus is paid in coins as well as points, in one sum after the loop.
  Inventory::Coins.Add(bonus);
  if (coins_left == 0) ShowTally(gold_bonus());
  WVKAudioLoader::Instance()->StopPlaying(0);
  SetState(ShowRewardsBanner);
}

Routine WVKLevelVictory::WaitBeforeStoppingRecording() {
  while (!counters_completed || !stars_completed) co_await EndOfFrame();
  co_await Seconds(post_complete_recording_delay);
  FinishedDisplayingScreen();
}

void WVKLevelVictory::SkipTheEntireThing() {
  WVKAudioLoader::Instance()->StopPlaying(0);
  star_screen_skip_button->object().SetActive(false);
  // Comes before the totals are set, or a running count would go on adding to them.
  StopAllRoutines();

  WVKLevel::Fields& level = WVKLevel::State();
  // Takes the moves and clears them in one step, so they cannot be counted again.
  const int moves = std::exchange(level.remainingMoves, 0);
  cur_points = level.currentScore;
  // Starts from the bare score: 5000 with 3 moves left gives 8000. It is called even with 0, to
  // refresh the score text and the best score.
  AddPointToScore(CountsMoves() ? SaturatingMultiply(moves, kPointsPerMove) : 0);
  StoreStars();

  if (CountsMoves()) moves_left_obj->SetActive(true);
  rewards_banner_object->SetActive(true);
  // The entrance animation is switched off so that it does not override the full scale set next.
  if (auto* entrance = rewards_banner_object->Get<Animator>()) entrance->SetEnabled(false);
  rewards_banner_object->scale = Vec3(1);
  counters_completed = true;
  doShowRewards();
  // Idle saves the inventory, so the stars have to be stored by now.
  SetState(Idle);
}

void WVKLevelVictory::OnCloseGameOverScreenClick() {
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  WVKAudioLoader::Instance()->StopPlaying(1);
  SetState(Close);
  // Tells CloseWindow to leave for the loading scene rather than just shut the panel.
  WVKLevel::State().isGameOver = true;
  ShowLevelUp();
}

void WVKLevelVictory::ShowLevelUp() {
  // The level-up popup loads the next scene itself, so no fade is started on that path.
  if (PopupLevelup::points_available() > 0) {
    WVKEvents::OnShowLevelUp();
  } else {
    StartRoutine(FadeAudioThenLoadLevel());
  }
}

void WVKLevelVictory::CloseWindow() {
  UnregisterBackButton();
  if (WVKLevel::State().isGameOver) {
    StartRoutine(FadeAudioThenLoadLevel());
  } else {
    game_over_screen_animator->SetBool("Open", false);
    WVKModalBackground::DisableModal();
  }
}

Routine WVKLevelVictory::FadeAudioThenLoadLevel() {
  Routine leave = FadeToLoadingScene(FadeToBlack, audio_fade_speed);
  co_await leave;
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
}

void WVKLevelVictory::RegisterBackButton() { ListenForBackKey(*this); }

void WVKLevelVictory::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKLevelVictory::BackButtonResponse() {
  if (Focus != BackButtonScanner::current_focus()) return;
  // The skip button's visibility stands for the stage: while it shows, the key skips the count,
  // and afterwards it closes the screen.
  if (star_screen_skip_button->object().active_self()) {
    SkipTheEntireThing();
  } else {
    OnCloseGameOverScreenClick();
  }
}

}  // namespace lantern
