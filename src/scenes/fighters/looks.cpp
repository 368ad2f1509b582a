/*
 * Holds the fixed tables that tie a character's prefab name to its drawing, weapon streak and
 * size, and looks rows up by that name. Heroes and enemies are searched separately, and the guide
 * has a row of his own outside both tables. Everything handed out refers to constant data, so
 * callers may keep the references.
 */
#include "scenes/fighters/looks.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace lantern {
namespace {

constexpr auto kHero = FighterSide::kHero;
constexpr auto kEnemy = FighterSide::kEnemy;
// Size also affects how a Puppet stands and how far it steps in, not only how large it is drawn.
constexpr float kBossSize = 1.3f;
constexpr Color kRogueSmear = Color::Hex(0xffd9d0);

// The prefab is the key and has to match exactly, spaces included. "Alien" is in both tables:
// HeroLook finds star_knight for it, EnemyLook squid_lord.
constexpr FighterLook kHeroes[] = {
    {kHero, "Batman", "moth_knight", Color::Hex(0xffe58a)},
    {kHero, "Goku", "wind_knight", Color::Hex(0xd8f4ff)},
    {kHero, "Rapper", "rhyme_knight", Color::Hex(0xdcaaf7)},
    {kHero, "Joker", "jester_knight", Color::Hex(0xffc94d)},
    {kHero, "Alien", "star_knight", Color::Hex(0x8ff3ff)},
    {kHero, "Clown", "clown_knight", Color::Hex(0xff9db0)},
    {kHero, "Superman", "sun_knight", Color::Hex(0xffb25c)},
    {kHero, "Brown Bear Guy", "bear_knight", Color::Hex(0xffd76a)},
    {kHero, "Spider Blue", "yarn_knight", Color::Hex(0xa8d8ff)},
    {kHero, "Spider Black", "cobweb_knight", Color::Hex(0xc9a0ff)},
    {kHero, "Spider White", "frost_knight", Color::Hex(0xffffff)},
};

// Rows without a last value keep the default size of 1.
constexpr FighterLook kEnemies[] = {
    {kEnemy, "Gangster_1", "raccoon", kRogueSmear, 0.96f},
    {kEnemy, "Gangster_2", "rat", kRogueSmear, 0.94f},
    {kEnemy, "Gangster_3", "boar", kRogueSmear, 1.04f},
    {kEnemy, "Gangster_4", "toad", kRogueSmear},
    {kEnemy, "Gangster_5", "crow", kRogueSmear},
    {kEnemy, "Alien", "squid_lord", Color::Hex(0x7dffc4), kBossSize},
    {kEnemy, "Bearman", "grizzly", kRogueSmear, 1.08f},
    {kEnemy, "HiphopBoy", "hare", kRogueSmear, 0.96f},
    {kEnemy, "IT", "helpdesk_robot", kRogueSmear},
    {kEnemy, "Mafia", "loan_shark", kRogueSmear, 1.03f},
    {kEnemy, "Soldier", "tin_soldier", kRogueSmear},
    {kEnemy, "Vegeta", "turnip_king", Color::Hex(0xffb25c), kBossSize},
    {kEnemy, "Loki", "lock_warden", Color::Hex(0x8ff3ff), kBossSize},
};

// Neither HeroLook nor EnemyLook can find this row.
constexpr FighterLook kGuide{kHero, "leprecaun/leprechaun", "guide", kWhite};

// Returns the first match, so a prefab repeated within one table would hide the later row.
const FighterLook& Find(std::span<const FighterLook> looks, std::string_view prefab) {
  for (const FighterLook& look : looks) {
    if (look.prefab == prefab) return look;
  }
  throw FatalError(fmt::format("No fighter is drawn for \"{}\": add it to looks.cpp", prefab));
}

}  // namespace

std::span<const FighterLook> HeroLooks() { return kHeroes; }
std::span<const FighterLook> EnemyLooks() { return kEnemies; }
const FighterLook& HeroLook(std::string_view prefab) { return Find(kHeroes, prefab); }
const FighterLook& EnemyLook(std::string_view prefab) { return Find(kEnemies, prefab); }
const FighterLook& GuideLook() { return kGuide; }

}  // namespace lantern
