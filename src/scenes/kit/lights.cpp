#include "scenes/kit/lights.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/time.h"
#include "scenes/kit/layout.h"

namespace lantern {
namespace {

struct Swing {
  // To either side.
  float degrees;
  float seconds;
};

// Paper on a string catches the breeze; an iron lamp hardly stirs.
constexpr Swing kLampSwing{2.5f, 3.4f};
constexpr Swing kPaperSwing{5, 2.6f};

struct LightLook {
  std::string_view sprite;
  // Drawn behind it, in the same box.
  std::string_view flare;
  Swing swing;
};

constexpr LightLook kLooks[] = {
    {"props/lights/lamp", "props/lights/lamp_flare", kLampSwing},
    {"props/lights/paper_orange", "props/lights/paper_flare", kPaperSwing},
    {"props/lights/paper_gold", "props/lights/paper_flare", kPaperSwing},
    {"props/lights/paper_red", "props/lights/paper_flare", kPaperSwing},
};

// Picture units to a whole swing: neighbours on a string are a little out of step, so that a slow
// wave runs along it.
constexpr float kWaveLength = 900;

struct Light {
  const Sprite* sprite;
  const Sprite* flare;
  Swing swing;
};

const Light* LightOf(const Sprite* sprite) {
  static const std::vector<Light> kLights = [] {
    std::vector<Light> lights;
    for (const LightLook& look : kLooks) {
      lights.push_back({Sprite::Load(look.sprite), Sprite::Load(look.flare), look.swing});
    }
    return lights;
  }();
  const auto found = std::ranges::find(kLights, sprite, &Light::sprite);
  return found == kLights.end() ? nullptr : &*found;
}

// From -1 to 1. Whole turns are dropped first, so that it stays smooth however long the game runs.
float Wave(double seconds, float period, float phase) {
  return std::sin(2 * kPi * static_cast<float>(std::fmod(seconds / period + phase, 1.0)));
}

// How bright a flare is. Two wobbles that never fall into step, so that it has no beat; from 0.55
// to 1, never out.
float Flicker(double seconds, float phase) {
  return 0.775f + 0.15f * Wave(seconds, 1.3f, phase) + 0.075f * Wave(seconds, 0.47f, 3 * phase);
}

Rect BoxOf(const Sprite& sprite) {
  return Rect::Between(-sprite.pivot * sprite.size, (1.f - sprite.pivot) * sprite.size);
}

class HungLights final : public Graphic {
 public:
  explicit HungLights(RawImage& picture) : picture_(picture) {}

  void Draw(Painter& painter) const override {
    if (!picture_ || !picture_->texture || picture_->uv.empty()) return;
    const Texture& texture = *picture_->texture;
    const Rect& uv = picture_->uv;
    const Rect& area = painter.placement().rect;
    const Vec2 units = area.size() / (uv.size() * texture.size);
    // A picture repeats where its uv runs past 0 or 1, and its lights with it.
    const glm::ivec2 first = glm::floor(uv.min());
    const glm::ivec2 end = glm::ceil(uv.max());
    for (int row = first.y; row < end.y; ++row) {
      for (int column = first.x; column < end.x; ++column) {
        for (const LoosePiece& piece : texture.loose) {
          const Vec2 at = Vec2(column, row) + piece.place;
          if (!uv.Contains(at)) continue;
          const Vec2 fraction = (at - uv.min()) / uv.size();
          Hang(painter, piece, area.At({fraction.x, 1 - fraction.y}), units, at * texture.size);
        }
      }
    }
  }

 private:
  void Hang(const Painter& painter, const LoosePiece& piece, Vec2 hook, Vec2 units,
            Vec2 in_picture) const {
    const Light* light = LightOf(piece.sprite);
    if (!light) {
      painter.Moved(hook, piece.degrees, piece.scale * units)
          .Draw(*piece.sprite, BoxOf(*piece.sprite), color);
      return;
    }
    const double now = Time::RealNow();
    const float step = in_picture.x / kWaveLength;
    const float swing = light->swing.degrees * Wave(now, light->swing.seconds, step);
    Painter hung = painter.Moved(hook, piece.degrees + swing, piece.scale * units);
    // Scattered, so that no two neighbours flicker together.
    const float flicker_phase = 7.3f * step + in_picture.y / 500;
    hung.Draw(*light->flare, BoxOf(*light->flare),
              color.WithAlpha(color.a * Flicker(now, flicker_phase)));
    hung.Draw(*light->sprite, BoxOf(*light->sprite), color);
  }

  Handle<RawImage> picture_;
};

}  // namespace

void HangLights(RawImage& picture, int order) {
  if (picture.texture && picture.texture->loose.empty()) return;
  Fill(picture.object(), "Lights").Add<HungLights>(picture).order = order;
}

}  // namespace lantern
