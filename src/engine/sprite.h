// Pictures. A sprite is a piece of an atlas, named after its source under art/ ("ui/panel"); a
// texture is a whole picture file. Neither holds pixels: the renderer decodes them when needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lantern {

class Bitmap;
struct Sprite;

// A part that a picture leaves out, so that the game can draw it in its place as a sprite and move
// it: the sprite's pivot goes on the place.
struct LoosePiece {
  const Sprite* sprite = nullptr;
  // In fractions of the picture from its top left, as a uv is.
  Vec2 place{0};
  // Picture units to one of the sprite's; negative along x where the piece is mirrored.
  Vec2 scale{1};
  // Counterclockwise.
  float degrees = 0;
};

struct Texture {
  // By resource path without the extension ("GafTextures/town_far"); null when there is none.
  static const Texture* Find(std::string_view path);
  // Throws a FatalError when there is none.
  static const Texture* Load(std::string_view path);

  std::string path;
  // In canvas units.
  Vec2 size{0};
  bool opaque = false;
  // A page of sprites rather than one picture.
  bool atlas = false;
  // For a texture that is drawn while the game runs, and has no file.
  const Bitmap* bitmap = nullptr;
  std::vector<LoosePiece> loose;
};

// The textures that were looked up since the last call, by themselves or through a sprite. They are
// likely to be drawn soon, so the renderer decodes them ahead.
std::vector<const Texture*> TakeWantedTextures();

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
  // A coarser copy, for the sprites that are also shown far below their own size.
  const Sprite* small = nullptr;
};

}  // namespace lantern
