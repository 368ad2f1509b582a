// Bends the text on its object along a curve: each character is raised to the curve and turned to
// its slope.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace lantern {

class Text;

// Runs smoothly through its keys, level at each, and holds its end values beyond them.
struct AnimationCurve {
  struct Key {
    float time;
    float value;
    bool operator==(const Key&) const = default;
  };

  float Evaluate(float time) const;
  bool operator==(const AnimationCurve&) const = default;

  std::vector<Key> keys;
};

class VertexAttributeModifier final : public Component {
 public:
  static AnimationCurve CopyAnimationCurve(const AnimationCurve& curve) { return curve; }

  void Awake() override;
  void Start() override;

  Handle<Text> m_TextComponent;
  // Over the width of the text, from 0 to 1.
  AnimationCurve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
  float AngleMultiplier = 1;
  float SpeedMultiplier = 1;
  // Lessened at the start for the languages whose words are long or dense.
  float CurveScale = 1;

 private:
  Routine WarpText();
  void Bend();
};

}  // namespace lantern
