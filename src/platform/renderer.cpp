/*
 * Turns a DrawList into batches, and these into draw calls of one texture, one blend mode and a
 * list of triangles. Draw leaves the calls and the background in members, so Submit can repeat the
 * last picture without building it again. Present comes after either of them and ends the frame.
 */
#include "platform/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/log.h"
#include "platform/batches.h"
#include "platform/triangles.h"

namespace lantern {
namespace {

// The result is source + target * (1 - source alpha). Light of 0.3 with alpha 0 over 0.5 gives
// 0.8, while paint with alpha 1 replaces what was there.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// The order of the members matters: the renderer must exist before the texture store receives it,
// and must outlive the store, since destroying a renderer frees its textures too.
Renderer::Renderer(SDL_Window* window, bool on_display)
    : renderer_(SDL_CreateRenderer(
          window, -1, SDL_RENDERER_ACCELERATED | (on_display ? SDL_RENDERER_PRESENTVSYNC : 0))),
      textures_(renderer_.get()),
      on_display_(on_display) {
  if (!renderer_)
    throw FatalError(fmt::format("OpenGL ES 2 cannot be started: {}", SDL_GetError()));
}

Vec2 Renderer::Size() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

DrawCost Renderer::Draw(const DrawList& list) {
  const Vec2 window = Size();
  textures_.BeginFrame(WantsHalfSize(window));

  // Every texture is brought up to date first: changing one between two draw calls would make the
  // driver finish what it has so far.
  background_ = Premultiplied(list.background.WithAlpha(1), Blend::kNormal);
  calls_.clear();
  float pixels = 0;
  for (const Batch& batch : MakeBatches(list, window)) {
    calls_.push_back({.texture = textures_.Get(*batch.state.texture),
                      .blend = batch.state.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend(),
                      .vertices = Triangulate(batch.quads, window)});
    pixels += PixelsUnder(calls_.back().vertices);
  }
  Submit();
  // The second figure is in windows: 3,110,400 pixels drawn at 1920 by 1080 make 1.5.
  return {static_cast<int>(calls_.size()), pixels / (window.x * window.y)};
}

void Renderer::Submit() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, background_.a);
  SDL_RenderClear(renderer);
  for (const auto& [texture, blend, vertices] : calls_) {
    SDL_SetTextureBlendMode(texture, blend);
    // Without an index list, each three vertices in turn form a triangle.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
  }
}

void Renderer::Present() {
  if (on_display_) return SDL_RenderPresent(renderer_.get());
  // With no display to wait for, reading one pixel back makes SDL send what it has queued and the
  // driver finish it.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// Reads the picture back from the render target, whose contents SDL does not promise to keep after
// a present, so on a display call this before Present.
void Renderer::SavePng(const std::string& file) {
  const glm::ivec2 size = Size();
  const OwnedSurface picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                           picture->pitch) != 0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

}  // namespace lantern

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and the desktop bus keep some memory for good. If the driver were unloaded,
// LeakSanitizer would count that as lost, and could no longer tell whose it was.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}
#endif
