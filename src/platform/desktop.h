// The clocks and the surroundings of a Linux desktop.
#pragma once

#include <string>

#include "engine/platform.h"

namespace lantern {

class SystemClock final : public Clock {
 public:
  double Wall() const override;
  double SinceBoot() const override;
  std::string BootId() const override;
};

class Desktop final : public Device {
 public:
  // In a simulated run a link is only logged, and the network always counts as there.
  explicit Desktop(bool simulated) : simulated_(simulated) {}

  std::string Locale() const override;
  std::string AccountName() const override;
  bool HasNetwork() const override;
  void OpenUrl(const std::string& url) override;

 private:
  bool simulated_;
};

// Where saves and settings live unless the player names another place.
std::string DefaultDataFolder();
// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace lantern
