// One star of the level-complete screen. Awarded stars queue up and are stamped one at a time; a
// star's clip calls OnStarSettled, which lets the next one go.
#pragma once

#include <deque>
#include <string>

#include "engine/component.h"

namespace lantern {

class Animator;
class AudioSource;
class WVKLevelVictory;

// Shares its object with an AudioSource.
class WVKStarAward final : public Component {
 public:
  // Its first is the star being stamped.
  static std::deque<Handle<WVKStarAward>>& cueue();
  static bool& busy();

  void Start() override;
  void OnMessage(const Message& message) override;

  void Receive();
  void SpawnStar();
  void OnStamped() {}
  void OnStarSettled();
  Routine ScaleDownSunBeam();

  Handle<Animator> animator;
  Handle<Object> star_full;
  Handle<Object> sun_beam;
  // Scale per second.
  float sunburst_fade_speed = 0.5f;
  std::string star_sound = "STARSTOMPER";
  Handle<WVKLevelVictory> victory_screen;

 private:
  Handle<AudioSource> audiosource;
};

}  // namespace lantern
