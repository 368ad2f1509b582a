// Sparks, smoke and confetti, read from assets/Effects/NAME.json: a list of emitters, drawn in
// order.
//
//   [{"sprite": ["ui/sparkle", "ui/dot"], "additive": true,
//     "delay": 0, "burst": 12, "rate": 0, "duration": 0.3, "loop": false,
//     "life": [0.3, 0.5], "offset": [0, 0], "radius": [0, 20], "area": [0, 0],
//     "direction": [0, 360], "speed": [300, 600], "gravity": -900, "drag": 2,
//     "rotation": [0, 360], "spin": [-200, 200], "align": false,
//     "size": [40, 70], "stretch": 1, "grow": [0, 1.2, 1, 0], "fade": [1, 1, 0],
//     "color": ["#ffc94d", "#ffffff"]}]
//
// Only "sprite" is required. A pair is a range to draw from and may be one number; "offset" and
// "area" are x and y. "burst" particles come at once, "rate" a second for "duration". They start
// "radius" out along their "direction" (degrees, 0 to the right, 90 up), somewhere within "area".
// "size" is the width; "align" turns a particle along its flight and "stretch" lengthens it. "grow"
// and "fade" are spread evenly over its life. One of the sprites and one of the colours is drawn
// for each particle.
//
// Particles live in their object's own x and y, in canvas units: on the stage put them under a
// Billboard scaled by 1 / SpriteRenderer::kStageUnit. They never touch the game's random numbers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphic.h"
#include "engine/random.h"

namespace lantern {

struct Emitter;
struct Sprite;

class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(std::string_view effect_name);

  // Starts the emitters again; particles in flight go on.
  void Play();
  // Stops emitting; particles in flight go on.
  void Stop() { emitting_ = false; }
  bool playing() const { return emitting_ || !particles_.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

  bool play_on_enable = true;
  bool destroy_object_when_done = false;
  // Goes on at time scale 0.
  bool real_time = false;

 private:
  struct Particle {
    const Emitter* emitter;
    const Sprite* sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float life;
    float age = 0;
  };

  void Animate() override;
  void Emit(float dt);
  void Spawn(const Emitter& emitter);

  const std::vector<Emitter>& emitters_;
  std::vector<Particle> particles_;
  Dice dice_;
  float time_ = 0;
  bool emitting_ = false;
};

}  // namespace lantern
