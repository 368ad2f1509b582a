/*
 * Drives the popup that stands between the map and the fight. A scene choice matching its object's
 * name opens it and gives it the back key; closing slides it out and hands the focus back to the
 * map. Beginning the level goes either through the powerup screen or straight to the scene.
 * WMap::auto_open_map carries the choice between these steps, with a negative value for no level.
 */
#include "level/level_start.h"

#include "engine/run_state.h"
#include "engine/scene.h"
#include "frontend/back_key.h"
#include "frontend/panel_slide.h"
#include "frontend/screen_fader.h"
#include "frontend/world_map.h"
#include "level/level.h"
#include "level/level_loader.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using enum eWVKLevelNames;

// Kept in the run state so that IsOpen needs no instance. It can outlive the popup, which is why
// OnDestroy clears it.
struct Popup {
  bool open = false;
};

// A node's own id counts among its fields.
int ItemsIn(const QZT::NodeRef& node) {
  // A node with two items has three keys, giving 2; a null node gives 0.
  return node ? static_cast<int>(node->Keys().size()) - 1 : 0;
}

}  // namespace

bool& WVKSLevelStart::IsOpen() { return RunState<Popup>().open; }

void WVKSLevelStart::Start() {
  parchment_animator->onFinshSlideOut.Add(this, &WVKSLevelStart::OnSceneHidden);
  weapon_select->SetActive(false);
  // Subscribed before the object is switched off, because ShowScene is what switches it on again.
  WVKEvents::Instance()->onSelectScene.Add(this, &WVKSLevelStart::ShowScene);
  object().SetActive(false);
}

void WVKSLevelStart::OnDestroy() { IsOpen() = false; }

void WVKSLevelStart::ShowScene(eWVKLevelNames screen) {
  if (object().name != SceneName(screen)) return;
  RegisterBackButton();
  BackButtonScanner::current_focus() = Focus;
  object().SetActive(true);
  IsOpen() = true;
  object().SetAsLastSibling();
  // The weapon button appears from two weapons up, when there is something to choose.
  weapon_select->SetActive(ItemsIn(Inventory::Weapons()) > 1);
  onShown();
}

void WVKSLevelStart::CloseLevelSelect(int auto_open) {
  UnregisterBackButton();
  WMap::auto_open_map() = auto_open;
  parchment_animator->SlideOut();
  fader->FadeIn();
  IsOpen() = false;
}

void WVKSLevelStart::OnSceneHidden() {
  BackButtonScanner::current_focus() = eBackButtonFocus::Map;
  object().SetActive(false);
  weapon_select->SetActive(false);
}

void WVKSLevelStart::SlidingWindowClosed() {
  weapon_select->SetActive(false);
  object().SetSiblingIndex(0);
  object().SetActive(false);
  // A level waiting to open, 0 included, suppresses the return to the map.
  if (WMap::auto_open_map() >= 0) return;
  WVKEvents::OnSelectScene(_1_WorldMap);
  BackButtonScanner::current_focus() = eBackButtonFocus::Map;
}

void WVKSLevelStart::ShowMagicEquipSscreen() {
  WVKEvents::OnSelectScene(Config_1_MagicSelect);
  weapon_select->SetActive(false);
}

void WVKSLevelStart::ShowArmourEquipSscreen() {
  WVKEvents::OnSelectScene(Config_0_WeaponEquip);
  weapon_select->SetActive(false);
}

void WVKSLevelStart::onTargetDestinationReached() {
  // Marks this level as waiting, so SlidingWindowClosed does not announce the world map.
  WMap::auto_open_map() = WVKLevel::CurrentLevelInfo().ID;
  if (ItemsIn(Inventory::Powerups()) > 0) {
    ShowMagicEquipSscreen();
    return;
  }
  // This way passes the loading scene by. Were its target left at the fight, leaving the level
  // would start the level again.
  WVKLevelLoader::level_to_load() = _1_WorldMap;
  LoadScene(SceneName(level_to_load));
}

void WVKSLevelStart::RegisterBackButton() { ListenForBackKey(*this); }

void WVKSLevelStart::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKSLevelStart::BackButtonResponse() {
  // The key is ignored while another screen holds the focus.
  if (Focus == BackButtonScanner::current_focus()) CloseLevelSelect();
}

}  // namespace lantern
