/*
 * Asks a web site for a page and reads the current UTC time from the reply's "date" header. Awake
 * clears the result and starts GetTime as a routine, which waits frame by frame, turns to a second
 * site on an error status, and stores the outcome in `check` and `currentTime`. ParseHttpDate and
 * HttpDate are inverses, and the parser relies on that to check its input.
 */
#include "progress/web_date.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "core/strings.h"
#include "core/utils.h"
#include "engine/settings.h"
#include "engine/web.h"

namespace lantern {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Needs a valid date, since month - 1 indexes kMonths. c_encoding counts from Sunday as 0, which
// is why kDays begins with "Sun".
std::string HttpDate(const DateTime& date) {
  const std::chrono::weekday weekday(std::chrono::year(date.year) / date.month / date.day);
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[weekday.c_encoding()],
                     date.day, kMonths[date.month - 1], date.year, date.hour, date.minute,
                     date.second);
}

// Null when the site is not set.
std::shared_ptr<const WebReply> AskSite(std::string_view host_name, float timeout_seconds) {
  const std::string url = Settings::Address(host_name, "");
  return url.empty() ? nullptr : SendWebRequest({.url = url, .timeout_seconds = timeout_seconds});
}

std::optional<DateTime> DateOf(const WebReply& reply) {
  const auto header = reply.headers.find("date");
  return header == reply.headers.end() ? std::nullopt : ParseHttpDate(header->second);
}

}  // namespace

// "Tue, 05 Mar 2024 10:20:30 GMT" splits into eight words: the day is word 1, the month word 2,
// the year word 3 and the time words 4 to 6. An unknown month name is found at the end of kMonths
// and becomes 13; a word that is no number becomes -1. Validity is tested before HttpDate is
// called, because that would index with the month.
std::optional<DateTime> ParseHttpDate(std::string_view text) {
  const std::vector<std::string> words = SplitAtAny(text, " :");
  if (words.size() != 8) return std::nullopt;
  const auto number = [&words](int word) { return ParseInt(words[word]).value_or(-1); };
  const int month = static_cast<int>(std::ranges::find(kMonths, words[2]) - kMonths.begin()) + 1;
  const DateTime date{number(3), month, number(1), number(4), number(5), number(6)};
  // Writing it out again checks everything else about the form, down to the day of the week.
  if (!date.IsValid() || HttpDate(date) != text) return std::nullopt;
  return date;
}

void TimeManager::Awake() {
  SingletonMono::Awake();
  check = false;
  UpdateTime();
}

void TimeManager::UpdateTime() {
  StartRoutine(GetTime([this](bool success) {
    if (success) Utils::Log("Current time " + HttpDate(currentTime));
  }));
}

Routine TimeManager::GetTime(std::function<void(bool)> callback) {
  std::shared_ptr<const WebReply> reply = AskSite("date_check.host", timeout_seconds);
  while (reply && !reply->done) co_await NextFrame();
  // If the fallback site is not set, AskSite answers null, and the routine ends as a failure.
  if (reply && reply->status >= kFirstErrorStatus) {
    reply = AskSite("date_check.fallback_host", timeout_seconds);
    while (reply && !reply->done) co_await NextFrame();
  }

  std::optional<DateTime> date;
  if (reply && reply->ok()) {
    co_await RealSeconds(0.1f);
    date = DateOf(*reply);
  }
  // On failure `currentTime` keeps its earlier value, so read it only while `check` is true. Both
  // are set before the callback runs, as UpdateTime's callback reads `currentTime`.
  check = date.has_value();
  if (date) currentTime = *date;
  if (callback) callback(check);
}

}  // namespace lantern
