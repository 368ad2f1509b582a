/*
 * Builds the settings panel with a music switch, a sound switch and a button for rating the game.
 * One helper lays out both switch rows and gives each toggle its parts and its on and off
 * pictures. The finished controls are then handed to the settings component on the root.
 */
#include "frontend/setting_ui.h"
#include "frontend/toggle_controller.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

ToggleController& SwitchRow(Object& panel, std::string name, const char* icon, std::string caption,
                            const Place& place) {
  Object& row = Inset(panel, place.Sized(680, 160));
  Picture(row, icon, Left(84).Sized(104, 104));
  Ink(row, std::move(caption), 54, Left(290).Sized(260, 80)).look.horizontal = Align::kStart;

  // The name goes to the switch box and not to the row around it. Button, background image and
  // toggle all sit on this one object, with the knob as its child.
  Object& box = Box(row, std::move(name), Right(130), {200, 100});
  auto& toggle = box.Add<ToggleController>();
  toggle.button = box.Add<Button>();
  toggle.toggleBgImage = box.Add<Image>();
  toggle.handle = Picture(box, "ui/switch_knob", Centre().Sized(108, 108));
  toggle.onBg = Sprite::Load("ui/switch_on");
  toggle.offBg = Sprite::Load("ui/switch_off");
  toggle.onHandle = toggle.handle->sprite;
  toggle.offHandle = Sprite::Load("ui/switch_knob_off");
  return toggle;
}

}  // namespace

Object& BuildSettingsScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "Setting");
  auto& settings = root.Add<SettingUI>();

  Dim(root);
  // With no store page the panel is 170 units shorter, but the rate button is built and handed
  // over either way.
  Object& panel = Parchment(root, {840, SettingUI::HasStorePage() ? 720 : 550});
  Heading(panel, "SETTINGS", Top(0).Sized(640, 140));
  settings.musicToggle = SwitchRow(panel, "MusicToggle", "icons/music", "Music", Top(200));
  settings.soundToggle = SwitchRow(panel, "SoundToggle", "icons/sound", "Sound", Top(385));
  settings.rateButton =
      FaceButton(panel, "RateButton", "ui/button_green", "icons/rate", "RATE US", Bottom(145));
  return root;
}

}  // namespace lantern
