/*
 * Rewrites a text from the inventory at every update, so changes appear without the inventory
 * having to announce them.
 */
#include "core/developer/game_keys_view.h"

#include "engine/object.h"
#include "engine/text.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

constexpr TextLook kLook{.size = 28, .horizontal = Align::kStart, .vertical = Align::kStart};

}  // namespace

void GameKeysView::Update() {
  // The text is made at the first update and reused from then on.
  if (!list_) list_ = object().Add<Text>("", kLook);
  list_->text.clear();
  for (const QZT::NodeRef& key : Inventory::inventory()) {
    list_->text += key->data_type + " has " + key->String("value") + "\n";
  }
}

}  // namespace lantern
