/*
 * Builds every kind of button from two objects: a box that carries the Button, and a stretched
 * child named "Face" that carries the plate, icon, label and a ButtonFace. The named kinds only
 * choose sprites, icons and default sizes; their calls end in FaceButton, which has BareButton
 * make the pair and then dresses the face. From then on ButtonFace reads the Button's state in
 * each Animate and moves or greys the face, while the box keeps its place. SliderBar stands apart
 * and has no face.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace lantern {
namespace {

constexpr Vec2 kButtonSize{480, 130};
// The lip takes the bottom of a button, so what is written on it sits a little high.
constexpr float kLift = 8;
// Between the icon and the label of a button that has both.
constexpr float kIconGap = 14;

// Sits on a button's face and answers the finger in the frame of the touch.
class ButtonFace final : public Component {
 public:
  explicit ButtonFace(Button& button) : button_(button) {}

  void OnEnable() override { Show(); }
  // OnEnable shows the face at once, so a button hidden in mid-press would otherwise come back
  // sunk.
  void OnDisable() override { sunk_ = 0; }

  Handle<Image> plate;
  // When set, the plate swaps between the two as the button is switched on and off.
  const Sprite* off_sprite = nullptr;
  bool pulses = false;

 private:
  void Animate() override {
    // Down in one frame, up over an eighth of a second: from 1 to 0 at 8 a second.
    sunk_ = button_->pressed() ? 1 : MoveTowards(sunk_, 0, 8 * Time::kRealDelta);
    Show();
  }

  void Show() {
    const bool beats = pulses && button_->interactable;
    const float beat = beats ? 0.03f * static_cast<float>(std::sin(Time::RealNow() * 4.5)) : 0;
    // Fully pressed, the face is at 0.94 of its size and 6 units down. Both values are written
    // outright, so a scale or height set on the face from elsewhere lasts only until the next
    // Show.
    object().scale = Vec3(1 + beat - 0.06f * sunk_);
    object().anchored_position.y = -6 * sunk_;
    // The swap leaves the unused sprite in off_sprite, ready for the way back. The exchange is
    // reached only once both sprites are there, so a button switched off before that still turns
    // grey on a later Show.
    if (plate && off_sprite && std::exchange(on_, button_->interactable) != button_->interactable) {
      std::swap(plate->sprite, off_sprite);
    }
  }

  Handle<Button> button_;
  float sunk_ = 0;
  bool on_ = true;
};

Place WithSize(const Place& place, Vec2 fallback) {
  return place.size ? place : place.Sized(fallback.x, fallback.y);
}

}  // namespace

Button& BareButton(Object& parent, std::string name, const Place& place) {
  Object& box = Box(parent, std::move(name), place, kButtonSize);
  auto& button = box.Add<Button>();
  Fill(box, "Face").Add<ButtonFace>(button);
  return button;
}

Button& FaceButton(Object& parent, std::string name, std::string_view sprite, std::string_view icon,
                   std::string label, const Place& place) {
  Button& button = BareButton(parent, std::move(name), place);
  Object& face = FaceOf(button);
  const Vec2 size = button.object().size;
  auto& plate = face.Add<Image>(sprite);
  // Lower buttons get a thinner border: 110 high gives 110 / 130, about 0.85. Above 130 it stays
  // at 1.
  plate.border_scale = std::min(size.y / kButtonSize.y, 1.f);
  face.Get<ButtonFace>()->plate = plate;
  // A plate without a border gets no off_sprite, and ButtonFace then leaves its sprite alone.
  if (plate.sprite->border != Vec4(0))
    face.Get<ButtonFace>()->off_sprite = Sprite::Load("ui/button_grey");

  const float lift = kLift * plate.border_scale;
  // At 130 high the icon is 75.4; the cap of 88 is reached at about 152.
  const float icon_size = icon.empty() ? 0 : std::min(size.y * 0.58f, 88.f);
  if (!icon.empty()) {
    const Place spot = label.empty() ? Centre(0, lift / 2) : Left(22 + icon_size / 2, lift);
    Picture(face, icon, spot.Sized(icon_size, icon_size)).object().name = "Icon";
  }
  if (!label.empty()) {
    // A long label fills its box and its outline reaches past it, so the box keeps clear of the
    // icon by more than that outline.
    const float beside = icon.empty() ? 0 : icon_size + kIconGap;
    // With an icon at 480x130, beside is 89.4: the label is 342.6 wide and its centre moves 44.7
    // to the right. It then starts 16 after the icon and ends 24 before the button's edge.
    const Place spot = Centre(beside / 2, lift).Sized(size.x - beside - 48, size.y * 0.72f);
    Label(face, std::move(label), std::min(size.y * 0.42f, 68.f), spot).look.shrink_to = 0.5f;
  }
  return button;
}

Button& MainButton(Object& parent, std::string name, std::string label, const Place& place) {
  Button& button =
      GreenButton(parent, std::move(name), std::move(label), WithSize(place, {560, 160}));
  FaceOf(button).Get<ButtonFace>()->pulses = true;
  return button;
}

Button& GreenButton(Object& parent, std::string name, std::string label, const Place& place) {
  return FaceButton(parent, std::move(name), "ui/button_green", "", std::move(label), place);
}

Button& GoldButton(Object& parent, std::string name, std::string price, const Place& place) {
  return FaceButton(parent, std::move(name), "ui/button_gold", "icons/coin", std::move(price),
                    place);
}

Button& VideoButton(Object& parent, std::string name, std::string label, const Place& place) {
  return FaceButton(parent, std::move(name), "ui/button_blue", "icons/video", std::move(label),
                    place);
}

Button& QuietButton(Object& parent, std::string name, std::string label, const Place& place) {
  return FaceButton(parent, std::move(name), "ui/button_copper", "", std::move(label),
                    WithSize(place, {400, 110}));
}

Button& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place) {
  return FaceButton(parent, std::move(name), "ui/button_round", icon, "",
                    WithSize(place, Vec2(120)));
}

Button& CloseButton(Object& panel) {
  return RoundButton(panel, "CloseButton", "icons/close", TopRight(20, 20));
}

// Found by the name that BareButton gives it, so the two must change together.
Object& FaceOf(const Button& button) { return *Handle(button.object().Find("Face")); }

// Needs a button with a text on it: BareButton and RoundButton make none, nor does FaceButton for
// an empty label.
Text& LabelOf(const Button& button) { return *Handle(FaceOf(button).GetInChildren<Text>(true)); }

Slider& SliderBar(Object& parent, std::string name, const Place& place) {
  Object& box = Box(parent, std::move(name), place, {520, 100});
  auto& slider = box.Add<Slider>();
  // The track is 16 wider than the box to make up for the margin of 8 that Bar leaves around its
  // fill, so the fill itself is as wide as the box.
  slider.fill = Bar(box, "Track", Palette::kLantern, Centre().Sized(box.size.x + 16, 48));
  slider.knob = Picture(box, "ui/switch_knob").object();
  return slider;
}

}  // namespace lantern
