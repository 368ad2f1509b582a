/*
 * Builds the pieces that the game's board and the layout editor share: the face of a tile and the
 * framed tray. BuildTileFace returns references to parts that belong to the tile, so a TileFace
 * must not be used after its tile is gone.
 */
#include "scenes/board/tile_parts.h"

#include "engine/animator.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

constexpr float kPanelSide = 960;
constexpr float kRim = 26;

}  // namespace

void HangFromTopLeft(Object& object) {
  object.pivot = {0, 1};
  object.SetAnchor({0, 1});
}

TileFace BuildTileFace(Object& tile) {
  HangFromTopLeft(tile);
  Object& body = Fill(tile, "Body", 4);
  Image& background = Fill(body, "Background").Add<Image>();
  Object& icon = Fill(body, "Icon");
  Image& picture = icon.Add<Image>("tiles/CANDY");
  auto& animator = icon.Add<Animator>("tile_icon");
  // With the prefix, the animator can name a sprite by its kind alone: "CANDY" stands for
  // "tiles/CANDY".
  animator.sprite_prefix = "tiles/";
  return {body, background, picture, animator, Ink(icon, "", 58, Centre(-5, -12).Sized(80, 90))};
}

Object& BuildTray(Object& parent, float centre_y) {
  // The rim is added on both sides: 960 + 2 * 26 = 1012.
  Object& tray = Box(parent, "Tray", Centre(0, centre_y), Vec2(kPanelSide + 2 * kRim));
  tray.Add<Image>("board/frame");
  return Box(tray, "Panel", Centre(), Vec2(kPanelSide));
}

}  // namespace lantern
