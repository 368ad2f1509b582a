// The world map: the land in a scroll view, with a few buttons floating over it.

#include <cmath>
#include <optional>
#include <utility>

#include "engine/ease.h"
#include "engine/input.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "frontend/world_map.h"
#include "progress/inventory.h"
#include "scenes/map/furniture.h"
#include "scenes/map/land.h"
#include "scenes/map/panels.h"

namespace lantern {
namespace {

constexpr float kBarHeight = 160;
// From the screen's edge to the land's. The top one has room for the chest beside the purse.
constexpr float kTopBand = 230;
constexpr float kBottomBand = kBannerHeight + kBarHeight + 15;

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

// Glides to a node that has opened since the player last saw the map.
class NewNodeFinder final : public Component {
 public:
  void Start() override {
    const int reached = Inventory::StagesUnlocked();
    const std::optional<int> before = std::exchange(RunState<Memory>().reached, reached);
    if (before && *before < reached) StartRoutine(GlideTo(reached));
  }

 private:
  struct Memory {
    std::optional<int> reached;
  };

  Routine GlideTo(int node) {
    constexpr float kSeconds = 0.8f;
    // By then the map has gone back to where it was left.
    co_await NextFrame();
    ScrollView& view = *object().Get<ScrollView>();
    const float window = object().LocalRect().height;
    const float from = view.NormalizedPosition();
    const float to =
        Clamp01((RoadAt(static_cast<float>(node)).y - window / 2) / (LandSize().y - window));
    // A finger that moves the map meanwhile has its way, and one that only rests on it holds it
    // still, so that the node under it is still there when it lifts.
    for (float t = 0, placed = from;
         t < 1 && view.NormalizedPosition() == placed && !Input::TouchActive();) {
      t = MoveTowards(t, 1, Time::Delta() / kSeconds);
      view.SetNormalizedPosition(Lerp(from, to, Eased(Ease::kInOutSine, t)));
      placed = view.NormalizedPosition();
      co_await NextFrame();
    }
  }
};

void BuildScroller(Object& root, WMap& map) {
  Object& window = Fill(root, "Scroller");
  window.Add<Image>(Palette::kNight);
  window.Add<RectMask>();
  Object& land = Box(window, "Land", Bottom(0), LandSize());
  land.pivot.y = 0;
  land.Add<SortingGroup>();
  // The land is drawn to scale already, so it starts out by undoing what the map will do to it.
  land.scale = 1.f / WMap::ContentScale();

  map.map_content = land;
  map.scroll_rect = window.Add<ScrollView>();
  map.scroll_rect->content = land;
  window.Add<NewNodeFinder>();
  window.Add<ScrollWatcher>(
      map, std::vector<Handle<Object>>{BuildGround(land), BuildRoad(land), BuildRoadside(land),
                                       BuildNodes(land)});
}

// Dark behind a bar, with a copper rim along the land. It runs on past the screen's other edges, so
// that only that rim shows. `screen_side` is 1 for a bar at the top, -1 at the bottom; the
// distances are from the bar's middle.
void BuildBand(Object& bar, float to_the_land, float to_the_edge, float screen_side) {
  constexpr float kOverhang = 60;
  Object& band = Picture(bar, "ui/panel_dark", Centre()).object();
  band.name = "Band";
  band.SetSiblingIndex(0);
  band.anchor_min.x = 0;
  band.anchor_max.x = 1;
  band.size = {2 * kOverhang, to_the_land + to_the_edge + kOverhang};
  band.pivot.y = screen_side > 0 ? 0 : 1;
  band.anchored_position.y = -screen_side * to_the_land;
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

  Object& top_bar = BuildBar(root, "TopBar", Top(kTopBand / 2));
  Object& bottom_bar = BuildBar(root, "BottomBar", Bottom(kBannerHeight + kBarHeight / 2));
  BuildHomeButton(top_bar, map);
  BuildEquipmentButtons(bottom_bar, map);
  RiseFromDark(root);
  return {map, top_bar, bottom_bar};
}

void FitLandBetweenBars(const MapPanel& panel) {
  // The banner's strip is kept free on every screen, since one may be up after a fight; a bottom
  // bar that holds a control stands on it.
  const float bottom_bar_middle = kBannerHeight + kBarHeight / 2;
  const bool bottom_bar_used = !panel.bottom_bar.GetAllInChildren<Control>().empty();
  const float top = kTopBand;
  const float bottom = bottom_bar_used ? kBottomBand : kBannerHeight;
  BuildBand(panel.top_bar, top / 2, top / 2, 1);
  BuildBand(panel.bottom_bar, bottom - bottom_bar_middle, bottom_bar_middle, -1);

  Object& land_window = panel.map.scroll_rect->object();
  land_window.size.y = -(top + bottom);
  land_window.anchored_position.y = (bottom - top) / 2;
}

}  // namespace lantern
