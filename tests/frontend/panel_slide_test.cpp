/*
 * Sends a panel through a whole slide in and out, and checks its position, the order of its events
 * and its return to the start.
 */
#include "frontend/panel_slide.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace lantern {
namespace {

TEST(PanelSlide, SlidesInWithoutOvershootAndEndsReadyForTheNextTime) {
  TestWorld game;
  Object& panel = Object::Create("Panel");
  auto& slide = panel.Add<UIPanelSlide>();
  slide.target = panel;
  slide.pre_pos = {-100, 0, 0};
  slide.post_pos = {100, 0, 0};
  // This curve runs past its end by nature, which makes the check for overshoot below meaningful.
  slide.slide_curve = Ease::kOutBack;
  std::string story;
  slide.onStartSlideIn.Add(&panel, [&] { story += "start "; });
  slide.onFinishSlideIn.Add(&panel, [&] { story += "in "; });
  slide.onFinshSlideOut.Add(&panel, [&] { story += "out"; });
  game.Step();
  EXPECT_EQ(panel.Position(), slide.pre_pos);

  slide.SlideIn();
  // After 29 frames the slide is still under way; three more must finish it.
  for (int frame = 0; frame < 29; ++frame) {
    game.Step();
    ASSERT_LE(panel.Position().x, 0);
  }
  EXPECT_EQ(story, "start ");
  game.Step(3);
  EXPECT_EQ(story, "start in ");
  EXPECT_EQ(panel.Position(), slide.in_pos);

  slide.SlideOut();
  game.Step(10);
  EXPECT_GT(panel.Position().x, 0);
  game.Wait(1);
  EXPECT_EQ(story, "start in out");
  // The panel leaves towards post_pos but ends back at pre_pos, from where the next slide in
  // begins.
  EXPECT_EQ(panel.Position(), slide.pre_pos);
  EXPECT_EQ(slide.CurrentState(), UIPanelSlide::eSlideState::Idle);
}

}  // namespace
}  // namespace lantern
