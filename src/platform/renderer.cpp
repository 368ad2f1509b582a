#include "platform/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cmath>

#include "engine/canvas.h"
#include "engine/log.h"
#include "platform/occlusion.h"

namespace lantern {
namespace {

// Up to this many pixels to a canvas unit, the half-size art is as sharp as the window can show.
constexpr float kHalfSizeUpTo = 0.6f;

Uint8 Byte(float fraction) { return static_cast<Uint8>(std::lround(Clamp01(fraction) * 255)); }

SDL_Color Premultiplied(Color color, Blend blend) {
  return {Byte(color.r * color.a), Byte(color.g * color.a), Byte(color.b * color.a),
          Byte(blend == Blend::kAdditive ? 0 : color.a)};
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect InWholePixels(const Rect& area) {
  const glm::ivec2 low = glm::round(area.min());
  const glm::ivec2 high = glm::round(area.max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Exact for a quad without perspective that lies within the window or is upright.
float PixelsOf(const Quad& quad, const Rect& window) {
  const Vec2 falling = quad.corners[2] - quad.corners[0];
  const Vec2 rising = quad.corners[1] - quad.corners[3];
  const Rect bounds = BoundsOf(quad);
  const Rect shown = bounds.Intersect(quad.clip.value_or(window)).Intersect(window);
  const float share =
      shown.empty() ? 0 : shown.width * shown.height / (bounds.width * bounds.height);
  return std::abs(falling.x * rising.y - falling.y * rising.x) / 2 * share;
}

}  // namespace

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
  const Rect window = Rect::Between(Vec2(0), Size());
  const Vec2 scale = window.size() / Screen::kReference;
  textures_.BeginFrame(std::min(scale.x, scale.y) <= kHalfSizeUpTo);

  // Every texture is brought up to date first: changing one between two draw calls would make the
  // driver finish what it has so far.
  background_ = Premultiplied(list.background.WithAlpha(1), Blend::kNormal);
  calls_.clear();
  float pixels = 0;
  for (const Batch& batch : MakeBatches(list, window.size())) {
    calls_.push_back(Prepare(batch));
    for (const Quad& quad : batch.quads) pixels += PixelsOf(quad, window);
  }
  Submit();
  return {static_cast<int>(calls_.size()), pixels / (window.width * window.height)};
}

Renderer::Call Renderer::Prepare(const Batch& batch) {
  Call call{.texture = textures_.Get(*batch.state.texture),
            .blend = batch.state.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend()};
  if (batch.state.clip) call.clip = InWholePixels(*batch.state.clip);
  for (const Quad& quad : batch.quads) {
    const SDL_Color color = Premultiplied(quad.color, quad.blend);
    // Rounding can leave a coordinate just outside the texture, which SDL would refuse.
    const Vec2 low = glm::clamp(quad.uv.min(), 0.f, 1.f);
    const Vec2 high = glm::clamp(quad.uv.max(), 0.f, 1.f);
    const std::array<SDL_FPoint, 4> uvs{
        {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      call.vertices.push_back(
          {{quad.corners[corner].x, quad.corners[corner].y}, color, uvs[corner]});
    }
  }
  return call;
}

void Renderer::Submit() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, background_.a);
  SDL_RenderClear(renderer);
  for (const auto& [texture, blend, clip, vertices] : calls_) {
    SDL_SetTextureBlendMode(texture, blend);
    if (clip) SDL_RenderSetClipRect(renderer, &*clip);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
    if (clip) SDL_RenderSetClipRect(renderer, nullptr);
  }
}

void Renderer::Present() {
  if (on_display_) return SDL_RenderPresent(renderer_.get());
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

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
// The graphics driver keeps some memory for good. If it were unloaded, LeakSanitizer would count
// that as lost, and could no longer tell whose it was.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}
#endif
