// A powerup at work on a character, or the mark that a nuke leaves.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio.h"

namespace lantern {

class WVKCharacterBase;
class WVKPowerupView;
namespace DBTypes {
struct POWERUPS;
}
namespace GAME {
class WVKGAMESTATE;
}

class WVKSpecialEffects final : public Component {
 public:
  static constexpr int freeze_frame = 28;
  // No effect holds the board up.
  static constexpr bool powerup_in_play = false;

  void Awake() override;
  void OnDestroy() override;

  bool IsNuke() const { return nuke; }
  bool TargetHero() const { return target_hero; }

  void LoadAucioClips();
  // The last sound serves all higher levels.
  void PlaySound(int level);
  // The frames at which the powerup hits, wherever its animation stands.
  std::optional<std::vector<unsigned>> GetFrames(bool at_start) const;
  void UpdatePowerupView();
  void PositionNukeEffect(bool on_hero, bool over_enemies);
  void DetermineActions() {}

  // In turns.
  int active_for = 0;
  int looped = 0;
  int damage_to_deal = 0;
  Handle<WVKCharacterBase> parent_character;
  // Null for a nuke.
  const DBTypes::POWERUPS* powerup = nullptr;
  Handle<GAME::WVKGAMESTATE> game;
  std::vector<AudioClip> audio_clip;
  Handle<WVKPowerupView> powerup_view;

 private:
  bool nuke = false;
  bool target_hero = false;
};

}  // namespace lantern
