/*
 * Supplies the built-in cast as one table of 64 rows, held in code so that no data has to be
 * loaded. The constructor passes the column labels and the result of Rows() to KeyedSheet, which
 * keys the rows by ActorID. The accessors in the header reach the same rows by fixed position, so
 * a row's place here is as binding as its id. A row inserted in the middle would shift the
 * accessors after it without a compile error.
 */
#include "data/actors.h"

namespace lantern::DBTypes {
namespace {

// Each row fills ACTORS by position, and as all four fields are strings, two swapped values would
// still compile. Look characters up by id, not by name: HERO and KNIGHT are both "Rusty", ZOMBIE
// and ZOMBIEBIG are both "Zombie". An id need not resemble its name either, as TICKLER is shown as
// "Green Lizard". SHAMUS alone has an avatar path; the other rows leave it empty.
std::vector<ACTORS> Rows() {
  // clang-format off
  return {
      // ActorID, Name, Description, avatar
      {"ALIENQUEEN", "Moth Queen", "Moth Queen", ""},
      {"ANGRYBIRD", "Cross Crow", "Cross Crow", ""},
      {"ARM", "Armorer", "Armorer", ""},
      {"BALROG", "Ember Giant", "Ember Giant", ""},
      {"BARK", "Barkeep", "Barkeep", ""},
      {"SPIDERBOSS", "Big Spider", "Big Spider", ""},
      {"BLOB", "Blob", "Blob", ""},
      {"CRYSTALGOLEM", "Crystal Golem", "Crystal Golem", ""},
      {"DRAGON", "Dragon", "Dragon", ""},
      {"DWARF", "Ice Dwarf", "Ice Dwarf", ""},
      {"FIREBEAST", "Firebeast", "Firebeast", ""},
      {"FIREBEHOLDER", "Fire Goggler", "Fire Goggler", ""},
      {"FIREFLY", "Firefly", "Firefly", ""},
      {"FIREIMP", "Fire Imp", "Fire Imp", ""},
      {"FLYINGBOAR", "Flying Boar", "Flying Boar", ""},
      {"GOATWARRIOR", "Goat Warrior", "Goat Warrior", ""},
      {"GOBLIN", "Goblin Potion", "Goblin Potion", ""},
      {"GOBLINKING", "Goblin King", "Goblin King", ""},
      {"GOBLINWEAPON", "Goblin Weapon", "Goblin Weapon", ""},
      {"GREENBEHOLDER", "Green Goggler", "Green Goggler", ""},
      {"HERO", "Rusty", "Rusty Ironpant - Hero", ""},
      {"ICEBEHOLDER", "Ice Goggler", "Ice Goggler", ""},
      {"ICEDRAGON", "Ice Dragon", "Ice Dragon", ""},
      {"ICEGOLEM", "Ice Golem", "Ice Golem", ""},
      {"ICEWOLF", "Ice Wolf", "Ice Wolf", ""},
      {"KING", "King", "King", ""},
      {"KNIGHT", "Rusty", "Rusty", ""},
      {"BADKNIGHT", "Knights", "Knights", ""},
      {"LAVAGOLEM", "Lava Golem", "Lava Golem", ""},
      {"LICH", "Lich", "Lich", ""},
      {"MANTISSCORPOION", "Mantis Scorpion", "Mantis Scorpion", ""},
      {"MINOTAUR", "Minotaur", "Minotaur", ""},
      {"MRH", "Mr Hammer", "Weaponsmith", ""},
      {"MSO", "Magic Shop Owner", "Magic Shop Owner", ""},
      {"MTM", "Mythral The Mystic", "Mythral The Mystic", ""},
      {"MUMMY", "Mummy", "Mummy", ""},
      {"NECROMANCER", "Necromancer", "Necromancer", ""},
      {"OGRE", "Ogre", "Ogre", ""},
      {"PRINCESS", "Princess", "Princess", ""},
      {"REAPER", "Reaper", "Reaper", ""},
      {"REDBEARD", "RedBeard The Grouchy", "The Grouchy Gnome in Red", ""},
      {"RINCEWIND", "Wizard", "Wizard", ""},
      {"ROCKGOLEM", "Rock Golem", "Rock Golem", ""},
      {"SCORPION", "Scorpion", "Scorpion", ""},
      {"SHAMUS", "Shamus", "Leprechaun of conscience", "Heroes/leprecaun/leprechaun"},
      {"SKELETON", "Skeleton", "Skeleton", ""},
      {"SKELETONDRAGON", "Skeleton Dragon", "Skeleton Dragon", ""},
      {"SLIMER", "Slime Monster", "Slime Monster", ""},
      {"SPIDER", "Spider", "Spider", ""},
      {"THERAVEN", "Prophet", "Prophet", ""},
      {"TICKLER", "Green Lizard", "Green Lizard", ""},
      {"TOXICGOLUM", "Toxic Golem", "Toxic Golem", ""},
      {"TROLL", "Troll", "Troll", ""},
      {"WT", "Weapons Trainer", "Weapons Trainer", ""},
      {"XENOMORPH", "Gloom Crawler", "Gloom Crawler", ""},
      {"YETI", "Yeti", "Yeti", ""},
      {"ZOMBIE", "Zombie", "Zombie", ""},
      {"ZOMBIEBIG", "Zombie", "Zombie", ""},
      {"CHESTSMALL", "Small chest", "Small chest", ""},
      {"CHESTMID", "Medium chest", "Medium chest", ""},
      {"CHESTLARGE", "Large chest", "Large chest", ""},
      {"BARKEEP", "Barkeep", "Barkeep", ""},
      {"TROOPER", "Trooper", "Trooper", ""},
      {"FADER", "Daft Fader", "Daft Fader", ""},
  };
  // clang-format on
}

}  // namespace

// The labels give type and name for each column, in the order of the struct's fields and of the
// values in Rows(). A new field has to be added in all three places at the same position.
SheetACTORS::SheetACTORS()
    : KeyedSheet(kFirstExport,
                 {"string ActorID", "string Name", "string Description", "string avatar"}, Rows()) {
}

}  // namespace lantern::DBTypes
