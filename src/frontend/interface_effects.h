// Small components that answer the interface's animation events, or keep a decoration moving.
#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

// Sounds the moment at which a stamp lands.
class UIStampDown final : public Component {
 public:
  void OnMessage(const Message& message) override;
  void OnStamped();

  AudioClip stamp;
};

// Sways a hanging decoration.
class SwingChain final : public Component {
 public:
  void Start() override;

  float rate = 0;

 private:
  void Update() override;

  Vec3 position{0};
  Vec3 eulerAngles{0};
};

// Offers the assist buttons once the board has come in, on every level but the first.
class AnimSP final : public Component {
 public:
  void OnMessage(const Message& message) override;
  void ShowGameUIElement(int unused = 0);
};

// Tells its ancestors "OnPulseAnimDone", with its parent as a Handle<Object>.
class AnimTriggerFuncs final : public Component {
 public:
  void OnMessage(const Message& message) override;
  void PulseAnimDone();
};

// Shakes something very slightly about the place where it stands, for ever, to draw the eye.
Routine Wobble(Handle<Object> target);

}  // namespace lantern
