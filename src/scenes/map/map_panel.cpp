// The world map: the land in a scroll view, with a few buttons floating over it.

#include <cmath>

#include "frontend/world_map.h"
#include "progress/inventory.h"
#include "scenes/map/furniture.h"
#include "scenes/map/land.h"
#include "scenes/map/panels.h"

namespace lantern {
namespace {

constexpr float kBarHeight = 160;

// Tells the map when it has been scrolled, and keeps only the land near the window switched on.
class ScrollWatcher final : public Component {
 public:
  ScrollWatcher(WMap& map, std::vector<Handle<Object>> layers)
      : map_(map), layers_(std::move(layers)) {}

 private:
  void Animate() override {
    const Vec2 view(map_->scroll_rect->NormalizedPosition(), object().LocalRect().height);
    if (std::exchange(last_view_, view) == view) return;
    map_->OnScrollPositionChanged({0, view.x});

    const float half_window = view.y / 2;
    const float middle = Lerp(half_window, LandSize().y - half_window, view.x);
    for (const Handle<Object>& layer : layers_) {
      for (Object* piece : layer->children()) {
        piece->SetActive(std::abs(piece->anchored_position.y - middle) <
                         half_window + kLandPieceReach);
      }
    }
  }

  Handle<WMap> map_;
  std::vector<Handle<Object>> layers_;
  Vec2 last_view_{-1};
};

void BuildScroller(Object& root, WMap& map) {
  Object& window = Fill(root, "Scroller");
  window.Add<Image>(Palette::kNight);
  Object& land = Box(window, "Land", Bottom(0), LandSize());
  land.pivot.y = 0;
  land.Add<SortingGroup>();
  // The land is drawn to scale already, so it starts out by undoing what the map will do to it.
  land.scale = 1.f / WMap::ContentScale();

  map.map_content = land;
  map.scroll_rect = window.Add<ScrollView>();
  map.scroll_rect->content = land;
  window.Add<ScrollWatcher>(
      map, std::vector<Handle<Object>>{BuildGround(land), BuildRoad(land), BuildRoadside(land),
                                       BuildNodes(land)});
}

Object& BuildBar(Object& root, std::string name, const Place& place) {
  Object& bar = Box(root, std::move(name), place, {0, kBarHeight});
  bar.anchor_min.x = 0;
  bar.anchor_max.x = 1;
  return bar;
}

void BuildHomeButton(Object& top_bar, WMap& map) {
  // The holder is set back so that the button stands where the map wants it on a tall screen.
  Object& holder = Box(top_bar, "Home", Left(95 - WMap::kTallBackButtonX));
  Button& home = RoundButton(holder, "BackButton", "icons/home",
                             Centre(WMap::kTallBackButtonX).Sized(132, 132));
  OnTap(home, "GENERICBACK", [&map] { map.ShowMainMenu(); });
  map.button_back = home.object();
}

void BuildEquipmentButtons(Object& bottom_bar, WMap& map) {
  Button& powerups = TranslatedIconButton(bottom_bar, "PowerupsButton", "icons/potion",
                                          "map_powerups", Left(220).Sized(390, 124));
  OnTap(powerups, "GENERICSELECT", [&map] { map.ShowMagicEquipSscreen(); });
  const QZT::NodeRef owned = Inventory::Powerups();
  powerups.object().SetActive(owned && owned->Keys().size() > 1);

  // The game has no weapon screen for a button to lead to.
  map.button_weapons = Box(bottom_bar, "Weapons", Right(0));
}

}  // namespace

MapPanel BuildMap(Object& parent) {
  Object& root = Fill(parent, "_1_WorldMap");
  auto& map = root.Add<WMap>();
  BuildScroller(root, map);
  Fireflies(root);

  Object& top_bar = BuildBar(root, "TopBar", Top(kBarHeight / 2 + 15));
  Object& bottom_bar = BuildBar(root, "BottomBar", Bottom(kBannerHeight + kBarHeight / 2));
  BuildHomeButton(top_bar, map);
  BuildEquipmentButtons(bottom_bar, map);
  RiseFromDark(root);
  return {map, top_bar, bottom_bar};
}

}  // namespace lantern
