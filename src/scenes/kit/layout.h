// Where things go on a screen, and the game's colours. Sizes are units of the 1080x1920 canvas.
//
//   Picture(panel, "icons/coin", TopLeft(80, 80).Sized(64, 64));
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"

namespace lantern {

namespace Palette {

inline constexpr Color kOutline = Color::Hex(0x2b1b3d);
inline constexpr Color kNight = Color::Hex(0x1d1535);
inline constexpr Color kDusk = Color::Hex(0x4b3a7c);
inline constexpr Color kCopper = Color::Hex(0xd9793a);
inline constexpr Color kLantern = Color::Hex(0xffc94d);
inline constexpr Color kParchment = Color::Hex(0xfbeed2);
inline constexpr Color kLeaf = Color::Hex(0x5cc45a);
inline constexpr Color kBerry = Color::Hex(0xe8445a);
inline constexpr Color kSky = Color::Hex(0x4bb8e8);

}  // namespace Palette

// The strip at the bottom of every screen that belongs to the banner advertisement.
inline constexpr float kBannerHeight = 110;

// A point of the parent to hang from, and how far the thing's centre lies from it.
struct Place {
  // Without a size, each builder has its own.
  Place Sized(float width, float height) const { return {anchor, offset, Vec2(width, height)}; }

  Vec2 anchor{0.5f};
  Vec2 offset{0};
  std::optional<Vec2> size;
};

// From the parent's centre: x to the right, y up.
inline Place Centre(float x = 0, float y = 0) { return {{0.5f, 0.5f}, {x, y}}; }
// Inwards from an edge, and then along it from its middle.
inline Place Top(float down, float x = 0) { return {{0.5f, 1}, {x, -down}}; }
inline Place Bottom(float up, float x = 0) { return {{0.5f, 0}, {x, up}}; }
inline Place Left(float inwards, float y = 0) { return {{0, 0.5f}, {inwards, y}}; }
inline Place Right(float inwards, float y = 0) { return {{1, 0.5f}, {-inwards, y}}; }
// Inwards from a corner.
inline Place TopLeft(float x, float y) { return {{0, 1}, {x, -y}}; }
inline Place TopRight(float x, float y) { return {{1, 1}, {-x, -y}}; }
inline Place BottomLeft(float x, float y) { return {{0, 0}, {x, y}}; }
inline Place BottomRight(float x, float y) { return {{1, 0}, {-x, y}}; }

// An empty rectangle.
Object& Box(Object& parent, std::string name, const Place& place, Vec2 default_size = Vec2(0));
// An empty rectangle that follows its parent's, less a margin.
Object& Fill(Object& parent, std::string name, float margin = 0);

// A canvas at the top of the scene that always shows the whole of 1080x1920.
Object& NewCanvas(std::string name, int order = 0);

}  // namespace lantern
