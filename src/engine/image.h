// The components that show pictures.
#pragma once

#include <string_view>

#include "engine/draw_list.h"
#include "engine/graphic.h"

namespace lantern {

// What Image and SpriteRenderer share: a sprite and the looks that it can be given.
class SpriteGraphic : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  Blend blend = Blend::kNormal;
  // Shows the sprite's grey copy.
  bool greyed = false;
  // Lays the sprite's white silhouette over it, in that colour (whose alpha is ignored).
  float flash_amount = 0;
  Color flash_color;

 protected:
  void DrawSprite(Painter& painter, const Rect& area, const Rect& part = {0, 0, 1, 1}) const;
};

// Fills its object's rectangle with a sprite, nine-sliced when the sprite has borders, or with
// plain colour when there is none.
class Image : public SpriteGraphic {
 public:
  enum class FillFrom { kLeft, kRight, kBottom };

  Image() = default;
  explicit Image(std::string_view sprite_name) { sprite = Sprite::Load(sprite_name); }
  explicit Image(Color plain) { color = plain; }

  // Gives the object the sprite's own size.
  void SetNativeSize();
  void Draw(Painter& painter) const override;

  // How much of it shows, 0 to 1. A sliced sprite shrinks and keeps its ends; any other is cut off.
  float fill_amount = 1;
  FillFrom fill_from = FillFrom::kLeft;
  bool preserve_aspect = false;
  // Makes the borders of a sliced sprite thicker or thinner.
  float border_scale = 1;

 private:
  void DrawSliced(Painter& painter, const Rect& area) const;
};

// Fills its object's rectangle with a whole texture, which repeats where `uv` leaves 0 to 1.
class RawImage : public Graphic {
 public:
  explicit RawImage(const Texture* texture = nullptr) : texture(texture) {}
  void Draw(Painter& painter) const override;

  const Texture* texture;
  // From the texture's top left.
  Rect uv{0, 0, 1, 1};
};

// Shows a sprite at its own size, with the sprite's pivot on the object.
class SpriteRenderer : public SpriteGraphic {
 public:
  // How many of a sprite's units make one unit of the stage.
  static constexpr float kStageUnit = 240;

  explicit SpriteRenderer(const Sprite* shown = nullptr, float sprite_units_per_unit = 1)
      : sprite_units_per_unit(sprite_units_per_unit) {
    sprite = shown;
  }
  void Draw(Painter& painter) const override;

  float sprite_units_per_unit;
};

}  // namespace lantern
