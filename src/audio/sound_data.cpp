/*
 * Turns a JSON sound list into SoundElements, with names matched to enumerators by their place in
 * the tables below. A missing file and a damaged one are kept apart: the first gives null, the
 * second ends in a FatalError that names the list.
 */
#include "audio/sound_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/log.h"
#include "engine/resources.h"

namespace lantern {
namespace {

// clang-format off
constexpr std::string_view kSoundNames[] = {
    "Hit1", "Hit2", "Kill",
    "Foot1", "Foot2", "Foot3", "Foot4", "Foot5",
    "UpgradeCoin", "UpgradeHP", "UpgradeAtt",
    "Background", "GameWon", "GameLose",
    "FinishChainMed", "BoneCrackMed", "FinishChainHigh", "BoneCrackHigh", "BreakableBreak", "GainHP",
    "Bite1", "Bite2", "Bite3",
    "ComboInit", "Wow", "VaultKey",
    "Select1", "Select2", "Select3",
    "Click", "Fatality",
};
// clang-format on
constexpr std::string_view kAudioTypes[] = {"Music", "Sound", "UISound"};

// The place in the table is the enumerator's value, so table and enum must keep the same order:
// "Kill" is found at 2, which is SoundName::Kill. A name added to only one of them in the middle
// would shift all that follow.
template <typename Enum>
Enum Named(std::span<const std::string_view> names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("unknown name " + name);
  return static_cast<Enum>(found - names.begin());
}

SoundElement ReadElement(const nlohmann::json& json) {
  // The name, the type and the clip are required, as at() throws without them; the rest fall back
  // to defaults.
  return {.soundName = Named<SoundName>(kSoundNames, json.at("soundName")),
          .audioType = Named<AudioType>(kAudioTypes, json.at("audioType")),
          .clip = AudioClip::Load(json.at("clip").get<std::string>()),
          .volume = json.value("volume", 1.f),
          .loop = json.value("loop", false),
          .persist = json.value("persist", false),
          .fadeInSeconds = json.value("fadeInSeconds", 0.f),
          .fadeOutSeconds = json.value("fadeOutSeconds", 0.f)};
}

}  // namespace

std::string_view NameOf(SoundName sound) {
  const auto index = static_cast<std::size_t>(sound);
  // A value beyond the table gives "?" and no read past its end.
  return index < std::size(kSoundNames) ? kSoundNames[index] : "?";
}

std::shared_ptr<const SoundData> SoundData::Read(const std::string& path) {
  const auto text = Resources::TryRead(path + ".json");
  if (!text) return nullptr;
  try {
    const auto json = nlohmann::json::parse(*text);
    auto data = std::make_shared<SoundData>();
    for (const auto& element : json.at("soundElements")) {
      data->soundElements.push_back(ReadElement(element));
    }
    return data;
  } catch (const std::exception& error) {
    // Parse errors, missing keys and unknown names all arrive here, so a list is handed out whole
    // or not at all.
    throw FatalError(fmt::format("the sound list {}.json is damaged: {}", path, error.what()));
  }
}

}  // namespace lantern
