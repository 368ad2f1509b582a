/*
 * Builds the main menu: three upgrade cards in a row, with the play button and two side buttons
 * below. Each card is filled into the row that UIMainMenu keeps for its upgrade, and holds three
 * offers laid over one another, for gold, for a video and for neither. Nothing here picks between
 * the offers; the menu gets a handle to each group for that.
 */
#include "frontend/main_menu_ui.h"
#include "progress/player_data_prefs.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"
#include "scenes/screens/screens.h"

namespace lantern {
namespace {

constexpr float kCardsY = -130;
constexpr float kButtonsY = -630;
// Prices grow until they stop at ten digits, and the longest must still fit beside the coin.
constexpr float kPriceShrink = 0.45f;

struct UpgradeCard {
  Upgrade upgrade;
  // Its buttons are "Upgrade" + name + "Button" and "AdsButton".
  std::string name;
  const char* icon;
  Color color;
  // Distance of the card from the middle. At 346 apart, cards 330 wide leave 16 between them.
  float x;
};

// Makes the part that the offers share. The group fills the card, so the value lands on the same
// spot in each, and switching offers doesn't move it. Button and cost are left for the caller to
// set.
UIMainMenu::Offer OfferGroup(Object& card, std::string name) {
  Object& group = Fill(card, std::move(name));
  Text& value = Ink(group, "", 56, Centre(0, -62).Sized(220, 76));
  value.look.wrap = false;
  return {.group = group, .value = value};
}

void BuildUpgradeCard(Object& parent, const UpgradeCard& look, UIMainMenu::Row& row) {
  Image& frame = Picture(parent, "ui/panel", Centre(look.x, kCardsY).Sized(330, 560));
  frame.border_scale = 0.6f;
  Object& card = frame.object();
  card.name = look.name;
  // Grows with the upgrade's number, so that the cards don't pop in all at once.
  card.Add<PopIn>(0.06f * static_cast<float>(look.upgrade));

  Picture(card, "ui/glow", Top(118).Sized(250, 220), look.color.WithAlpha(0.7f));
  // The last argument differs from card to card, -0.346, 0 and 0.346, to keep the icons from
  // bobbing in step.
  Picture(card, look.icon, Top(116).Sized(132, 132)).object().Add<Bob>(5, 2.2f, look.x / 1000);
  row.level = Ink(card, "Offline \nEarnings", 36, Centre(0, 42).Sized(260, 104));
  row.level->look.extra_line_spacing = -0.15f;
  // The well behind the value belongs to the card and not to an offer, so it stays when the offers
  // change. It is made before them to lie under their text.
  Inset(card, Centre(0, -62).Sized(250, 88)).Get<Image>()->border_scale = 0.6f;

  // One place for the gold button, the video button and the grey plate.
  const Place button = Centre(0, -182).Sized(266, 116);
  row.gold = OfferGroup(card, "Gold");
  row.gold.button = GoldButton(*row.gold.group, "Upgrade" + look.name + "Button", "0", button);
  row.gold.cost = LabelOf(*row.gold.button);
  row.gold.cost->look.shrink_to = kPriceShrink;

  row.video = OfferGroup(card, "Video");
  row.video.button =
      VideoButton(*row.video.group, "Upgrade" + look.name + "AdsButton", "FREE", button);

  // Laid out as the gold button that it stands in for, so that the price stays put.
  row.off = OfferGroup(card, "Off");
  Image& plate = Picture(*row.off.group, "ui/button_grey", button);
  plate.border_scale = 0.9f;
  Picture(plate.object(), "icons/coin", Left(56, 7).Sized(67, 67), kWhite.WithAlpha(0.6f));
  row.off.cost = Label(plate.object(), "0", 48, Centre(41, 7).Sized(137, 84));
  row.off.cost->look.shrink_to = kPriceShrink;
}

// The holder is what the tutorial's overlay is cut around, less 20 on each side.
Button& SideButton(Object& root, std::string name, const char* icon, std::string caption, float x) {
  // The holder is larger than the button on purpose. Less 20 on each side, 232 by 240 becomes 192
  // by 200, which leaves 12 around a button of 168 by 176.
  Object& holder = Box(root, name + "Holder", Centre(x, kButtonsY), {232, 240});
  Button& button = BareButton(holder, std::move(name), Centre().Sized(168, 176));
  Object& face = FaceOf(button);
  face.Add<Image>("ui/button_copper");
  Picture(face, icon, Centre(0, 28).Sized(100, 100));
  Label(face, std::move(caption), 30, Bottom(48).Sized(150, 44));
  return button;
}

}  // namespace

Object& BuildMainMenu(Object& canvas, const FightParts& fight) {
  Object& root = HiddenPanel(canvas, "MainMenu");
  auto& menu = root.Add<UIMainMenu>();
  menu.overlayBg = fight.overlay;
  menu.boardBg = fight.board;

  menu.stageMenuText = Heading(root, "", Centre(0, 226).Sized(640, 140));
  // A new player has no upgrades to look at yet.
  if (PlayerDataPrefs::CURRENT_LEVEL() == 0) {
    // The level is read once, as the menu is built, so the logo doesn't come or go later.
    Picture(root, "ui/logo", Centre(0, -190).Sized(768, 640)).object().Add<PopIn>();
  }

  // One parent for the cards, so that the menu can show or hide them together.
  Object& upgrades = Fill(root, "Upgrades");
  menu.upgradeGroup = upgrades;
  for (const UpgradeCard& card : {
           UpgradeCard{Upgrade::kOfflineEarnings, "OfflineEarn", "icons/clock", Palette::kLantern,
                       -346},
           UpgradeCard{Upgrade::kAttack, "ATK", "icons/sword", Palette::kSky, 0},
           UpgradeCard{Upgrade::kHealth, "HP", "icons/heart", Palette::kBerry, 346},
       }) {
    BuildUpgradeCard(upgrades, card, menu.row(card.upgrade));
  }

  menu.changeSkinButton = SideButton(root, "ChangeSkinButton", "icons/helmet", "SKINS", -424);
  menu.noAdsButton = SideButton(root, "NoAdsButton", "icons/no_ads", "NO ADS", 424);

  // Half of 590 reaches to 295, and the side holders begin at 424 less 116, or 308, so the width
  // has only 13 to spare.
  Button& play = MainButton(root, "PlayButton", "PLAY", Centre(0, kButtonsY).Sized(590, 190));
  LabelOf(play).look.size = 92;
  play.object().Add<PopIn>(0, 0.4f);
  menu.playButton = play;
  menu.playText = LabelOf(play).object();
  // The button and its label are switched off separately, so both have to be switched on before
  // PLAY can be read.
  play.object().SetActive(false);
  menu.playText->SetActive(false);
  return root;
}

}  // namespace lantern
