/*
 * Darkens a cover, swaps what lies beneath it and clears it again. OnSceneSelect and LeaveStore
 * start the fade through Cover, Update moves it on, and SwapScreens makes the change while the
 * cover is opaque. leave_store tells the two entries apart. Between fades the object is inactive
 * and first among its siblings.
 */
#include "level/fast_fade.h"

#include "battle/powerup_shop.h"
#include "core/events.h"
#include "engine/image.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace lantern {
namespace {

using enum eWVKLevelNames;

bool IsSecondFromTheTop(const Object& panel) {
  const Object* parent = panel.parent();
  // The count is tested first, so that the index cannot fall below zero.
  return parent && parent->child_count() >= 2 &&
         &parent->child(parent->child_count() - 2) == &panel;
}

}  // namespace

Handle<UIFastFadeToScene> UIFastFadeToScene::Instance() {
  return RunState<Handle<UIFastFadeToScene>>();
}

void UIFastFadeToScene::Start() {
  if (Instance()) {
    object().Destroy();
    return;
  }
  RunState<Handle<UIFastFadeToScene>>() = this;
  WVKEvents::Instance()->onSelectScene.Add(this, &UIFastFadeToScene::OnSceneSelect);
  SwitchOff();
  Object* popups = FindObject("PreGamePopups");
  if (popups && popups != object().parent()) object().SetParent(popups);
}

void UIFastFadeToScene::OnSceneSelect(eWVKLevelNames level) {
  if (level == _3_GameScene || level == Config_0_WeaponEquip || level == Config_1_MagicSelect) {
    scene = level;
    Cover();
  } else if (const auto shop = HPowerup::_instance(); shop && IsSecondFromTheTop(shop->object())) {
    shop->object().SetActive(false);
  }
}

void UIFastFadeToScene::LeaveStore(bool _return) {
  leave_store = true;
  return_to_map = _return;
  Cover();
}

void UIFastFadeToScene::Cover() {
  object().SetActive(true);
  object().SetAsLastSibling();
  image->SetAlpha(0);
  direction = Direction::kCovering;
}

void UIFastFadeToScene::Update() {
  const float step = Time::Delta() * fade_speed;
  switch (direction) {
    case Direction::kCovering:
      image->SetAlpha(MoveTowards(image->alpha(), 1, step));
      // The exact comparison relies on MoveTowards ending on its target.
      if (image->alpha() == 1) direction = Direction::kCovered;
      break;
    // A step of its own, so the swap waits for the update after the one that made the cover
    // opaque.
    case Direction::kCovered:
      SwapScreens();
      direction = Direction::kClearing;
      break;
    case Direction::kClearing:
      image->SetAlpha(MoveTowards(image->alpha(), 0, step));
      if (image->alpha() == 0) SwitchOff();
      break;
  }
}

void UIFastFadeToScene::SwapScreens() {
  if (!leave_store) {
    if (scene != Config_1_MagicSelect) return;
    HPowerup::ShowStock();
    // The cover goes last again, so that the stock does not end up above it.
    object().SetAsLastSibling();
  } else if (scene == Config_0_WeaponEquip) {
    WVKEvents::OnSelectScene(_1_WorldMap);
  } else if (scene == Config_1_MagicSelect) {
    if (return_to_map) {
      WVKEvents::OnSelectScene(_1_WorldMap);
      object().SetAsLastSibling();
    } else {
      LoadScene(SceneName(_2_LoadScene));
    }
    if (const auto shop = HPowerup::_instance()) shop->object().SetActive(false);
  }
}

void UIFastFadeToScene::SwitchOff() {
  // scene keeps its value, because LeaveStore picks the way out by the screen chosen last.
  leave_store = false;
  object().SetSiblingIndex(0);
  object().SetActive(false);
}

}  // namespace lantern
