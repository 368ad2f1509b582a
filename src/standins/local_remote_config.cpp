// The remote-configuration client of this build. It reads one JSON object of values from
// /remote_config.json on the host in the setting "remote_config.host". Without that setting nothing
// is asked of the network, and the defaults hold.
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/web.h"
#include "services/remote_config_client.h"
#include "standins/overlay.h"

namespace lantern::standins {
namespace {

class LocalRemoteConfig final : public RemoteConfigClient {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
    Later([answer] { answer(DependencyStatus::Available); });
  }

  void SetDefaults(Values defaults, Callback done) override {
    defaults_ = std::move(defaults);
    Later(std::move(done));
  }

  void Fetch(std::function<void(TaskResult)> done) override {
    std::string host = Settings::Get("remote_config.host");
    // Without a host the fetch counts as a success but leaves fetched_ alone, so a later Activate
    // brings in no new values.
    if (host.empty()) {
      info_ = {LastFetchStatus::Success};
      return Later([done] { done(TaskResult::Completed); });
    }
    // A bare host name gets https, while a setting that already names a scheme keeps it.
    if (host.find("://") == std::string::npos) host.insert(0, "https://");
    info_ = {LastFetchStatus::Pending};
    Await(SendWebRequest({.url = host + "/remote_config.json"}), std::move(done));
  }

  FetchInfo Info() const override { return info_; }

  void Activate(Callback done) override {
    // Fetched values stay aside until this call, so GetValue does not change under the game when a
    // reply arrives. They are copied, so activating twice is harmless.
    active_ = fetched_;
    Later(std::move(done));
  }

  std::string GetValue(std::string_view key) const override {
    // Activated values win over defaults. A key in neither gives an empty string, which a caller
    // cannot tell from a stored empty value.
    for (const Values* values : {&active_, &defaults_}) {
      if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
  }

 private:
  // Looks at the reply once a frame and posts itself again until it is done. The captured shared
  // pointer keeps the reply alive meanwhile, and going through Later keeps the calls from nesting.
  void Await(std::shared_ptr<const WebReply> reply, std::function<void(TaskResult)> done) {
    Later([this, reply, done] {
      if (!reply->done) return Await(reply, done);
      // The body is parsed only for a good reply, and a bad status and a bad body end in the same
      // failure. info_ is set before `done` runs, so the callback can already ask for it.
      const bool read = reply->ok() && Read(reply->body);
      info_ = read ? FetchInfo{LastFetchStatus::Success}
                   : FetchInfo{LastFetchStatus::Failure, FetchFailureReason::Error};
      done(read ? TaskResult::Completed : TaskResult::Faulted);
    });
  }

  bool Read(std::string_view body) {
    try {
      // Parse throws before the assignment, so a malformed body leaves the values of the last good
      // fetch in place.
      fetched_ = Settings::Parse(body);
      return true;
    } catch (const std::invalid_argument& fault) {
      Log::Warning(std::string("the remote configuration is ignored: ") + fault.what());
      return false;
    }
  }

  Values defaults_;
  Values fetched_;
  Values active_;
  FetchInfo info_;
};

}  // namespace
}  // namespace lantern::standins

std::unique_ptr<lantern::RemoteConfigClient> lantern::RemoteConfigClient::Connect() {
  return std::make_unique<standins::LocalRemoteConfig>();
}
