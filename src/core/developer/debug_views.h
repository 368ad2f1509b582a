// Small views for trying things out. None of them changes the game.
#pragma once

#include <vector>

#include "battle/animation_state.h"
#include "engine/controls.h"
#include "engine/text.h"

namespace lantern {

class WVKCharacterBase;
struct Texture;

// An empty window that can be dragged about. Its object is a child of a canvas.
class ShowSortingLayers final : public TouchTarget {
 public:
  void Awake() override;
  Rect TouchArea(const Rect& rect) const override { return show_sortingLayers ? rect : Rect{}; }
  void OnPointerDown(Vec2 pixel) override { grip_ = pixel - window.min(); }
  void OnPointerDrag(Vec2 pixel) override;

  bool show_sortingLayers = true;
  // In pixels from the top left.
  Rect window{80, 30, 300, 180};

 private:
  void Update() override;

  Handle<Image> frame_;
  Vec2 grip_{0};
};

// Logs where the sprite on its object lies in its atlas.
class SpriteContents final : public Component {
 public:
  // The test picture; null when it has not been put among the assets.
  static const Texture* GetTexture();

  void Start() override;
};

// Makes a button for every animation state. Laying them out is left to the scene.
class PreviewAnimations final : public Component {
 public:
  void Start() override;

  Typeface font = Typeface::kBody;
  std::vector<Handle<WVKCharacterBase>> characters;

 private:
  // Characters take their animations from the battle, so there is nothing to play here.
  void Play(eAnimationState /*state*/) {}
};

class TestCompression final : public Component {};

}  // namespace lantern
