// What the game needs of an analytics service's client.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lantern {

// The answer of a client's readiness check.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string_view NameOf(DependencyStatus status);

struct Parameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  Parameter(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
  Parameter(std::string_view name, std::int64_t number) : name(name), value(number) {}
  Parameter(std::string_view name, int number) : name(name), value(std::int64_t{number}) {}
  Parameter(std::string_view name, double number) : name(name), value(number) {}

  std::string name;
  Value value;
};

using Parameters = std::vector<Parameter>;

class AnalyticsClient {
 public:
  // The client's standard parameter names.
  static constexpr std::string_view kMedium = "medium";
  static constexpr std::string_view kSource = "source";
  static constexpr std::string_view kCampaign = "campaign";
  static constexpr std::string_view kAdGroupId = "ad_group_id";
  static constexpr std::string_view kCreativeName = "creative_name";

  static std::unique_ptr<AnalyticsClient> Connect();
  virtual ~AnalyticsClient() = default;

  // Answers later, perhaps on another thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
  // May be called from the thread of that answer.
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetCurrentScreen(std::string_view name, std::string_view screen_class) = 0;
};

}  // namespace lantern
