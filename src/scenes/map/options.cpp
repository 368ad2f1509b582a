// The options window.

#include "engine/animator.h"
#include "engine/scene.h"
#include "frontend/option_controls.h"
#include "frontend/options_window.h"
#include "frontend/screen_fader.h"
#include "scenes/map/furniture.h"
#include "text/localise.h"

namespace lantern {
namespace {

// Registers the options window as a template and wires its controls to WVKSettingsWindow.
// BuildOptions adds the window component first, because the sliders, buttons and labels made after
// it are stored in its fields or call its methods. BuildButtons makes four buttons for three rows,
// and a table of arrangements decides which of them get a row. The close button and the OK button
// end in the same method, so the window can be closed even when OK has no row.
constexpr Vec2 kButtonSize{640, 124};
// From the middle of the parchment.
constexpr float kButtonRows[] = {-150, -295, -465};

// Makes the whole switch in one state, track and knob together. The row builds it twice on the
// same spot, with the knob at 40 for on and -40 for off, and ToggleControl gets both.
Object& SwitchLook(Object& face, std::string name, Color color, float knob_x) {
  Object& look = Box(face, std::move(name), Centre());
  Picture(look, "ui/switch_track", Centre(), color);
  Picture(look, "ui/switch_knob", Centre(knob_x));
  return look;
}

// `down` runs from the parchment's top to the middle of the row, so 600 with a height of 140
// covers 530 to 670.
void BuildNotificationsRow(Object& panel, float down) {
  Object& row = Inset(panel, Top(down).Sized(panel.size.x - 120, 140));
  Picture(row, "icons/gift", Left(90));
  TranslatedInk(row, "options_pushnotifications", 42, Centre(-25).Sized(380, 110)).look.horizontal =
      Align::kStart;

  Button& button = BareButton(row, "NotificationsToggle", Right(125).Sized(190, 120));
  auto& control = button.object().Add<ToggleControl>();
  control.on_graphic = SwitchLook(FaceOf(button), "On", Palette::kLeaf, 40);
  control.off_graphic = SwitchLook(FaceOf(button), "Off", Color::Hex(0x9a90ad), -40);
  OnTap(button, "GENERICSELECT", [&control] { control.Toggle(); });
}

void BuildButtons(Object& panel, WVKSettingsWindow& window) {
  // Only the size matters here: every button starts in the middle, and LayoutButtons puts it in
  // its row.
  const Place place = Centre().Sized(kButtonSize.x, kButtonSize.y);
  Button& language = TranslatedIconButton(panel, "LanguageButton", "icons/globe",
                                          "options_button_language", place);
  OnTap(language, "GENERICSELECT", [&window] { window.LoadLanguageSelectScene(); });
  Button& film =
      TranslatedIconButton(panel, "FilmButton", "icons/film", "options_button_watchmovie", place);
  OnTap(film, "WATCHMOVIE", [&window] { window.ShowIntroMovieAllowSkip(); });
  Button& ok = TranslatedButton(GreenButton, panel, "ContinueButton", "options_button_ok",
                                Centre().Sized(420, 130));
  ok.onClick.Add(&window, &WVKSettingsWindow::CloseOptionsPanel);

  // Takes the OK button's row on a device that reports game services.
  Button& login = TranslatedIconButton(panel, "LoginButton", "icons/crown",
                                       "options_button_login_achieve", place);
  // The login button has two captions, so the window keeps the Localise component and not just the
  // text. The next line writes through this handle, so the label must already carry that
  // component.
  window.login_text = LabelOf(login).object().Get<Localise>();
  window.login_text->id2 = "options_button_logout_achieve";

  // One arrangement: language and film keep the first two rows, `last` takes the third, and
  // `left_out` is listed without a row. ending_in(ok, login) gives language -150, film -295 and OK
  // -465, with login left out.
  const auto ending_in = [&](Button& last, Button& left_out) {
    return WVKSettingsWindow::ButtonLayoutArray{{{language.object(), kButtonRows[0]},
                                                 {film.object(), kButtonRows[1]},
                                                 {last.object(), kButtonRows[2]}},
                                                {left_out.object()}};
  };
  // OK ends the first arrangement and login the other two. The table must be filled before
  // LayoutButtons is called.
  window.button_positions = {ending_in(ok, login), ending_in(login, ok), ending_in(login, ok)};
  window.LayoutButtons();
}

void BuildOptions(Object& root) {
  root.Stretch();
  root.Add<TouchBlocker>();
  auto& window = root.Add<WVKSettingsWindow>();
  window.animator = root.Add<Animator>("options_window");

  Object& panel = SlidingParchment(root, {900, 1240}, "options_title");
  CloseButton(panel).onClick.Add(&window, &WVKSettingsWindow::CloseOptionsPanel);
  window.music_vol = VolumeRow(panel, "MusicSlider", "icons/music", "options_music", 205);
  window.music_vol->onValueChanged.Add(&window, &WVKSettingsWindow::OnBGVolumeChanged);
  window.sound_effects_vol =
      VolumeRow(panel, "SoundSlider", "icons/sound", "options_soundeffects", 415);
  window.sound_effects_vol->onValueChanged.Add(&window, &WVKSettingsWindow::OnSFXVolumeChanged);
  BuildNotificationsRow(panel, 600);
  BuildButtons(panel, window);
  // The text is left empty here and handed to the window to fill.
  window.version = Ink(panel, "", 28, BottomRight(140, 95).Sized(160, 44));
  window.version->SetAlpha(0.6f);

  window.fader = Curtain(root);
  window.fader->start_faded_in = true;
}

const TemplateEntry kTemplate("Prefabs/Options", BuildOptions);

}  // namespace
}  // namespace lantern
