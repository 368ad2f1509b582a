// Loading and saving the document, its nodes, and the records per level.
#include "progress/inventory.h"

#include <fmt/core.h>

#include "core/strings.h"
#include "data/db.h"
#include "engine/prefs.h"
#include "engine/run_state.h"
#include "progress/unreadable.h"

namespace lantern::Inventory {
namespace {

// One object for the whole run, so that a reference to it survives a reload.
struct Document {
  CMLGameKeys keys;
  // Set as soon as a load is tried, so later calls without `force` do nothing.
  bool loaded = false;
};

// A document with a single node counts as empty, just as one with none.
bool HasContent(const QZT::CML& document) { return document.Count() > 1; }

// A damaged text may read otherwise once it has been written: a tag in the middle of a line gets a
// line of its own. Left until the next start, that would hide what was saved in between.
void Settle(QZT::CML& document) {
  // Writes the document and reads it back until the text no longer changes. From then on, what is
  // saved reads back the same way at the next start.
  for (std::string text; text != document.ToString();) {
    text = document.ToString();
    document.ParseFile(text);
  }
}

}  // namespace

// The way to the document for the functions below. It loads on first use, and again whenever the
// document has been emptied in memory; that load is forced because `loaded` may already be set.
CMLGameKeys& inventory() {
  CMLGameKeys& keys = RunState<Document>().keys;
  if (!HasContent(keys)) LoadInventory(true);
  return keys;
}

void LoadInventory(bool force) {
  Document& document = RunState<Document>();
  if (document.loaded && !force) return;
  document.loaded = true;
  document.keys.Initialize();
  document.keys.Load(inventory_filename);
  if (HasContent(document.keys)) return Settle(document.keys);

  // Must come before the default is generated, which is saved under the same name and would
  // replace the old text.
  KeepUnreadable(inventory_filename);
  GenerateDefaultFile();
  // The default was built in a document of its own, so it has to be read into the shared one.
  document.keys.Load(inventory_filename);
}

// Must not call inventory() or anything that goes through it: while the shared document is empty,
// that would load it, find nothing and come back here without end.
void GenerateDefaultFile() {
  const DBTypes::GAMEDATA& tuning = DB::GAMEDATA()[0];
  const auto language = DTranslation::FromSystemLanguage(DeviceLanguage());

  QZT::CML document;
  document.ImbedCMLData();
  document.AddNode("Shamus");
  document.AddNode("Powerups");
  document.AddNode("Stock");
  // A count of 1 means unlocked once, so a new player owns this weapon.
  document.AddNode("Weapons", "FISTS=1");
  document.AddNode("WOW");
  document.AddNode("Played");
  document.AddNode("Won");
  document.AddNode("Continued");
  document.AddNode("Data", fmt::format("Lang={}", static_cast<int>(language)));
  document.AddNode("Coins", fmt::format("value={}", tuning.InitialCoins));
  document.AddNode("Stats", "Level=1");
  // The two volumes come from the tuning table, and the three switches start as on.
  document.AddNode(
      "Settings",
      fmt::format("BGVol={0};SFXVol={1};Notify={2};AutoEquip={3};autoLoginGooglePlay={4}",
                  FloatText(tuning.InitialAudioBGFX[0]), FloatText(tuning.InitialAudioBGFX[1]), 1,
                  1, 1));
  document.AddNode("Stars");
  document.AddNode("Achievements");
  document.Save(inventory_filename);
}

// Going through inventory() means that a document emptied in memory is loaded again before it is
// written, so an empty one does not replace the stored text.
void SaveInventory() { inventory().Save(inventory_filename); }

QZT::NodeRef WOW() { return inventory().GetFirstNodeOfType("WOW"); }
QZT::NodeRef Weapons() { return inventory().GetFirstNodeOfType("Weapons"); }
QZT::NodeRef Powerups() { return inventory().GetFirstNodeOfType("Powerups"); }
QZT::NodeRef Stock() { return inventory().GetFirstNodeOfType("Stock"); }
QZT::NodeRef Stars() { return inventory().GetFirstNodeOfType("Stars"); }
QZT::NodeRef Data() { return inventory().GetFirstNodeOfType("Data"); }
QZT::NodeRef Achieved() { return inventory().GetFirstNodeOfType("Achievements"); }

bool HasNode(std::string_view node) { return inventory().PositionAtFirstNodeOfType(node); }
std::string Value(std::string_view node, std::string_view field) {
  return inventory().Value(node, field);
}
int Valuei(std::string_view node, std::string_view field) {
  return inventory().Valuei(node, field);
}
std::int64_t Valuel(std::string_view node, std::string_view field) {
  return inventory().Valuel(node, field);
}
float Valuef(std::string_view node, std::string_view field) {
  return inventory().Valuef(node, field);
}
bool Add(std::string_view node, double amount, std::string_view field) {
  return inventory().Add(node, amount, field);
}
void Remove(std::string_view node) { inventory().Remove(node); }

std::string WeaponField::operator()() const {
  // With no weapon saved, the first one in the table counts as equipped.
  const std::string id = Value(node, field);
  return id.empty() ? DB::WEAPONS()[0].ID : id;
}

// The limit from the tuning table, not a count that is saved.
int Lives() { return DB::GAMEDATA()[0].MaxLives; }

// Each level is a field of the node, named by its number. The first play of level 7 adds 1 to a
// missing field and stores "1", the next one "2".
void SetLevelPlayed(int level) { Add("Played", 1, std::to_string(level)); }
void SetLevelWon(int level) { Add("Won", 1, std::to_string(level)); }
void SetLevelContinue(int level) { Add("Continued", 1, std::to_string(level)); }

int LevelPlayCount(int level) { return Valuei("Played", std::to_string(level)); }
int LevelWonCount(int level) { return Valuei("Won", std::to_string(level)); }
int LevelContinueCount(int level) { return Valuei("Continued", std::to_string(level)); }

bool LevelPlayed(int level) { return LevelPlayCount(level) >= 1; }
bool LevelWon(int level) { return LevelWonCount(level) >= 1; }

// The default document has no "Scores" or "XPPL" node; the first write creates it. 500 points on
// level 3 add a "Scores" node with the field 3=500.
void SetLevelScore(int level, int value) {
  inventory().Seti("Scores", value, std::to_string(level));
}
void SetLevelStars(int level, int value) {
  inventory().Seti("Stars", value, std::to_string(level));
}
void SetLevelXP(int level, int value) { inventory().Seti("XPPL", value, std::to_string(level)); }

int LevelScore(int level) { return Valuei("Scores", std::to_string(level)); }
int LevelStars(int level) { return Valuei("Stars", std::to_string(level)); }
int LevelXP(int level) { return Valuei("XPPL", std::to_string(level)); }

// Only ever raises the mark: with 5 stages unlocked, 3 changes nothing, while 6 is stored. The
// save writes the whole document, so other pending changes go with it.
void UnlockLevel(int level) {
  if (StagesUnlocked() >= level) return;
  StagesUnlocked.Set(level);
  SaveInventory();
}

}  // namespace lantern::Inventory
