/*
 * Numbers the map's nodes, labels them and turns taps into messages for the map above.
 * MapNodeNumber has to run before a node's Awake, which writes the level into the labels. Taverns
 * look up their node in Start and compare its level with the player's progress, both to draw the
 * door and to answer a tap.
 */
#include "frontend/map_nodes.h"

#include <filesystem>

#include "audio/audio_loader.h"
#include "core/cml.h"
#include "core/events.h"
#include "engine/launch.h"
#include "engine/log.h"
#include "engine/text.h"
#include "frontend/world_map.h"
#include "progress/inventory.h"

namespace lantern {

void WMapArea::Awake() {
  for (const Handle<Text>& label : {level_text, level_text_alt, level_text_alt_2}) {
    // Level 0 is shown as "1".
    if (label) label->text = std::to_string(level + 1);
  }
  UnlockArea();
  map = object().GetInParents<WMap>();
}

void WMapArea::UnlockArea() {
  if (force_tavern_graphic) tavern_object->SetActive(true);
  if (!star_rating_sprite.empty()) star_rating_sprite.front()->SetActive(false);
}

void WMapArea::OnPlayClicked() {
  if (!locked_icon->active_self()) object().SendMessageUpwards({"OpenLocation", level});
}

void WMapTavern::Start() {
  map_area = object().GetInParents<WMapArea>();
  WVKEvents::Instance()->onSelectScene.Add(this, &WMapTavern::OnSelectScene);
  // Draws the door at once instead of waiting for the next screen event.
  OnSelectScene(eWVKLevelNames::_1_WorldMap);
}

// With 3 stages unlocked, taverns at levels 0 to 3 are open.
bool WMapTavern::IsOpen() const { return Inventory::StagesUnlocked() >= map_area->level; }

void WMapTavern::OnSelectScene(eWVKLevelNames screen) {
  if (screen != eWVKLevelNames::_1_WorldMap) return;
  open_graphic->SetActive(IsOpen());
  close_graphic->SetActive(!IsOpen());
}

void WMapTavern::OnPointerClick() {
  constexpr int kTavernSource = 2;
  WVKAudioLoader::Instance()->Play(IsOpen() ? unlocked_sound : locked_sound, kTavernSource);
  if (!IsOpen()) return;
  // A node drawn as a tavern opens its level directly; an ordinary tavern asks for its own window.
  object().SendMessageUpwards(
      {map_area->force_tavern_graphic ? "OpenLocation" : "ShowTavern", map_area->level});
}

void MapNodeNumber::FindAllDuplicates() {
  existing.clear();
  for (WMapArea* area : object().GetAllInChildren<WMapArea>(true)) {
    // The size before the append is the number, so the first node gets 0. Clearing the list first
    // lets a second call number from 0 again.
    area->level = static_cast<int>(existing.size());
    existing.emplace_back(area);
  }
}

void MapNodeUpdater::FindAllDuplicates() {
  if (!Launch().developer) return;
  const auto file =
      std::filesystem::path(Launch().data_folder) / "Assets/Resources/node_positions.txt";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  QZT::CML document;
  document.ImbedCMLData();
  // If the folder could not be made, the save is not tried, and the same warning covers both
  // failures.
  if (error || !document.SaveFile(file.string(), true))
    Log::Warning("could not write " + file.string());
}

// Uses the stored number, so the node labelled "5" is named "Level_4".
void MatchLevelNames::Awake() { object().name = "Level_" + std::to_string(map_area->level); }

}  // namespace lantern
