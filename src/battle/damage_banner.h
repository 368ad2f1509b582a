// The banner over an enemy for an ultimate's last hit and for an overkill. While one shows, another
// only swaps the picture.
#pragma once

#include <vector>

#include "engine/object.h"

namespace lantern {

class Animator;
class Image;
struct Sprite;

class WVKDamageTextDisplay final : public Component {
 public:
  void ShowCritical();
  void ShowOverkill();
  void ShowNextPanel();
  void OnFinishedShowingText();

  Handle<Image> DamageTextImg;
  // The overkill banner, then at least one critical banner.
  std::vector<const Sprite*> DamageSprite;
  Handle<Object> Overkill;
  Handle<Animator> overkill_animator;
  Vec3 target_position_offset{-20, 500, 500};
  // The enemy sets this before each banner.
  Vec3 target_position{0};

 private:
  void Show(const Sprite* banner);
};

// Sits on the animated panel, and tells the display when the clip has ended.
class WVKDamageTextResponder final : public Component {
 public:
  void OnMessage(const Message& message) override;
  void OnFinishedShowingText() { dtd->OnFinishedShowingText(); }

  Handle<WVKDamageTextDisplay> dtd;
};

}  // namespace lantern
