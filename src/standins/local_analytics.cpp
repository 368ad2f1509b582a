// The analytics client of this build. Nothing leaves the machine: each event and user property
// becomes a line of analytics.jsonl in the data folder.
#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/files.h"
#include "engine/launch.h"
#include "engine/log.h"
#include "services/analytics_client.h"
#include "standins/overlay.h"

namespace lantern::standins {
namespace {

using Json = nlohmann::ordered_json;

// 2 << 20 is 2097152 bytes, or 2 MiB. A file above that is cut to about its newest half.
constexpr std::streamoff kLargestFile = 2 << 20;

class LocalAnalytics final : public AnalyticsClient {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
    const auto become_ready = [answer] { answer(DependencyStatus::Available); };
    // A thread would not answer in the same frame of every run.
    if (Launch().simulated) return Later(become_ready);
    // Here the answer runs on the worker thread, so the callback must be fit for that. Assigning
    // over a running jthread joins it first, so a second call waits for the first answer.
    worker_ = std::jthread(become_ready);
  }

  void LogEvent(std::string_view name, const Parameters& parameters) override {
    Json params = Json::object();
    for (const Parameter& parameter : parameters) {
      // Visiting the variant lets a number stay a number in the JSON. A repeated name overwrites
      // the earlier value.
      std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    Append({{"event", name}, {"params", params}});
  }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    Append({{"property", name}, {"value", value}});
  }

  void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }

  void SetCurrentScreen(std::string_view name, std::string_view screen_class) override {
    LogEvent("screen_view", {{"screen_name", name}, {"screen_class", screen_class}});
  }

 private:
  void Append(const Json& record) {
    // While collection is off, or without a data folder, records are dropped, not queued.
    if (!collecting_ || folder_.empty()) return;
    const std::string path = folder_ + "/analytics.jsonl";
    const std::scoped_lock lock(file_guard_);
    std::ofstream file(path, std::ios::app);
    // The compact dump escapes line breaks inside strings, so a record stays on one line. Invalid
    // UTF-8 is replaced, where the default handler would throw. The flush makes a failed write
    // show in the stream's state before it is tested.
    file << record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' << std::flush;
    const bool written = file && (file.tellp() <= kLargestFile || DropOlderLines(path));
    // Warns at the first failure and stays quiet afterwards, so a full disk does not flood the
    // log.
    if (!written && !std::exchange(warned_, true)) Log::Warning("cannot write to " + path);
  }

  // Keeps whole lines: the cut starts after the first line break found in the last 1 MiB, so the
  // oldest kept record is not a fragment. A file that cannot be read counts as empty and gives
  // false, which Append treats as a failed write.
  static bool DropOlderLines(const std::string& path) {
    const std::string lines = ReadWholeFile(path).value_or("");
    if (std::ssize(lines) <= kLargestFile) return false;
    return ReplaceFile(path, lines.substr(lines.find('\n', lines.size() - kLargestFile / 2) + 1));
  }

  const std::string folder_ = Launch().data_folder;
  std::atomic<bool> collecting_ = true;
  std::mutex file_guard_;
  bool warned_ = false;
  // Last, so that it has ended before anything that it uses goes.
  std::jthread worker_;
};

}  // namespace
}  // namespace lantern::standins

std::unique_ptr<lantern::AnalyticsClient> lantern::AnalyticsClient::Connect() {
  return std::make_unique<standins::LocalAnalytics>();
}
