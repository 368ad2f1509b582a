/*
 * Brings the real game to the player's first move and then plays it by dragging chains. The
 * constructor picks a level, loads the scene, attaches the recorders and presses play. Chain
 * prepares the board and starts an attack, Play also waits for the next move, and WinTheRest
 * repeats short chains until the level is won. The records are emptied by each Chain, so they
 * describe the latest one.
 */
#include "scenarios/fight.h"

#include <algorithm>

#include "board/board_state.h"
#include "board/tile.h"
#include "core/events.h"
#include "core/game_manager.h"
#include "data/db.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

constexpr int kSide = WVKJewelsPanel::cols;

// Along the top row and back along the second.
Game::Cell Snake(int step) {
  // Keeps neighbouring steps on touching tiles: step kSide - 1 is the last column of row 0, step
  // kSide the same column of row 1, and from there the column falls. Good for fewer than 2 * kSide
  // steps.
  return step < kSide ? Game::Cell{step, 0} : Game::Cell{2 * kSide - 1 - step, 1};
}

void Turn(WVKTile& tile, const DBTypes::TILES& kind) {
  tile.tile_type = &kind;
  tile.infectionLevel = 0;
  tile.Refresh();
}

}  // namespace

Fight::Fight(FightSetup setup)
    : Game({.prefs = [&] {
        // Overrides whatever level the caller put into the prefs; the level to play is settled
        // below, once the game is up and its tables can be asked.
        setup.prefs["CURRENT_LEVEL"] = 2;
        return setup.prefs;
      }()}) {
  int level = PlayerDataPrefs::CURRENT_LEVEL();
  while (std::ssize(DB::LEVEL_DATA().GetLevel(level).EnemyWaves) < setup.waves) ++level;
  PlayerDataPrefs::CURRENT_LEVEL.Set(level);
  // Set before the scene is loaded, so the fight is built with this segment.
  GameManager::Instance()->dataCreatePlayer.testSegmentId = setup.segment;
  LoadScene("_3_GameScene");
  Step(2);

  WVKEvents& events = *WVKEvents::Instance();
  events.onEnemyTakeDamage.Add(&events,
                               [this](int damage, auto...) { hits_on_enemy.push_back(damage); });
  events.onHeroTakeDamage.Add(&events, [this](int damage, int) { hits_on_hero.push_back(damage); });
  Battle().onStateEntered.Add(&events, [this](GameState state) { states.push_back(state); });

  Ads("reward");
  Tap("PlayButton");
  WaitForMove();
}

void Fight::GiveEnemyHealth(int health) {
  // The maximum goes along with the current value, so the enemy is at full health whatever the
  // number.
  Enemy().TotalHealth = health;
  Enemy().SetCurrentHealth(health);
}

void Fight::Chain(int length, const char* multiplier) {
  // Left in the list, an old bomb could still go off although its tile has been turned into candy.
  BOARD::WVKBOARDSTATE::Instance()->bombList.clear();
  for (WVKTile* tile : WVKJewelsPanel::AllTiles()) Turn(*tile, DB::TILES().CANDY());

  std::vector<Cell> cells;
  for (int step = 0; step < length; ++step) {
    const Cell cell = cells.emplace_back(Snake(step));
    // The multiplier counts towards the length: three tiles with x5 are two of cheese and then the
    // x5.
    Turn(*WVKJewelsPanel::GetTileAt(cell.column, cell.row),
         multiplier && step == length - 1 ? *DB::TILES()[multiplier] : DB::TILES().CHEESE());
  }
  hits_on_enemy.clear();
  hits_on_hero.clear();
  states.clear();
  Drag(cells);
  WaitFor("battle", "RUN_TO_TARGET");
}

void Fight::Play(int length, const char* multiplier) {
  Chain(length, multiplier);
  WaitForMove();
}

void Fight::WaitForMove() {
  const bool ready = StepUntil([this] {
    // All of these must hold in the same frame, since one side can be idle while the other is
    // still busy.
    return Battle().IsIdle() && WVKCharacterHero::IsIdle() && State()["board"] == "ACCEPT_INPUT";
  });
  if (!ready) throw std::runtime_error("The next move never came: " + State().dump());
  // Lets the tiles light up again.
  Wait(0.5f);
}

void Fight::WinTheRest() {
  while (!WVKLevel::IsLastWave()) {
    GiveEnemyHealth(1);
    Play(2);
  }
  GiveEnemyHealth(1);
  // No further move comes after the last enemy, so Play would wait in vain here.
  Chain(2);
  WaitFor("screen", "LevelWin");
}

bool Fight::Heard(std::string_view clip) const {
  return std::ranges::any_of(mixer.played,
                             [clip](const auto& sound) { return sound.clip.ends_with(clip); });
}

void PrintTo(GameState state, std::ostream* out) { *out << NameOf(state); }

}  // namespace lantern
