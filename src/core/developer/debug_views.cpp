/*
 * Holds independent aids for a developer: a draggable frame, a log entry about a sprite, and a
 * column of test buttons. The frame keeps its place in screen pixels, which dragging changes and
 * each update converts to the canvas's own units. The other two do their work once, in Start.
 */
#include "core/developer/debug_views.h"

#include <fmt/core.h>

#include "core/utils.h"
#include "engine/canvas.h"
#include "engine/image.h"

namespace lantern {
namespace {

std::string Describe(const Rect& rect) {
  return fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

void ShowSortingLayers::Awake() { frame_ = object().Add<Image>(kBlack.WithAlpha(0.6f)); }

// The grip is where in the window the press fell, and keeps the corner from jumping to the
// pointer. Pressed at (100, 40) with the corner at (80, 30), the grip is (20, 10); a drag to (150,
// 90) then moves the corner to (130, 80).
void ShowSortingLayers::OnPointerDrag(Vec2 pixel) {
  window.x = pixel.x - grip_.x;
  window.y = pixel.y - grip_.y;
}

void ShowSortingLayers::Update() {
  frame_->SetEnabled(show_sortingLayers);
  // The object must have a parent, since the parent's space is the one its position and size are
  // worked out in.
  const Object& canvas = *object().parent();
  const Rect area =
      Rect::Between(LocalPoint(canvas, window.min()), LocalPoint(canvas, window.max()));
  object().anchored_position = area.centre();
  object().size = area.size();
}

const Texture* SpriteContents::GetTexture() { return Texture::Find("GafTextures/backgroundTest"); }

void SpriteContents::Start() {
  const auto* shown = object().Get<SpriteGraphic>();
  if (!shown || !shown->sprite) return;
  const Sprite& sprite = *shown->sprite;
  // Scales the content's corner by the sprite's size, so the offset is in the same units as the
  // size logged beside it.
  const Vec2 offset = sprite.content.min() * sprite.size;
  Utils::LogWarning(fmt::format("Rect: {} {} ({}, {}) {}",
                                Describe({0, 0, sprite.size.x, sprite.size.y}),
                                sprite.texture->path, offset.x, offset.y, Describe(sprite.uv)));
}

void PreviewAnimations::Start() {
  for (int value = 0; value <= static_cast<int>(eAnimationState::Count); ++value) {
    const auto state = static_cast<eAnimationState>(value);
    const std::string name(NameOf(state));
    Object& button = object().AddChild("button_" + name);
    button.size = {190, 44};
    button.Add<Image>(kWhite);
    // The state is captured by value, so each button keeps its own after the loop has moved on.
    button.Add<Button>().onClick.Add(this, [this, state] { Play(state); });

    Object& label = button.AddChild("Text");
    label.Stretch();
    label.Add<Text>(name, TextLook{.typeface = font, .size = 20}).color = kBlack;
  }
}

}  // namespace lantern
