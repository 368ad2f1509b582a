// The overlay that leads a new player: four dark rectangles around one control, and a hand.
#include "engine/canvas.h"
#include "engine/controls.h"
#include "frontend/adjust_canvas.h"
#include "frontend/main_menu_ui.h"
#include "frontend/skins.h"
#include "frontend/ui_manager.h"
#include "frontend/upgrades.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

// Where a control rests, from the centre of the canvas. Scales are left out, since its screen may
// still be easing in.
Vec2 RestingPlace(const Object& control) {
  Vec2 place(0);
  for (const Object* part = &control; part->parent(); part = part->parent()) {
    place += part->anchored_position;
  }
  if (control.anchor_min.x == 1 && control.anchor_max.x == 1) {
    const float ratio = RoundedAspect(Screen::Size());
    place.x += ratio < kReferenceAspect ? 1080 / ratio * 0.5f : 540;
  }
  return place;
}

}  // namespace

void UIManager::ShowBlockUI(bool show, bool boardBlock, Object* pointer, float offset) {
  showingBlock = show;
  topBoardBlock->SetActive(show && boardBlock && currentScreen != GameScreen::Setting);
  const bool cut = show && !boardBlock;
  for (const auto& part : {topBlock, bottomBlock, leftBlock, rightBlock, hand}) {
    part->SetActive(cut);
  }
  if (!cut) return;

  const Vec2 centre = RestingPlace(*pointer);
  const Vec2 size = pointer->size;
  const auto place_beside = [&](Object& block, Vec2 direction) {
    block.anchored_position = centre + direction * ((block.size + size) * 0.5f + offset);
  };
  leftBlock->size.y = rightBlock->size.y = size.y + 2 * offset;
  place_beside(*topBlock, {0, 1});
  place_beside(*bottomBlock, {0, -1});
  place_beside(*leftBlock, {-1, 0});
  place_beside(*rightBlock, {1, 0});
  hand->anchored_position = centre - size * 0.25f + offset;
}

// The overlay leaves no way out but the purchase, so it appears only when that can be paid for.
void UIManager::PointAtNextPurchase() {
  // Under the world map there is no main menu, and nothing to buy.
  if (PlayerDataPrefs::CURRENT_LEVEL() != 1 || !mainMenuUI->Get<UIMainMenu>()) return;
  const int health_level = PlayerDataPrefs::CURRENT_LEVEL_HP();
  if (health_level == 1) {
    if (CanAfford(Upgrade::kHealth, health_level, PlayerDataPrefs::CURRENT_GOLD())) {
      ShowBlockUI(true, false, &mainMenuUI->Get<UIMainMenu>()->hpButton()->object(), 20);
    }
  } else if (health_level == 2 && Skins::FirstPurchaseIsDue() && !showingBlock) {
    PointAtSkins();
  }
}

void UIManager::PointAtSkins() {
  ShowBlockUI(true, false, mainMenuUI->Get<UIMainMenu>()->changeSkinButton->object().parent(), -20);
}

}  // namespace lantern
