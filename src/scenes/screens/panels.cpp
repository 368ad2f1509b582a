/*
 * Holds the pieces that several screens share: a panel that starts hidden, rays for behind a
 * prize, the triple-reward button and the skin pictures.
 */
#include "scenes/screens/panels.h"

#include "data/db.h"
#include "data/heroes.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"

namespace lantern {

Object& HiddenPanel(Object& canvas, std::string name) {
  Object& panel = Fill(canvas, std::move(name));
  panel.SetActive(false);
  return panel;
}

Object& Rays(Object& parent, float diameter, const Place& place, Color color) {
  // The box itself stays still and only the rays picture spins, over a glow that doesn't turn.
  Object& rays = Box(parent, "Rays", place);
  const Place whole = Centre().Sized(diameter, diameter);
  Picture(rays, "ui/glow", whole, color.WithAlpha(0.55f));
  Picture(rays, "ui/rays", whole, color).object().Add<Spin>();
  return rays;
}

Button& TripleButton(Object& parent, std::string name, const Place& place) {
  Button& button = VideoButton(parent, std::move(name), "0", place.Sized(560, 140));
  Object& amount = LabelOf(button).object();
  // Centres the label and narrows it to make room for the coin. It reaches 155 from the middle,
  // and the coin begins at 280 less 72 less 40, or 168.
  amount.anchored_position.x = 0;
  amount.size.x = 310;
  Picture(FaceOf(button), "icons/coin", Right(72, 8).Sized(80, 80));

  Object& badge = Picture(FaceOf(button), "ui/badge", TopRight(4, 6).Sized(96, 96)).object();
  badge.rotation.z = -12;
  badge.Add<Pulse>(0.07f);
  Label(badge, "x3", 44);
  return button;
}

std::vector<Template> SkinPictures(std::string state) {
  std::vector<Template> pictures;
  for (const DBTypes::HEROES& skin : DB::HEROES()) {
    // Prefab and state are copied into the function, because it runs after this one has returned.
    pictures.emplace_back(skin.ID, [prefab = skin.Prefab, state](Object& root) {
      ShowFighter(root, HeroLook(prefab), Vec2(0), 1, state);
    });
  }
  return pictures;
}

}  // namespace lantern
