// The powerup screen: a parchment of cards over a belt of four slots.

#include "battle/powerup_icons.h"
#include "battle/powerup_shop.h"
#include "battle/powerup_shop_views.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "frontend/pagination.h"
#include "level/level_start.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/stack.h"
#include "scenes/map/economy.h"
#include "scenes/map/furniture.h"

namespace lantern {
namespace {

// How far the screen lifts its cards and slots on a tall window.
constexpr float kTallRise = 40;

// On a tall layout the screen shrinks some of its parts, and this gives a part's contents their
// full size back. `tall_scale` must be the factor used on that very part, which is why the purse
// passes its own. On other layouts the factor is 1 and nothing changes.
Object& FullSize(Object& part, float tall_scale = HPowerup::kTallScale) {
  return FullSizeWithin(part, HPowerup::UsesTallLayout() ? tall_scale : 1);
}

// For a part that the screen will lift: where it has to start so as to end up at `y`.
Place BeforeRising(float y) { return Centre(0, HPowerup::UsesTallLayout() ? y - kTallRise : y); }

// The way on leads into the battle when a level has been chosen, and otherwise back to the map.
class WayOn final : public Component {
 public:
  // Whether a level has been chosen is asked at the tap and not when the button is built, so one
  // button serves both ways.
  WayOn(Button& button, QZT::qztPagination& pager) : label_(LabelOf(button)) {
    OnTap(button, "POWERUPCONTINUE", [&pager] {
      if (WVKSLevelStart::IsOpen()) return pager.OnContinueClicked();
      pager.OnClosedClicked();
    });
  }

  // Sets the caption afresh whenever the button is enabled, by the same test as the tap handler,
  // so that the words agree with where the button leads.
  void OnEnable() override {
    label_->text = Copy(WVKSLevelStart::IsOpen() ? "level_start_button_tobattle" : "button_ok");
  }

 private:
  Handle<Text> label_;
};

// Lays out one card and hands its parts to SSPowerupSelect. The FREEZE picture and the "0" are
// only starting values. The price is written on the equip button itself, so its label doubles as
// the cost text.
void BuildCard(Object& root) {
  auto& card = root.Add<SSPowerupSelect>();
  card.powerups_icons = root.Add<UIPowerupIcons>();
  Object& row = Inset(FullSize(root), Centre().Sized(890, 192));
  card.powerup_icon = Picture(row, "powerups/FREEZE", Left(100).Sized(156, 156));
  card.powerup_name = Localised(Ink(row, "", 46, Centre(-42, 40).Sized(400, 70)));
  card.description = Localised(Ink(row, "", 31, Centre(-42, -32).Sized(410, 92)));
  card.description->color = Color::Hex(0x8a4a24);
  Button& equip = GoldButton(row, "EquipButton", "0", Right(143).Sized(256, 120));
  equip.onClick.Add(&card, &SSPowerupSelect::Equip);
  card.equip_cost_text = LabelOf(equip);
}

// Two looks share one spot and one size, 228 by 250: a plate with a faint potion for an empty
// slot, and a button with icon, name and count for a filled one. The filled look is itself the
// refund button, so a tap anywhere on it calls DoRefund.
void BuildEquipSlot(Object& root) {
  auto& slot = root.Add<UIPowerupElement>();
  slot.Unselected = Plate(root, Centre().Sized(228, 250));
  Picture(*slot.Unselected, "icons/potion", Centre().Sized(110, 110), kWhite.WithAlpha(0.2f));

  Button& refund = BareButton(root, "RefundButton", Centre().Sized(228, 250));
  OnTap(refund, "UNEQUIP", [&slot] { slot.DoRefund(); });
  slot.Selected = refund.object();
  slot.Selected->Add<PopIn>();
  Object& face = Plate(FaceOf(refund), Centre().Sized(228, 250));
  Picture(face, "ui/glow", Centre(0, 34).Sized(230, 230), Palette::kLantern.WithAlpha(0.5f));
  slot.icon = Picture(face, "powerups/FREEZE", Centre(0, 34).Sized(144, 144));
  // A long name takes two lines, which must still pass under the count and over the frame.
  slot.description = Localised(Label(face, "", 30, Bottom(46).Sized(200, 52)));

  Object& minus = Picture(face, "ui/badge", TopRight(18, 18).Sized(64, 64)).object();
  Picture(minus, "icons/minus", Centre().Sized(42, 42));
  Object& count = Picture(face, "ui/pill", Centre(56, -20).Sized(88, 58)).object();
  count.Get<Image>()->border_scale = 0.8f;
  slot.counter = Label(count, "", 38, Centre().Sized(72, 52));
  slot.counter->color = Palette::kLantern;
  slot.onCounted.Add(&count, [&count] {
    // A second count may come within the quarter second of the last one, and two tweens would then
    // pull at the same scale. After the jump to 1.4 the kOutBack curve dips slightly below 1
    // before it settles.
    CancelTweens(count);
    count.scale = Vec3(1.4f);
    TweenScale(count, Vec3(1), 0.25f).SetEase(Ease::kOutBack);
  });
}

// Both dots lie on the same button, the active one larger at 60 against 44, and the tab component
// holds them as its two states.
void BuildTab(Object& root) {
  auto& tab = root.Add<QZT::qztPaginationTab>();
  Button& button = BareButton(root, "PageTab", Centre().Sized(100, 100));
  OnTap(button, "GENERICSELECT", [&tab] { tab.SetAsActive(); });
  tab.inactive_button = Picture(FaceOf(button), "ui/wave_next", Centre().Sized(44, 44)).object();
  tab.active_button = Picture(FaceOf(button), "ui/wave_passed", Centre().Sized(60, 60)).object();
}

// Needs the pager to exist already. The arrows stand 260 to either side and are 104 wide, which
// leaves 416 between them, room for four tabs of 100.
void BuildPageButtons(Object& panel, QZT::qztPagination& pager) {
  pager.pagination_prefab = Template("Tab", BuildTab);
  pager.pagination_tab_parent = Box(panel, "Tabs", Bottom(102));
  // The step equals a tab's width, so neighbouring tabs touch without overlapping.
  pager.pagination_tab_parent->Add<Stack>(Vec2(100, 0));
  pager.previous_page_button = RoundButton(panel, "PreviousPageButton", "icons/arrow_left",
                                           Bottom(102, -260).Sized(104, 104));
  OnTap(*pager.previous_page_button, "GENERICSELECT", [&pager] { pager.OnPreviousPageClicked(); });
  pager.next_page_button =
      RoundButton(panel, "NextPageButton", "icons/arrow_right", Bottom(102, 260).Sized(104, 104));
  OnTap(*pager.next_page_button, "GENERICSELECT", [&pager] { pager.OnNextPageClicked(); });
}

// Reads screen.pagination, so the pager must be set before this is called.
void BuildShelf(Object& root, HPowerup& screen) {
  Object& panel = Parchment(root, {1000, 1070}, Centre(0, 185));
  screen.topBackground = Box(panel, "Top", Top(0));
  TranslatedHeading(FullSize(*screen.topBackground), "powerups_title", Centre().Sized(680, 140));
  // On a tall layout the area starts at -5 and the screen's lift of 40 brings it to 35; otherwise
  // it starts at 35.
  screen.powerup_item_parent = Box(panel, "ItemArea", BeforeRising(35));
  // A card's row is 192 high, so a step of 204 leaves a gap of 12.
  screen.powerup_item_parent->Add<Stack>(Vec2(0, -204));
  BuildPageButtons(panel, *screen.pagination);
}

void BuildBelt(Object& root, HPowerup& screen) {
  // The slots are the children of what is shrunk, so here it is the parent that gives the size
  // back.
  Object& belt = Box(root, "Belt", Centre(0, -505));
  // The reciprocal cancels the shrinking: the two factors multiply to 1, and the slots end at
  // their designed size.
  if (HPowerup::UsesTallLayout()) belt.scale = Vec3(1 / HPowerup::kTallScale);
  screen.element_parent = Box(belt, "Slots", BeforeRising(0));
  // Slots are 228 wide, so the step leaves 26 between them, and four take 3 * 254 + 228 = 990.
  screen.element_parent->Add<Stack>(Vec2(254, 0));
}

// Replaces whatever size `place` has with 600 by 150. The "OK" only holds the label's place until
// WayOn writes the real caption.
Button& OnwardButton(Object& parent, QZT::qztPagination& pager, const Place& place) {
  Button& button = MainButton(parent, "ContinueButton", "OK", place.Sized(600, 150));
  Localised(LabelOf(button));
  button.object().Add<WayOn>(button, pager);
  return button;
}

// Gives the pager and the screen the buttons that lead away. The back button goes to both, so
// either can reach the same object.
void BuildWaysOut(Object& root, HPowerup& screen) {
  QZT::qztPagination& pager = *screen.pagination;
  Button& back = RoundButton(root, "BackButton", "icons/back", TopLeft(95, 95).Sized(132, 132));
  OnTap(back, "GENERICBACK", [&pager] { pager.OnClosedClicked(); });
  screen.back_button = pager.back_button_object = back.object();

  const Place foot = Centre(0, -745);
  screen.bottomObject = Box(root, "Bottom", foot);
  Object& bottom = FullSize(*screen.bottomObject);
  pager.continue_button_object = OnwardButton(bottom, pager, Centre()).object();
  // During a fight the way out is back into it, so a resume button takes the continue button's
  // spot. The continue button is still built and stored, only switched off, so the pager's handle
  // stays filled.
  if (HPowerup::PlayingGame()) {
    OnTap(TranslatedButton(MainButton, bottom, "CloseButton", "game_paused_resume",
                           Centre().Sized(600, 150)),
          "GENERICBACK", [&pager] { pager.OnClosedClicked(); });
    pager.continue_button_object->SetActive(false);
  }

  screen.block_all = Dim(root).object();
  screen.block_all->SetActive(false);
  // A second onward button at the same foot as the ordinary one, but under the dimming sheet, so
  // it appears and disappears with block_all.
  screen.continue_button_obj = OnwardButton(*screen.block_all, pager, foot).object();
}

// The component and its pager come first, because BuildShelf and BuildWaysOut both go through
// screen.pagination.
void BuildPowerupScreen(Object& root) {
  root.Stretch();
  auto& screen = root.Add<HPowerup>();
  screen.scene_root = root;
  screen.pagination = root.Add<QZT::qztPagination>();
  screen.powerup_icons = root.Add<UIPowerupIcons>();
  // Over the panel that led here, and under the dimming behind the coin shop.
  if (!HPowerup::PlayingGame()) root.Add<SortingGroup>(kPanelOrder);

  Backdrop(root, "Backdrops/tavern");
  Dim(root, 0.45f);
  BuildShelf(root, screen);
  BuildBelt(root, screen);
  screen.coinObject = Box(root, "Purse", TopRight(205, 95));
  BuildPurse(FullSize(*screen.coinObject, HPowerup::kTallCoinScale), Centre());
  BuildWaysOut(root, screen);
}

// The stretched root is itself the button, so a tap anywhere on it counts. The lesson hears of the
// tap first and is destroyed last, as nothing may use it after that.
void BuildEquipLesson(Object& root) {
  root.Stretch();
  auto& lesson = root.Add<ForcePowerupEq>();
  root.Add<Button>().onClick.Add(&lesson, [&lesson] {
    lesson.OnPointerClick();
    lesson.object().Destroy();
  });
  Picture(root, "ui/hand", Centre(320, 510)).object().Add<Bob>(14, 0.9f);
}

// The page tab is not listed, because BuildPageButtons hands its template straight to the pager.
const TemplateEntry kTemplates[] = {
    {"Screens/Config_1_MagicSelect", BuildPowerupScreen},
    {"Prefabs/PowerupCatPrefab", BuildEquipSlot},
    {"Prefabs/PowerupSelectPrefab", BuildCard},
    {"Prefabs/ForcePowerupEq", BuildEquipLesson},
};

}  // namespace
}  // namespace lantern
