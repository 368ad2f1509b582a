// Integer arithmetic that stops at the ends of the range instead of overflowing.
// Gold, prices, health and damage all grow without a bound of their own, so they go through here.
#pragma once

#include <concepts>
#include <limits>

namespace lantern {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, T b) {
  T difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, T b) {
  T product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The nearest int to a wider whole number.
template <std::signed_integral T>
constexpr int SaturateToInt(T value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Truncates toward zero, as a cast does. What is not a number gives 0.
constexpr int SaturateToInt(double value) {
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return __builtin_isnan(value) ? 0 : static_cast<int>(value);
}

}  // namespace lantern
