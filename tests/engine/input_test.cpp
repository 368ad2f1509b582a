/*
 * Feeds queued presses, moves and releases into a small canvas and checks which controls answer.
 * Input is queued first and handled only when the game steps, with a press and its release in
 * separate frames. The tests go from that rule to buttons, colliders and scrolling lists, where a
 * list and the buttons in it compete for the same finger.
 */
#include "engine/input.h"

#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// One canvas unit is one pixel, and the centre of the window is (50, 50).
class Touches : public testing::Test {
 protected:
  template <typename T>
  T& Place(Object& parent, Vec2 centre, Vec2 size) {
    Object& object = parent.AddChild("Control");
    object.anchored_position = centre;
    object.size = size;
    return object.Add<T>();
  }

  // The first step lets newly placed controls see a frame before the press. Two more are needed at
  // the end, one for the press and one for the release.
  void Drag(Vec2 from, Vec2 to) {
    game.Step();
    Input::QueuePress(from);
    Input::QueueMove(to);
    Input::QueueRelease();
    game.Step(2);
  }

  TestWorld game{{}, {100, 100}};
  Object& screen = Object::Create("Screen").Add<Canvas>(0, Vec2(100)).object();
  int clicks = 0;
};

TEST_F(Touches, APressAndItsReleaseNeverShareAFrame) {
  Input::QueuePress({5, 5});
  Input::QueueRelease();
  Input::QueuePress({5, 5});
  std::vector<std::array<bool, 3>> frames;
  for (int i = 0; i < 3; ++i) {
    game.Step();
    frames.push_back({Input::PointerPressed(), Input::PointerReleased(), Input::TouchActive()});
  }
  // The second press waits for a third frame, and the touch still counts as active in the frame of
  // its release.
  EXPECT_THAT(frames, ElementsAre(ElementsAre(true, false, true), ElementsAre(false, true, true),
                                  ElementsAre(true, false, true)));
}

TEST_F(Touches, AButtonClicksOnlyWhenUncoveredAndReleasedOnItself) {
  auto& button = Place<Button>(screen, {0, 0}, {20, 20});
  button.onClick.Add(&button, [&] { ++clicks; });
  // The button covers 40 to 60 on both axes, so a release at (55, 55) is still on it and one at
  // (90, 50) is not.
  Drag({50, 50}, {55, 55});
  EXPECT_EQ(clicks, 1);

  Drag({50, 50}, {90, 50});
  button.interactable = false;
  Drag({50, 50}, {50, 50});
  button.interactable = true;
  Place<TouchBlocker>(screen, {0, 0}, {100, 100});
  Drag({50, 50}, {50, 50});
  EXPECT_EQ(clicks, 1);
}

// The cells are centred on 20, 40, 60 and 80, and the pointer jumps from the first to the last in
// one move. The two between are found only if the whole path is tested, not just its end.
TEST_F(Touches, AFlickEntersEveryColliderOnItsWay) {
  std::vector<int> entered;
  for (int i = 0; i < 4; ++i) {
    auto& cell = Place<BoxCollider>(screen, {-30 + 20 * i, 0}, {});
    cell.size = {19, 19};
    cell.onPointerEnter.Add(&cell, [&entered, i] { entered.push_back(i); });
  }
  Drag({20, 50}, {80, 50});
  EXPECT_THAT(entered, ElementsAre(0, 1, 2, 3));
}

TEST_F(Touches, DraggingAButtonInAListScrollsInsteadOfClicking) {
  auto& list = Place<ScrollView>(screen, {0, 0}, {100, 100});
  auto& button = Place<Button>(list.object(), {0, 0}, {100, 500});
  list.content = button.object();
  button.onClick.Add(&button, [&] { ++clicks; });
  list.SetNormalizedPosition(0);

  Drag({50, 20}, {50, 80});
  EXPECT_EQ(clicks, 0);
  // The content is 500 high in a view of 100, which leaves 400 to scroll. A drag of 60 is 0.15 of
  // that.
  EXPECT_GT(list.NormalizedPosition(), 0.14f);
  game.Wait(10);
  EXPECT_LE(list.NormalizedPosition(), 1);
}

TEST_F(Touches, AFingerThatLandsOnAGlidingListStopsItUnderTheButtonThatItPressed) {
  auto& list = Place<ScrollView>(screen, {0, 0}, {100, 100});
  Object& rows = list.object().AddChild("Rows");
  rows.size = {100, 1000};
  list.content = rows;
  // So thin that the glide of a single frame would carry the pressed one from under the finger.
  std::vector<int> clicked;
  for (int row = 0; row < 250; ++row) {
    auto& button = Place<Button>(rows, {0, -498 + 4 * row}, {100, 4});
    button.onClick.Add(&button, [&clicked, row] { clicked.push_back(row); });
  }
  list.SetNormalizedPosition(0);
  Drag({50, 20}, {50, 80});
  game.Step(3);
  const float gliding_at = list.NormalizedPosition();
  game.Step();
  // Makes sure that the list is still gliding, since the rest would prove nothing on a list at
  // rest.
  ASSERT_NE(list.NormalizedPosition(), gliding_at);

  const float pressed_at = list.NormalizedPosition();
  Input::QueuePress({50, 50});
  Input::QueueRelease();
  game.Step(2);
  EXPECT_EQ(clicked.size(), 1);
  game.Wait(1);
  // Compared exactly: after a second no trace of the old glide may be left.
  EXPECT_EQ(list.NormalizedPosition(), pressed_at);
}

}  // namespace
}  // namespace lantern
