// The curves that tweens and animation keys follow.
#pragma once

#include <optional>
#include <string_view>

namespace lantern {

enum class Ease {
  kLinear,
  // Holds the first value until the end.
  kStep,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInExpo,
  kOutExpo,
  kInOutCirc,
  kInBack,
  kOutBack,
  kOutElastic,
  kOutBounce,
};

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

// By the name without its k: "OutQuad".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace lantern
