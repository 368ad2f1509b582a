/*
 * Builds the pieces that the map's screens share, from tap sounds and faders to parchments and the
 * swaying lantern. The builders add children to the object they are given, and most return the
 * part that the caller goes on to fill or wire up. Children added later lie over earlier ones, so
 * the covers for the whole screen belong at the end of a build. The two classes here then run by
 * themselves, one by watching its fader and the other by starting over whenever it is enabled.
 */
#include "scenes/map/furniture.h"

#include "audio/audio_loader.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/particles.h"
#include "engine/time.h"
#include "frontend/screen_fader.h"
#include "progress/player_data_prefs.h"
#include "scenes/fighters/looks.h"
#include "scenes/kit/motion.h"

namespace lantern {
namespace {

class CurtainShield final : public TouchTarget {
 public:
  explicit CurtainShield(qztScreenFader& curtain) : curtain_(curtain) {}

  // While the fader shows nothing the area is empty, so touches reach the buttons under the
  // curtain.
  Rect TouchArea(const Rect& rect) const override { return curtain_->fader ? rect : Rect{}; }

 private:
  Handle<qztScreenFader> curtain_;
};

class LiftingDark final : public Image {
 public:
  LiftingDark() : Image(Palette::kNight) {}

  // Back to full dark each time the screen is switched on, so the fade runs at every showing and
  // not just the first.
  void OnEnable() override { color.a = 1; }

 private:
  void Animate() override { color.a = MoveTowards(color.a, 0, 3 * Time::kRealDelta); }
};

}  // namespace

// The sound comes first because the action may destroy the button's own screen or leave the scene.
// The listener owns both the sound's name and the action.
void OnTap(Button& button, std::string sound, Callback action) {
  button.onClick.Add(&button, [sound = std::move(sound), action = std::move(action)] {
    WVKAudioLoader::Instance()->Play(sound, 0);
    action();
  });
}

qztScreenFader& Curtain(Object& parent, float opacity) {
  Object& holder = Fill(parent, "Curtain");
  auto& curtain = holder.Add<qztScreenFader>();
  curtain.fade_color = Palette::kNight;
  curtain.fadeTarget = opacity;
  curtain.fadeSpeed = 3;
  // The curtain stays after a fade, so it can be used again and the returned reference stays good.
  curtain.destroy_when_done = false;
  holder.Add<CurtainShield>(curtain);
  return curtain;
}

void RiseFromDark(Object& screen) { Fill(screen, "Dark").Add<LiftingDark>(); }

Object& SlidingParchment(Object& root, Vec2 size, std::string heading_id) {
  Object& panel = Parchment(Fill(root, "Window"), size);
  // Leaves 120 free at either side of the heading: a parchment of 900 gets one of 660.
  TranslatedHeading(panel, std::move(heading_id), Top(0).Sized(size.x - 240, 140));
  return panel;
}

Slider& VolumeRow(Object& panel, std::string name, std::string_view icon, std::string caption_id,
                  float down) {
  // All widths follow from the panel's: one of 900 gives a row of 780 and a slider of 520.
  Object& row = Inset(panel, Top(down).Sized(panel.size.x - 120, 190));
  Picture(row, icon, Left(90).Sized(104, 104));
  const float width = row.size.x - 260;
  TranslatedInk(row, std::move(caption_id), 42, Centre(55, 48).Sized(width + 20, 60))
      .look.horizontal = Align::kStart;
  return SliderBar(row, std::move(name), Centre(55, -32).Sized(width, 100));
}

Object& FullSizeWithin(Object& shrunk, float factor) {
  Object& content = Fill(shrunk, "Content");
  // Cancels the parent's shrinking: with a factor of 0.8, 0.8 times 1.25 is 1 again. On other
  // screens the scale is left as it is.
  if (UIUtilities::CheckIphoneX()) content.scale = Vec3(1 / factor);
  return content;
}

void Fireflies(Object& parent) {
  Box(parent, "Fireflies", Centre()).Add<ParticleSystem>("fireflies");
}

void HangingLantern(Object& parent, const Place& place, float scale) {
  // The glow and the lantern hang from one ring, so they swing together about the given place and
  // the scale applies to their offsets too. At 1.35 the glow's centre is 243 below the ring.
  Object& ring = Box(parent, "Lantern", place);
  ring.scale = Vec3(scale);
  ring.Add<Sway>();
  Image& glow =
      Picture(ring, "ui/glow", Centre(0, -180).Sized(720, 720), Palette::kLantern.WithAlpha(0.5f));
  glow.object().Add<Pulse>(0.08f, 2.2f);
  Picture(ring, "ui/lantern");
}

const FighterLook& ChosenHeroLook() {
  return HeroLook(DB::HEROES()[PlayerDataPrefs::CURRENT_HERO()].Prefab);
}

}  // namespace lantern
