/*
 * Guides the player through the first level's lessons. HandSlide begins a step: it shows the
 * overlay, fades the tiles, deals the chain named in its text and sends the hand along it.
 * HideTutorial ends the step, and both rely on PutAway to clear what the last one left. The step
 * count, the active flag and the required tile names live in the run state, not in the manager
 * object.
 */
#include "level/tutorial_manager.h"

#include <algorithm>

#include "battle/battle.h"
#include "board/cell.h"
#include "board/jewels_panel.h"
#include "board/tile.h"
#include "core/events.h"
#include "core/strings.h"
#include "data/db.h"
#include "engine/graphic.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "frontend/ui_manager.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

constexpr int kMultiplierStep = 1;

struct Shared {
  Handle<TutorialManager> manager;
  bool active = false;
  std::vector<std::string> required_tiles;
  int steps_started = 0;
};

// The board normally holds the chain already. It does not when the first step was played in an
// earlier attempt at the level, or when a bonus tile has landed on it since.
void DealChain(const std::vector<WVKTile*>& chain, bool through_multiplier) {
  // The chain must not be empty. Its first tile sets the kind for the rest, unless it is a
  // multiplier, in which case candy is used.
  const DBTypes::TILES* snack =
      chain.front()->isMultiplier() ? &DB::TILES().CANDY() : chain.front()->tile_type;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    WVKTile& tile = *chain[i];
    // In the multiplier step a chain of three becomes snack, X3, snack.
    const DBTypes::TILES* kind = through_multiplier && i == 1 ? &DB::TILES().X3() : snack;
    if (std::exchange(tile.tile_type, kind) != kind) tile.Refresh();
  }
}

}  // namespace

Handle<TutorialManager>& TutorialManager::Instance() { return RunState<Shared>().manager; }
bool& TutorialManager::tutorial_active() { return RunState<Shared>().active; }
int& TutorialManager::tutorialStep() { return RunState<Shared>().steps_started; }

std::vector<std::string>& TutorialManager::required_chain_tiles() {
  return RunState<Shared>().required_tiles;
}

// Creates the manager on first use, whereas Instance only gives the handle, which may be empty.
Handle<TutorialManager> TutorialManager::GetInstance() {
  if (!Instance()) {
    Object& made = Instantiate("Prefabs/TutorialManager");
    made.KeepAcrossScenes();
    Instance() = made.Get<TutorialManager>();
  }
  return Instance();
}

bool TutorialManager::KeepsFaded(std::string_view tile_name) {
  const auto& required = required_chain_tiles();
  // An empty list means that no chain is asked for, so no tile is held back.
  return !required.empty() && std::ranges::count(required, tile_name) == 0;
}

void TutorialManager::Awake() {
  // A step belongs to the board on which it began. The next one locks the board again.
  OnSceneLoaded().Add(this, [this] {
    PutAway();
    tutorial_active() = false;
  });
}

void TutorialManager::OnDestroy() {
  tutorial_active() = false;
  required_chain_tiles().clear();
}

bool TutorialManager::CheckHasTutorial() const {
  return PlayerDataPrefs::CURRENT_LEVEL() == 0 && tutorialStep() != std::ssize(tutOverlayGroups);
}

void TutorialManager::HandSlide(const std::string& text) {
  // Must come first, as it empties the required names and the path that are filled below.
  PutAway();
  tutorial_active() = true;
  UIManager::Instance()->ShowBlockUI(true, true);
  if (tutorialStep() < std::ssize(tutOverlayGroups)) {
    tutOverlayGroups[tutorialStep()]->SetActive(true);
  }
  OverrideTileFades(text);
  FadeTiles(true);

  std::vector<WVKTile*> chain;
  for (const auto& cell : Split(text, '|')) {
    // The name is required even if no such tile is found; only tiles that exist join the chain and
    // the path.
    required_chain_tiles().push_back(std::string(kTileNamePrefix) + std::string(cell));
    if (WVKTile* tile = WVKJewelsPanel::TileNamed(required_chain_tiles().back())) {
      chain.push_back(tile);
      slide_path.push_back(tile->WorldCentre());
    }
  }
  if (!chain.empty()) {
    DealChain(chain, tutorialStep() == kMultiplierStep);
    slide_speed = 2;
    hand->SetActive(true);
    // The path has to hold a point before this starts, because SlideHand takes its size minus one.
    slide_ = StartRoutine(SlideHand(slide_speed));
  }
  // Counted only at the end: the overlay and the multiplier check above use the number as this
  // step's index, from 0.
  ++tutorialStep();
}

void TutorialManager::HideTutorial() {
  UIManager::Instance()->ShowBlockUI(false, true);
  PutAway();
  // Stays true between steps while the first level has lessons left.
  tutorial_active() = CheckHasTutorial();
}

void TutorialManager::PutAway() {
  // The slide is stopped before its path is cleared, since it indexes that path every frame.
  slide_.Stop();
  hand_sliding = false;
  slide_path.clear();
  required_chain_tiles().clear();
  hand->SetActive(false);
  for (const auto& group : tutOverlayGroups) group->SetActive(false);
}

void TutorialManager::Update() {
  // Its canvas lies over every screen of the game scene, the settings included.
  const bool in_fight =
      !UIManager::IsNull() && UIManager::Instance()->currentScreen == GameScreen::Game;
  // Only the transparency changes, so the step keeps its state while hidden.
  lesson->SetAlpha(in_fight && !WVKLevel::State().isPaused ? 1 : 0);
}

void TutorialManager::FadeTiles(bool outValue) {
  if (ActiveScene() == "_3_GameScene" &&
      WVKGAMESTATE::Instance()->CurrentState() != GameState::RUN_TO_WAVE) {
    // The event takes the opposite sense: fading out means not enabled.
    WVKEvents::OnEnableTiles(!outValue);
  }
}

void TutorialManager::OverrideTileFades(const std::string& text) {
  // The earlier override is reverted before the new one is applied; the other way round, the
  // revert would follow the new override.
  WVKEvents::OnRevertFromOverride(eTileActiveState::Inactive);
  WVKEvents::OnOverrideTileFades(text);
}

Routine TutorialManager::SlideHand(float speed) {
  hand_sliding = true;
  std::size_t from = 0;
  float progress = 0;
  while (hand_sliding) {
    // With a single point both ends are the same, and the hand rests there.
    const std::size_t to = std::min(from + 1, slide_path.size() - 1);
    progress = std::min(1.f, progress + Time::Delta() * speed);
    hand->SetPosition(Lerp(slide_path[from], slide_path[to], progress));
    if (progress > 0.95f) {
      progress = 0;
      // With three points the hand goes from 0 to 1, then from 1 to 2, then starts over at 0. At
      // speed 2 each leg takes about half a second.
      from = to + 1 < slide_path.size() ? to : 0;
    }
    co_await NextFrame();
  }
}

}  // namespace lantern
