// The sound list: which clip stands behind each named sound, and how it is played.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace lantern {

// clang-format off
enum class SoundName {
  Hit1, Hit2, Kill,
  Foot1, Foot2, Foot3, Foot4, Foot5,
  UpgradeCoin, UpgradeHP, UpgradeAtt,
  Background, GameWon, GameLose,
  FinishChainMed, BoneCrackMed, FinishChainHigh, BoneCrackHigh, BreakableBreak, GainHP,
  Bite1, Bite2, Bite3,
  ComboInit, Wow, VaultKey,
  Select1, Select2, Select3,
  Click, Fatality,
};
// clang-format on

// The enumerator's own name, as the sound list spells it.
std::string_view NameOf(SoundName sound);

enum class AudioType { Music, Sound, UISound };

struct SoundElement {
  SoundName soundName{};
  AudioType audioType = AudioType::Sound;
  AudioClip clip;
  float volume = 1;
  // The rest is for music only.
  bool loop = false;
  bool persist = false;
  float fadeInSeconds = 0;
  float fadeOutSeconds = 0;
};

struct SoundData {
  // By resource path without the extension; null when there is none. Throws a FatalError when the
  // list is malformed or names a clip that does not exist.
  static std::shared_ptr<const SoundData> Read(const std::string& path);

  std::vector<SoundElement> soundElements;
};

}  // namespace lantern
