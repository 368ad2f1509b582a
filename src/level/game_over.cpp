/*
 * Shows the lost-level panel and leads out of it by one of two ways, told apart by isGameOver.
 * While that is set, CloseWindow fades to the loading scene. OnRevived clears it before calling
 * CloseWindow, which then slides the panel out, and SlidingWindowClosed ends the screen. A revival
 * comes from the event hub, when a video has been displayed and then closed. The open flag and the
 * number of the next line live in RunState, so they outlast a single screen.
 */
#include "level/game_over.h"

#include "audio/audio_loader.h"
#include "battle/battle.h"
#include "battle/hero.h"
#include "data/db.h"
#include "engine/image.h"
#include "engine/run_state.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/back_key.h"
#include "frontend/modal_background.h"
#include "frontend/panel_slide.h"
#include "level/fade_with_music.h"
#include "text/interface_texts.h"
#include "text/localise.h"

namespace lantern {
namespace {

constexpr char kEncouragement[] = "revive_text_";

struct Defeats {
  bool screen_open = false;
  // The rows are numbered from 1, as in revive_text_1.
  int next_line = 1;
};

}  // namespace

Handle<WVKLevelGameOver> WVKLevelGameOver::SpawnInstance(eGameOverScreen /*kind*/) {
  return Instantiate("Screens/GameOver").Get<WVKLevelGameOver>();
}

bool& WVKLevelGameOver::revive_screen_open() { return RunState<Defeats>().screen_open; }

int& WVKLevelGameOver::reviveTextCounter() { return RunState<Defeats>().next_line; }

void WVKLevelGameOver::Start() {
  WVKLevel::Fields& level = WVKLevel::State();
  RegisterBackButton();
  BackButtonScanner::current_focus() = Focus;
  revive_screen_open() = true;
  window_popped_up_at = static_cast<float>(Time::Now());
  played_for = window_popped_up_at - level.level_starting_time;
  slider->onFinshSlideOut.Add(this, &WVKLevelGameOver::SlidingWindowClosed);

  // The video is offered until the level's one use is spent.
  revive_button_image->object().SetActive(!level.video_revive_used);
  ShowEncouragement();
  const auto battle = WVKGAMESTATEBASE::Instance();
  // Remaining moves are kept only in a battle that uses the turns system; without a battle they
  // are cleared too.
  if (!battle || !battle->use_level_turns_system) level.remainingMoves = 0;
  FadeToBlack->object().SetActive(false);
  level.isGameOver = true;

  revive_25_image->fill_amount = 0.5f;
  revive_50_image->fill_amount = 1;
  screen_lost_health_obj->SetActive(true);
  cash_parent_obj->SetActive(true);
  slider->SlideIn();
  if (WVKModalBackground::popups_active() == 0) WVKModalBackground::EnableModal();
}

// Giving up leaves the scene without sliding the panel out.
void WVKLevelGameOver::OnDestroy() { revive_screen_open() = false; }

void WVKLevelGameOver::ShowEncouragement() {
  // The count decides where the lines start over, so the rows must be numbered from 1 without a
  // gap. With three of them, successive defeats show 1, 2, 3 and then 1.
  for (const auto& row : DB::COPY()) {
    if (row.did.find(kEncouragement) != std::string::npos) ++reviveTextsCount;
  }
  int& line = reviveTextCounter();
  revive_message->text = DB::COPY()[kEncouragement + std::to_string(line)]->copy();
  UseLanguageSpacing(*revive_message);
  if (++line > reviveTextsCount) line = 1;
}

void WVKLevelGameOver::OnCloseGameOverScreenClickVideo() {
  play_video = true;
  // Set at the click, before the video's outcome is known. Start reads it at the next defeat in
  // the level.
  WVKLevel::State().video_revive_used = true;
  OnCloseGameOverScreenClick();
}

void WVKLevelGameOver::OnCloseGameOverScreenClick() {
  play_video = false;
  if (WVKLevel::State().isGameOver) return;
  if (WVKModalBackground::ModalAvailble()) WVKModalBackground::DisableModal();
  CloseWindow();
}

void WVKLevelGameOver::CloseWindow() {
  UnregisterBackButton();
  if (WVKLevel::State().isGameOver) {
    // Without a focus, another press of the back key cannot start a second fade.
    BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
    StartRoutine(FadeAudioThenLoadLevel());
  } else {
    BackButtonScanner::current_focus() = eBackButtonFocus::GamePlay;
    slider->SlideOut();
    WVKModalBackground::DisableModal();
    // Its popup is given back, so a shop that opens while it slides away must not count it.
    revive_screen_open() = false;
  }
}

void WVKLevelGameOver::SlidingWindowClosed() {
  cash_parent_obj->SetActive(false);
  slider->onFinshSlideOut.Remove(this);
  // Health decides here, not isGameOver. A hero without any goes to the loading scene, and the
  // screen is kept because the fade uses its cover; otherwise it is destroyed.
  if (WVKCharacterHero::currentHeroHealth() <= 0) {
    StartRoutine(FadeAudioThenLoadLevel());
  } else {
    object().Destroy();
  }
  revive_screen_open() = false;
}

Routine WVKLevelGameOver::FadeAudioThenLoadLevel() {
  return FadeToLoadingScene(FadeToBlack, audio_fade_speed);
}

void WVKLevelGameOver::OnAdResponseSetup() {
  const auto hub = WVKEvents::Instance();
  hub->onAdDisplayed.Add(this, &WVKLevelGameOver::OnAdDisplayed);
  hub->onAdDidntPlay.Add(this, &WVKLevelGameOver::OnAdDidntPlay);
  hub->onAdClosed.Add(this, &WVKLevelGameOver::OnAdClosed);
}

// Displayed and not played exclude each other, so either one removes both listeners. onAdClosed
// stays, since closing follows the display and is what revives the hero.
void WVKLevelGameOver::OnAdCleanup() {
  WVKEvents::Instance()->onAdDisplayed.Remove(this);
  WVKEvents::Instance()->onAdDidntPlay.Remove(this);
}

void WVKLevelGameOver::OnAdDisplayed() {
  OnAdCleanup();
  video_ad_success = true;
}

void WVKLevelGameOver::OnAdDidntPlay() {
  OnAdCleanup();
  video_ad_success = false;
  Utils::LogError(
      "Ad is set to available but didn't play. Most likely the user turned off his internet");
}

void WVKLevelGameOver::OnAdClosed() {
  Utils::LogWarning("video ad closed");
  WVKEvents::Instance()->onAdClosed.Remove(this);
  // Closing revives the hero only if the display was reported before.
  if (!video_ad_success) return;
  WVKAudioLoader::Instance()->Play("REVIVE", 0);
  OnRevived();
  WVKEvents::OnRevive(0.5f);
}

void WVKLevelGameOver::OnRevived() {
  WVKLevel::State().isGameOver = false;
  WVKEvents::OnRevive(1.f);
  WVKEvents::OnReturnToGame();
  if (WVKModalBackground::ModalAvailble()) WVKModalBackground::DisableModal();
  CloseWindow();
}

void WVKLevelGameOver::RegisterBackButton() { ListenForBackKey(*this); }

void WVKLevelGameOver::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKLevelGameOver::BackButtonResponse() {
  // Before a revival isGameOver is still set, so the back key gives up just as OnGiveUp does.
  if (Focus == BackButtonScanner::current_focus()) CloseWindow();
}

}  // namespace lantern
