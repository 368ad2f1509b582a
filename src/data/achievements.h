// The game's achievements. The row at position k is the one whose id has the value k.
#pragma once

#include <string>

#include "data/sheet.h"

namespace lantern::DBTypes {

struct ACHIEVEMENTS {
  enum class eID {
    First_Blood,
    Fists_Of_Fury,
    The_Veteran,
    The_Conqueror,
    Yes_Comrade,
    Flash_Back,
    Grinder,
    Live_Fast_Die_Young,
    Live_Die_Repeat,
    Tis_but_a_flesh_wound,
    Never_Give_Up,
    Your_Highness,
    Ogre_before_you_know_it,
    Freshly_Squeezed_Orc_Juice,
    The_Game_Developer_Thanks,
    Lets_make_some_money,
    I_love_to_make_money,
    Money_Bags,
    You_got_some_skills,
    You_got_the_Mad_Skills,
    Legend,
    You_are_just_Showing_Off,
    Dragon_Slayer,
    Crisy_Skin,
    Mummies_Kiss,
    The_Conquistador,
    The_Merchant,
    I_like_new_toys,
    Magicians_Apprentice,
    Feel_the_Power,
    Tremble_before_me,
    Life_Savings,
    Who_wants_to_be_a_Millionaire,
    You_are_GREAT,
    You_are_AWESOME,
    You_are_EPIC,
    Thirst_Quench,
    Thirst_Quench_and_Stagger,
    Meaty_Treat,
    You_dont_make_friend_with_Salad,
    Carnivore,
    Bar_Crawler,
    Game_Over_Man,
    To_the_Victor,
    Bezerke,
  };

  eID ID = eID::First_Blood;
  std::string Name;
  std::string Description;
  std::string GoogleID;  // Issued by the platform's game services, so it comes from the settings.
  std::string Icon;
};

class SheetACHIEVEMENTS : public Sheet<ACHIEVEMENTS> {
 public:
  SheetACHIEVEMENTS();
};

}  // namespace lantern::DBTypes
