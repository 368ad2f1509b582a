// The powerups in a fight: four slots under the board, and the screen that they open.

#include "battle/powerup_slots.h"

#include "battle/battle.h"
#include "battle/powerup_icons.h"
#include "battle/powerup_shop.h"
#include "engine/animator.h"
#include "scenes/kit/translated.h"
#include "scenes/map/economy.h"

namespace lantern {
namespace {

constexpr Vec2 kSlotSize{250, 108};
// With slots 250 wide, a pitch of 260 leaves a gap of 10 between neighbours.
constexpr float kSlotPitch = 260;
constexpr float kSlotsY = -790;
// Over the fight's own popups, and under the pause window.
constexpr int kCoinShopOrder = 20;

// Left to themselves the slots look at the save only when the powerup screen closes.
class StockAtStart final : public Component {
 public:
  // Goes over the slots and has each one run the refresh that otherwise follows the closing of the
  // screen, so that a new fight opens with what the save holds.
  void Start() override {
    for (const auto& slot : GPPowerupManager::scrolls()) slot->UpdatePowerupsPostStoreClosed();
  }
};

void BuildEmptyLook(Object& root, GPBottomScroll& slot) {
  slot.store_button = BareButton(root, "StoreButton", Centre().Sized(kSlotSize.x, kSlotSize.y));
  Object& face = FaceOf(*slot.store_button);
  face.Add<Image>("ui/panel_dark").border_scale = 0.7f;
  slot.plus_icon = Sprite::Load("icons/plus");
  slot.minus_icon = Sprite::Load("icons/minus");
  Picture(face, "icons/potion", Centre(-36).Sized(68, 68));
  slot.empty_icon = Picture(face, "icons/plus", Centre(38).Sized(56, 56));
  // The count is compared once, while the slot is built. Only the face fades: the button around it
  // keeps working and still opens the screen.
  if (slot._id >= HPowerup::OwnedCount()) face.Add<CanvasGroup>().SetAlpha(0.3f);
}

void BuildStockedLook(Object& root, GPBottomScroll& slot) {
  Button& use = FaceButton(root, "UsePowerupButton", "ui/button_copper", "", "",
                           Centre().Sized(kSlotSize.x, kSlotSize.y));
  use.onClick.Add(&slot, &GPBottomScroll::UsePowerup);
  // Lies on the same centre and at the same size as the store button, so it starts switched off to
  // leave that one in view.
  use.object().SetActive(false);
  Object& face = FaceOf(use);
  slot.icon = Picture(face, "powerups/FREEZE", Left(50, 5).Sized(92, 92));
  slot.powerup_name = Localised(Label(face, "", 28, Centre(45, 6).Sized(132, 80)));
  slot.powerup_name->look.shrink_to = 0.5f;
  Object& badge = Picture(face, "ui/badge", TopLeft(16, 14).Sized(52, 52)).object();
  slot.counter_text_ = Label(badge, "", 30, Centre().Sized(38, 44));
  slot.counter_text_->look.shrink_to = 0.4f;
}

GPBottomScroll& BuildSlot(Object& row, GPPowerupManager& manager, int id) {
  // Centres the four ids about the middle of the row: 0 to 3 stand at -390, -130, 130 and 390.
  const float x = (static_cast<float>(id) - 1.5f) * kSlotPitch;
  Object& root = Box(row, "PowerupSlot" + std::to_string(id), Centre(x));
  auto& slot = root.Add<GPBottomScroll>();
  slot._id = id;
  // The icons must already be on the row when a slot is built, which is why BuildFightPowerups
  // adds them before its loop.
  slot.icons = row.Get<UIPowerupIcons>();
  BuildEmptyLook(root, slot);
  // The id is captured by value, because the parameter is gone by the time of a tap. The manager
  // is captured by reference and is also the listener's owner.
  slot.store_button->onClick.Add(&manager, [&manager, id] { manager.OpenShop(id); });
  BuildStockedLook(root, slot);
  slot.tile_animator = root.Add<Animator>("powerup_slot");
  return slot;
}

}  // namespace

void BuildFightPowerups(Object& fight_panel, GAME::WVKGAMESTATE& battle) {
  Object& row = Box(fight_panel, "PowerupSlots", Centre(0, kSlotsY));
  row.Add<UIPowerupIcons>();
  auto& manager = row.Add<GPPowerupManager>();
  // The id counts along with the manager's own array, so a slot's position there and its _id are
  // the same number.
  for (int id = 0; auto& slot : manager.bottom_scrolls) slot = BuildSlot(row, manager, id++);
  row.Add<StockAtStart>();

  // Hung beside the fight panel rather than inside it, and hidden until it is opened. The battle
  // gets its handle through the screen's HPowerup.
  Object& screen = Instantiate("Screens/Config_1_MagicSelect", fight_panel.parent());
  screen.SetActive(false);
  battle.shop = screen.Get<HPowerup>();
  Fill(NewCanvas("CoinShopCanvas", kCoinShopOrder), "PreGamePopups");
}

}  // namespace lantern
