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

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `half_size` chooses the set of files that is made for small windows.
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

  std::string FileOf(const Texture& texture) const;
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
