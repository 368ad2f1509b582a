/*
 * Runs the "test_swing" animator on a body with one arm, frame by frame, and checks the arm's
 * pose, the messages sent to the body and the state reached. Parameters are set first and take
 * effect as the game steps.
 */
#include "engine/animator.h"

#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/time.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class Listener final : public Component {
 public:
  void OnMessage(const Message& message) override {
    heard.push_back(message.name + std::to_string(message.As<int>()));
  }

  Notes heard;
};

// The arm rests at x = 100 and not at 0, so a clip that sets positions outright would show.
class Swinger : public testing::Test {
 protected:
  Swinger() { arm.anchored_position.x = 100; }

  TestWorld game;
  Object& body = Object::Create("Body");
  Object& arm = body.AddChild("Arm");
  Listener& listener = body.Add<Listener>();
};

TEST_F(Swinger, AClipMovesFromTheRestPoseAndTheNextOneReturnsToIt) {
  auto& animator = body.Add<Animator>("test_swing");
  animator.SetBool("Swings", true);
  game.Step(3);
  EXPECT_NEAR(arm.anchored_position.x, 130, 0.01f);
  EXPECT_EQ(arm.scale.y, 2);

  animator.SetBool("Swings", false);
  game.Step(3);
  EXPECT_EQ(animator.state(), "Idle");
  EXPECT_EQ(arm.anchored_position.x, 100);
  EXPECT_EQ(arm.scale.y, 1);
}

TEST_F(Swinger, NoEventIsSkippedHoweverLongTheStepAndNoneIsSentWhilePaused) {
  body.Add<Animator>("test_swing").SetBool("Swings", true);
  Time::SetScale(0);
  game.Step(30);
  // At 60 frames a second, one step now covers a quarter of a second. The clip loops twice and
  // starts a third round within it, and every event must come, in order.
  Time::SetScale(15);
  game.Step();
  EXPECT_THAT(listener.heard, ElementsAre("Land7", "End0", "Land7", "End0", "Land7"));
}

TEST_F(Swinger, ATriggerThatCannotBeTakenIsDroppedButALatchWaits) {
  auto& animator = body.Add<Animator>("test_swing");
  animator.Play("Swing");
  // Hit is lost while Swing plays, but Die is kept until it can be taken.
  animator.SetTrigger("Hit");
  animator.SetTrigger("Die");
  game.Step(8);
  EXPECT_EQ(animator.state(), "Dead");
}

}  // namespace
}  // namespace lantern
