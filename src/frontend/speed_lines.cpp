/*
 * Scrolls a strip of arrows by shifting its texture window, and fades an overlay until it hides
 * itself. Enabling the overlay again restores its white colour and cancels a pending fade.
 */
#include "frontend/speed_lines.h"

#include <algorithm>

#include "board/jewels_panel.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace lantern {

Object& UISpeedLines::SpawnInstance(Object* parent, int col, int row) {
  const Vec2 cell = WVKJewelsPanel::tile_size();
  Object& arrows = Instantiate("Prefabs/TileArrows", parent);
  // Half a cell leads from the corner to the centre: with cells of 100 by 100, column 2 in row 0
  // lies at 250, 50.
  arrows.SetLocalPosition(Vec3(Vec2(col, row) * cell.x + cell * 0.5f, 0));
  arrows.SetActive(false);
  return arrows;
}

void UISpeedLines::Start() { uv_offset = raw_source->uv; }

void UISpeedLines::Rotate(int count) { object().rotation.z = static_cast<float>(count) * 45; }

void UISpeedLines::Update() {
  current_offset += Time::Delta() * animation_speed;
  // Keeps the offset from growing without end: 1.02 becomes 0.02.
  if (current_offset > 1) current_offset -= 1;
  uv_offset.x = current_offset;
  raw_source->uv = uv_offset;
}

void FadeAnimeLines::OnMessage(const Message& message) {
  if (message.name == "Fade") Fade();
}

void FadeAnimeLines::Init() {
  fade = false;
  speeder->color = kWhite;
}

void FadeAnimeLines::Update() {
  if (!fade) return;
  if (speeder->alpha() <= 0) {
    fade = false;
    object().SetActive(false);
  } else {
    speeder->SetAlpha(std::max(speeder->alpha() - Time::Delta() * fade_speed, 0.f));
  }
}

}  // namespace lantern
