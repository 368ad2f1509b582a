// The textures that the renderer has in hand. Files are decoded on a worker as soon as the game
// looks them up, and pictures that have not been drawn for a while are let go.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>

#include "engine/sprite.h"
#include "platform/owned.h"
#include "platform/worker.h"

namespace lantern {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Throws a FatalError that names the resource when it is missing or damaged.
OwnedSurface LoadPicture(const std::string& resource);

// Every picture has a second file, of half the size, for small windows.
bool WantsHalfSize(Vec2 window);

struct DecodedPictures {
  bool half_size = true;
  std::map<const Texture*, OwnedSurface> surfaces;
};

// What the game has looked up so far. It needs no renderer, and so can run while one is being made.
DecodedPictures DecodeWantedPictures(Vec2 window);

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Before the first frame.
  void Adopt(const DecodedPictures& pictures);
  void BeginFrame(bool half_size);
  // Waits for the texture if it is not ready.
  SDL_Texture* Get(const Texture& texture);

 private:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    std::future<OwnedSurface> decoding;
    bool stays = false;
    std::int64_t last_used = 0;
    // Of a bitmap.
    glm::ivec2 size{0};
    std::uint64_t revision = 0;
  };

  Entry& Use(const Texture& texture);
  void Create(Entry& entry, glm::ivec2 size);
  void Upload(Entry& entry, const OwnedSurface& picture);
  void Refresh(Entry& entry, const Bitmap& bitmap);

  SDL_Renderer* renderer_;
  bool half_size_ = true;
  std::int64_t frame_ = 0;
  // A bitmap's texture may be gone by now, so the keys are never followed.
  std::map<const Texture*, Entry> entries_;
  // In turn, since a new scene asks for several large files at once.
  std::array<Worker, 3> decoders_;
  std::size_t decoded_ = 0;
};

}  // namespace lantern
