// What the game's board and the layout editor share when they load a level's starting tiles.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/routine.h"

namespace lantern {

namespace DBTypes {
struct TILES;
}
class Template;

class InvalidTileException : public std::runtime_error {
 public:
  explicit InvalidTileException(const std::string& message = "", std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner(std::move(inner)) {}

  std::exception_ptr inner;
};

// "RANDOM" draws a snack. A token that names no tile, or the empty one, gives CANDY.
const DBTypes::TILES& KindOfToken(std::string_view token);

const DBTypes::TILES& RandomOrdinaryKind();

// Asks for a template until it is there. Ends the game when twelve requests have brought nothing.
// `slot` must outlive the routine.
Routine AwaitTemplate(Template& slot, std::string path);

}  // namespace lantern
