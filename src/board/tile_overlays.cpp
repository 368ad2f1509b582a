/*
 * Lends animated overlays to tiles and takes them back. Start fills the free list from the
 * manager's children and subscribes to the powerup events. Enabling an element walks the board and
 * takes an overlay from the front of the list for each fitting tile, while disabling returns them
 * to the back. Tile and overlay point at each other for as long as the loan lasts.
 */
#include "board/tile_overlays.h"

#include "board/jewels_panel.h"
#include "board/tile.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

using Manager = UITileSpecialEffectManager;

struct Shared {
  Handle<Manager> manager;
  std::deque<Handle<UITileSpecialEffect>> free_overlays;
};

// The kind has the element's name.
const DBTypes::TILES& KindOf(Manager::Element element) {
  switch (element) {
    case Manager::Element::CANDY:
      return DB::TILES().CANDY();
    case Manager::Element::POTATOFIRING:
      return DB::TILES().POTATOFIRING();
    case Manager::Element::COCA:
      return DB::TILES().COCA();
    case Manager::Element::CHEESE:
      return DB::TILES().CHEESE();
  }
  // Any other element falls back to EMPTY.
  return DB::TILES().EMPTY();
}

void Hang(UITileSpecialEffect& overlay, Object& parent, const std::string& state) {
  overlay.object().SetParent(&parent, Keep::kLocalPlace);
  // Zeroed after the change of parent, so that the overlay sits at the origin of its new one.
  overlay.object().SetLocalPosition(Vec3(0));
  overlay.animator->Play(state);
}

}  // namespace

Handle<Manager>& Manager::Instance() { return RunState<Shared>().manager; }

std::deque<Handle<UITileSpecialEffect>>& Manager::repository() {
  return RunState<Shared>().free_overlays;
}

void Manager::Start() {
  Instance() = this;
  // No overlay is created later, so the number found here limits how many tiles can wear one at
  // once.
  const auto overlays = object().GetAllInChildren<UITileSpecialEffect>(true);
  repository().assign(overlays.begin(), overlays.end());
  const auto events = WVKEvents::Instance();
  events->onMultiplyPowerupEnabled.Add(this, &Manager::OnMultiplyPowerupEnabled);
  events->onMultiplyPowerupDisabled.Add(this, &Manager::OnMultiplyPowerupDisabled);
  // Hides the overlays that are free. One handed to a tile leaves this object and no longer
  // depends on its being active.
  object().SetActive(false);
}

void Manager::OnMultiplyPowerupEnabledTest(WVKTile* tile, Element element) {
  // A tile that already wears an overlay is passed over. A second one would replace the link, and
  // the first could not be returned through the tile.
  if (tile && tile->isOrdinary() && !tile->special_effect && tile->Is(KindOf(element))) {
    AllocateEffect(*tile, element);
  }
}

void Manager::AllocateEffect(WVKTile& tile, Element element) {
  if (!Instance() || repository().empty()) return;
  // Refers to the overlay itself and not to its entry in the list, so it outlasts the pop.
  UITileSpecialEffect& overlay = *repository().front();
  repository().pop_front();
  tile.special_effect = overlay;
  overlay.parent_tile = tile;
  Hang(overlay, tile.object(), "TSE" + KindOf(element).ID);
}

// Needs a live Instance to hang the overlay from. An overlay without a tile is accepted.
void Manager::Repool(UITileSpecialEffect& overlay) {
  Hang(overlay, Instance()->object(), "TSEIDLE");
  // The tile's link is cleared while parent_tile still leads to it. In the other order the tile
  // would keep pointing at an overlay that is free for others.
  if (overlay.parent_tile) overlay.parent_tile->special_effect = nullptr;
  overlay.parent_tile = nullptr;
  repository().push_back(overlay);
}

void Manager::OnMultiplyPowerupEnabled(Element element) {
  for (WVKTile* tile : WVKJewelsPanel::AllTiles()) OnMultiplyPowerupEnabledTest(tile, element);
}

void Manager::OnMultiplyPowerupDisabled(Element element) {
  for (WVKTile* tile : WVKJewelsPanel::AllTiles()) {
    if (tile->special_effect && tile->Is(KindOf(element))) Repool(*tile->special_effect);
  }
}

}  // namespace lantern
