// The menu scene of the world-map front end: the title, the map, the tavern and their popups.

#include "audio/audio_manager.h"
#include "battle/character_pool.h"
#include "core/events.h"
#include "engine/launch.h"
#include "engine/scene.h"
#include "frontend/modal_background.h"
#include "frontend/screen_fader.h"
#include "frontend/tavern_screen.h"
#include "frontend/title_menu.h"
#include "frontend/world_map.h"
#include "level/fast_fade.h"
#include "level/level.h"
#include "level/level_start.h"
#include "progress/inventory.h"
#include "scenes/map/economy.h"
#include "scenes/map/furniture.h"
#include "scenes/map/panels.h"

namespace lantern {
namespace {

// Puts the menu scene together and registers it under its name. BuildMenuScene creates the event
// hub and helpers first, then the title, map and tavern under one parent, then the dimming, the
// level-start popup and the fade sheet. Music comes last, since BindMusic needs the hub, the title
// and the map. The title's scene name builds nothing itself: it sets a flag and loads the map's
// scene, where the flag picks the title's tune.
void BuildModalBackground(Object& parent) {
  qztScreenFader& dimming = Curtain(parent, 0.72f);
  dimming.start_faded_in = true;
  dimming.object().Add<WVKModalBackground>();
  dimming.object().Add<SortingGroup>(kModalOrder);
}

// The sheet starts fully transparent, and the fade component is handed that same image to work on.
void BuildFastFade(Object& parent) {
  Image& sheet = Dim(parent, 0);
  sheet.object().name = "FastFade";
  sheet.object().Add<UIFastFadeToScene>().image = sheet;
}

// The title and the map each have a tune. The title starts the first, whichever panel is on top.
void BindMusic(WVKEvents& events, MainMenu& title, WMap& map) {
  const AudioClip title_tune = AudioClip::Load("Audio/Music/title");
  map.bg_track = AudioClip::Load("Audio/Music/map");
  title.background_tune = WVKLevel::State().load_main_menu ? title_tune : map.bg_track;
  // The tune is captured by value because the local is gone by the time a screen is chosen.
  events.onSelectScene.Add(&map, [&map, title_tune](eWVKLevelNames screen) {
    if (screen == eWVKLevelNames::_1_WorldMap) map.PlayMapTune();
    if (screen == eWVKLevelNames::_0_MenuScene) {
      WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, title_tune, Inventory::BGVolume(), -1,
                                 false);
    }
  });
}

// The chest is made before the map, so it hangs under `panels` until there is a top bar to take
// it; kLocalPlace then keeps its offsets, now measured from the bar. The land is fitted last,
// because that step looks for controls in the bottom bar and has to find the upload button if
// there is one.
MapPanel BuildMapWithEconomy(Object& panels) {
  BuildClocks();
  Object& chest = BuildChest(panels);
  const MapPanel map = BuildMap(panels);
  chest.SetParent(&map.top_bar, Keep::kLocalPlace);
  BuildPurse(map.top_bar, Right(205));
  if (Launch().developer) BuildUploadButton(map.bottom_bar, Right(95));
  FitLandBetweenBars(map);
  return map;
}

void BuildMenuScene() {
  auto& events = Object::Create("WVKEvents").Add<WVKEvents>();
  Object::Create("BackButtonScanner").Add<BackButtonScanner>();
  Object::Create("WVKCharacterPool").Add<WVKCharacterPool>();
  Object& panels = Fill(NewCanvas("MenuCanvas"), "PreGamePopups");

  MainMenu& title = BuildTitle(panels);
  const MapPanel map = BuildMapWithEconomy(panels);
  TavernScreen& tavern = BuildTavern(panels);
  for (Object* panel : {&title.object(), &map.map.object(), &tavern.object()})
    panel->Add<SortingGroup>(kPanelOrder);

  BuildModalBackground(panels);
  map.map.level_start = BuildLevelStart(panels);
  map.map.level_start->object().Add<SortingGroup>(kPanelOrder);
  BuildFastFade(panels);
  BindMusic(events, title, map.map);
}

// The title is a panel of the menu scene, so loading it by name leads there.
void OpenOnTheTitle() {
  // Has to be set before the load, since BindMusic reads it while the scene is being built.
  WVKLevel::State().load_main_menu = true;
  LoadScene(SceneName(eWVKLevelNames::_1_WorldMap));
}

const SceneEntry kMenuScene("_1_WorldMap", BuildMenuScene);
const SceneEntry kTitleScene("_0_MenuScene", OpenOnTheTitle);

}  // namespace
}  // namespace lantern
