/*
 * Evaluates easing curves and finds them by name. One table pairs a name and a function for each
 * value of Ease and serves both ways: Eased indexes it by the enum's number, and EaseNamed
 * searches it and turns the index back into the enum. Out and InOut derive the other variants from
 * the curves that ease in.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>

#include "engine/math.h"

namespace lantern {
namespace {

// Each family is written once, easing in.
float Linear(float t) { return t; }
float Step(float /*t*/) { return 0; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// Starts at 1/1024 and not at 0, which is one reason why Eased answers for both ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
float Back(float t) { return t * t * (2.7f * t - 1.7f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f); }
float Bounce(float t) { return std::abs(std::cos((1 - t) * 3.5f * kPi)) * t * t; }

template <float (*In)(float)>
float Out(float t) {
  // The curve turned by half a circle: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
  return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Curve {
  std::string_view name;
  float (*at)(float);
};

// In the order of Ease.
constexpr auto kCurves = std::to_array<Curve>({
    {"Linear", Linear},
    {"Step", Step},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InQuart", Quart},
    {"OutQuart", Out<Quart>},
    {"InExpo", Expo},
    {"OutExpo", Out<Expo>},
    {"InOutCirc", InOut<Circ>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"OutElastic", Out<Elastic>},
    {"OutBounce", Out<Bounce>},
});
// Catches a missing or extra row, but not rows in the wrong order, which would give an Ease
// another one's curve.
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::kOutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  return t <= 0 || t >= 1 ? Clamp01(t) : kCurves[static_cast<std::size_t>(ease)].at(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  for (std::size_t i = 0; i < kCurves.size(); ++i) {
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace lantern
