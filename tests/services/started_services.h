// A world in which start-up has run and the stand-ins are ready, without any scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/test_world.h"

namespace lantern {

struct DataCreatePlayer;

class StartedServices : public TestWorld {
 public:
  explicit StartedServices(LaunchOptions options = {});

  // For a world that has been restarted.
  void StartUp();
  DataCreatePlayer& player();
  // Presses and releases the control of that name, as a finger would.
  void Tap(std::string_view control);
  // The names of the analytics events since the last call.
  std::vector<std::string> TakeEvents();

 private:
  std::size_t events_taken_ = 0;
};

// The current world's analytics file.
std::vector<std::string> AnalyticsLines();

}  // namespace lantern
