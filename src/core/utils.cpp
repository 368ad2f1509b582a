/*
 * Finds an object by name, reads a color from hexadecimal text and checks the screen's
 * proportions.
 */
#include "core/utils.h"

#include <string>

#include "engine/canvas.h"

namespace lantern {

Object* Utils::GetObjectByName(Object* root, std::string_view name) {
  if (!root) return nullptr;
  for (Object* object : root->Subtree()) {
    // With duplicate names the first in Subtree's order wins.
    if (object->name == name) return object;
  }
  return nullptr;
}

Color UIUtilities::HexToColor(std::string_view hex) {
  // Characters past the sixth are ignored. std::stoul throws when no hexadecimal digit leads.
  return Color::Hex(std::stoul(std::string(hex.substr(0, 6)), nullptr, 16));
}

bool UIUtilities::CheckIphoneX() { return Screen::Size().y / Screen::Size().x >= 1.9f; }

}  // namespace lantern
