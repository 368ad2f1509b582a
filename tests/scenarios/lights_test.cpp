// The town's lamps and paper lanterns as the player sees them: each swings and flickers, but never
// leaves the hook that the picture behind it gives it, not even while the street scrolls by.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/parallax.h"
#include "engine/image.h"
#include "engine/view.h"
#include "scenarios/fight.h"

namespace lantern {
namespace {

constexpr std::array kLights{"props/lights/lamp", "props/lights/paper_orange",
                             "props/lights/paper_gold", "props/lights/paper_red"};
constexpr std::array kFlares{"props/lights/lamp_flare", "props/lights/paper_flare"};

// Sprites can share a texture, so the part of it that the quad shows must match as well, give or
// take rounding.
bool Shows(const Quad& quad, const Sprite& sprite) {
  return quad.texture == sprite.texture && glm::distance(quad.uv.min(), sprite.uv.min()) < 1e-5f &&
         glm::distance(quad.uv.max(), sprite.uv.max()) < 1e-5f;
}

template <std::size_t N>
const Sprite* Among(const Quad& quad, const std::array<const char*, N>& names) {
  for (const char* name : names) {
    // The names must belong to existing sprites, since the result of the search is used without a
    // check.
    if (const Sprite* sprite = Sprite::Find(name); Shows(quad, *sprite)) return sprite;
  }
  return nullptr;
}

// From the quad's top left, along its top and down its side.
Vec2 PointOf(const Quad& quad, Vec2 fraction) {
  const auto& corner = quad.corners;
  return corner[0] + fraction.x * (corner[1] - corner[0]) + fraction.y * (corner[3] - corner[0]);
}

// The inverse of PointOf, which also holds for a quad that is turned or slanted. With a top edge
// of (10, 0), a side of (0, 20) and an offset of (5, 5), the cross products are 100, 50 and 200,
// which gives (0.5, 0.25).
Vec2 FractionOf(const Quad& quad, Vec2 pixel) {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 across = quad.corners[1] - quad.corners[0];
  const Vec2 down = quad.corners[3] - quad.corners[0];
  const Vec2 offset = pixel - quad.corners[0];
  return Vec2(cross(offset, down), cross(across, offset)) / cross(across, down);
}

struct Light {
  Quad quad;
  // In window pixels.
  Vec2 hook;
  // On one copy of the picture, in its units; far off when the picture is not under the hook.
  Vec2 on_picture{-1e6f};
};

// Both lists keep the order of drawing, so two frames can be compared entry by entry.
struct Frame {
  std::vector<Light> lights;
  std::vector<float> flares;
};

// Draws the scene as it stands, without letting time pass, then finds for each light the point of
// the picture that lies under its hook.
Frame Look(const Texture& picture) {
  DrawList list;
  View().Draw(list);
  Frame frame;
  for (const Quad& quad : list.quads) {
    if (Among(quad, kFlares)) frame.flares.push_back(quad.color.a);
    const Sprite* light = Among(quad, kLights);
    if (!light) continue;
    // The quad covers only the sprite's content, so the pivot is taken as a share of that. Its
    // height counts upwards and PointOf counts downwards, hence the 1 - y. With content from (10,
    // 20), 40 wide and 80 high, a pivot at (30, 100) gives (0.5, 1), the middle of the top edge.
    const Vec2 pivot = (light->pivot - light->content.min()) / light->content.size();
    Light& seen = frame.lights.emplace_back(quad, PointOf(quad, {pivot.x, 1 - pivot.y}));
    for (const Quad& under : list.quads) {
      const Vec2 at = FractionOf(under, seen.hook);
      if (under.texture != &picture || glm::any(glm::lessThan(at, Vec2(0))) ||
          glm::any(glm::greaterThan(at, Vec2(1)))) {
        continue;
      }
      // A repeating picture has coordinates beyond 1. Dropping the whole part brings 2.25 back to
      // 0.25, so a hook is found at the same place on whichever copy is under it.
      seen.on_picture = glm::fract(under.uv.At(at)) * picture.size;
    }
  }
  return frame;
}

// The picture says where every light hangs.
void ExpectOnTheirHooks(const Frame& frame, const Texture& picture) {
  // Without a light the loop below would check nothing and pass.
  ASSERT_FALSE(frame.lights.empty()) << picture.path;
  for (const Light& light : frame.lights) {
    float nearest = 1e9f;
    for (const LoosePiece& piece : picture.loose) {
      // A light with no picture under its hook still has its far-off default place, so its
      // distance stays well above the limit.
      nearest = std::min(nearest, glm::distance(light.on_picture, piece.place * picture.size));
    }
    EXPECT_LT(nearest, 0.5f) << picture.path << " has no hook at " << light.hook.x << ", "
                             << light.hook.y;
  }
}

// Pairs the points by index. A shorter second list throws, while surplus points in it are ignored,
// so callers compare the sizes first.
float Farthest(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
  float farthest = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    farthest = std::max(farthest, glm::distance(from[i], to.at(i)));
  }
  return farthest;
}

std::vector<Vec2> Hooks(const Frame& frame) {
  std::vector<Vec2> hooks;
  for (const Light& light : frame.lights) hooks.push_back(light.hook);
  return hooks;
}

std::vector<Vec2> Corners(const Frame& frame) {
  std::vector<Vec2> corners;
  for (const Light& light : frame.lights)
    corners.insert(corners.end(), light.quad.corners.begin(), light.quad.corners.end());
  return corners;
}

TEST(TownLights, SwingAndFlickerFromTheirHooksOverTheTitle) {
  Game game({.start = FrontEnd::kMap});
  game.WaitForControl("StartButton");
  const Texture& title = *Texture::Load("Backdrops/title");
  const Frame before = Look(title);
  game.Step(20);
  const Frame after = Look(title);

  ExpectOnTheirHooks(before, title);
  ASSERT_EQ(after.lights.size(), before.lights.size());
  // The hooks must stay within a hundredth of a pixel while some corner moves by more than 0.3:
  // the lights turn about their hooks and do not drift.
  EXPECT_LT(Farthest(Hooks(before), Hooks(after)), 0.01f);
  EXPECT_GT(Farthest(Corners(before), Corners(after)), 0.3f);
  ASSERT_EQ(after.flares.size(), before.flares.size());
  EXPECT_NE(after.flares, before.flares);
}

TEST(TownLights, GoAlongWithTheStreetAsTheHeroWalksOn) {
  Fight fight;
  const Texture& street = *FindComponents<WVKParalaxController>().at(0)->layers.at(1).img->texture;
  ASSERT_EQ(street.path, "GafTextures/town_near");
  // With one point of health left, a single chain fells the enemy and sends the hero running to
  // the next wave.
  Fight::GiveEnemyHealth(1);
  fight.Chain(3);
  ASSERT_TRUE(fight.StepUntil(
      [&] { return std::ranges::count(fight.states, GameState::RUN_TO_WAVE) > 0; }));

  fight.Step(10);
  const Frame walking = Look(street);
  fight.Step(10);
  const Frame further = Look(street);
  ExpectOnTheirHooks(walking, street);
  ExpectOnTheirHooks(further, street);
  // Both frames passed the check against the picture, so hooks at new places in the window mean
  // that the lights moved together with the street.
  EXPECT_NE(Hooks(walking), Hooks(further));
}

}  // namespace
}  // namespace lantern
