#include "services/time_away.h"

#include "core/saturate.h"
#include "core/strings.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "frontend/ui_manager.h"
#include "progress/player_data_prefs.h"

namespace lantern::TimeAway {
namespace {

constexpr std::string_view kLeftAtKey = "sysString";
constexpr int kMinutesWorthOffering = 60;

}  // namespace

void NoteLeaving() { Prefs::SetString(kLeftAtKey, std::to_string(Time::UnixSeconds())); }

void CountAbsence() {
  const auto left_at = ParseLong(Prefs::GetString(kLeftAtKey));
  // Otherwise a game that is killed before its next pause would count this absence again.
  Prefs::DeleteKey(kLeftAtKey);
  if (!left_at) return;
  // A clock that was set back takes minutes away, which undoes having set it forward.
  const std::int64_t seconds = SaturatingSubtract(Time::UnixSeconds(), *left_at);
  PlayerDataPrefs::OFFLINE_TIME_MINUTES.Add(SaturateToInt(seconds / 60));
}

void OfferEarnings() {
  if (PlayerDataPrefs::OFFLINE_TIME_MINUTES() < kMinutesWorthOffering) return;
  const auto screens = SceneInstance<UIManager>();
  if (screens && screens->currentScreen == GameScreen::MainMenu) {
    screens->ChangScreen(GameScreen::OfflineEarning);
  }
}

}  // namespace lantern::TimeAway
