/*
 * Brings a test world to the state in which start-up has run, and gives tests their means of
 * tapping controls and reading analytics. The constructor discards the events of start-up itself,
 * so a test sees only its own.
 */
#include "started_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/start_up.h"
#include "engine/canvas.h"
#include "engine/input.h"

namespace lantern {

StartedServices::StartedServices(LaunchOptions options) : TestWorld(std::move(options)) {
  StartUp();
  TakeEvents();
}

void StartedServices::StartUp() {
  Object::Create("StartUp").Add<SceneLoadData>();
  Step(4);
}

DataCreatePlayer& StartedServices::player() { return GameManager::Instance()->dataCreatePlayer; }

void StartedServices::Tap(std::string_view control) {
  const Object* object = FindObject(control);
  // A fatal assertion leaves only this function: the test is marked as failed but carries on.
  ASSERT_TRUE(object) << control << " is not showing";
  Input::QueuePress(WindowPoint(*object));
  Input::QueueRelease();
  Step(2);
}

std::vector<std::string> StartedServices::TakeEvents() {
  const auto lines = AnalyticsLines();
  std::vector<std::string> names;
  // The position counts lines, property records included, although only event names are returned.
  // It is kept between calls, so each event is handed out once.
  for (; events_taken_ < lines.size(); ++events_taken_) {
    const auto record = nlohmann::json::parse(lines[events_taken_]);
    if (record.contains("event")) names.push_back(record["event"]);
  }
  return names;
}

std::vector<std::string> AnalyticsLines() {
  std::ifstream file(Launch().data_folder + "/analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

}  // namespace lantern
