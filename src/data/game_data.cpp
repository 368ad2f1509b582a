/*
 * Supplies the game's tuning values as a table with exactly one row. Tuning fills that row, taking
 * the two server addresses from the settings and the rest from constants, and the constructor
 * passes it on together with the column labels. The addresses are read once, while the table is
 * being built, so a setting changed later does not reach a row that already exists.
 */
#include "data/game_data.h"

#include "engine/settings.h"

namespace lantern::DBTypes {
namespace {

// The designated initialisers have to stay in the order of the fields in GAMEDATA, or the code
// does not compile. Times known to be in seconds read as such: BonusBoxTimer is 86400, a full day,
// and ReplayDialogueTimeout is 600, ten minutes.
GAMEDATA Tuning() {
  return {
      .ServerURL = Settings::Address("timers.host", "/wvk_timers.php"),
      .DebugURL = Settings::Address("upload.host", "/wvk/savestates.php"),
      .iTunesTimeout = 90,
      .MinTiles = 2,
      .SpecialsStartAt = 6,
      .HeroOffScreen = 3.0f,
      .EnemyOffScreen = 3.0f,
      .EnemyOffScreenAlt = 800,
      .EnemyOffScreenInitial = 550,
      .EnemyOffScreenLeft = -800,
      .OffScreen = 1000,
      .InitialSpeed = 300,
      .Gravity = 400,
      .NextWaveTime = 0.3f,
      .HPDivideM1 = 6,
      .CriticalChance = 0.01f,
      .MaxLives = 5,
      .HeartsTimer = 120,
      .GetAClue = 10,
      .AnimationOrder = {"CANDY", "COCA", "POTATOFIRING", "CHEESE", "HEALTH", "SHIELD"},
      .BonusBoxTimer = 86400,
      .CostOfHearts = 10,
      .EnemyScale = {0.95f, 1.05f},
      .InitialCoins = 0,
      .OverkillBonus = 2,
      .ReplayDialogueTimeout = 600,
      .InitialAudioBGFX = {0.4f, 1.0f},
      .powerupLevelCostModifier = 0.025f,
  };
}

}  // namespace

// The labels are plain text that nothing here checks against the struct, so a new or renamed field
// needs its label changed by hand. The key column is ServerURL, which makes position 0 or http()
// the practical way to the row.
SheetGAMEDATA::SheetGAMEDATA()
    : KeyedSheet(kFirstExport,
                 {"string ServerURL",
                  "string DebugURL",
                  "float iTunesTimeout",
                  "int MinTiles",
                  "int SpecialsStartAt",
                  "float HeroOffScreen",
                  "float EnemyOffScreen",
                  "float EnemyOffScreenAlt",
                  "float EnemyOffScreenInitial",
                  "float EnemyOffScreenLeft",
                  "float OffScreen",
                  "float InitialSpeed",
                  "float Gravity",
                  "float NextWaveTime",
                  "int HPDivideM1",
                  "float CriticalChance",
                  "int MaxLives",
                  "int HeartsTimer",
                  "float GetAClue",
                  "string[] AnimationOrder",
                  "int BonusBoxTimer",
                  "int CostOfHearts",
                  "float[] EnemyScale",
                  "int InitialCoins",
                  "int OverkillBonus",
                  "int ReplayDialogueTimeout",
                  "float[] InitialAudioBGFX",
                  "float powerupLevelCostModifier"},
                 {Tuning()}) {}

}  // namespace lantern::DBTypes
