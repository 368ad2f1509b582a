/*
 * Looks after one effect in a fight: its sounds, the counter on its icon and, for a nuke, its
 * place. Sounds come from the powerup's row, so an effect without one stays silent. Destroying the
 * effect also removes its icon.
 */
#include "battle/special_effects.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/powerup_rules.h"
#include "battle/powerup_view.h"
#include "data/db.h"
#include "progress/inventory.h"

namespace lantern {

void WVKSpecialEffects::Awake() {
  game = WVKGAMESTATE::Instance();
  LoadAucioClips();
  Inventory::PowerupsUsed.Add(1);
}

void WVKSpecialEffects::OnDestroy() {
  // Rows are compared by address, so `powerup` must point into the DB table itself; a copy of the
  // row would not match.
  if (powerup == &DB::POWERUPS().BERSERKER()) {
    if (const auto hero = WVKCharacterHero::Instance()) hero->char_base->RestoreTint(true);
  }
  if (powerup_view) powerup_view->object().Destroy();
}

void WVKSpecialEffects::LoadAucioClips() {
  if (!powerup) return;
  audio_clip.clear();
  for (const std::string& path : powerup->EffectSound) {
    if (const AudioClip clip = AudioClip::Find(path)) audio_clip.push_back(clip);
  }
}

void WVKSpecialEffects::PlaySound(int level) {
  // Awake loads nothing if the powerup was not yet set, so the clips are looked for again here.
  if (audio_clip.empty()) LoadAucioClips();
  // An empty list must not reach the clamp, whose upper bound would be -1.
  if (audio_clip.empty()) return;
  const AudioClip& clip = audio_clip[std::clamp(level, 0, static_cast<int>(audio_clip.size()) - 1)];
  WVKAudioManager::PlayAudio(eWVKAudioChannels::PowerupSounds, clip, Inventory::SFXVolume(), -1,
                             true);
}

std::optional<std::vector<unsigned>> WVKSpecialEffects::GetFrames(bool /*at_start*/) const {
  return powerup ? WVKExtentionPOWERUPS::AttackFramesIndex(*powerup) : std::nullopt;
}

void WVKSpecialEffects::UpdatePowerupView() {
  if (powerup_view) powerup_view->SetCounterText(active_for);
}

void WVKSpecialEffects::PositionNukeEffect(bool on_hero, bool over_enemies) {
  nuke = true;
  target_hero = on_hero;
  Object& hero = WVKCharacterHero::Instance()->object();
  Vec3 position = hero.Position();

  if (over_enemies) {
    // If no enemy is alive this stays null, and the effect stands at the hero's position.
    parent_character = nullptr;
    for (const auto& enemy : WVKLevel::currentWaveEnemies()) {
      if (!enemy || enemy->isDead()) continue;
      if (parent_character) {
        // Two enemies at x 0 and 4 give 2; a third at 8 then gives 5. Height and depth stay those
        // of the first living enemy.
        position.x = (position.x + enemy->Position().x) / 2;
      } else {
        parent_character = enemy;
        position = enemy->Position();
      }
    }
  } else {
    object().SetParent(&hero);
  }
  object().SetPosition(position);
}

}  // namespace lantern
