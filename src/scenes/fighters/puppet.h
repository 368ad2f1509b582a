// Finishes a fighter's pose once its Animator has placed the trunk, hands and feet: bends the limbs
// between them, lets capes and plumes trail behind, and stands the whole on the stage or a canvas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "scenes/fighters/looks.h"

namespace lantern {

class ParticleSystem;

class Puppet final : public Component {
 public:
  // Two bones of one length, drawn hanging down. They stretch when the end is out of reach.
  struct Limb {
    Vec2 socket_on_torso;
    // Follows the socket; an arm's hand hangs from it.
    Handle<Object> shoulder;
    Handle<Object> upper;
    Handle<Object> lower;
    Handle<Object> end;
    float bone_length;
    // 1 puts the joint anticlockwise of the line to the end, like a knee; -1 like an elbow.
    float bend;
  };

  // A part that swings on a spring when the fighter moves.
  struct Trailer {
    Handle<Object> part;
    // Degrees for each unit a second, forwards and upwards.
    Vec2 drag;
    // A hand that it hangs from without turning with it.
    Handle<Object> carrier = nullptr;
    float speed = 0;
    std::optional<Vec3> last_position = std::nullopt;
  };

  explicit Puppet(const FighterLook& look);

  // How far the body stands behind the root, in stage units.
  float setback() const { return setback_; }
  // A hero stands right on its root in the menu, and drops back unnoticed during its first run.
  // This does so at once.
  void MakeRoom();

  // Plays this state, in place of the graph's default, whenever the fighter is shown.
  void OpenWith(std::string_view state);

  void OnEnable() override;
  void OnMessage(const Message& message) override;

  Handle<Object> body;
  // Beside the body, and placed like it.
  Handle<Object> skeleton;
  Handle<Object> stance;
  Handle<Object> figure;
  Handle<Object> frame;
  Handle<Object> torso;
  Handle<Object> shadow;
  Handle<ParticleSystem> dust;
  Handle<ParticleSystem> poof;
  Handle<ParticleSystem> smoke;
  std::vector<Limb> limbs;
  std::vector<Trailer> trailers;

 private:
  void Animate() override;
  void Stand();
  void CastShadow();
  void Bend(const Limb& limb);
  void Trail(Trailer& trailer, float dt);
  Vec2 InFrame(const Object& part, Vec2 point = Vec2(0)) const;
  float FullSetback() const;

  const FighterLook& look_;
  std::string opening_state_;
  float setback_ = 0;
  std::optional<bool> on_canvas_;
};

}  // namespace lantern
