// The tavern: the barkeep behind his counter, and the knight before it.

#include "engine/animator.h"
#include "frontend/tavern_screen.h"
#include "scenes/dialogue/conversations.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"
#include "scenes/map/panels.h"

namespace lantern {

TavernScreen& BuildTavern(Object& parent) {
  constexpr float kCounterTop = -180;
  Object& root = Fill(parent, "_4_Tavern");
  auto& tavern = root.Add<TavernScreen>();

  // Both stand on the backdrop, so that they keep their places when it grows. In a wide window it
  // grows no further than keeps the floor under the knight's feet in view.
  constexpr float kRoomInView = 1920;
  Object& room = Backdrop(root, "Backdrops/tavern", kRoomInView).object();
  tavern.barkeep =
      Picture(room, "characters/barkeep", Centre(170, kCounterTop).Sized(462, 506)).object();
  tavern.barkeep->pivot.y = 0;
  tavern.barkeep->Add<Pulse>(0.012f, 3);
  tavern.knight = ShowFighter(room, ChosenHeroLook(), {-280, -860}, 1.15f).animator->object();

  Text& sign = Localised(Heading(root, "", Top(130).Sized(800, 140)));
  tavern.onEntered.Add(
      &sign, [&sign](int number) { sign.text = Copy("tavern_" + std::to_string(number + 1)); });
  OnTap(RoundButton(root, "CloseButton", "icons/close", TopRight(76, 110)), "GENERICBACK",
        [&tavern] { tavern.Leave(); });
  BuildTavernConversation(tavern);
  RiseFromDark(root);
  return tavern;
}

}  // namespace lantern
