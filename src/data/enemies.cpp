/*
 * Builds the enemy table and resolves wave entries such as "MAFIA_3" into enemies with a level.
 * The text is first split into an id and a level, then the id picks a row, with a random pick
 * among the gangsters for a gangster id, and a copy of that row receives the level. Health and
 * damage are computed from that level on demand, so they mean something just for a resolved record
 * and not for a table row, whose level is 0.
 */
#include "data/enemies.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/saturate.h"
#include "core/strings.h"
#include "engine/random.h"

namespace lantern::DBTypes {
namespace {

// Single-precision values widened on purpose: the campaign is balanced on what they give.
constexpr double kBossHealthGrowth = 1.8918918f;
constexpr double kBossHealthFactor = 1.3f;
constexpr double kDamageGrowth = 1.12f;

std::vector<ENEMIES> Rows() {
  // clang-format off
  return {
      // ID, Level, Name, Prefab, IsBoss
      {"GANGSTER_1", 0, "Gangster", "Gangster_1", false},
      {"GANGSTER_2", 0, "Gangster", "Gangster_2", false},
      {"GANGSTER_3", 0, "Gangster", "Gangster_3", false},
      {"GANGSTER_4", 0, "Gangster", "Gangster_4", false},
      {"GANGSTER_5", 0, "Gangster", "Gangster_5", false},
      {"ALIEN", 0, "Alien", "Alien", true},
      {"BEARMAN", 0, "Bearman", "Bearman", false},
      {"HIPHOPBOY", 0, "HiphopBoy", "HiphopBoy", false},
      {"IT", 0, "IT", "IT", false},
      {"MAFIA", 0, "Mafia", "Mafia", false},
      {"SOLDIER", 0, "Soldier", "Soldier", false},
      {"VEGETA", 0, "Vegeta", "Vegeta", true},
      {"LOKI", 0, "Loki", "Loki", true},
  };
  // clang-format on
}

}  // namespace

int ENEMIES::CalculateHP() const {
  // Held as a double so that squaring a high level cannot overflow an int. At level 3 growth is 9
  // - 3 = 6, which gives 6 * 1.5 + 45 = 54 for an ordinary enemy; at level 1 growth is 0 and the
  // constant alone counts.
  const double level = Level;
  const double growth = level * level - level;
  return SaturateToInt(IsBoss ? (growth * kBossHealthGrowth + 47) * kBossHealthFactor
                              : growth * 1.5 + 45);
}

int ENEMIES::CalculateDamage() const {
  // Rounds up after scaling: an ordinary enemy deals 5 at level 1, and 5 * 1.12 = 5.6, so 6, at
  // level 2.
  return SaturateToInt(std::ceil(std::pow(kDamageGrowth, Level - 1.0) * (IsBoss ? 7 : 5)));
}

std::optional<WaveEntry> WaveEntry::Parse(std::string_view text) {
  // "GANGSTER_3" splits into "GANGSTER" and 3: the number is the level, not the gangster's row.
  const std::vector<std::string> pieces = Split(text, '_');
  const std::optional<int> level = pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
  if (!level) return std::nullopt;
  return WaveEntry{pieces[0], *level};
}

SheetENEMIES::SheetENEMIES() : Sheet({}, {}, Rows()) {}

std::optional<ENEMIES> SheetENEMIES::operator[](std::string_view text) {
  const std::optional<WaveEntry> entry = WaveEntry::Parse(text);
  if (!entry) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is no wave entry: write an enemy id, \"_\" and a level", text));
  }
  const ENEMIES* row = entry->IsGangster() ? &RandomGangsterEnemy() : Find(entry->id);
  if (!row) return std::nullopt;
  // Works on a copy, so the shared row keeps level 0 and two waves of the same enemy can differ in
  // level.
  ENEMIES enemy = *row;
  enemy.Level = entry->level;
  return enemy;
}

bool SheetENEMIES::Knows(const WaveEntry& entry) { return entry.IsGangster() || Find(entry.id); }

ENEMIES& SheetENEMIES::RandomGangsterEnemy() {
  // The result is dereferenced unchecked, so each id in gangsterEnemyList needs a row in Rows().
  return *Find(gangsterEnemyList[Random::Range(0, static_cast<int>(gangsterEnemyList.size()))]);
}

// Compares prefab names, "Vegeta" and not the id "VEGETA"; health and damage go by the row's own
// IsBoss field instead.
bool SheetENEMIES::IsBoss(std::string_view prefab) {
  return std::ranges::find(bossList, prefab) != bossList.end();
}

ENEMIES* SheetENEMIES::Find(std::string_view id) {
  const auto row = std::ranges::find(_rows, id, &ENEMIES::ID);
  return row == _rows.end() ? nullptr : &*row;
}

}  // namespace lantern::DBTypes
