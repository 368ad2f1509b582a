/*
 * Puts a real fight into a known position and plays it by finger. Construction goes on to the
 * first move and strengthens the enemy; a test then lays out a board, queues touches and steps the
 * game until the board reaches the state it waits for. The grid, the spare tiles and the bomb list
 * belong to the running game, so a new layout takes effect at once.
 */
#include "board_fixture.h"

#include "battle/enemy.h"
#include "data/db.h"
#include "engine/input.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

// In the order of the tile table.
constexpr std::string_view kLetters = "_#Rcofhk345B";

}  // namespace

void PrintTo(const MPosition& cell, std::ostream* out) { *out << cell.col << '_' << cell.row; }

// Both fighters are made sturdy enough to outlast any test.
BoardFixture::BoardFixture(int level)
    : game({.prefs = {{"CURRENT_LEVEL", level}, {"CURRENT_LEVEL_HP", 1000}}}) {
  EnterFight();
}

void BoardFixture::RestartFight() {
  LoadScene("_3_GameScene");
  game.Step();
  EnterFight();
}

void BoardFixture::EnterFight() {
  const bool tutorial = PlayerDataPrefs::CURRENT_LEVEL() == 0;
  if (!tutorial) game.Tap("PlayButton");
  StepUntil(BoardState::ACCEPT_INPUT);
  if (!tutorial) {
    const auto enemy = WVKLevel::currentlyTargetedEnemy();
    enemy->TotalHealth = 10000;
    enemy->SetCurrentHealth(enemy->TotalHealth);
  }
  game.Wait(0.2f);
}

void BoardFixture::Lay(const Picture& picture) {
  auto& grid = WVKJewelsPanel::grid();
  TileList& spare = WVKJewelsPanel::emptyTiles();
  Board().bombList.clear();
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 6; ++col) {
      const bool drawn = row < std::ssize(picture) && col < std::ssize(picture[row]);
      char letter = drawn ? picture[row][col] : '.';
      // Even rows alternate o and f, odd rows h and k. Equal letters are thus two cells apart, and
      // no dot touches its like, even diagonally.
      if (letter == '.') letter = "ofhk"[row % 2 * 2 + col % 2];
      if (!grid[col][row]) {
        // Grid and spare tiles together number 36, one for each cell, so an empty cell means that
        // there is a spare tile to take.
        grid[col][row] = spare.back();
        spare.pop_back();
      }
      WVKTile& tile = TileAt({col, row});
      tile.SetTileGridPosition(col, row);
      tile.object().anchored_position = tile.CellPosition();
      // A letter's place in kLetters is its row in the tile table, so a picture may use only those
      // letters.
      tile.tile_type = &DB::TILES()[static_cast<int>(kLetters.find(letter))];
      tile.infectionLevel = letter == 'R' ? 3 : 0;
      tile.Refresh();
      if (letter == 'B') Board().bombList.push_back({.row = row, .col = col});
    }
  }
}

char BoardFixture::LetterAt(MPosition cell) {
  const WVKTile* tile = WVKJewelsPanel::GetTileAt(cell.col, cell.row);
  // The reverse of the lookup in Lay. It needs tile_type to point into the table itself and not at
  // a copy.
  return tile ? kLetters.at(tile->tile_type - &DB::TILES().EMPTY()) : '_';
}

WVKTile& BoardFixture::TileAt(MPosition cell) {
  // The cell must hold a tile. The grid goes by column first, whereas pictures go by row.
  return *WVKJewelsPanel::grid()[cell.col][cell.row];
}

Cells BoardFixture::CellsOf(const TileList& tiles) {
  Cells cells;
  for (const auto& tile : tiles) cells.push_back({tile->grid_index_col, tile->grid_index_row});
  return cells;
}

void BoardFixture::Press(MPosition cell) {
  Input::QueuePress(game.CentreOf({cell.col, cell.row}));
  game.Step();
}

void BoardFixture::MoveThrough(const Cells& cells) {
  for (const MPosition cell : cells) Input::QueueMove(game.CentreOf({cell.col, cell.row}));
  game.Step();
}

void BoardFixture::Release() {
  Input::QueueRelease();
  game.Step();
}

void BoardFixture::Drag(const Cells& cells) {
  Press(cells.front());
  MoveThrough(cells);
  Release();
}

void BoardFixture::StepUntil(const std::function<bool()>& done) {
  // An exception ends the test from any depth, where a fatal assertion would only leave this
  // function.
  if (!game.StepUntil(done)) throw std::runtime_error("Stuck: " + game.State().dump());
}

void BoardFixture::StepUntil(BoardState state) {
  StepUntil([state] { return WVKBOARDSTATE::CurrentState() == state; });
}

void BoardFixture::Play(const Cells& cells) {
  Drag(cells);
  // Without this, a refused chain would leave the board accepting input, and the wait below would
  // end at once.
  ASSERT_EQ(WVKBOARDSTATE::CurrentState(), BoardState::CALCULATE_DESTRUCTION);
  StepUntil(BoardState::ACCEPT_INPUT);
  game.Wait(0.2f);
}

}  // namespace lantern
