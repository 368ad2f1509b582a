/*
 * Builds the game's board under a canvas: a framed tray, the board component on its panel, and the
 * layers and templates which that component works with. BuildBoard creates the layers as children
 * of the panel and stores most of them in the component's fields. Tiles are not made here: the
 * component gets a template, found by name, whose builder is BuildTile.
 */
#include "scenes/board/board.h"

#include <fmt/core.h>

#include "board/board_state.h"
#include "board/tile.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "frontend/rise_to_target.h"
#include "scenes/board/tile_effects.h"
#include "scenes/board/tile_parts.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

// The panel is 960 high, so its edges lie at -230 + 480 = 250 and -230 - 480 = -710.
constexpr float kCentreY = -230;
constexpr int kChainNotes = 12;
// From the panel's centre. The flying snacks aim at (-100, 520) from here, which is the hero's
// mouth.
constexpr Vec2 kFlightOrigin{-45, 210};

// Runs for each tile made from the template. The face is shared with the layout editor through
// BuildTileFace, and BindTileEffects adds the effect templates and the landing sound.
void BuildTile(Object& root) {
  auto& tile = root.Add<WVKTile>();
  tile.collider = root.Add<BoxCollider>();
  Fill(root, "Glow", -14).Add<Image>("board/hint_glow");

  const TileFace face = BuildTileFace(root);
  tile.tile_bg = face.background;
  tile.tile_icon = face.icon;
  tile.icon_animator = face.icon_animator;
  tile.bombLeftToExplode = face.countdown;
  tile.wvktile_anim = root.Add<Animator>("tile");

  tile.speed_lines_parent = root.AddChild("ArrowHome");
  tile.speed_lines = Picture(*tile.speed_lines_parent, "board/arrow", Centre().Sized(77, 56));
  // The link is turned towards the tile before it; mirrored, its head shows the way of the finger.
  tile.speed_lines->object().scale.x = -1;
  tile.speed_lines->object().SetActive(false);

  tile.granite_block_tile = Sprite::Load("tiles/SOLID");
  tile.soft_rock_sprites = {Sprite::Load("tiles/rock_4"), Sprite::Load("tiles/rock_3"),
                            Sprite::Load("tiles/rock_1")};
  // The colours are keyed by the address of a tile's record, not by its name, so the records must
  // stay where they are for a lookup to match.
  tile.crumb_colors = {
      {&DB::TILES().CANDY(), Color::Hex(0xff7ab8)},   {&DB::TILES().COCA(), Palette::kSky},
      {&DB::TILES().POTATOFIRING(), Palette::kBerry}, {&DB::TILES().CHEESE(), Palette::kLantern},
      {&DB::TILES().CAKE(), Palette::kLeaf},
  };
  BindTileEffects(tile);
}

Template CellBackground(std::string sprite) {
  // The sprite's name is captured by value, because the builder can run after CellBackground has
  // returned.
  return Template("Cell", [sprite](Object& root) {
    HangFromTopLeft(root);
    root.Add<Image>(sprite);
  });
}

void BuildFloatingText(Object& root) {
  root.size = {700, 80};
  root.Add<Text>("", TextLook{.size = 48, .outline = 0.12f, .outline_color = Palette::kOutline});
  root.Add<RiseToTarget>();
  root.DestroyAfter(1.5f);
}

// Registered while static objects are initialised; BuildBoard looks it up by the same name, so the
// two strings have to change together.
const TemplateEntry kTile("Prefabs/WVKTilePrefab", BuildTile);

}  // namespace

Object& BuildBoard(Object& parent) {
  Object& group = Fill(parent, "Board");
  Object& panel = BuildTray(group, kCentreY);
  auto& board = panel.Add<BOARD::WVKBOARDSTATE>();

  board.tileBgGroup = Fill(panel, "Cells");
  board.tile_layer = Fill(panel, "Tiles");
  // New tiles wait above the board, and fall in from behind its rim.
  board.tile_layer->Add<RectMask>();
  BuildOverlayPool(panel);
  Fill(panel, "FireTiles");
  board.speed_lines_parent = Fill(panel, "Arrows");
  board.effect_layer = Fill(panel, "Effects");
  // Flights are measured from this box and not from the panel's centre. On the canvas it lies at
  // (-45, -230 + 210), that is (-45, -20), so the aim (-100, 520) ends at (-145, 500). Moving the
  // board or the origin means changing the aim as well.
  board.flight_layer = Box(panel, "FlyingItems", Centre(kFlightOrigin.x, kFlightOrigin.y));

  board.tile_prefab = Template::Find("Prefabs/WVKTilePrefab");
  board.tileBackground = CellBackground("board/cell_light");
  board.tileBackgroundDark = CellBackground("board/cell_dark");
  board.floating_item_prefab = FlyingItem();
  board.floating_text_prefab = Template("FloatingText", BuildFloatingText);
  board.hints_arrow_alpha = 0.9f;
  // Loads tile_press_0 to tile_press_11 in order, so a clip's index is the number in its name.
  for (int note = 0; note < kChainNotes; ++note) {
    board.tile_audio.push_back(AudioClip::Load(fmt::format("Audio/Scene/tile_press_{}", note)));
  }
  return group;
}

}  // namespace lantern
