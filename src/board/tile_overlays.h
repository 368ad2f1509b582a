// While a powerup multiplies the damage of one element, every snack of that element wears an
// animated overlay. The overlays come from a fixed pool; when it is empty a tile goes without.
#pragma once

#include <deque>

#include "data/powerups.h"
#include "engine/component.h"

namespace lantern {

class Animator;
class WVKTile;

class UITileSpecialEffect final : public Component {
 public:
  Handle<Animator> animator;
  // Set and cleared together with the tile's special_effect.
  Handle<WVKTile> parent_tile;
};

// Sits on the object that holds the free overlays as its children, and hides it.
class UITileSpecialEffectManager final : public Component {
 public:
  using Element = DBTypes::POWERUPS::eElement;

  static Handle<UITileSpecialEffectManager>& Instance();
  // The free overlays, first in first out.
  static std::deque<Handle<UITileSpecialEffect>>& repository();

  // Gives the tile an overlay when it is of that element and has none.
  static void OnMultiplyPowerupEnabledTest(WVKTile* tile, Element element);
  static void AllocateEffect(WVKTile& tile, Element element);
  static void Repool(UITileSpecialEffect& overlay);

  void Start() override;
  void OnMultiplyPowerupEnabled(Element element);
  void OnMultiplyPowerupDisabled(Element element);
};

}  // namespace lantern
