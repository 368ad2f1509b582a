// Two small controls of the options window.
#pragma once

#include "engine/object.h"

namespace lantern {

class Slider;

// The notifications switch. It saves every change at once.
class ToggleControl final : public Component {
 public:
  void Toggle();

  void Start() override;

  Handle<Object> on_graphic;
  Handle<Object> off_graphic;

 private:
  void UpdateDisplay();

  bool off = false;
};

// Passes on the value of the slider on its object.
class SliderComponent final : public Component {
 public:
  SliderComponent();

  void SetSliderValue(float value);
  float GetSliderValue() const;

  void Start() override;

  Event<float> action;

 private:
  Handle<Slider> _slider;
};

}  // namespace lantern
