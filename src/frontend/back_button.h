// The device's back key. One focus value names the screen that owns the key; a scanner that
// outlives every scene watches the key and raises the event hub's back event.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/component.h"

namespace lantern {

class CML;

enum class eBackButtonFocus : std::int32_t {
  Bootstrap,
  MainMenu,
  OptionsMenu,
  LanguageSelect,
  Map,
  EquipScreen,
  EquipSell,
  IAPScreen,
  Tavern,
  LevelStart,
  Powerup,
  GamePlay,
  Paused,
  GameOver,
  XP,
  Victory,
  MysteryGiftPopup,
  Credits,
  NONE,
};

// A screen that can answer the back key. It answers only while the focus is its own.
class IBackButton {
 public:
  virtual ~IBackButton() = default;

  virtual void RegisterBackButton() = 0;
  virtual void UnregisterBackButton() = 0;
  virtual void BackButtonResponse() = 0;
};

struct BackEvent {
  std::shared_ptr<CML> details;
};

// Needs an object of its own at the top of the scene. The one that woke last survives.
class BackButtonScanner final : public Component {
 public:
  // Screens write it directly: BackButtonScanner::current_focus() = eBackButtonFocus::Map.
  static eBackButtonFocus& current_focus();
  // The first scanner that woke.
  static Handle<BackButtonScanner>& _instance();

  void Awake() override;

 private:
  void Update() override;

  float next_back_allowed_at = 0;
};

}  // namespace lantern
