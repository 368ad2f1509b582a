/*
 * Links two option controls to what they change: the switch writes the notification setting, and
 * the slider hands its value on as an event.
 */
#include "frontend/option_controls.h"

#include "engine/controls.h"
#include "progress/game_clock.h"
#include "progress/inventory.h"

namespace lantern {

void ToggleControl::Start() {
  off = !Inventory::Notifications();
  UpdateDisplay();
}

void ToggleControl::Toggle() {
  off = !off;
  if (!off) Inventory::NotificationPrompt.Set(0);
  if (off && WVKNTP::Instance()) WVKNTP::CancelAllNotifications();
  UpdateDisplay();
}

// Saves as well as draws, so Start also writes back the setting that it has just read.
void ToggleControl::UpdateDisplay() {
  on_graphic->SetActive(!off);
  off_graphic->SetActive(off);
  Inventory::Notifications.Set(!off);
  Inventory::SaveInventory();
}

SliderComponent::SliderComponent() : _slider(object().Get<Slider>()) {}

void SliderComponent::Start() {
  // Before this, moving the slider does not raise the action.
  _slider->onValueChanged.Add(this, [this](float value) { action(value); });
}

void SliderComponent::SetSliderValue(float value) { _slider->SetValue(value); }

float SliderComponent::GetSliderValue() const { return _slider->value(); }

}  // namespace lantern
