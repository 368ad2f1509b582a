// Five taps on the coin display open the cheat window, which also holds the debug views.
#include "core/developer/board_inspector.h"
#include "core/developer/cheats.h"
#include "core/developer/debug_views.h"
#include "core/developer/status_message.h"
#include "core/game_manager.h"
#include "engine/text_field.h"
#include "scenes/kit/stack.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// The two halves of an entry row, for the caller to store in the popup's fields.
struct Entry {
  TextField& field;
  Button& button;
};

// The name is both the caption and the stem of the object names: "Level" gives "LevelInput" and
// "LevelButton". Rows are placed by `down`; the callers step it by 125, which leaves 25 between
// wells that are 100 high.
Entry EntryRow(Object& panel, const std::string& name, std::string action, float down) {
  Ink(panel, name, 40, TopLeft(160, down).Sized(200, 70)).look.horizontal = Align::kStart;
  Object& well = Inset(panel, Top(down, -10).Sized(300, 100));
  well.name = name + "Input";
  auto& field = well.Add<TextField>();
  // The text field shows what is typed through this label, so it starts out empty.
  field.label = Ink(well, "", 44);
  return {field, GreenButton(panel, name + "Button", std::move(action),
                             TopRight(170, down).Sized(220, 104))};
}

// Only the position of `place` counts, as the size is replaced by 100 by 100. The mark starts
// hidden to agree with a toggle that is off.
Toggle& CheckBox(Object& panel, std::string name, std::string caption, const Place& place) {
  Object& box = Inset(panel, place.Sized(100, 100));
  box.name = std::move(name);
  auto& toggle = box.Add<Toggle>();
  toggle.mark = Picture(box, "icons/check").object();
  toggle.mark->SetActive(false);
  Ink(box, std::move(caption), 32, Bottom(-26).Sized(220, 48));
  return toggle;
}

// The listener is added last, so nothing set up here can reach GetTile while the inspector still
// lacks its sliders; BuildInspector stores them only after this returns.
Slider& CellSlider(Object& panel, std::string name, float x, Debugging& inspector) {
  Slider& slider = SliderBar(panel, std::move(name), Bottom(290, x).Sized(300, 100));
  slider.max_value = 5;
  // The value picks a column or a row, so it has to be a whole number, 5 at the most.
  slider.whole_numbers = true;
  slider.onValueChanged.Add(&inspector, &Debugging::GetTile);
  return slider;
}

// Both sliders call the same GetTile, so moving either one looks the tile up again. The inspector
// sits on the cheat panel itself.
void BuildInspector(Object& panel) {
  auto& inspector = panel.Add<Debugging>();
  Ink(panel, "Tile at column and row", 32, Bottom(370));
  inspector.slider_col = CellSlider(panel, "ColumnSlider", -200, inspector);
  inspector.slider_row = CellSlider(panel, "RowSlider", 200, inspector);
  inspector.text = Ink(Inset(panel, Bottom(145).Sized(760, 160)), "", 28, Centre().Sized(720, 140));
}

// The debug views share one hidden parent, so the single "Views" box in the cheat window switches
// them all together.
Object& BuildViews(Object& popup) {
  Object& views = HiddenPanel(popup, "Views");
  views.AddChild("SortingLayers").Add<ShowSortingLayers>();
  Object& states = Box(views, "Animations", Left(100));
  states.Add<PreviewAnimations>();
  states.Add<Stack>(Vec2(0, -50));
  Picture(views, "icons/wrench", Top(200)).object().Add<SpriteContents>();
  views.Add<TestCompression>();
  return views;
}

// Builds the window and fills in the fields of CheatPopup, which gets the buttons, inputs and
// toggles by handle. Test mode and the views are wired up right here instead, as the popup has no
// field set for them.
Object& BuildCheatWindow(Object& canvas) {
  Object& root = HiddenPanel(canvas, "CheatPopup");
  auto& cheats = root.Add<CheatPopup>();
  Dim(root);
  Object& panel = Parchment(root, {880, 1140});
  Heading(panel, "CHEATS", Top(0).Sized(560, 140));
  cheats.closeBtn = CloseButton(panel);

  const Entry level = EntryRow(panel, "Level", "GO", 170);
  cheats.input = level.field;
  cheats.goBtn = level.button;
  const Entry gold = EntryRow(panel, "Gold", "ADD", 295);
  cheats.goldInput = gold.field;
  cheats.goldBtn = gold.button;
  const Entry segment = EntryRow(panel, "Segment", "SET", 420);
  cheats.testSegmentField = segment.field;
  cheats.testSegmentBtn = segment.button;

  cheats.adsToggle = CheckBox(panel, "AdsToggle", "Ads", Top(580, -310));
  cheats.uiToggle = CheckBox(panel, "InterfaceToggle", "Interface", Top(580, -130));
  // The one box that starts ticked.
  cheats.uiToggle->SetOn(true);
  QuietButton(panel, "TestModeButton", "Test mode", Top(590, 260).Sized(260, 104))
      .onClick.Add(&cheats, [] { GameManager::Instance()->SetCheat(); });
  BuildInspector(panel);

  // Hung on the window's root and not on the parchment, so the views can use the whole screen and
  // still go away with the window.
  Object& views = BuildViews(root);
  CheckBox(panel, "ViewsToggle", "Views", Top(580, 50))
      .onValueChanged.Add(&views, [&views](bool on) { views.SetActive(on); });
  return root;
}

}  // namespace

void BuildDeveloperTools(Object& canvas) {
  // A bare box with no picture, so the button on it can't be seen. It is 110 high about the middle
  // of the top row, and so reaches from 15 to 125 below the top.
  Object& spot = Box(canvas, "CheatButton", TopLeft(186, kTopRow), {300, 110});
  auto& opener = spot.Add<CheatButton>();
  opener.cheatBtn = spot.Add<Button>();
  opener.cheatPopup = BuildCheatWindow(canvas);
  // An object of its own outside the canvas, so it doesn't depend on the cheat window being open.
  Object::Create("StatusMessage").Add<QZT::StatusMessage>();
}

}  // namespace lantern
