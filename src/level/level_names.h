// The scenes of the game, and the screens of the world map that are chosen like scenes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lantern {

enum class eWVKLevelNames : std::uint8_t {
  _0_MenuScene,
  _1_WorldMap,
  _3_GameScene,
  Config_0_WeaponEquip,
  Config_1_MagicSelect,
  PopupLevelStart,
  _4_Tavern,
  _2_LoadScene,
  _5_ChooseLanguage,
  _6_PostLast,
};

// The name under which the scene is loaded.
constexpr std::string_view SceneName(eWVKLevelNames scene) {
  constexpr std::array<std::string_view, 10> kNames{
      "_0_MenuScene",         "_1_WorldMap",     "_3_GameScene", "Config_0_WeaponEquip",
      "Config_1_MagicSelect", "PopupLevelStart", "_4_Tavern",    "_2_LoadScene",
      "_5_ChooseLanguage",    "_6_PostLast",
  };
  return kNames.at(static_cast<std::size_t>(scene));
}

}  // namespace lantern
