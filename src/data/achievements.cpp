/*
 * Builds the table of achievements: the texts and icons are fixed here, while the service ids come
 * from the settings. The constructor hands the finished rows to the base sheet and then goes over
 * them once more to fill in each GoogleID. The settings are read during construction, so a later
 * change to them does not reach a sheet that already exists.
 */
#include "data/achievements.h"

#include <fmt/core.h>

#include "engine/settings.h"

namespace lantern::DBTypes {
namespace {

using enum ACHIEVEMENTS::eID;

// Each row is filled by position, so its values must keep the order of the fields. Code should
// tell rows apart by ID: icons repeat, as "stars" and "meat" do, and a name can differ from its
// enumerator, as "Berserker" does from Bezerke. The counts in the descriptions are plain text, so
// changing "Kill 10 Enemies" here changes what is shown and not when it is earned.
std::vector<ACHIEVEMENTS> Rows() {
  // clang-format off
  return {
      // ID, Name, Description, GoogleID (filled in below), Icon
      {First_Blood, "First Blood", "Kill your first Enemy", "", "Kill1"},
      {Fists_Of_Fury, "Fists of Fury", "Kill 10 Enemies", "", "Kill2"},
      {The_Veteran, "The Veteran", "Kill 100 Enemies", "", "Kill3"},
      {The_Conqueror, "The Conqueror", "Kill 250 Enemies", "", "Kill4"},
      {Yes_Comrade, "Yes Comrade", "Play a level in Russian", "", "Russian"},
      {Flash_Back, "Flash Back", "Complete a completed mission again", "", "win"},
      {Grinder, "Grinder", "Complete 5 times a previously completed level", "", "grindr"},
      {Live_Fast_Die_Young, "Live fast die young", "First Death", "", "herodie1"},
      {Live_Die_Repeat, "Live, Die Repeat", "10 Hero Deaths", "", "herodie2"},
      {Tis_but_a_flesh_wound, "'Tis but a flesh wound", "100 Hero Deaths", "", "herodie3"},
      {Never_Give_Up, "Never Give Up", "1000 Hero Deaths", "", "herodie4"},
      {Your_Highness, "Your Highness", "Meet the King", "", "king"},
      {Ogre_before_you_know_it, "Ogre before you know it", "Get Killed by an Ogre", "", "ogre"},
      {Freshly_Squeezed_Orc_Juice, "Freshly Squeezed Orc Juice",
       "Drink first Orc Juice in Tavern", "", "drink"},
      {The_Game_Developer_Thanks, "The Game Developer Thanks", "Revive with a video", "", "revive"},
      {Lets_make_some_money, "Let's make some money", "Double Coins 1st Time", "", "coins1"},
      {I_love_to_make_money, "I love to make money", "Double Coins 10 Times", "", "coins2"},
      {Money_Bags, "Money Bags", "Double Coins 100 Times", "", "coins3"},
      {You_got_some_skills, "You got some skills", "10 3 star levels", "", "stars"},
      {You_got_the_Mad_Skills, "You got the Mad Skills", "20 3 star levels", "", "stars"},
      {Legend, "Legend", "50 3 star levels", "", "stars"},
      {You_are_just_Showing_Off, "You are just Showing Off", "100 3 star levels", "", "stars100"},
      {Dragon_Slayer, "Dragon Slayer", "Kill the dragon", "", "dragon1"},
      {Crisy_Skin, "Crispy Skin ", "Dragon Kills Hero", "", "dragon2"},
      {Mummies_Kiss, "Mummy's Kiss", "Mummy Attacks you", "", "mummy"},
      {The_Conquistador, "The Conquistador", "Play a level in Spanish", "", "scroll"},
      {The_Merchant, "The Merchant", "Sell a weapon", "", "sword"},
      {I_like_new_toys, "I like new toys", "Buy first Weapon", "", "weapon"},
      {Magicians_Apprentice, "Magician's Apprentice", "Use 5 Powerups", "", "powerup"},
      {Feel_the_Power, "Feel the Power", "Use 10 Powerups", "", "powerup"},
      {Tremble_before_me, "Tremble before me!", "Use 100 Powerups", "", "powerup"},
      {Life_Savings, "Life Savings", "Have 100000 Unspent Coins", "", "coins2"},
      {Who_wants_to_be_a_Millionaire, "Who wants to be a Millionaire",
       "Have 1000000 Unspent Coins", "", "coins2"},
      {You_are_GREAT, "You are GREAT", "Make a Chain 10 Long In Game", "", "chain"},
      {You_are_AWESOME, "You are AWESOME", "Make a Chain 15 Long in Game", "", "chain"},
      {You_are_EPIC, "You are EPIC!", "Make a Chain 20 Long In Game", "", "chain"},
      {Thirst_Quench, "Thirst Quench", "Collect First Drink ", "", "drink"},
      {Thirst_Quench_and_Stagger, "Thirst Quench and Stagger", "Collect 10 Drinks", "", "meat"},
      {Meaty_Treat, "Meaty Treat", "Collect First Meat", "", "meat"},
      {You_dont_make_friend_with_Salad, "You don't make friend with Salad",
       "Collect 10 Meats", "", "meat"},
      {Carnivore, "Carnivore ", "Collect 20 Meats", "", "meat"},
      {Bar_Crawler, "Bar Crawler", "Visit Every Tavern", "", "drink"},
      {Game_Over_Man, "Game Over Man", "Get Killed by the Moth Queen", "", "alien"},
      {To_the_Victor, "To the Victor!",
       "Complete the Game ( Finish final Tavern ) ", "", "complete"},
      {Bezerke, "Berserker", "Use the Berserker Powerup", "", "bicep"},
  };
  // clang-format on
}

// The setting "achievements" lists the issued ids in row order. Without it each row gets a
// placeholder of the same form.
std::string ServiceId(int row) {
  // Row 7 asks for the setting "achievements.7" and falls back to a placeholder ending in "07".
  // The padding to two digits applies to the placeholder alone, not to the key.
  return Settings::Get(fmt::format("achievements.{}", row),
                       fmt::format("CopperLanternAch{:02}", row));
}

}  // namespace

// The column labels pair a type with a field name and stand in the same order as the values in
// Rows. A new field has to be added to both at the same place.
SheetACHIEVEMENTS::SheetACHIEVEMENTS()
    : Sheet(kSecondExport,
            {"enum ID", "string Name", "string Description", "string GoogleID", "string Icon"},
            Rows()) {
  // This has to wait for the body, since the base constructor must have stored the rows first. The
  // number comes from the enumerator's value and not from the place in the vector. Moving a line
  // in Rows therefore leaves its service id alone, while renumbering the enumerators shifts ids to
  // other achievements. The enum is scoped, hence the cast.
  for (ACHIEVEMENTS& row : _rows) row.GoogleID = ServiceId(static_cast<int>(row.ID));
}

}  // namespace lantern::DBTypes
