/*
 * Shows the tavern panel when its scene is selected and hides it when another one is.
 */
#include "frontend/tavern_screen.h"

#include <algorithm>

#include "core/events.h"
#include "frontend/back_button.h"
#include "level/level.h"

namespace lantern {

std::optional<int> TavernBeside(int level) {
  const auto found = std::ranges::find(kTavernLevels, level);
  if (found == kTavernLevels.end()) return std::nullopt;
  return static_cast<int>(found - kTavernLevels.begin());
}

void TavernScreen::Start() {
  // The panel hides itself next, so this event is what brings it back.
  WVKEvents::Instance()->onSelectScene.Add(this, &TavernScreen::ShowScene);
  object().SetActive(false);
}

void TavernScreen::ShowScene(eWVKLevelNames screen) {
  if (screen == eWVKLevelNames::_4_Tavern) {
    object().SetActive(true);
    BackButtonScanner::current_focus() = eBackButtonFocus::Tavern;
    // A level with no tavern beside it counts as tavern 0.
    onEntered(TavernBeside(WVKLevel::selected_map()).value_or(0));
  } else if (object().active_self()) {
    // Reached only while the panel is open, so scene changes elsewhere do not announce a leaving.
    onLeaving();
    object().SetActive(false);
  }
}

void TavernScreen::Leave() { WVKEvents::OnSelectScene(eWVKLevelNames::_1_WorldMap); }

}  // namespace lantern
