/*
 * Works the layout editor as a user does, through queued mouse and key input, and reads the
 * resulting tiles back. One test covers stepping a tile through its kinds and refilling the grid,
 * the other choosing a level with the slider and loading it.
 */
#include "board/layout_editor.h"

#include <gmock/gmock.h>

#include "data/db.h"
#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/text.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Editor = WVKTileEditorManager;

class LayoutEditor : public testing::Test {
 protected:
  LayoutEditor() {
    LoadScene("LayoutEditor");
    game.Step(3);
  }

  void Click(const Object& object) {
    // Press and release are queued together, and the three frames let the editor take both in
    // before the tile is read.
    Input::QueuePress(WindowRect(object).centre());
    Input::QueueRelease();
    game.Step(3);
  }

  // What the tile is after each click.
  std::vector<std::string> ClickThrough(const WVKTileEditor& tile, int clicks) {
    std::vector<std::string> seen;
    for (int i = 0; i < clicks; ++i) {
      Click(tile.object());
      // The level is added only when above zero, so a rock reads as SOFTROCK2 and a snack as plain
      // CANDY.
      seen.push_back(tile.tile_type->ID +
                     (tile.infectionLevel > 0 ? std::to_string(tile.infectionLevel) : ""));
    }
    return seen;
  }

  TestWorld game;
};

TEST_F(LayoutEditor, StepsATileThroughSnacksAndObstacles) {
  const WVKTileEditor& tile = *Editor::SetTileAt(6, 2, &DB::TILES().CAKE());
  EXPECT_THAT(ClickThrough(tile, 3), ElementsAre("CANDY", "COCA", "CHEESE"));
  // Control stays held from here on. Alone it keeps a click from changing the tile; together with
  // shift, clicks go through the obstacles and wrap round to SOLID.
  Input::QueueKeyHeld("control", true);
  EXPECT_THAT(ClickThrough(tile, 1), ElementsAre("CHEESE"));
  Input::QueueShift(true);
  EXPECT_THAT(ClickThrough(tile, 6),
              ElementsAre("SOLID", "SOFTROCK1", "SOFTROCK2", "SOFTROCK3", "SOFTROCK4", "SOLID"));

  const Handle<WVKTileEditor> snack = Editor::GetTileAt(0, 0);
  Click(*FindObject("RefillButton"));
  // The refill destroys the old snack, which empties the handle, but the obstacle outlives it.
  EXPECT_FALSE(snack);
  EXPECT_EQ(Editor::GetTileAt(2, 6)->tile_type->ID, "SOLID");
}

TEST_F(LayoutEditor, LoadsTheLevelThatTheSliderNames) {
  Editor::Instance()->levelSlider->SetValue(4.7f);
  EXPECT_EQ(Editor::Instance()->levelText->text, "Level Num 5");

  // The fraction is dropped: 0.7 loads the level at index 0.
  Editor::Instance()->levelSlider->SetValue(0.7f);
  Click(*FindObject("LoadButton"));
  const std::vector<std::string> tokens = DB::LEVEL_DATA().GetLevel(0).Tiles;
  for (int cell = 0; cell < 36; ++cell) {
    EXPECT_EQ(Editor::GetTileAt(cell % 6, cell / 6)->tile_type->ID, tokens.at(cell));
  }
  // A level fills six columns and six rows, so column 6 and row 6 must be empty after loading.
  EXPECT_FALSE(Editor::GetTileAt(6, 0));
  EXPECT_FALSE(Editor::GetTileAt(0, 6));
}

}  // namespace
}  // namespace lantern
