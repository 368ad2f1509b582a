// The layout editor's scene: the tray, a level slider and two buttons.
#include "board/layout_editor.h"

#include "data/level_data.h"
#include "engine/animator.h"
#include "scenes/board/tile_parts.h"
#include "scenes/kit/buttons.h"

namespace lantern {
namespace {

// Takes the same face as the game's tile but keeps its body too, as the ice is hung there. No
// effects are bound, so the editor's tiles have none of the game's templates for explosions or
// cracks.
void BuildEditorTile(Object& root) {
  auto& tile = root.Add<WVKTileEditor>();
  tile.collider = root.Add<BoxCollider>();
  const TileFace face = BuildTileFace(root);
  tile.body = face.body;
  tile.tile_bg = face.background;
  tile.tile_icon = face.icon;
  tile.icon_animator = face.icon_animator;
  tile.nuke_timer_text = face.countdown;
  tile.tile_ice = Picture(face.body, "powerups/ice", TopRight(22, 22).Sized(44, 44));
  tile.granite_block_tile = Sprite::Load("tiles/SOLID");
  tile.soft_rock_sprites = {Sprite::Load("tiles/rock_4"), Sprite::Load("tiles/rock_3"),
                            Sprite::Load("tiles/rock_2"), Sprite::Load("tiles/rock_1")};
}

void BuildEditorScene() {
  Object& canvas = NewCanvas("Interface");
  Fill(canvas, "Background").Add<Image>(Palette::kDusk);
  Heading(canvas, "Layout editor", Centre(0, 820));

  // The manager sits on the tray's inner panel. With its centre at 200 the panel ends at 200 - 480
  // = -280 and the frame at -306, which leaves room for the hint at -360.
  auto& editor = BuildTray(canvas, 200).Add<WVKTileEditorManager>();
  editor.tile_prefab = Template::Find("Prefabs/WVKTileEditorPrefab");
  Label(canvas, "Click: next snack.   Shift-click: next obstacle.", 38, Centre(0, -360));

  editor.levelText = Label(canvas, "Level Num 1", 56, Centre(0, -490));
  editor.levelSlider = SliderBar(canvas, "LevelSlider", Centre(0, -590).Sized(900, 48));
  // The slider counts from 0 while the label counts from 1, so 100 records would give a range of 0
  // to 99.
  editor.levelSlider->max_value = DBTypes::kLevelRecordCount - 1;

  // LoadFromLayout is a routine and has to be handed to StartRoutine; the refill below is called
  // directly as a member function.
  GreenButton(canvas, "LoadButton", "Load level", Centre(-240, -760).Sized(440, 130))
      .onClick.Add(&editor, [&editor] { editor.StartRoutine(editor.LoadFromLayout()); });
  QuietButton(canvas, "RefillButton", "New snacks", Centre(240, -760).Sized(440, 130))
      .onClick.Add(&editor, &WVKTileEditorManager::FillRandomGridNonSolids);
}

// BuildEditorScene finds this template by name when the scene is built, so both strings must stay
// equal.
const TemplateEntry kTile("Prefabs/WVKTileEditorPrefab", BuildEditorTile);
const SceneEntry kScene("LayoutEditor", BuildEditorScene);

}  // namespace
}  // namespace lantern
