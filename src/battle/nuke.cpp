/*
 * Plays a bomb's fall from start to end. Start hangs it above its target, and messages from its
 * clip then sound the fall, set off the explosion and begin the flash. When the fader reports that
 * it has faded in, a routine waits, tells the battle and destroys the object. CalculateNukeDamage
 * only works out a figure and applies nothing.
 */
#include "battle/nuke.h"

#include "audio/audio_manager.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/rules.h"
#include "battle/special_effects.h"
#include "core/events.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "frontend/screen_fader.h"
#include "level/level.h"
#include "progress/inventory.h"

namespace lantern::GAME {
namespace {

// A fighter's body stands a little behind its root.
constexpr Vec3 kChest{0, 0.7f, -0.45f};

void PlayQuietly(const AudioClip& clip) {
  if (!clip) return;
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Hits, clip, 0.7f * Inventory::SFXVolume(), -1,
                             false);
}

}  // namespace

int NukeBehavior::CalculateNukeDamage(bool hero) {
  return hero ? NukeDamageToHero(WVKCharacterHero::HeroHP())
              : NukeDamageToEnemies(Inventory::StagesUnlocked());
}

void NukeBehavior::Start() {
  // Without this link the flash would end unnoticed, and OnNukeExploded would not be raised.
  nuke_screen_fader->onFadedIn.Add(this, [this] { StartRoutine(afterNukeFadedIn()); });

  const auto enemy = WVKLevel::currentlyTargetedEnemy();
  // Falls back to the hero when no enemy is targeted.
  const Object& target =
      target_hero || !enemy ? WVKCharacterHero::Instance()->object() : enemy->object();
  nuke_image->SetPosition({target.Position().x, 800, 0});
  // Worked out in the image's own space, so the image has to be moved first.
  ground_zero->anchored_position = LocalPoint(*nuke_image, WindowPoint(target, kChest));
}

void NukeBehavior::OnMessage(const Message& message) {
  if (message.name == "PlayFallingAudioClip") PlayFallingAudioClip();
  if (message.name == "PlayExplodingAudioClip") PlayExplodingAudioClip();
  if (message.name == "DoWhiteFlash") DoWhiteFlash();
}

void NukeBehavior::PlayFallingAudioClip() { PlayQuietly(nuke_falling); }

void NukeBehavior::PlayExplodingAudioClip() {
  PlayQuietly(nuke_exploding);
  Instantiate("Effects/Effects")
      .Get<WVKSpecialEffects>()
      ->PositionNukeEffect(target_hero, !target_hero);
}

void NukeBehavior::DoWhiteFlash() { nuke_screen_fader->FadeIn(); }

Routine NukeBehavior::afterNukeFadedIn() {
  co_await Seconds(1);
  WVKEvents::OnNukeExploded();
  // Comes last, since the routine runs on this very object.
  object().Destroy();
}

}  // namespace lantern::GAME
