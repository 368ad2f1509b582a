// The banner that praises a long chain, and the one that announces a reshuffled board. They share
// an animator, which runs only while one of them shows.
#pragma once

#include <vector>

#include "engine/audio.h"

namespace lantern {

class Animator;
class Image;

class WVKAttackTextDisplay final : public Component {
 public:
  void Awake() override;
  void OnMessage(const Message& message) override;

  void CheckForTextToShow();
  void ShowReshuffleText();
  void OnFinishedShowingText();

  // A picture, a chain length and a cheer for each level of praise.
  std::vector<Handle<Image>> level_of_greatness_graphic;
  std::vector<int> min_required_to_show = {4, 7, 10, 13};
  std::vector<AudioClip> level_of_greatness_clip;
  Handle<Image> reshuffle;
  AudioClip reshuffle_clip;
  Handle<Animator> animator;

 private:
  void Update() override;
  void Show(const Image& banner, const AudioClip& voice);

  bool praised_ = false;
};

}  // namespace lantern
