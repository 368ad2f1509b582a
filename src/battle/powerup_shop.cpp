// The powerup screen's life: how it is made, opened and left. Its trade is in
// powerup_shop_stock.cpp.
#include "battle/powerup_shop.h"

#include "battle/powerup_shop_views.h"
#include "core/utils.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "frontend/back_key.h"
#include "frontend/pagination.h"
#include "frontend/world_map.h"
#include "level/fast_fade.h"
#include "level/level_loader.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

constexpr int kMostGuidedVisits = 4;

// Kept in the run's state rather than in the screen, so the static accessors work while no screen
// exists.
struct PowerupShop {
  Handle<HPowerup> instance;
  std::optional<int> opened_by_slot;
  int last_filled_slot = -1;
};

// The scale multiplies and the rise adds, so a second call on the same part would shrink and move
// it again.
void Adjust(Object& part, float scale, float rise) {
  part.scale *= scale;
  part.anchored_position.y += rise;
}

}  // namespace

Handle<HPowerup> HPowerup::_instance() { return RunState<PowerupShop>().instance; }
std::optional<int>& HPowerup::opened_by_slot() { return RunState<PowerupShop>().opened_by_slot; }
int& HPowerup::SelectableSlot() { return RunState<PowerupShop>().last_filled_slot; }

bool HPowerup::PlayingGame() { return ActiveScene() == SceneName(eWVKLevelNames::_3_GameScene); }
bool HPowerup::UsesTallLayout() { return UIUtilities::CheckIphoneX() && !PlayingGame(); }

// The handle is the one Awake registered. If a screen exists already, the new copy removes itself
// and the caller gets the older one.
Handle<HPowerup> HPowerup::SpawnInstance() {
  Instantiate("Screens/Config_1_MagicSelect").name =
      SceneName(eWVKLevelNames::Config_1_MagicSelect);
  return _instance();
}

void HPowerup::Awake() {
  // A second copy leaves before it registers itself or makes slots, so the first screen's state
  // stays as it was.
  if (_instance()) {
    SetEnabled(false);
    object().Destroy();
    return;
  }
  RunState<PowerupShop>().instance = this;
  object().KeepAcrossScenes();
  for (int slot = 0; slot < Inventory::kPowerupSlots; ++slot)
    elements.push_back(UIPowerupElement::SpawnInstance(slot, *this, *element_parent));

  const bool on_map = ActiveScene() == SceneName(eWVKLevelNames::_1_WorldMap);
  pagination->show_back_button = true;
  pagination->show_continue_button = on_map;
  if (UsesTallLayout()) FitTallScreen();
  // On the map the screen waits hidden until ShowStock, with no slot counted as filled until Init
  // reads the save.
  if (on_map) {
    SelectableSlot() = -1;
    object().SetActive(false);
  }
}

void HPowerup::FitTallScreen() {
  Adjust(*topBackground, kTallScale, -20);
  Adjust(*coinObject, kTallCoinScale, -20);
  Adjust(*element_parent, kTallScale, 40);
  Adjust(*bottomObject, kTallScale, 0);
}

void HPowerup::Start() { block_all->SetActive(false); }

// Runs at each opening, but the cards are made only at the first. The handlers added here are
// taken off in OnDisable; otherwise a reopened screen would add them again.
void HPowerup::OnEnable() {
  if (powerup_item_view.empty()) MakeCards();
  pagination->onClickedBack.Add(this, &HPowerup::OnBackButtonPressed);
  pagination->onClickedContinue.Add(this, &HPowerup::OnContinuePressed);
  pagination->onClickedPage.Add(this, &HPowerup::ShowPage);
  RegisterBackButton();
  After(*this, 0.05f, [this] { SetFocus(); });
}

void HPowerup::OnDisable() {
  pagination->onClickedBack.Remove(this);
  pagination->onClickedContinue.Remove(this);
  pagination->onClickedPage.Remove(this);
  UnregisterBackButton();
}

// A level can end under the open screen, and the next one's board must still take presses.
void HPowerup::OnDestroy() {
  // The check keeps a discarded second copy from clearing the flag while the real screen is open.
  if (_instance() == this) shop_open() = false;
}

void HPowerup::MakeCards() {
  if (UsesTallLayout()) Adjust(*powerup_item_parent, 1, 40);
  for (int place = 0; place < kCardsToAPage; ++place) {
    Object& card = Instantiate("Prefabs/PowerupSelectPrefab", powerup_item_parent.get());
    if (UsesTallLayout()) Adjust(card, kTallScale, 0);
    powerup_item_view.emplace_back(card.Get<SSPowerupSelect>())->element_group = this;
  }
}

// Runs a moment after opening, by which time the screen may be closed again, hence the check. The
// focus it replaces is kept for FadeNextFrame to give back.
void HPowerup::SetFocus() {
  if (object().active()) PreviousFocus = std::exchange(BackButtonScanner::current_focus(), Focus);
}

void HPowerup::ShowStock() {
  if (_instance()) _instance()->showStock();
}

void HPowerup::showStock() {
  object().SetActive(true);
  scene_root->SetAsLastSibling();
  // In a fight the topmost place is left to whatever popup holds it.
  if (PlayingGame() && scene_root->parent())
    scene_root->SetSiblingIndex(scene_root->parent()->child_count() - 2);

  WVKEvents::OnGoldUpdated(Inventory::Coins());
  if (Inventory::NewlyUnlockedPowerup()) Inventory::NewlyUnlockedPowerup.Set(false);
  Init();
  if (!PlayingGame()) GuideOnwards();
}

// The first visit after each of the first few new powerups has no way back.
void HPowerup::GuideOnwards() {
  // With two powerups owned, visits 0 and 1 are guided and the third is not, as 2 < 2 fails.
  // However many are owned, guidance ends after four visits.
  const int visits = Inventory::ShamusPowerupGuidance();
  const bool guided = visits < kMostGuidedVisits && visits < OwnedCount();
  back_button->SetActive(!guided);
  if (!guided) return;
  // On a fresh opening this comes before the delayed SetFocus, which then hands over NONE.
  Focus = eBackButtonFocus::NONE;
  Inventory::ShamusPowerupGuidance.Set(visits + 1);
}

void HPowerup::OnBackButtonPressed() {
  if (elements.empty()) {
    // Clearing a slot also moves the later ones, so the walk goes from the last to the first and
    // no uncleared slot shifts under it.
    for (int slot = Inventory::kPowerupSlots - 1; slot >= 0; --slot)
      Inventory::ClearPowerupSlot(slot);
  } else {
    SaveStockToInventory();
  }
  Inventory::SaveInventory();
  // In a fight the screen is switched off on the next frame. On the map it stays active while the
  // scene fade runs.
  Fade(PlayingGame());
  if (const auto fade = UIFastFadeToScene::Instance()) fade->LeaveStore(!PlayingGame());
}

void HPowerup::OnContinuePressed() {
  WMap::auto_open_map() = -1;
  Fade(false);
  // Holds only until the next frame, when the routine started by Fade puts PreviousFocus back.
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  WVKLevelLoader::level_to_load() = eWVKLevelNames::_3_GameScene;
  SaveStockToInventory();
  UIFastFadeToScene::Instance()->LeaveStore(false);
}

void HPowerup::Fade(bool and_disable) { StartRoutine(FadeNextFrame(and_disable)); }

// The flag stays up for the rest of the current frame, so the board still refuses presses during
// the one that closed the screen. Listeners hear of the closing last, after the callers have
// written the slots and stock that the fight's own slots then read.
Routine HPowerup::FadeNextFrame(bool and_disable) {
  co_await NextFrame();
  BackButtonScanner::current_focus() = PreviousFocus;
  shop_open() = false;
  if (and_disable) object().SetActive(false);
  WVKEvents::OnStoreClosed();
}

// Raises the blocker that Start had hidden, and shows the continue button even where Awake turned
// it off.
void HPowerup::ForceContinue() {
  block_all->SetActive(true);
  continue_button_obj->SetActive(true);
}

void HPowerup::RegisterBackButton() { ListenForBackKey(*this); }

void HPowerup::UnregisterBackButton() { IgnoreBackKey(*this); }

}  // namespace lantern
