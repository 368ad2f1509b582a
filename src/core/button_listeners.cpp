/*
 * Wraps a callback in a listener that plays the click sound and reports to analytics around it.
 * The two variants differ in the name they report and in whether the report comes before or after
 * the callback.
 */
#include "core/button_listeners.h"

#include "audio/sound_manager.h"
#include "engine/controls.h"
#include "services/tracking.h"

namespace lantern {

void ButtonCallBack::AddListener(Button& b, Callback callback) {
  b.onClick.Add(&b, [&b, callback = std::move(callback)] { PlayClick(b, callback); });
}

void ButtonCallBack::PlayClick(const Button& b, const Callback& callback) {
  // The name is read before the callback runs, as that may change or remove the button.
  Analytics().ButtonClick("Button", b.object().name);
  SoundManager::PlaySound(SoundName::Click);
  if (callback) callback();
}

void Extension::AddListener(Button& b, Callback callback, std::string buttonName) {
  b.onClick.Add(&b, [callback = std::move(callback), buttonName = std::move(buttonName)] {
    PlayClick(callback, buttonName);
  });
}

void Extension::PlayClick(const Callback& callback, const std::string& buttonName) {
  SoundManager::PlaySound(SoundName::Click);
  if (callback) callback();
  Analytics().ButtonClick(buttonName);
}

}  // namespace lantern
