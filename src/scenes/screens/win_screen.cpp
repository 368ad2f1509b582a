/*
 * Builds the victory screen, hidden at first: the panel with the reward and its two buttons, the
 * bar that fills towards a new skin, and the card that presents the skin. Texts that depend on the
 * level are left empty, and their labels are handed to the screen component on the root. The gift
 * card is added last so that its dark shade lies over everything else on the screen.
 */
#include "engine/particles.h"
#include "level/level_win.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sounds.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

void BuildGiftBar(Object& root, UILevelWin& win) {
  const Place place = Top(186, -30).Sized(560, 64);
  Object& bar = Box(root, "GiftBar", place);
  auto& slider = bar.Add<Slider>();
  // The slider only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  Fill(bar, "Frame").Add<Image>("ui/bar_frame");
  slider.fill = Fill(bar, "Fill", 8).Add<Image>("ui/bar_fill");
  slider.fill->color = Palette::kLeaf;
  Label(bar, "", 36);
  Label(bar, "NEW SKIN", 30, Top(-20));
  win.sliderGiftSkin = slider;

  // The claim button is centred on the bar's place but belongs to the root, so it can be shown
  // while the bar is hidden. The gift icon below is the bar's child and goes with it.
  win.btnClaimSkin = GreenButton(root, "ClaimSkinButton", "CLAIM", place.Sized(360, 110));
  win.iconSkin = Picture(bar, "icons/gift", Right(-20, 8).Sized(124, 124)).object();
  win.iconSkin->Add<Sway>(7, 1.2f);
}

void BuildGiftCard(Object& root, UILevelWin& win) {
  Object& popup = Box(root, "GiftCard", Centre(0, 120));
  popup.Add<PopIn>(0, 0.5f);
  popup.Add<SoundOnShow>("Audio/Scene/chest_open");
  // Large enough to cover any window while it grows; touches pass through it.
  Box(popup, "Shade", Centre(), Vec2(12000)).Add<Image>(Palette::kNight.WithAlpha(0.85f));
  Rays(popup, 1500, Centre());
  Object& card = Picture(popup, "ui/card_selected", Centre().Sized(570, 760)).object();
  Ink(card, "NEW SKIN!", 60, Centre(0, -262));
  win.skinGift = Box(popup, "SkinGift", Centre(0, -167));
  win.cardImgs = SkinPictures("Win_0");
  // The card starts switched off, so opening the win screen does not bring it up. The screen
  // component receives only the inner gift object and the pictures, and the popup is that object's
  // parent.
  popup.SetActive(false);
}

}  // namespace

Object& BuildWinScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "LevelWin");
  auto& win = root.Add<UILevelWin>();

  Rays(root, 1250, Centre(0, -60)).Add<PopIn>(0.1f, 0);
  Object& panel = Parchment(root, {860, 880}, Centre(0, -370));
  Picture(panel, "banners/victory", Top(-10)).object().Add<PopIn>(0.12f, 0);
  win.levelWinText = Ink(panel, "", 54, Top(205).Sized(700, 150));
  win.levelWinText->look.extra_line_spacing = -0.2f;

  Object& reward = Inset(panel, Top(375).Sized(560, 150));
  Picture(reward, "rewards/coins_1", Left(105, 22).Sized(208, 200));
  win.rewardNormal = Label(reward, "", 88, Centre(80, 2).Sized(340, 124));
  win.rewardNormal->color = Palette::kLantern;

  win.watchAdsBtn = TripleButton(panel, "BonusRewardButton", Bottom(320));
  // This is the button's own label, so a text written to it appears on the button.
  win.rewardBonus = LabelOf(*win.watchAdsBtn);
  win.continueBtn = MainButton(panel, "ContinueButton", "CONTINUE", Bottom(150));

  BuildGiftBar(root, win);
  Box(root, "Confetti", Centre(0, 100)).Add<ParticleSystem>("victory_confetti").real_time = true;
  BuildGiftCard(root, win);
  return root;
}

}  // namespace lantern
