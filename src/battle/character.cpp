/*
 * Holds a character's health and animation state, turns animation names into animator parameters,
 * and draws the look of a hit. SetCurrentHealth changes the number and the bar, while OnTakeDamage
 * only plays the panel animation, the hit, the flash and the floating number, so a full blow needs
 * both. The state machine just records a state; what is seen goes through PlayAnimation. Flashes
 * and tints all end in TintToColor, which recolours the parts in all_transforms.
 */
#include "battle/character.h"

#include <fmt/core.h>

#include <algorithm>

#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/character_effects.h"
#include "battle/health_panels.h"
#include "battle/rules.h"
#include "core/state_machine.h"
#include "core/strings.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/rise_to_target.h"

namespace lantern {
namespace {

constexpr SoundName hitSoundList[] = {SoundName::Hit1, SoundName::Hit2};
constexpr SoundName footSoundList[] = {SoundName::Foot1, SoundName::Foot2, SoundName::Foot3,
                                       SoundName::Foot4, SoundName::Foot5};

// Names that PlayAnimation hands to the animator unchanged. A name that is neither here nor in one
// of its branches only ends up in lastAnim.
constexpr std::string_view kPlainTriggers[] = {"Entrance",        "PlusCoin",  "PlusDamage",
                                               "PlusHealth",      "ShockWave", "Dizzi",
                                               "DeathByFatality", "Mercy"};
constexpr int kSwingVariants = 5;
constexpr int kComboVariants = 6;
constexpr int kWinVariants = 3;

constexpr Color kFlashColors[] = {{1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 0}};
constexpr float kFlashAmount = 0.8f;
constexpr float kFlashStep = 0.02f;
// How much light a full tint adds. A chain's flashes run into one another, and a
// stronger one would leave the enemy a flickering silhouette from the first swing to the last.
constexpr float kFullTint = 0.5f;

constexpr Color kHurtNumber = Color::Hex(0xffa3ad);

}  // namespace

// Reads what follows the first underscore: "Normal_2" gives 2. Without an underscore, npos + 1
// wraps round to 0 and the whole text is parsed; text that is no number gives 0.
int WVKCharacterBase::HitValueOf(std::string_view event) {
  return ParseInt(event.substr(event.find('_') + 1)).value_or(0);
}

void WVKCharacterBase::PlayHitSound() { SoundManager::PlaySound(Random::Pick(hitSoundList)); }

void WVKCharacterBase::PlayFootSound() { SoundManager::PlaySound(Random::Pick(footSoundList)); }

// Defined here and not in the header, where the state machine is only declared and the unique_ptr
// could not destroy it.
WVKCharacterBase::WVKCharacterBase() = default;
WVKCharacterBase::~WVKCharacterBase() = default;

void WVKCharacterBase::Awake() {
  SetupStateMachine();
  game_state = WVKGAMESTATE::Instance();
}

void WVKCharacterBase::OnDestroy() {
  game_state = nullptr;
  onClipEnded.Clear();
}

// The value is stored unclamped, so it can fall below zero; isDead allows for that.
void WVKCharacterBase::SetCurrentHealth(int health) {
  currentHealth = health;
  if (auto panels = HPViewManager::Instance()) panels->UpdateHPBar(!IsEnemy(), health, TotalHealth);
}

// Finds the table row by the object's name and remembers it. A miss is not remembered, so each
// later call searches and logs again.
const DBTypes::ENEMIES* WVKCharacterBase::enemyType() {
  if (enemy_type_) return enemy_type_;

  constexpr std::string_view kCopyMark = "(Clone)";
  // A reference, so cutting off the copy mark renames the object itself.
  std::string& name = object().name;
  if (const auto mark = name.find(kCopyMark); mark != name.npos) name.erase(mark, kCopyMark.size());
  if (name == "KnightAS3" || name == "Rusty") return nullptr;

  for (const DBTypes::ENEMIES& row : DB::ENEMIES()) {
    // A partial match is enough and the first row wins, so a short name can match an earlier row
    // than intended, and the order of the table matters.
    if (row.Prefab.find(name) != name.npos || row.Name.find(name) != name.npos) {
      return enemy_type_ = &row;
    }
  }
  Utils::LogWarning(name);
  return nullptr;
}

// Does nothing when the machine exists, so Awake and SetAnimationState can both call it, in either
// order.
void WVKCharacterBase::SetupStateMachine() {
  if (state) return;
  state = std::make_unique<QZT::qztStateMachine<eAnimationState>>();
  for (int value = 0; value <= static_cast<int>(eAnimationState::Count); ++value) {
    state->AddState(static_cast<eAnimationState>(value));
  }
  state->SetState(eAnimationState::Init);
}

eAnimationState WVKCharacterBase::CurrentState() const {
  return state ? state->CurrentState() : eAnimationState::Init;
}

void WVKCharacterBase::SetAnimationState(eAnimationState next) {
  SetupStateMachine();
  state->SetState(next);
}

// param matters only to "Hit", "Util" and "Die", where it picks the variant.
void WVKCharacterBase::PlayAnimation(std::string_view animation_name, int param) {
  lastAnim = animation_name;
  Animator& animator = *animController;

  if (animation_name == "Run") {
    animator.SetBool("Running", true);
  } else if (animation_name == "Idle") {
    animator.SetBool("Attacking", false);
    animator.SetInt("AttackNormal", -1);
    if (IsEnemy()) return;
    animator.SetInt("AttackCombo", -1);
    animator.SetInt("Util", -1);
    animator.SetBool("Running", false);
  } else if (animation_name == "Hit") {
    animator.SetTrigger(fmt::format("Hit_{}", param));
  } else if (animation_name == "Normal") {
    // The last variant is kept and passed in, so the choice can depend on the swing before it.
    lastAttackID = NextSwingVariant(Random::Range(0, kSwingVariants), lastAttackID);
    animator.SetBool("Attacking", true);
    animator.SetInt("AttackNormal", lastAttackID);
  } else if (animation_name == "Combo") {
    animator.SetInt("AttackCombo", Random::Range(0, kComboVariants));
  } else if (animation_name == "Util") {
    animator.SetInt("Util", param);
  } else if (animation_name == "Die") {
    animator.SetTrigger(fmt::format("Death_{}", param));
  } else if (animation_name == "Win") {
    // The same parameter name has two types: a trigger on an enemy's animator, a number on the
    // hero's.
    IsEnemy() ? animator.SetTrigger("Won") : animator.SetInt("Won", Random::Range(0, kWinVariants));
  } else if (animation_name == "Fatality") {
    SoundManager::PlaySound(SoundName::Fatality);
    animator.SetTrigger("Fatality");
  } else if (std::ranges::count(kPlainTriggers, animation_name) > 0) {
    animator.SetTrigger(animation_name);
  }
}

void WVKCharacterBase::OnTakeDamage(int amount, int hitValue, bool play_hit) {
  if (auto panels = HPViewManager::Instance()) panels->OnTakeDamageAnim(!IsEnemy());
  // A frozen enemy neither flinches nor flashes, but the panel animation and the number still
  // show. Without the hit animation the flash lasts 1 second instead of 0.2, as it is then the
  // main sign of the blow.
  if (!IsEnemy() || !WVKExtentionCharacters::ShouldBeFrozen(*this)) {
    if (play_hit) PlayAnimation("Hit", hitValue);
    HitTints(play_hit ? 0.2f : 1.f);
  }
  ShowDamageNumber(amount);
}

void WVKCharacterBase::ShowDamageNumber(int amount) {
  // Numbers drift right from an enemy and left from the hero. For an enemy at 0, 0 the number
  // starts at 200, 250 and rises to a height of 650, at an x between 250 and 400.
  const float side = IsEnemy() ? 1 : -1;
  Object& number = Instantiate("Prefabs/FloatingText", FindObject("Interface"));
  number.anchored_position = Vec2(Position()) + Vec2(200 * side, 250);

  auto& rise = *number.Get<RiseToTarget>();
  rise.starting_scale = 1;
  rise.final_scale = 2;
  rise.target_pos = number.anchored_position + Vec2(Random::Range(50.f, 200.f) * side, 400);

  Text& text = *number.GetInChildren<Text>();
  text.text = std::to_string(amount);
  if (!IsEnemy()) text.color = kHurtNumber;
}

void WVKCharacterBase::HitTints(float hitDuration) { StartRoutine(Flash(hitDuration)); }

Routine WVKCharacterBase::Flash(float hitDuration) {
  being_tinted = true;
  std::size_t step = 0;
  // A step counts as one frame however long it waits, so the flash outlasts its duration.
  for (float elapsed = 0; elapsed < hitDuration && being_tinted; elapsed += Time::Delta()) {
    TintToColor(kFlashColors[step++ % std::size(kFlashColors)], kFlashAmount);
    co_await Seconds(kFlashStep);
  }
  co_await EndOfFrame();
  // An intensity of 0 also reaches hidden parts, so none of them reappears with a flash frozen on
  // it.
  TintToColor(tint_color, 0);
}

void WVKCharacterBase::TintToColor(Color color, float intensity) {
  for (const auto& renderer : all_transforms) {
    // A hidden part takes no flash, but does lose the one that it had when it was hidden.
    if (!renderer || (intensity > 0 && !renderer->object().active())) continue;
    // A flash at 0.8 thus comes out as 0.4.
    renderer->flash_amount = intensity * kFullTint;
    renderer->flash_color = color;
  }
}

// Takes the colour off the parts. Only a permanent restore also forgets tint_color, the colour
// that Flash hands back when it ends.
void WVKCharacterBase::RestoreTint(bool permanent) {
  TintToColor(kClear, 0);
  if (permanent) tint_color = kClear;
}

}  // namespace lantern
