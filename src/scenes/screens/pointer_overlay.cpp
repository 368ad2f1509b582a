#include "engine/animator.h"
#include "frontend/ui_manager.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// Reaches the edge of any window from anywhere on it.
constexpr float kBeyondTheScreen = 8000;
constexpr float kBoardTop = 250;

Object& Blocker(Object& parent, std::string name, const Place& place) {
  Object& block = Box(parent, std::move(name), place, Vec2(kBeyondTheScreen));
  block.Add<TouchBlocker>();
  block.SetActive(false);
  return block;
}

Object& Shade(Object& parent, std::string name) {
  Object& block = Blocker(parent, std::move(name), Centre());
  block.Add<Image>(Palette::kNight.WithAlpha(0.68f));
  return block;
}

}  // namespace

void BuildPointerOverlay(Object& canvas, UIManager& screens) {
  Object& root = Fill(canvas, "BlockUI");
  screens.blockUI = root;
  screens.blockNoMask = Blocker(root, "BlockNoMask", Centre());
  screens.topBoardBlock =
      Blocker(root, "TopBoardBlock", Centre(0, kBoardTop + kBeyondTheScreen / 2));
  screens.topBlock = Shade(root, "TopBlock");
  screens.bottomBlock = Shade(root, "BottomBlock");
  screens.leftBlock = Shade(root, "LeftBlock");
  screens.rightBlock = Shade(root, "RightBlock");

  Object& hand = Box(root, "Hand", Centre());
  // The hand is put near a control's lower left corner; this brings the fingertip onto it.
  Picture(hand, "ui/hand", Centre(105, 30)).object().Add<Animator>("tapping_hand").real_time = true;
  hand.SetActive(false);
  screens.hand = hand;
}

}  // namespace lantern
