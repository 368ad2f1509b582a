// A bomb that falls on the hero or on the enemies, goes off in a white flash and then reports to
// the battle. Its clip sets the pace. It is all show: nobody is hurt.
#pragma once

#include "engine/audio.h"

namespace lantern {

class qztScreenFader;

namespace GAME {

class NukeBehavior final : public Component {
 public:
  static int CalculateNukeDamage(bool hero);

  void Start() override;
  void OnMessage(const Message& message) override;

  void PlayFallingAudioClip();
  void PlayExplodingAudioClip();
  void DoWhiteFlash();

  AudioClip nuke_falling;
  AudioClip nuke_exploding;
  Handle<Object> nuke_image;
  // Under `nuke_image`: put where the target is seen, for the clip to drop the bomb onto.
  Handle<Object> ground_zero;
  Handle<qztScreenFader> nuke_screen_fader;
  bool target_hero = true;

 private:
  Routine afterNukeFadedIn();
};

}  // namespace GAME
}  // namespace lantern
