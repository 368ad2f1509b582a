/*
 * Gathers snapshots of the World in one draw list, filling a grid row by row. Each Snap draws the
 * World at the size of a cell, then moves the quads to the cell's corner and clips them to it.
 * Save sizes the picture by the cells filled so far.
 */
#include "sheet.h"

#include "engine/canvas.h"
#include "engine/text.h"
#include "engine/view.h"
#include "studio.h"

namespace lantern {
namespace {

constexpr float kGutter = 2;

}  // namespace

Sheet::Sheet(Studio& studio, std::string name, int columns, Vec2 cell)
    : studio_(studio), name_(std::move(name)), columns_(columns), cell_(cell) {
  picture_.background = Color::Hex(0x1d1535);
  Screen::SetSize(cell);
}

void Sheet::Snap(const std::string& caption) {
  Object& overlay = Object::Create("Caption");
  overlay.Add<Canvas>(1000, cell_);
  Object& label = overlay.AddChild("Label");
  label.Stretch(4);
  label.Add<Text>(
      caption,
      TextLook{
          .size = 14, .horizontal = Align::kStart, .vertical = Align::kStart, .outline = 0.12f});
  DrawList shown;
  View().Draw(shown);
  // Hidden as well as destroyed, since the next Snap draws the World again and must not show this
  // caption.
  overlay.SetActive(false);
  overlay.Destroy();

  // With 3 columns, cell 4 lands in column 1 of row 1.
  const Vec2 corner = Vec2(cells_ % columns_, cells_ / columns_) * (cell_ + kGutter);
  ++cells_;
  const Rect cell = Rect::Between(Vec2(0), cell_);
  DrawList backdrop;
  const Placement in_pixels;
  Painter(backdrop, in_pixels).Draw(*Sprite::White(), cell, Color::Hex(0x5a4a8c));
  // Put in front of the list so that it lies beneath everything else.
  shown.quads.insert(shown.quads.begin(), backdrop.quads.front());

  for (Quad& quad : shown.quads) {
    for (Vec2& point : quad.corners) point += corner;
    const Rect clip = quad.clip.value_or(cell).Intersect(cell);
    quad.clip = Rect::Between(clip.min() + corner, clip.max() + corner);
    picture_.quads.push_back(quad);
  }
}

void Sheet::Save() {
  // Rounds up: 7 cells in 3 columns take 3 rows.
  const int rows = (cells_ + columns_ - 1) / columns_;
  studio_.Save(name_, picture_, Vec2(columns_, rows) * (cell_ + kGutter));
}

}  // namespace lantern
