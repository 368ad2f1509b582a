#include "platform/texture_store.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/bitmap.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace lantern {
namespace {

constexpr int kFramesKeptUnused = 600;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
// Up to this many pixels to a canvas unit, the half-size art is as sharp as the window can show.
constexpr float kHalfSizeUpTo = 0.6f;

std::string FileOf(const Texture& texture, bool half_size) {
  return texture.path + (half_size ? ".half.png" : ".png");
}

}  // namespace

OwnedSurface LoadPicture(const std::string& resource) {
  // Done once here, because the library's own first-use check is not safe across threads.
  [[maybe_unused]] static const int kSetUp = IMG_Init(IMG_INIT_PNG);
  // All the surfaces of one pixel format share one description of it, which SDL makes for the
  // first and frees with the last, under a lock that ThreadSanitizer cannot see. Held from here
  // on, the formats that the pictures come in are made once, before any thread decodes.
  [[maybe_unused]] static const std::array kHeldFormats{SDL_AllocFormat(SDL_PIXELFORMAT_RGB24),
                                                        SDL_AllocFormat(kFormat)};
  const auto file = Resources::Locate(resource);
  OwnedSurface picture(file ? IMG_Load(file->c_str()) : nullptr);
  if (picture && picture->format->format != kFormat) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), kFormat, 0));
  }
  if (picture) return picture;
  throw FatalError(fmt::format("the asset {} is {}; build or install the game again", resource,
                               file ? "damaged" : "missing"));
}

bool WantsHalfSize(Vec2 window) {
  const Vec2 scale = window / Screen::kReference;
  return std::min(scale.x, scale.y) <= kHalfSizeUpTo;
}

DecodedPictures DecodeWantedPictures(Vec2 window) {
  DecodedPictures pictures{.half_size = WantsHalfSize(window)};
  for (const Texture* wanted : TakeWantedTextures())
    pictures.surfaces[wanted] = LoadPicture(FileOf(*wanted, pictures.half_size));
  return pictures;
}

void TextureStore::Adopt(const DecodedPictures& pictures) {
  half_size_ = pictures.half_size;
  for (const auto& [texture, surface] : pictures.surfaces) Upload(Use(*texture), surface);
}

void TextureStore::BeginFrame(bool half_size) {
  if (std::exchange(half_size_, half_size) != half_size) entries_.clear();
  ++frame_;
  std::erase_if(entries_, [this](const auto& each) {
    return !each.second.stays && frame_ - each.second.last_used > kFramesKeptUnused;
  });

  for (const Texture* wanted : TakeWantedTextures()) {
    Entry& entry = Use(*wanted);
    if (entry.texture || entry.decoding.valid()) continue;
    Worker& decoder = decoders_[decoded_++ % decoders_.size()];
    entry.decoding =
        decoder.Run([file = FileOf(*wanted, half_size_)] { return LoadPicture(file); });
  }
  // One to a frame, so that no frame pays for many.
  const auto ready = std::ranges::find_if(
      entries_, [](const auto& each) { return IsReady(each.second.decoding); });
  if (ready != entries_.end()) Upload(ready->second, ready->second.decoding.get());
}

SDL_Texture* TextureStore::Get(const Texture& texture) {
  Entry& entry = Use(texture);
  if (texture.bitmap) {
    Refresh(entry, *texture.bitmap);
  } else if (!entry.texture) {
    Upload(entry, entry.decoding.valid() ? entry.decoding.get()
                                         : LoadPicture(FileOf(texture, half_size_)));
  }
  return entry.texture.get();
}

TextureStore::Entry& TextureStore::Use(const Texture& texture) {
  Entry& entry = entries_[&texture];
  entry.last_used = frame_;
  entry.stays = texture.atlas && !texture.bitmap;
  return entry;
}

void TextureStore::Create(Entry& entry, glm::ivec2 size) {
  entry.texture.reset(
      SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!entry.texture) throw FatalError(fmt::format("a texture cannot be made: {}", SDL_GetError()));
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.size = size;
  entry.revision = 0;
}

void TextureStore::Upload(Entry& entry, const OwnedSurface& picture) {
  Create(entry, {picture->w, picture->h});
  SDL_UpdateTexture(entry.texture.get(), nullptr, picture->pixels, picture->pitch);
}

void TextureStore::Refresh(Entry& entry, const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.width(), bitmap.height());
  if (entry.size != size) Create(entry, size);
  const std::uint64_t known = entry.revision;
  for (int row = 0; row < size.y; ++row) {
    const int first = row;
    for (; row < size.y && bitmap.RowRevision(row) > known; ++row) {
      entry.revision = std::max(entry.revision, bitmap.RowRevision(row));
    }
    if (row == first) continue;
    const SDL_Rect changed{0, first, size.x, row - first};
    SDL_UpdateTexture(entry.texture.get(), &changed, bitmap.Rows(first, changed.h).data(),
                      bitmap.bytes_per_row());
  }
}

}  // namespace lantern
