/*
 * Builds the hidden defeat panel, with a banner, a tip and two stacked buttons, and gives
 * UILevelLose the parts that it works.
 */
#include "level/level_lose.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/stack.h"
#include "scenes/screens/panels.h"

namespace lantern {

Object& BuildLoseScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "LevelLose");
  auto& lose = root.Add<UILevelLose>();

  Dim(root, 0.3f);
  Object& panel = Parchment(root, {860, 860}, Centre(0, -370));
  Picture(panel, "banners/defeat", Top(-10).Sized(960, 490)).object().Add<PopIn>(0.12f, 0);
  lose.levelText = Ink(panel, "", 64, Top(180));

  Object& tip = Inset(panel, Top(335).Sized(680, 170));
  Picture(tip, "icons/sword", Left(90).Sized(110, 110)).object().Add<Sway>();
  Ink(tip, "Upgrade your knight and try again!", 40, Centre(60).Sized(480, 140));

  Object& choices = Box(panel, "Choices", Bottom(235));
  // Centres 165 apart leave 20 between buttons that are 140 and 150 high.
  choices.Add<Stack>(Vec2(0, -165));
  lose.revialButton = VideoButton(choices, "RevialButton", "REVIVE", Centre().Sized(560, 140));
  // The button's own object, so hiding the revival leaves CONTINUE in place.
  lose.revivalObj = lose.revialButton->object();
  lose.continueButton = MainButton(choices, "ContinueButton", "CONTINUE", Centre().Sized(560, 150));
  return root;
}

}  // namespace lantern
