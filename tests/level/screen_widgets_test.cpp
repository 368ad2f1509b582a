/*
 * Builds small widgets by hand in a TestWorld and checks how they change over frames: a goal
 * counter, a delayed prompt and a message relay. Where a widget needs other objects, the test
 * assigns its fields directly and then drives it with calls and with Step or Wait. The prompt's
 * delay runs in scaled time, so it stands still while the scale is zero.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/time.h"
#include "level/animation_relays.h"
#include "level/click_to_continue.h"
#include "level/goals.h"
#include "scenes/kit/widgets.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(GoalCounter, RunsDownToItsMarkAndPulsesUntilThen) {
  TestWorld game;
  Object& root = Object::Create("Goal");
  auto& goal = root.Add<WVKLevelObjectives>();
  root.Add<UIGoalPulse>();
  goal.counter = Label(root, "", 40);
  goal.icon = root.AddChild("Icon").Add<Image>();
  goal.completed = root.AddChild("Done").Add<Image>();
  goal.icon_pulse_animator = root.Add<Animator>("goal_pulse");
  // Gives "done" when the completed mark is active and the counter's text otherwise, and fails if
  // both or neither are active.
  const auto shown = [&] {
    EXPECT_NE(goal.counter->object().active(), goal.completed->object().active());
    return goal.completed->object().active() ? "done" : goal.counter->text;
  };

  goal.Init("MINKILLS", "3", "");
  goal.UpdateCounter(1);
  EXPECT_EQ(shown(), "2");
  // The second pass shows that a pulse can start again after the animator was disabled at the end
  // of the first.
  for (int move = 0; move < 2; ++move) {
    goal.OnRemainingMovesChange();
    game.Step(6);
    EXPECT_GT(goal.icon->object().scale.x, 1);
    game.Wait(1);
    EXPECT_FALSE(goal.icon_pulse_animator->enabled());
  }
  // Five is more than the goal of 3, so the mark has to appear instead of a count below zero.
  goal.UpdateCounter(5);
  EXPECT_EQ(shown(), "done");
  goal.Init("MINKILLS", "many", "");
  EXPECT_EQ(shown(), "done");
}

TEST(ClickToContinue, OnlyTheLastRequestCountsAndItWaitsInGameTime) {
  TestWorld game;
  NewCanvas("OverlayCanvas");
  const auto prompt = UIClickToContinue::SpawnInstance();
  EXPECT_EQ(UIClickToContinue::SpawnInstance().get(), prompt.get());
  const Object& message = prompt->message->object();
  prompt->ShowText({-300, 0, 0}, true, 0.2f);
  // Replaces the request above: after 0.5 seconds the message is still hidden, although the first
  // delay was only 0.2, and it ends near x = 300 instead of -300.
  prompt->ShowText({300, 0, 0}, true, 1);
  game.Wait(0.5f);
  Time::SetScale(0);
  // These 120 frames add no game time. The delay of 1 second is passed only by 0.5 before the stop
  // plus 0.6 after it.
  game.Step(120);
  EXPECT_FALSE(message.active());
  Time::SetScale(1);
  game.Wait(0.6f);
  EXPECT_TRUE(message.active());
  EXPECT_NEAR(message.Position().x, 300, 1.01);
}

TEST(AnimationRelays, PassAMessageOnAndLeaveOnlyTheLevelStartPopup) {
  TestWorld game;
  for (const std::string parent : {"PopupLevelStart", "Elsewhere"}) {
    auto& relay = Object::Create(parent).AddChild("Relay").Add<WVKAnimationEvents>();
    relay.target = Object::Create("Target").Add<DestroyAndLoad>().object();
    relay.object().SendMessage({"OnEventSendMessage", std::string("DestroyPrefab")});
    game.Step();
    EXPECT_FALSE(relay.target);
    // The parent's name decides the place: under PopupLevelStart the relay ends at y = -1000,
    // under Elsewhere it stays at 0. The target is destroyed in both cases.
    EXPECT_EQ(relay.object().Position().y, parent == "Elsewhere" ? 0 : -1000);
  }
}

}  // namespace
}  // namespace lantern
