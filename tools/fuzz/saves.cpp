// What lies in the player's data folder.
#include "engine/prefs.h"
#include "engine/settings.h"
#include "parsers.h"
#include "progress/inventory.h"
#include "progress/player_record.h"

namespace lantern::fuzz {
namespace {

// Reads each field as every type in turn, whatever it holds. The values are dropped; what counts
// is that no conversion fails on odd text.
void ReadEveryField(const QZT::cmlData& node) {
  for (const std::string& field : node.Keys()) {
    node.Long(field);
    node.Bool(field);
    node.Float(field);
    node.Vect2(field);
    node.Vector(field);
    node.Quat(field);
    node.Rect4(field);
    node.Color4(field);
  }
}

// A parsed text brings its own ids, which the cursor and the searches then follow.
void WalkAndEdit(std::string_view text) {
  // Each pass runs several searches and edits on the document, so the cap keeps a large input from
  // slowing the run. Count() is asked again on every pass, since the passes themselves add and
  // remove nodes.
  constexpr int kMostNodesTried = 12;
  CMLGameKeys document;
  document.ParseFile(text);
  for (const QZT::NodeRef& node : document) ReadEveryField(*node);
  for (int index = 0; index < std::min(document.Count(), kMostNodesTried); ++index) {
    // The handle is copied, not bound by reference, because the steps below change the document
    // that it came from.
    const QZT::NodeRef node = document[index];
    document.PositionAtID(node->ID());
    document.AllChildNodes();
    document.Children();
    document.AllDataOfType(node->data_type, node->ID());
    document.NodesWithField("value");
    document.DataWithFieldi("value");
    document.PositionAtNextNode();
    document.PositionAtPreviousNode();
    document.Add(node->data_type, node->Float("amount"), "value");
    document.DoesHave(node->data_type, node->Float("amount"), "value");
    document.InsertNode("Inserted");
    document.PositionAtFirstNodeOfType(node->data_type);
    document.RemoveCurrentNode();
  }
  document.DocumentCMLVersion();
  document.ToString();
  document.Clear(/*keepRetain=*/true);
}

void PlayOnIt(std::string_view text) {
  constexpr int kCoins = 1234;
  // The text must be stored before the load, which reads the inventory from this pref.
  Prefs::SetString(Inventory::inventory_filename, std::string(text));
  Inventory::LoadInventory(/*force=*/true);
  for (int slot = 0; slot < Inventory::kPowerupSlots; ++slot) {
    Inventory::GetPowerupStock(slot);
    Inventory::PowerupLevel(Inventory::GetPowerup(slot));
    Inventory::UpdatePowerup(Inventory::GetPowerup(slot));
  }
  Inventory::ClearPowerupSlot(0);
  Inventory::SetLevelWon(Inventory::StagesUnlocked());
  Inventory::XP.Add(1);
  // Set to a known sum before saving, so that the check after the second load shows the coins went
  // out to the document and came back, whatever the input held.
  Inventory::Coins.Set(kCoins);
  Inventory::SaveInventory();
  Inventory::LoadInventory(/*force=*/true);
  Expect(Inventory::Coins() == kCoins, "what is saved into a document is there at the next start");
}

}  // namespace

void MarkupDocument(std::string_view text) {
  WalkAndEdit(text);
  PlayOnIt(text);
}

void PlayerRecord(std::string_view text) {
  const auto player = DataCreatePlayer::FromJson(text);
  // A refusal comes as an empty result here, so no exception is allowed for.
  if (!player) return;
  Expect(player->lastTimeLogin.DateTime().IsValid(), "the last login is a date");
  const std::string saved = player->ToJson();
  const auto loaded = DataCreatePlayer::FromJson(saved);
  // Compared with the first saving, not with the input, which may spell the same record in another
  // way.
  Expect(loaded && loaded->ToJson() == saved, "a saved record loads as it was");
}

void SettingsFile(std::string_view text) {
  // Any exception other than invalid_argument gets out and counts as a find.
  Allowing<std::invalid_argument>([text] { Settings::Parse(text); });
}

}  // namespace lantern::fuzz
