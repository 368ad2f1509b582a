// The camera, the scrolling background, the walker and the ready-made tweens.
#include <gtest/gtest.h>

#include "battle/camera_controller.h"
#include "battle/display_ratios.h"
#include "battle/effect_tween.h"
#include "battle/parallax.h"
#include "battle/walker.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "support/test_world.h"

namespace lantern {
namespace {

Object& At(float x) {
  Object& object = Object::Create("Thing");
  object.SetPosition({x, 0, 0});
  return object;
}

TEST(BattleCamera, GlidesToItsAnchorAndComesBackFromTheUltimatesShake) {
  TestWorld world;
  Object& rig = At(3);
  auto& lens = rig.Add<Camera>();
  auto& camera = rig.Add<CameraController>();
  // The rig starts at 3 and has to glide to the anchor at 0. The other two, at 9 and 5, lie the
  // opposite way, so a wrong pick shows at once.
  camera.Cam3DPosition = {At(9), At(0)};
  camera.setMCTranform(At(5));

  camera.setCamera(CAM_STATE::BATTLE, 1);
  world.Step(60);
  EXPECT_NEAR(rig.Position().x, 0.5f, 0.05f);
  world.Step(20);
  EXPECT_EQ(camera.currentState, CAM_STATE::NONE);

  // Measured and not taken to be 0, so that whatever the glide left over is not blamed on the
  // shake.
  const float rest = rig.Position().x;
  camera.ShakeUlti(1.5f, 8, 15.2f, -0.5f);
  world.Wait(0.75f);
  EXPECT_FLOAT_EQ(rig.rotation.y, 8);
  // The lens opens by 15.2 from its usual 60. The checks after the longer wait make sure that
  // turn, lens and position all come back.
  EXPECT_FLOAT_EQ(lens.field_of_view, 75.2f);
  EXPECT_NEAR(rig.Position().x, rest + 0.25f, 0.02f);
  world.Wait(2);
  EXPECT_NEAR(rig.rotation.y, 0, 0.001f);
  EXPECT_FLOAT_EQ(lens.field_of_view, 60);
  EXPECT_NEAR(rig.Position().x, rest, 0.001f);
}

TEST(DisplayRatios, KnowsAScreenByThreeDecimals) {
  TestWorld world;
  const auto& ratios = At(0).Add<DisplayRatios>();
  // Width over height decides: 640 / 960 = 0.6667 finds entry 5 and 2048 / 1536 = 1.3333 finds
  // entry 6, while 1080 / 2400 = 0.45 is in no entry and gives -1.
  for (const auto& [screen, entry] : {std::pair{Vec2(1080, 1920), 0},
                                      {Vec2(640, 960), 5},
                                      {Vec2(2048, 1536), 6},
                                      {Vec2(1080, 2400), -1}}) {
    Screen::SetSize(screen);
    EXPECT_EQ(ratios.CurrentAspect(), entry);
  }
}

TEST(Parallax, EasesInAndOutAndReportsTheGroundsMovement) {
  TestWorld world;
  auto& ground = At(0).Add<RawImage>();
  Handle<WVKParalaxController> parallax;
  BuildThenWake([&] {
    parallax = At(0).Add<WVKParalaxController>();
    parallax->layers = {{"no_such_picture", ground, 0.5f}};
  });

  parallax->StartWalking();
  world.Step(9);
  // About half of the full 3.2 after nine steps, so the walk starts gradually.
  EXPECT_NEAR(WVKParalaxController::amount_moved(), 1.6f, 0.2f);
  world.Step(30);
  EXPECT_NEAR(WVKParalaxController::amount_moved(), 3.2f, 0.2f);
  parallax->StopWalking();
  world.Step(20);
  EXPECT_EQ(WVKParalaxController::amount_moved(), 0);
  // The picture stays where the walk left it; only the movement per step returns to 0.
  EXPECT_NEAR(ground.uv.x, 0.34f, 0.03f);
}

TEST(Walker, StopsAtTheFirstStepPastItsTarget) {
  const struct {
    float speed;
    bool accelerate;
    float target;
    // In steps of 0.05 the walker is still short of its target at -2.95, so it takes one more and
    // ends at -3. The accelerating walk overshoots 30 by 3.
    float end;
  } kWalks[] = {{0.05f, false, -2.98f, -3}, {6, true, 30, 33}};

  for (const auto& walk : kWalks) {
    TestWorld world;
    Object& walker = At(0);
    int arrivals = 0;
    // The 9s must be ignored: the walker is expected to end with y and z still at 0.
    walker.Add<Component>().StartRoutine(WVKTween::MoveToLocation(
        walker, {walk.target, 9, 9}, walk.speed, false, [&] { ++arrivals; }, walk.accelerate));
    world.Wait(1.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(walk.end, 0, 0)), 0.01f);
  }
}

TEST(EffectTween, AClosedButtonIsReadyToShowAgainAndANewWaitReplacesTheOld) {
  TestWorld world;
  auto& effects = At(0).Add<EffectTween>();
  Object& button = At(0);
  button.scale = Vec3(0.5f);
  std::string calls;
  // Writes "closed" only if the scale is already back at 1 when the callback runs.
  effects.CloseButton(
      button, [&] { calls += button.scale.x == 1 ? "closed" : "small"; }, 0.5f);
  effects.WaitTime(0.2f, [&] { calls += "old "; });
  // Comes before the first wait has run out and cancels it, but leaves the closing button alone.
  effects.WaitTime(0.3f, [&] { calls += "new "; });

  world.Wait(0.7f);
  EXPECT_NEAR(button.scale.x, 0.6f, 0.04f);
  world.Wait(0.4f);
  EXPECT_EQ(calls, "new closed");
}

TEST(EffectTween, TheTimedCoinShowerCallsBackAfterItsLastCoinHasArrived) {
  TestWorld world;
  auto& effects = At(0).Add<EffectTween>();
  effects.coinEffect = At(0).Add<ParticleSystem>("coin_burst");
  // Nothing else in this world has an Image, so counting images counts coins.
  const Template coin("Coin", [](Object& root) { root.Add<Image>(); });
  bool done = false;
  effects.SpawnCoinReward(true, coin, Vec3(0), At(5), 3, [&] { done = true; });

  world.Wait(0.5f);
  EXPECT_EQ(FindComponents<Image>().size(), 3u);
  world.Wait(0.9f);
  EXPECT_TRUE(FindComponents<Image>().empty());
  // At 0.5 + 0.9 = 1.4 seconds the coins are gone but the callback is still to come; it follows
  // within another 0.15.
  EXPECT_FALSE(done);
  world.Wait(0.15f);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace lantern
