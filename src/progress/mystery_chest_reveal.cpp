// The panel that carries the mystery chest onto the map.
#include <algorithm>

#include "core/events.h"
#include "core/utils.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "progress/game_clock.h"
#include "progress/inventory.h"
#include "progress/mystery_chest.h"

namespace lantern {
namespace {

constexpr int kStagesForTheChest = 5;
constexpr int kFirstCountdownSeconds = 5;

bool ChestEarned() { return Inventory::StagesUnlocked() >= kStagesForTheChest; }

}  // namespace

// The second subscription serves one return from a level: _OnDelayedSceneSelect removes it when it
// runs.
void UIMysteryBoxReveal::Awake() {
  const Handle<WVKEvents> hub = WVKEvents::Instance();
  hub->onSelectScene.Add(this, &UIMysteryBoxReveal::OnSceneSelect);
  hub->onCheckMysteryBoxOnReturnFromGame.Add(this, &UIMysteryBoxReveal::OnDelayedSceneSelect);
}

void UIMysteryBoxReveal::Start() {
  if (UIUtilities::CheckIphoneX()) {
    object().anchored_position += kTallShift;
    target_pos += kTallShift;
  }
  // Taken after the shift, so that the slide ends on the moved target. On a tall screen the target
  // is (170, 480) and the difference (50, 220); otherwise it is (0, 200).
  difference = starting_pos - target_pos;
  ShowIfEarned();
}

bool UIMysteryBoxReveal::HasSlidIn() const { return Inventory::MysteryBoxShown() && !debug_mode; }

void UIMysteryBoxReveal::ShowIfEarned() {
  if (HasSlidIn()) object().anchored_position = target_pos;
  object().SetActive(ChestEarned());
}

// The slide needs the difference computed in Start, hence the test of started(). It also waits for
// a valid time, because the first countdown is stored as a clock time.
void UIMysteryBoxReveal::OnSceneSelect(eWVKLevelNames scene) {
  if (scene != eWVKLevelNames::_1_WorldMap || !started()) return;
  ShowIfEarned();
  if (!WVKNTP::Instance()) return Utils::LogError("The mystery chest has no clock");
  if (HasSlidIn() || !ChestEarned() || !WVKNTP::isTimeAvailable()) return;
  // Set before ForceTimerTo, whose save then comes after the change.
  Inventory::MysteryBoxShown.Set(true);
  show_gradually = true;
  mb->ForceTimerTo(kFirstCountdownSeconds);
}

void UIMysteryBoxReveal::OnDelayedSceneSelect(eWVKLevelNames scene) {
  Utils::Log("Checking for sliding timer box after returning from a level");
  if (scene != eWVKLevelNames::_1_WorldMap) return;
  // Update switches the component off once the panel rests on its target, so it is switched on
  // again for a possible slide.
  SetEnabled(true);
  After(*this, 1, [this] { _OnDelayedSceneSelect(); });
}

void UIMysteryBoxReveal::_OnDelayedSceneSelect() {
  Utils::Log("Checking for sliding timer box after returning from a level INVOKED");
  WVKEvents::Instance()->onCheckMysteryBoxOnReturnFromGame.Remove(this);
  OnSceneSelect(eWVKLevelNames::_1_WorldMap);
}

void UIMysteryBoxReveal::Update() {
  Vec2& position = object().anchored_position;
  if (show_gradually) {
    // The position uses curve_pos before it advances. Capped at 1, the value lands the panel on
    // the target in a later frame, and only then does the test below stop the updates. With the
    // default positions, half of a linear slide stands at (220, 600).
    position = starting_pos - difference * Eased(curve, curve_pos);
    curve_pos = std::min(curve_pos + Time::Delta() * speed, 1.f);
  }
  if (glm::distance(position, target_pos) < 1e-5f) SetEnabled(false);
}

}  // namespace lantern
