/*
 * Pauses the game, formats and parses short texts, and loads and saves the player record. Pausing
 * sets the engine's time scale and a flag in the run state together, and IsGamePause reads the
 * flag alone. Loading and saving meet in one preference key, with JSON as the stored form.
 */
#include "core/utility_game.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "core/saturate.h"
#include "core/strings.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "progress/unreadable.h"

namespace lantern::UtilityGame {
namespace {

struct Pause {
  bool paused = false;
};

void SetPaused(bool paused) {
  // Unpausing sets the scale to 1, not to what it was before the pause.
  Time::SetScale(paused ? 0 : 1);
  RunState<Pause>().paused = paused;
}

struct Magnitude {
  float from;
  double tenth;
  const char* suffix;
};

// Largest first, because ConvertKMT takes the first row whose `from` the number reaches. `tenth`
// is a tenth of the unit, so the quotient counts tenths. K starts at ten thousand: 9999 is still
// written in full.
constexpr Magnitude kMagnitudes[] = {
    {1e12f, 1e11, "T"},
    {1e9f, 1e8, "B"},
    {1e6f, 1e5, "M"},
    {1e4f, 1e2, "K"},
};

}  // namespace

bool IsGamePause() { return RunState<Pause>().paused; }
void PauseGame() { SetPaused(true); }
void UnPauseGame() { SetPaused(false); }

bool IsNoneConnectInternet() { return !CurrentPlatform().device->HasNetwork(); }

std::string Format(std::string_view format, const std::vector<FormatArgument>& args) {
  try {
    return CompositeFormat(format, args);
  } catch (const FormatError&) {
    return "Error Content!";
  }
}

DateTime ConvertStringTime(std::string_view text) {
  const auto digits = [text](size_t start, size_t count) {
    // A field that is cut short or does not parse becomes -1, which leaves the verdict to IsValid.
    // The length check also keeps substr from throwing.
    return start + count <= text.size() ? ParseInt(text.substr(start, count)).value_or(-1) : -1;
  };
  const DateTime time{digits(0, 4), digits(4, 2),  digits(6, 2),
                      digits(8, 2), digits(10, 2), digits(12, 2)};
  if (!time.IsValid())
    throw std::invalid_argument(fmt::format("\"{}\" is no time of the form yyyyMMddHHmmss", text));
  return time;
}

std::string ConvertKMT(float number) {
  for (const Magnitude& magnitude : kMagnitudes) {
    if (number < magnitude.from) continue;
    // Divided in single precision, which undoes the error in a float such as 1.5e12f.
    const double tenths = std::trunc(static_cast<float>(number / magnitude.tenth));
    // 2560000 divided by 1e5 is 25.6, cut to 25 tenths, and so 2.5 with "M".
    return CompositeFormat("{0:0.#}{1}", {tenths / 10, magnitude.suffix});
  }
  return FloatText(number);
}

int GetEnemyID(int id) { return SaturatingAdd(id, 1000); }

std::vector<Item> GetItemsFromString(std::string_view data) {
  std::vector<Item> items;
  // Split keeps empty pieces, so empty data or a trailing "~" still builds an Item from empty
  // text.
  for (const std::string& piece : Split(data, '~')) items.emplace_back(piece);
  return items;
}

DataCreatePlayer LoadDataCreatePlayer() {
  if (auto player = DataCreatePlayer::FromJson(Prefs::GetString(DataCreatePlayerObscured)))
    return *player;
  // Reached whenever FromJson gives no record, and before the caller gets a new one that a later
  // save would write over the same key.
  KeepUnreadable(DataCreatePlayerObscured);
  return {};
}

void SaveUserData(const DataCreatePlayer& player) {
  Prefs::SetString(DataCreatePlayerObscured, player.ToJson());
}

}  // namespace lantern::UtilityGame
