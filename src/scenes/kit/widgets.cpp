/*
 * Puts screen parts together from Box and Fill, adding images, texts and touch blockers. Panels
 * and ribbons go through Picture, while Label and Ink share Words, which supplies the default size
 * of a line. Heading, Counter and Bar return the inner part that a caller will change, so the
 * frame around it is reached as that part's parent. Backdrop leaves a Cover behind, which keeps
 * fitting the picture to its parent.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>

#include "engine/controls.h"
#include "scenes/kit/lights.h"
#include "scenes/kit/motion.h"

namespace lantern {
namespace {

// Keeps its object, at its own shape, over the whole of the parent; or, with a kept height, only
// as far as that height of its middle still shows.
class Cover final : public Component {
 public:
  explicit Cover(float kept_height = 0) : kept_height_(kept_height) {}

  // Fits the picture at once, without waiting for the first Update.
  void OnEnable() override { Update(); }

 private:
  void Update() override {
    const Vec2 room = object().parent()->LocalRect().size();
    const Vec2 needed = room / object().size;
    float grown = std::max(needed.x, needed.y);
    // A 1080x1920 picture in a room of 1440x1920 would grow by 1.33 to cover it. With a kept
    // height of 1600 it stops at 1920 / 1600 = 1.2, where it is 1296 wide and leaves 72 bare at
    // each side.
    if (kept_height_ > 0) grown = std::min(grown, room.y / kept_height_);
    // Never below 1: a picture larger than the room keeps its size and runs past the edges.
    object().scale = Vec3(std::max(1.f, grown));
  }

  float kept_height_;
};

Text& Words(Object& parent, std::string text, const TextLook& look, const Place& place) {
  const float room = parent.LocalRect().width;
  // A parent 1080 wide gives a line of 928.8. One that has no width yet gives the full 1000, not a
  // line of no width.
  const Vec2 one_line(room > 0 ? std::min(room * 0.86f, 1000.f) : 1000, look.size * 1.5f);
  return Box(parent, "Text", place, one_line).Add<Text>(std::move(text), look);
}

}  // namespace

Image& Picture(Object& parent, std::string_view sprite, const Place& place, Color tint) {
  // A name without a slash is kept whole, as npos + 1 wraps round to 0.
  Object& box = Box(parent, std::string(sprite.substr(sprite.rfind('/') + 1)), place);
  auto& image = box.Add<Image>(sprite);
  image.color = tint;
  box.pivot = image.sprite->pivot;
  // Without a size in the place, Box has left the object at zero, so the sprite's own is taken.
  if (!place.size) image.SetNativeSize();
  return image;
}

RawImage& Backdrop(Object& parent, std::string_view texture, float kept_height) {
  const Texture* picture = Texture::Load(texture);
  // Added before the picture, so that it lies behind it and shows only where the picture ends.
  if (kept_height > 0) Fill(parent, "Sides").Add<Image>(Palette::kNight);
  Object& box = Box(parent, "Backdrop", Centre(), picture->size);
  box.Add<Cover>(kept_height);
  auto& image = box.Add<RawImage>(picture);
  HangLights(image);
  return image;
}

Image& Dim(Object& parent, float darkness) {
  Object& box = Fill(parent, "Dim");
  box.Add<TouchBlocker>();
  return box.Add<Image>(Palette::kNight.WithAlpha(darkness));
}

Object& Parchment(Object& parent, Vec2 size, const Place& place) {
  Object& panel = Picture(parent, "ui/panel", place.Sized(size.x, size.y)).object();
  panel.Add<TouchBlocker>();
  panel.Add<PopIn>();
  return panel;
}

Object& Plate(Object& parent, const Place& place) {
  return Picture(parent, "ui/panel_dark", place).object();
}

Object& Inset(Object& parent, const Place& place) {
  return Picture(parent, "ui/inset", place).object();
}

Text& Label(Object& parent, std::string text, float size, const Place& place) {
  const TextLook look{
      .size = size, .outline = 0.11f, .shadow = 0.06f, .outline_color = Palette::kOutline};
  return Words(parent, std::move(text), look, place);
}

Text& Ink(Object& parent, std::string text, float size, const Place& place) {
  Text& words = Words(parent, std::move(text), {.size = size}, place);
  words.color = Palette::kOutline;
  return words;
}

Text& Heading(Object& parent, std::string text, const Place& place) {
  const Vec2 size = place.size.value_or(Vec2(760, 140));
  Object& ribbon = Picture(parent, "ui/ribbon", place.Sized(size.x, size.y)).object();
  // Leaves 100 free at either end of the ribbon: 560 for words on the usual 760.
  Text& words = Label(ribbon, std::move(text), 60, Centre(0, 16).Sized(size.x - 200, 90));
  words.look.typeface = Typeface::kHeading;
  return words;
}

Text& Counter(Object& parent, std::string name, std::string_view icon, const Place& place) {
  Object& pill = Box(parent, std::move(name), place, {280, 72});
  pill.Add<Image>("ui/pill");
  // The icon is larger than the capsule: it stands out 8 above and below, and 20 past the left
  // end. It ends 68 in, and the number's box starts at 76.
  Picture(pill, icon, Left(24).Sized(88, 88));
  Text& number = Label(pill, "0", 44, Centre(26, 0).Sized(pill.size.x - 100, 66));
  number.look.wrap = false;
  number.look.shrink_to = 0.5f;
  return number;
}

Image& Bar(Object& parent, std::string name, Color color, const Place& place) {
  Object& frame = Box(parent, std::move(name), place, {400, 48});
  frame.Add<Image>("ui/bar_frame");
  auto& fill = Fill(frame, "Fill", 8).Add<Image>("ui/bar_fill");
  fill.color = color;
  return fill;
}

}  // namespace lantern
