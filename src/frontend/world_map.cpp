/*
 * Scales the level map, scrolls it to its saved place, and turns a message about a location into a
 * selected level and the next screen to show. Start subscribes ShowScene to the event hub, and
 * from then on the announced screens decide whether the map is visible. OpenLocation and
 * ShowTavern, reached through OnMessage, select the level, announce a screen and set the fight as
 * the level to load. The scroll position and the auto-open values live in the run state, while
 * OnDestroy writes the position to the inventory.
 */
#include "frontend/world_map.h"

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "battle/powerup_shop.h"
#include "core/utils.h"
#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/run_state.h"
#include "frontend/back_key.h"
#include "frontend/map_nodes.h"
#include "frontend/modal_background.h"
#include "level/goals.h"
#include "level/level.h"
#include "level/level_loader.h"
#include "level/level_start.h"
#include "progress/inventory.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

using enum eWVKLevelNames;

struct MapMemory {
  float scroll_pos_y = 0;
  int auto_open_map = -1;
  bool auto_open_equipment = false;
};

bool LiesOverTheMap(eWVKLevelNames screen) {
  return screen == Config_0_WeaponEquip || screen == Config_1_MagicSelect ||
         screen == PopupLevelStart;
}

void SelectLevel(int level) {
  // Under this front end the preference is the map's own, so the other game's progress is safe.
  PlayerDataPrefs::CURRENT_LEVEL.Set(level);
  WVKLevel::SetSelectedMap(level);
  WVKLevel::ParseLevel();
}

// It stays hidden until the fast fade shows it: the map does not come forward while it is open.
void PlacePowerupScreen(const Object& map) {
  Object& screen = HPowerup::SpawnInstance()->object();
  screen.SetParent(map.parent(), Keep::kLocalPlace);
  screen.SetSiblingIndex(0);
}

}  // namespace

float& WMap::scroll_pos_y() { return RunState<MapMemory>().scroll_pos_y; }
int& WMap::auto_open_map() { return RunState<MapMemory>().auto_open_map; }
bool& WMap::auto_open_equipment() { return RunState<MapMemory>().auto_open_equipment; }

Vec3 WMap::ContentScale() {
  // A screen of 900 by 1190 gives k = 1 and a scale of (1, 1.19, 1); at 1080 by 1920 k is about
  // 0.74 and the height factor about 0.89.
  const float k = Screen::Size().x / Screen::Size().y * 1190 / 900;
  return {k, k * 1.19f, k};
}

void WMap::Start() {
  // Taken before the level data is cleared, and used for all three decisions below so that they
  // agree.
  const bool opens_on_map = !WVKLevel::State().load_main_menu;
  WVKLevel::ClearLevelData();
  RegisterBackButton();
  if (opens_on_map) {
    object().SetAsLastSibling();
    WVKAudioLoader::Instance()->StopPlaying(0);
    WVKAudioLoader::Instance()->StopPlaying(1);
    BackButtonScanner::current_focus() = eBackButtonFocus::Map;
  }
  WVKEvents::Instance()->onSelectScene.Add(this, &WMap::ShowScene);
  ShowUnlockedIcons();

  map_content->scale *= ContentScale();
  scroll_rect->SetNormalizedPosition(Inventory::MapPos());
  if (!HPowerup::_instance()) PlacePowerupScreen(object());
  // Called by hand so that scroll_pos_y and the listeners know the starting place before the
  // player scrolls.
  OnScrollPositionChanged({0, Inventory::MapPos()});

  object().SetActive(opens_on_map);
  if (opens_on_map) WVKEvents::OnCheckMysteryBox(_1_WorldMap);
  if (UIUtilities::CheckIphoneX()) FitTallScreen();
}

void WMap::FitTallScreen() {
  button_back->anchored_position.x = kTallBackButtonX;
  button_weapons->anchored_position.x = kTallWeaponsButtonX;
  level_start->object().scale *= kTallPopupScale;
}

void WMap::OnDestroy() {
  // Before its first frame the map has not been scrolled to the saved place yet.
  if (!started()) return;
  Inventory::MapPos.Set(scroll_rect->NormalizedPosition());
  Inventory::SaveInventory();
  UnregisterBackButton();
}

void WMap::OnMessage(const Message& message) {
  if (message.name == "OpenLocation") OpenLocation(message.As<int>());
  if (message.name == "ShowTavern") ShowTavern(message.As<int>());
}

void WMap::ShowScene(eWVKLevelNames levelname) {
  if (object().name == SceneName(levelname)) {
    // An open powerup shop keeps the map from coming forward, and this return also skips the
    // visibility change at the end.
    if (const auto shop = HPowerup::_instance(); shop && shop->object().active()) return;
    const int stages = Inventory::StagesUnlocked();
    for (WMapArea* area : object().GetAllInChildren<WMapArea>(true)) {
      // With 3 stages unlocked, the areas of level 3 and below open.
      if (area->level <= stages) area->UnlockArea();
    }
    object().SetAsLastSibling();
    eBackButtonFocus& focus = BackButtonScanner::current_focus();
    // The level-start popup keeps its hold on the back key when the map is announced under it.
    if (focus != eBackButtonFocus::LevelStart) focus = eBackButtonFocus::Map;
    ShowUnlockedIcons();
  }
  if (!LiesOverTheMap(levelname)) object().SetActive(levelname == _1_WorldMap);
}

void WMap::OpenLocation(int level) {
  WVKLevel::ClearLevelData();
  SelectLevel(level);
  WVKEvents::OnSelectScene(PopupLevelStart);
  WVKLevelLoader::level_to_load() = _3_GameScene;
  WVKAudioLoader::Instance()->Play(unlocked_level_audio, 0);
}

void WMap::ShowTavern(int level) {
  // The tavern learns which one it is from the selected level, so that comes first.
  SelectLevel(level);
  WVKEvents::OnSelectScene(_4_Tavern);
  for (WVKLevelObjectives* goal : FindComponents<WVKLevelObjectives>()) goal->object().Destroy();
  WVKLevelLoader::level_to_load() = _3_GameScene;
}

void WMap::ShowMainMenu() {
  if (WVKModalBackground::popups_active() != 0) return;
  WVKEvents::OnSelectScene(_0_MenuScene);
  // MainMenu::ShowScene clears this flag when the announcement reaches it, so the flag is set
  // afterwards; set any earlier, it would be lost.
  WVKLevel::State().load_main_menu = true;
}

void WMap::ShowMagicEquipSscreen() { WVKEvents::OnSelectScene(Config_1_MagicSelect); }

void WMap::ShowArmourEquipSscreen() { WVKEvents::OnSelectScene(Config_0_WeaponEquip); }

void WMap::TestForAutoEquipmentScreen() {
  if (Inventory::AutoEquipScreen() && Inventory::NewlyUnlockedWeapon() && auto_open_equipment()) {
    ShowArmourEquipSscreen();
  }
}

void WMap::PlayMapTune() {
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, bg_track, Inventory::BGVolume(), -1,
                             false);
}

void WMap::ShowMapNode(int node) {
  for (WMapArea* area : object().GetAllInChildren<WMapArea>(true)) {
    // Several areas may carry the same level, so the search goes on after a match.
    if (area->level == node) area->UnlockArea();
  }
}

void WMap::OnScrollPositionChanged(Vec2 value) {
  // The normalized value is turned into content units: 0.5 on a content 4000 high gives 2000.
  scroll_pos_y() = value.y * map_content->LocalRect().height;
  OnPositionChanged(scroll_pos_y());
}

void WMap::ShowUnlockedIcons() {
  for (const Handle<Object>& icon : {new_weapon_icon, new_weapon_icon_alt}) {
    if (icon) icon->SetActive(Inventory::NewlyUnlockedWeapon());
  }
}

void WMap::RegisterBackButton() { ListenForBackKey(*this); }

void WMap::UnregisterBackButton() { IgnoreBackKey(*this); }

}  // namespace lantern
