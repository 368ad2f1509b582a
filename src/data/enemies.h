// The kinds of enemy, and the rules that turn an enemy's level into its health and damage.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct ENEMIES {
  // The kind of a chain, as the board keeps it.
  enum class eElement { NONE, CHEESE, CANDY, POTATOFIRING, COCA, CAKE, X3, X4, X5 };

  int CalculateHP() const;
  int CalculateDamage() const;  // Of one hit.

  std::string ID;
  int Level = 0;  // 0 in the table; set on the record that a wave entry resolves to.
  // Names the enemy's object, and finds its caption ("enemy_" and the name) in Text/Fight: the
  // player reads that caption, since some of these names are other people's characters.
  std::string Name;
  std::string Prefab;  // The template under "Enemies/".
  bool IsBoss = false;
};

// One wave of a level record: "MAFIA_3", or "GANGSTER_3" for any of the gangsters.
struct WaveEntry {
  // Nothing when the text has no "_" with a number after it.
  static std::optional<WaveEntry> Parse(std::string_view text);

  bool IsGangster() const { return id.starts_with("GANGSTER"); }

  std::string id;
  int level = 0;
};

class SheetENEMIES : public Sheet<ENEMIES> {
 public:
  static constexpr std::array<std::string_view, 5> gangsterEnemyList = {
      "GANGSTER_1", "GANGSTER_2", "GANGSTER_3", "GANGSTER_4", "GANGSTER_5"};
  static constexpr std::array<std::string_view, 2> bossList = {"Vegeta", "Loki"};

  SheetENEMIES();

  using Sheet::operator[];

  // The enemy of a wave entry, as a record of its own; nothing for an unknown id.
  // Throws std::invalid_argument when the text is no wave entry.
  std::optional<ENEMIES> operator[](std::string_view text);

  // Whether the entry resolves. Unlike resolving it, this draws no random number.
  bool Knows(const WaveEntry& entry);

  ENEMIES& RandomGangsterEnemy();

  static bool IsBoss(std::string_view prefab);

 private:
  ENEMIES* Find(std::string_view id);
};

}  // namespace lantern::DBTypes
