/*
 * Keeps two characters loaded and parked out of the way, a guide and a knight, and lends them out.
 * The first pool to wake registers itself and outlives scene changes. Requisition moves the
 * character itself under the borrower and makes no copy, so each can be in one place at a time
 * until ReturnCharacter parks it again.
 */
#include "battle/character_pool.h"

#include "battle/hero.h"
#include "core/extension_functions.h"
#include "data/actors.h"
#include "data/db.h"
#include "data/heroes.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace lantern {
namespace {

constexpr Vec3 kWaitingPlace{-1500, 0, 0};
constexpr float kSettlingSeconds = 0.07f;
constexpr char kSortingLayer[] = "PreGameGafCharacters";

}  // namespace

Handle<WVKCharacterPool> WVKCharacterPool::Instance() {
  return RunState<Handle<WVKCharacterPool>>();
}

void WVKCharacterPool::Awake() {
  // A scene that brings its own pool would otherwise load both characters a second time and
  // replace the registered one.
  if (Instance()) {
    object().Destroy();
    return;
  }
  object().KeepAcrossScenes();
  RunState<Handle<WVKCharacterPool>>() = this;
  StartRoutine(LoadGuide());
  StartRoutine(LoadKnight());
  After(*this, 2, [this] { Disable(); });
}

Handle<WVKCharacterBase> WVKCharacterPool::Load(std::string_view path) {
  Object& character = Instantiate(path, &object());
  character.SetLocalPosition(kWaitingPlace);
  return character.Get<WVKCharacterBase>();
}

Routine WVKCharacterPool::LoadGuide() {
  // The handle is set before the wait, so the guide can be borrowed before his sorting layer has
  // been changed.
  shamus = Load(DB::ACTORS().SHAMUS().avatar);
  co_await Seconds(kSettlingSeconds);
  WVKExtensionFunctions::SetSortingLayer(shamus->object(), kSortingLayer);
}

Routine WVKCharacterPool::LoadKnight() {
  knight = Load("Heroes/" + DB::HEROES()[0].Prefab);
  // He is only for show, and must not answer the battle.
  if (auto* hero = knight->object().Get<WVKCharacterHero>()) DestroyComponent(*hero);
  co_await Seconds(kSettlingSeconds);
  WVKExtensionFunctions::SetSortingLayer(knight->object(), kSortingLayer);
  knight->PlayAnimation("Idle");
  knight->RestoreTint(true);
}

// Gives null when there is no pool, for Tavern, or when the character isn't loaded. Any other
// value than Knight gets the guide.
Handle<WVKCharacterBase> WVKCharacterPool::Requisition(ePooledCharacters which, Object* parent,
                                                       float starting_scale) {
  const auto pool = Instance();
  if (!pool || which == ePooledCharacters::Tavern) return nullptr;
  const bool wants_knight = which == ePooledCharacters::Knight;
  Handle<WVKCharacterBase> character = wants_knight ? pool->knight : pool->shamus;
  if (!character) return nullptr;
  if (wants_knight) character->RestoreTint(false);
  character->object().SetParent(parent, Keep::kLocalPlace);
  // Set on every loan, which is why ReturnCharacter can leave the scale as it is.
  character->object().scale = {starting_scale, starting_scale, 1};
  return character;
}

// Needs a living pool, as the object is put back under it.
void WVKCharacterPool::ReturnCharacter(Object& which, bool /*scale_down*/) {
  which.SetParent(&Instance()->object(), Keep::kLocalPlace);
  which.SetLocalPosition(kWaitingPlace);
  const auto hero = WVKCharacterHero::Instance();
  // The pooled knight has lost his hero component, so this clears the flash only when the battle's
  // own hero is handed in.
  if (hero && which.Get<WVKCharacterHero>()) {
    hero->char_base->TintToColor(hero->char_base->tint_color, 0);
  }
}

}  // namespace lantern
