// Fills numbered placeholders, the form in which translated texts take their values:
// "Defeat {0} Monsters". A placeholder may carry a width and a number pattern, as in "{0,4}",
// "{1:00}", "{2:0.#}", "{3:D2}" or "{4:F1}". "{{" and "}}" stand for the braces themselves.
#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/strings.h"

namespace lantern {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text or a number. It converts implicitly, so that a call reads `Vars({level, name})`.
struct FormatArgument {
  FormatArgument(const char* value) : text(value) {}
  FormatArgument(std::string_view value) : text(value) {}
  FormatArgument(const std::string& value) : text(value) {}
  template <std::integral T>
  FormatArgument(T value) : text(std::to_string(value)), number(value) {}
  template <std::floating_point T>
  FormatArgument(T value) : text(FloatText(static_cast<float>(value))), number(value) {}

  std::string text;
  std::optional<long double> number;
};

// Throws FormatError for a stray brace or a placeholder without an argument.
std::string CompositeFormat(std::string_view format, const std::vector<FormatArgument>& args);

}  // namespace lantern
