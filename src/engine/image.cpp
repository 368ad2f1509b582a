/*
 * Turns the picture components into calls to a Painter. Image and SpriteRenderer work out a
 * rectangle and pass it to DrawSprite, which picks the grey copy and adds the flash, while
 * RawImage draws its texture directly, one quad for each repeat. An Image whose sprite has borders
 * goes through DrawSliced, which gets three bands along each axis from Bands and draws their nine
 * crossings.
 */
#include "engine/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lantern {
namespace {

// One of the three bands of a sliced sprite along one axis.
struct Band {
  // Where the whole sprite would have to lie for this band to land in its place.
  float sprite_start;
  float sprite_length;
  // The band's share of the sprite.
  float from;
  float share;
};

// Stretches the whole sprite, for each band, until the band's share of it covers the band's place.
// Take a source of 100 with borders of 20, drawn from 0 to 200 at scale 1: the middle band is 160
// long with a share of 0.6, so the whole would be 266.7 long and start at 20 - 0.2 * 266.7 =
// -33.3.
std::array<Band, 3> Bands(float start, float length, float source, float near, float far,
                          float scale) {
  // Borders that do not fit shrink together.
  if ((near + far) * scale > length) scale = length / (near + far);
  const std::array<float, 4> edges{start, start + near * scale, start + length - far * scale,
                                   start + length};
  const std::array<float, 4> cuts{0, near / source, 1 - far / source, 1};
  std::array<Band, 3> bands{};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const float share = cuts[i + 1] - cuts[i];
    // A side without a border has no share and would divide by zero. Its band stays all zero and
    // draws nothing.
    if (share <= 0) continue;
    const float whole = (edges[i + 1] - edges[i]) / share;
    bands[i] = {edges[i] - cuts[i] * whole, whole, cuts[i], share};
  }
  return bands;
}

Rect PartOf(const Rect& area, const Rect& part) {
  return Rect::Between(area.At(part.min()), area.At(part.max()));
}

}  // namespace

void SpriteGraphic::DrawSprite(Painter& painter, const Rect& area, const Rect& part) const {
  const Sprite& shown = sprite ? *sprite : *Sprite::White();
  painter.Draw(greyed && shown.grey ? *shown.grey : shown, area, color, blend, part);
  // The flash is multiplied by the graphic's own alpha, so it fades along with it.
  if (flash_amount > 0 && shown.white) {
    // As light: yellow paint over a purple fighter would only turn it brown.
    painter.Draw(*shown.white, area, flash_color.WithAlpha(flash_amount * color.a),
                 Blend::kAdditive, part);
  }
}

void Image::SetNativeSize() {
  if (sprite) object().size = sprite->size;
}

void Image::Draw(Painter& painter) const {
  Rect area = painter.placement().rect;
  if (area.empty()) return;
  if (preserve_aspect && sprite) {
    const Vec2 ratio = area.size() / sprite->size;
    const Vec2 half = sprite->size * std::min(ratio.x, ratio.y) / 2.f;
    area = Rect::Between(area.centre() - half, area.centre() + half);
  }

  // Written so that a fill that is no number shows nothing.
  if (!(fill_amount > 0)) return;
  const float amount = std::min(fill_amount, 1.f);
  const Rect filled = fill_from == FillFrom::kBottom  ? Rect{0, 0, 1, amount}
                      : fill_from == FillFrom::kRight ? Rect{1 - amount, 0, amount, 1}
                                                      : Rect{0, 0, amount, 1};
  // Here the fill shortens the area and the borders stay whole; in the other branch the area stays
  // and the fill limits the part. Keeping the aspect rules slicing out.
  if (sprite && sprite->border != Vec4(0) && !preserve_aspect) {
    DrawSliced(painter, PartOf(area, filled));
  } else {
    DrawSprite(painter, area, filled);
  }
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
  // The order is left, top, right, bottom. As y points up, the bottom border is the near one of
  // the rows.
  const Vec4 border = sprite->border;
  for (const Band& row :
       Bands(area.y, area.height, sprite->size.y, border[3], border[1], border_scale)) {
    for (const Band& column :
         Bands(area.x, area.width, sprite->size.x, border[0], border[2], border_scale)) {
      DrawSprite(painter,
                 {column.sprite_start, row.sprite_start, column.sprite_length, row.sprite_length},
                 {column.from, row.from, column.share, row.share});
    }
  }
}

void RawImage::Draw(Painter& painter) const {
  if (!texture || uv.empty()) return;
  const Rect& area = painter.placement().rect;
  // Finds where a texture coordinate lands in the area. The flip is needed because `uv` counts
  // from the top and the area from the bottom.
  const auto place = [&](Vec2 coordinate) {
    const Vec2 fraction = (coordinate - uv.min()) / uv.size();
    return area.At({fraction.x, 1 - fraction.y});
  };
  // A `uv` from -0.5 to 1.5 across gives columns -1, 0 and 1, of which the outer two show half the
  // texture each.
  const glm::ivec2 first = glm::floor(uv.min());
  const glm::ivec2 end = glm::ceil(uv.max());
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Vec2 origin(column, row);
      const Vec2 low = glm::max(uv.min(), origin);
      // Taking the origin off again below keeps each quad's `uv` within 0 to 1, as Quad demands.
      const Vec2 high = glm::min(uv.max(), origin + 1.f);
      painter.Draw(*texture, Rect::Between(place(low), place(high)),
                   Rect::Between(low - origin, high - origin), color);
    }
  }
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  // With a size of 2 and a pivot of 0.25 across, the sprite spans -0.5 to 1.5 around the object.
  const Vec2 size = sprite->size / sprite_units_per_unit;
  DrawSprite(painter, Rect::Between(-sprite->pivot * size, (1.f - sprite->pivot) * size));
}

}  // namespace lantern
