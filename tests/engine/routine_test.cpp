/*
 * Tests routines, their waits and the tweens built on time, in a world that is stepped by hand at
 * 60 frames a second. The small routines at the top count frames or note when a wait ends, and the
 * tests start them on an owner component. What matters throughout is when things end: with their
 * owner, after an exact number of frames, or after an exception.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Counts the frames, calling `each` in every one.
Routine Count(int* count, Callback each = {}) {
  // Counts once before its first wait, so after three steps the count is 4.
  while (true) {
    ++*count;
    if (each) each();
    co_await NextFrame();
  }
}

// Waits on an inner routine, so ending or failing has to work through two levels.
Routine Nested(int* count, Callback each) {
  Routine inner = Count(count, each);
  co_await inner;
}

Routine NoteFrameAfter(Wait wait, std::int64_t* frame) {
  co_await wait;
  *frame = Time::Frame();
}

TEST(Routine, EndsWithItsOwnerFromOutsideAndFromInsideItsOwnBody) {
  const std::map<std::string, std::function<void(Component&)>> endings{
      {"destroyed", [](Component& owner) { owner.object().Destroy(); }},
      {"stopped", [](Component& owner) { owner.StopAllRoutines(); }},
      {"hidden and shown again",
       [](Component& owner) {
         // Hiding ends the routine for good, and showing the owner again must not bring it back.
         owner.object().SetActive(false);
         owner.object().SetActive(true);
       }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    TestWorld game;
    int waiting = 0;
    Component& outside = NewOwner();
    outside.StartRoutine(Nested(&waiting, {}));
    // A name from a structured binding is copied into the capture, since C++17 doesn't let a
    // lambda capture it directly.
    After(outside, 0, [&, end = end] { end(outside); });

    int own_body = 0;
    Component& inside = NewOwner();
    inside.StartRoutine(Nested(&own_body, [&, end = end] {
      if (own_body == 2) end(inside);
    }));

    game.Step(5);
    // One count comes at the start and one in the first frame, after which the routine is ended.
    EXPECT_EQ(waiting, 2);
    EXPECT_EQ(own_body, 2);
    EXPECT_EQ(game.world().CountLive().routines, 0);
  }
}

// A tenth of a second is 6 frames, or 12 at half speed. At scale 0 it never ends, so the frame
// stays -1, while RealSeconds ignores the scale. Even Seconds(0) takes one frame.
TEST(Routine, WaitsLastWholeFrames) {
  const struct {
    Wait wait;
    float time_scale;
    std::int64_t ends_in_frame;
  } cases[] = {
      {Seconds(0), 1, 1},     {Seconds(0.1f), 1, 6},     {Seconds(0.1f), 0.5f, 12},
      {Seconds(0.1f), 0, -1}, {RealSeconds(0.1f), 0, 6}, {NextFrame(), 0, 1},
      {EndOfFrame(), 0, 1},
  };
  for (const auto& each : cases) {
    TestWorld game;
    Time::SetScale(each.time_scale);
    std::int64_t frame = -1;
    NewOwner().StartRoutine(NoteFrameAfter(each.wait, &frame));
    game.Step(20);
    EXPECT_EQ(frame, each.ends_in_frame);
  }
}

Routine TwoEndsOfFrame(std::vector<std::int64_t>* frames) {
  co_await NextFrame();
  for (int i = 0; i < 2; ++i) {
    co_await EndOfFrame();
    frames->push_back(Time::Frame());
  }
}

// The second wait begins at the end of frame 1 and must not be satisfied by that same end.
TEST(Routine, AWaitBegunAtTheEndOfAFrameLastsToTheEndOfTheNext) {
  TestWorld game;
  std::vector<std::int64_t> frames;
  NewOwner().StartRoutine(TwoEndsOfFrame(&frames));
  game.Step(5);
  EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST(Routine, AFailureEndsOnlyThatRoutine) {
  TestWorld game;
  int failing = 0;
  int sound = 0;
  Component& owner = NewOwner();
  owner.StartRoutine(Nested(&failing, [&] {
    if (failing == 2) throw std::runtime_error("oops");
  }));
  owner.StartRoutine(Count(&sound));
  game.Step(3);
  EXPECT_EQ(failing, 2);
  EXPECT_EQ(sound, 4);
  EXPECT_THAT(game.TakeErrors(), ElementsAre("oops"));
}

TEST(Tween, ASequencePlaysItsPartsInTurnAndTogether) {
  Notes notes;
  TestWorld game;
  Object& coin = Object::Create("Coin");
  // The joined scaling starts together with the second move, at 1 second. At 2 seconds the move
  // has spent half a second on its delay and half on its way, so x is 5, and the scale is halfway
  // from 1 to 3.
  Sequence(coin)
      .Append(TweenMoveX(coin, 10, 1))
      .AppendCallback([&] { notes.push_back("halfway"); })
      .Append(TweenMoveX(coin, 0, 1).SetDelay(0.5f))
      .Join(TweenScale(coin, Vec3(3), 2))
      .OnComplete([&] { notes.push_back("done"); });

  game.Wait(1);
  EXPECT_EQ(coin.Position().x, 10);
  EXPECT_THAT(notes, ElementsAre("halfway"));
  game.Wait(1);
  EXPECT_NEAR(coin.Position().x, 5, 0.01f);
  EXPECT_NEAR(coin.scale.x, 2, 0.01f);
  game.Wait(1);
  EXPECT_EQ(coin.scale.x, 3);
  EXPECT_THAT(notes, ElementsAre("halfway", "done"));
  EXPECT_EQ(game.world().CountLive().timers, 0);
}

TEST(Tween, StillEndsWhenItsStepsFail) {
  TestWorld game;
  bool completed = false;
  TweenValue(NewOwner(), 0, 1, 0.1f, [](float) {
    throw std::runtime_error("oops");
  }).OnComplete([&] { completed = true; });
  game.Wait(1);
  EXPECT_TRUE(completed);
  // The tween lasts 6 frames, and each failing step is reported once without stopping it.
  EXPECT_EQ(game.TakeErrors().size(), 6U);
}

TEST(Tween, CancellingLeavesDelayedCallsButDestroyingEndsEverything) {
  TestWorld game;
  Object& hero = Object::Create("Hero");
  int ticks = 0;
  Every(hero, 0.01f, 0.005f, [&] { ++ticks; });
  TweenScale(hero, Vec3(2), 1).OnComplete([] { FAIL(); });
  CancelTweens(hero);
  game.Wait(2);
  EXPECT_EQ(hero.scale.x, 1);
  // The first tick comes after 0.01 seconds and the others every 0.005: 1 + 1.99 / 0.005 = 399.
  // Several fall into one frame, and none may be lost.
  EXPECT_EQ(ticks, 399);

  hero.Destroy();
  game.Step();
  ticks = 0;
  game.Wait(1);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace lantern
