// Pictures. A sprite is a piece of an atlas, named after its source under art/ ("ui/panel"); a
// texture is a whole picture file. Neither holds pixels: the renderer decodes them when needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lantern {

struct Texture {
  // By resource path without the extension ("GafTextures/town_far"); null when there is none.
  static const Texture* Find(std::string_view path);
  // Throws a FatalError when there is none.
  static const Texture* Load(std::string_view path);

  std::string path;
  // In canvas units.
  Vec2 size{0};
  bool opaque = false;
};

// Sprites last as long as the process, so a plain pointer to one is safe to keep.
struct Sprite {
  static const Sprite* Find(std::string_view name);
  // Throws a FatalError when there is none.
  static const Sprite* Load(std::string_view name);
  static std::vector<std::string> AllNames();
  // A solid white square, for plain colour.
  static const Sprite* White();

  std::string name;
  // In canvas units, clear margins included.
  Vec2 size{0};
  // A fraction of the size, from the bottom left.
  Vec2 pivot{0.5f};
  // The part that is not clear margin, in fractions of the size from the bottom left.
  Rect content{0, 0, 1, 1};
  // The nine-slice borders in canvas units: left, top, right, bottom.
  Vec4 border{0};

  const Texture* texture = nullptr;
  // Where `content` lies in the texture, in fractions from its top left.
  Rect uv;

  // A grey copy and a white silhouette, where the source asks for them.
  const Sprite* grey = nullptr;
  const Sprite* white = nullptr;
};

}  // namespace lantern
