// The save document: the world map's progress, the powerups, the volumes and the table language,
// kept as one markup text in the preferences.
//
//   Inventory::Coins()   Inventory::BGVolume.Set(0.5f)   Inventory::Kills.Add(1)
//
// A change stays in memory until somebody calls SaveInventory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "progress/saved_field.h"

namespace lantern::Inventory {

inline constexpr std::string_view inventory_filename = "inventory_db";
inline constexpr int kPowerupSlots = 4;

// Guide messages and one-time notices.
inline constexpr Flag ShowArmoury{{"Data", "SARM"}};
inline constexpr Flag MysteryBoxShown{{"Data", "MBS"}};
inline constexpr Flag NewlyUnlockedWeapon{{"Data", "NUW"}};
inline constexpr Flag NewlyUnlockedPowerup{{"Data", "NUP"}};
inline constexpr InvertedFlag FirstIntroMessage{{"Data", "FI"}};
inline constexpr InvertedFlag ShamusFirstVideoTut{{"Shamus", "FVT"}};
inline constexpr InvertedFlag ShamusFirstWeapon{{"Shamus", "FW"}};
inline constexpr InvertedFlag ShamusFirstLvlUp{{"Shamus", "FLU"}};
inline constexpr InvertedFlag ShamusFirstWUpgrade{{"Shamus", "FWU"}};
inline constexpr InvertedFlag ShamusFirstAllDead{{"Shamus", "AD"}};
inline constexpr IntField ShamusPowerupGuidance{{"Shamus", "SM"}};
inline constexpr IntField NotificationPrompt{{"Data", "NotP"}};

// Progress.
inline constexpr IntField Coins{{"Coins", "value"}};
inline constexpr IntField XP{{"Stats", "XP"}};
inline constexpr LevelField Level{{"Stats", "Level"}, 1};
inline constexpr LevelField LevelAtt{{"Stats", "LvAtt"}};
inline constexpr LevelField LevelDef{{"Stats", "LvDef"}};
inline constexpr LevelField LevelHP{{"Stats", "LvHP"}};
inline constexpr LevelField StagesUnlocked{{"Stats", "Stages"}};
inline constexpr IntField GiftCount{{"Stats", "Gifts"}};
inline constexpr IntField Building{{"Stats", "Building"}};
inline constexpr IntField GameLevel{{"Stats", "GameLv"}};
inline constexpr LongField LivesTimer{{"Data", "LT"}};
inline constexpr LongField MysteryTimer{{"Data", "MT"}};
inline constexpr FloatField MapPos{{"Data", "mappos"}};
inline constexpr WeaponField SelectedWeapon{{"Data", "EQW"}};

// Lifetime counters.
inline constexpr IntField Kills{{"Data", "Kills"}};
inline constexpr IntField Deaths{{"Data", "Died"}};
inline constexpr IntField Rebirths{{"Data", "Born"}};
inline constexpr IntField Doubler{{"Data", "Doubler"}};
inline constexpr IntField EatenMeat{{"Data", "EM"}};
inline constexpr IntField HadADrink{{"Data", "HAD"}};
inline constexpr IntField PowerupsUsed{{"Data", "PUU"}};

// Settings.
inline constexpr IntField Language{{"Data", "Lang"}};
inline constexpr IntField NoNudity{{"Data", "Nude"}};
inline constexpr FloatField BGVolume{{"Settings", "BGVol"}};
inline constexpr FloatField SFXVolume{{"Settings", "SFXVol"}};
inline constexpr Switch Notifications{{"Settings", "Notify"}};
inline constexpr Switch AutoEquipScreen{{"Settings", "AutoEquip"}};
inline constexpr Switch autoLoginGooglePlay{{"Settings", "autoLoginGooglePlay"}};
inline constexpr InvertedSwitch firstTimeOpened{{"Settings", "firstTimeOpened"}};

int Lives();

// With `force`, unsaved changes are dropped and the stored text is read again.
void LoadInventory(bool force);
// Stores a new player's document. The loaded one is left as it is.
void GenerateDefaultFile();
void SaveInventory();

// Null when the document lacks the node. A node's own "id" counts among its fields.
QZT::NodeRef WOW();
QZT::NodeRef Weapons();
QZT::NodeRef Powerups();
QZT::NodeRef Stock();
QZT::NodeRef Stars();
QZT::NodeRef Data();
QZT::NodeRef Achieved();

bool HasNode(std::string_view node);  // Also moves the cursor there.
std::string Value(std::string_view node, std::string_view field);
int Valuei(std::string_view node, std::string_view field);
std::int64_t Valuel(std::string_view node, std::string_view field);
float Valuef(std::string_view node, std::string_view field);
bool Add(std::string_view node, double amount, std::string_view field);
void Remove(std::string_view node);

// Records per level.
void SetLevelPlayed(int level);
void SetLevelWon(int level);
void SetLevelContinue(int level);
int LevelPlayCount(int level);
int LevelWonCount(int level);
int LevelContinueCount(int level);
bool LevelPlayed(int level);
bool LevelWon(int level);
void SetLevelScore(int level, int value);
void SetLevelStars(int level, int value);
void SetLevelXP(int level, int value);
int LevelScore(int level);
int LevelStars(int level);
int LevelXP(int level);
void UnlockLevel(int level);  // Saves, when it opens a new stage.

// These announce the new balance on the event hub, and return it.
int Pay(int amount);
int GetVirtualCurrency(int amount);

// Without enough coins, opens the coin-pack popup instead and gives false.
bool PayOrDoIAP(int amount);
void ShowInAppPurchaseDialog();

// The equipped powerups, by id. Slots fill from 0 upwards and close up when one is cleared.
std::string GetPowerup(int position);
void SetPowerup(int position, std::string_view id);
int PowerupSlotNumber(std::string_view id);  // -1 when it is not equipped.
void ClearPowerupSlot(int index);            // Its stock goes with it.
void ClearPowerupSlot(std::string_view id);
void ShiftPowerupASlotDown(int index);

int GetPowerupStock(std::string_view id);
int GetPowerupStock(int index);
void SetPowerupStock(std::string_view id, int value);  // 0 clears the powerup's slot.

int FetchPowerupLevelFromInventory(std::string_view id);  // How often it was unlocked.
int FetchWeaponLevelFromInventory(std::string_view id);
void UpdatePowerupLevel(std::string_view id, int amt);

// The level at which a powerup works: 0 until it is owned, then 1 to 5 by the hero's level.
int PowerupLevel(std::string_view id);

// Copies the powerup's figures at its level into a node of its name, where dialogue lines find
// them.
void UpdatePowerup(std::string_view id);

}  // namespace lantern::Inventory
