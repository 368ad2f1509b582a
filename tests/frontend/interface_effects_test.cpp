/*
 * Tests three interface effects, each on a label or overlay of its own: an image that rises to a
 * target, speed lines that fade, and text bent along a curve. Each test sets the component's
 * fields, lets frames pass and looks at the resulting state.
 */
#include <gtest/gtest.h>

#include "data/translation.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frontend/rise_to_target.h"
#include "frontend/speed_lines.h"
#include "frontend/text_warp.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(RiseToTarget, ReportsItsArrivalOnceAndOnlyTheFirstOfAChainShakes) {
  TestWorld test;
  for (const int index : {0, 1}) {
    Object& label = Object::Create("Label");
    auto& image = label.Add<Image>();
    auto& rise = label.Add<RiseToTarget>();
    int arrivals = 0;
    int shocks = 0;
    rise.target_pos = {300, 400};
    rise.time_to_target = 0.3f;
    rise.index = index;
    rise.hit_anim = label.AddChild("Hit");
    rise.hit_anim->SetActive(false);
    rise.finishToTarget = [&] { ++arrivals; };
    rise.initWaveShock = [&] { ++shocks; };

    // Ten frames are about 0.17 s, still short of the 0.3 s that the rise takes.
    test.Step(10);
    EXPECT_EQ(arrivals, 0);
    test.Wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(shocks, index == 0 ? 1 : 0);
    EXPECT_TRUE(rise.hit_anim->active());
    EXPECT_FALSE(image.enabled());
  }
}

TEST(SpeedLines, HideThemselvesOnceFadedAndComeBackOpaque) {
  TestWorld test;
  Object& overlay = Object::Create("Lines");
  // Hidden while it is put together, so that the component does not wake before its speeder is
  // set.
  overlay.SetActive(false);
  auto& lines = overlay.Add<FadeAnimeLines>();
  lines.speeder = overlay.Add<Image>();
  overlay.SetActive(true);
  overlay.SendMessage({"Fade"});
  test.Wait(0.3f);
  EXPECT_FALSE(overlay.active());

  overlay.SetActive(true);
  test.Wait(1);
  // The fade ended at no opacity, so the alpha has to be restored on showing, and the lines must
  // not fade again unasked.
  EXPECT_EQ(lines.speeder->alpha(), 1);
}

TEST(TextWarp, WaitsOutAnEmptyTextAndThenFollowsItsCurve) {
  TestWorld test;
  DTranslation::language() = DTranslation::eLanguage::de;
  Object& label = Object::Create("Label");
  label.size = {800, 100};
  auto& text = label.Add<Text>();
  label.Add<VertexAttributeModifier>().CurveScale = 10;
  // Frames with no text, and so with no ink for a curve to follow.
  test.Step(5);
  text.text = "Gut gemacht";
  test.Step(2);

  // The warp is called below, so the test stops here if it has not been set.
  ASSERT_TRUE(text.warp);
  const Rect ink = text.InkBounds();
  const auto bend_at = [&](float along) { return text.warp(ink.x + ink.width * along); };
  EXPECT_NEAR(bend_at(0.25f).offset.y, 2 * 10 * 0.7f, 0.01f);
  // The text leans upwards at a tenth of its width and downwards at four tenths, so the curve has
  // a crest in between.
  EXPECT_GT(bend_at(0.1f).degrees, 5);
  EXPECT_LT(bend_at(0.4f).degrees, -5);
}

}  // namespace
}  // namespace lantern
