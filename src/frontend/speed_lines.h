// Lines that suggest speed: the scrolling arrows over board cells, and an overlay that fades away.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

class Image;
class RawImage;

class UISpeedLines final : public Component {
 public:
  // An inactive strip of arrows over one cell of the board.
  static Object& SpawnInstance(Object* parent, int col, int row);

  void Start() override;
  // In eighths of a turn.
  void Rotate(int count);

  Handle<RawImage> raw_source;
  float animation_speed = 0.75f;
  float current_offset = 0;
  Rect uv_offset;

 private:
  void Update() override;
};

class FadeAnimeLines final : public Component {
 public:
  void OnEnable() override { Init(); }
  void OnMessage(const Message& message) override;

  void Init();
  // Fades the lines, then hides the object.
  void Fade() { fade = true; }

  Handle<Image> speeder;
  float fade_speed = 5;
  bool fade = false;

 private:
  void Update() override;
};

}  // namespace lantern
