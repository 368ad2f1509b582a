/*
 * Shows the powerups at work on a character as icons with a counter. SetOffset stores whose icons
 * these are and where they belong, and both Start and each spawn place the holder from those
 * stored values. SpawnPowerupView links the effect to its new view, so that the effect can later
 * update the count.
 */
#include "battle/powerup_view.h"

#include "battle/character.h"
#include "battle/special_effects.h"
#include "data/powerups.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/text.h"

namespace lantern {
namespace {

constexpr float kOverlayHeight = 1190;

}  // namespace

void WVKPowerupView::Awake() {
  for (Graphic* graphic : object().GetAllInChildren<Graphic>(true)) {
    graphic->sorting_layer = "GafPowerups";
  }
}

void WVKPowerupView::SetCounterText(int value) {
  counter_text->text = counter_text_alt->text = std::to_string(value);
}

void WVKPowerupView::ShowIcon(WVKSpecialEffects& shown) {
  effect = shown;
  // An effect without a powerup is still linked, but the icon and the counter stay as the template
  // has them.
  if (!shown.powerup) return;
  if (const auto found = sprites.find(shown.powerup->ID); found != sprites.end()) {
    icon->sprite = found->second;
  }
  SetCounterText(shown.active_for);
}

void WVKActivePowerups::SetOffset(WVKCharacterBase& parent, bool hero, float sideways) {
  parent_object = parent;
  screen_locked = hero;
  const float aspect = Screen::Size().x / Screen::Size().y;
  // For the hero on a 2:1 screen, x is 2 * -1190 / 2 + 25 = -1165.
  offset = hero ? Vec3(aspect * -kOverlayHeight / 2 + 25, 190, 0) : Vec3(sideways, 25, 0);
}

void WVKActivePowerups::Start() {
  Object* shelf = FindObject("GAFPowerups");
  if (!shelf) return;
  object().SetParent(shelf, Keep::kLocalPlace);
  if (screen_locked) {
    object().SetLocalPosition(offset);
  } else if (parent_object) {
    object().SetPosition(parent_object->startPosition + offset);
  }
}

void WVKActivePowerups::SpawnPowerupView(WVKSpecialEffects& effect) {
  effect.powerup_view = powerup_prefab.Instantiate(&object()).Get<WVKPowerupView>();
  effect.powerup_view->ShowIcon(effect);
  if (screen_locked) {
    object().SetLocalPosition(offset);
  } else if (parent_object) {
    // Start measures from startPosition, but this uses the character's present position, so a
    // spawn also brings the holder up to date.
    object().SetPosition(parent_object->Position() + offset);
  }
}

}  // namespace lantern
