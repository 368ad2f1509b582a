/*
 * Cuts a type's name after its last colon; without one, npos + 1 is 0 and the name stays whole.
 */
#include "core/singleton.h"

namespace lantern {

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  return name.substr(name.rfind(':') + 1);
}

}  // namespace lantern
