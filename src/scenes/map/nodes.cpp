// The level nodes along the road, and the taverns in its bends. The menu scene is built anew after
// every level, so each node is made in the state that the save has it in.

#include "audio/audio_loader.h"
#include "data/level_data.h"
#include "frontend/map_nodes.h"
#include "frontend/tavern_screen.h"
#include "progress/inventory.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"
#include "scenes/map/land.h"
#include "scenes/map/waiting_knight.h"

namespace lantern {
namespace {

constexpr float kNodeSize = 184;

const char* NodeSprite(int level, int reached) {
  if ((level + 1) % 5 == 0) return "map/node_boss";
  if (level > reached) return "map/node_locked";
  if (level == reached) return "map/node_current";
  return Inventory::LevelStars(level) > 0 ? "map/node_done" : "map/node_open";
}

void BuildStars(Object& face, WMapArea& area, int stars) {
  Object& rating = Box(face, "Stars", Centre(0, -64));
  for (int star = 0; star < 3; ++star) {
    const Place place =
        Centre(static_cast<float>(star - 1) * 56, star == 1 ? -12 : 0).Sized(64, 64);
    Picture(rating, star < stars ? "icons/star" : "icons/star_empty", place);
  }
  // The first decoration is the one that unlocking takes away, and our nodes have none such.
  area.star_rating_sprite = {Box(face, "Unrated", Centre()), rating};
}

void BuildButton(Object& node, WMapArea& area, int reached) {
  const bool locked = area.level > reached;
  Button& button = BareButton(node, "Level", Centre().Sized(kNodeSize, kNodeSize));
  button.object().Add<MatchLevelNames>().map_area = area;
  button.onClick.Add(&area, [&area, locked] {
    if (locked) WVKAudioLoader::Instance()->Play("LOCKEDLEVEL", 0);
    area.OnPlayClicked();
  });

  Object& face = FaceOf(button);
  Picture(face, NodeSprite(area.level, reached), Centre().Sized(kNodeSize, kNodeSize),
          locked ? Color::Hex(0xd0c4e0) : kWhite);
  area.level_text = Label(face, "", 60, Centre(0, 8).Sized(124, 84));
  area.level_text->look.wrap = false;
  area.level_text->object().SetActive(!locked);

  Object& lock = Box(face, "Lock", Centre());
  Picture(lock, "icons/lock", Centre(0, 14).Sized(76, 76));
  area.level_text_alt = Label(lock, "", 38, Centre(0, -52).Sized(124, 54));
  lock.SetActive(locked);
  area.locked_icon = lock;

  if (area.level < reached) BuildStars(face, area, Inventory::LevelStars(area.level));
}

// `inwards` is 1 or -1: the way from the node to the middle of the map.
void BuildTavernDoor(Object& node, WMapArea& area, int number, float inwards) {
  Button& button = BareButton(node, "Tavern_" + std::to_string(number),
                              Centre(inwards * kTavernInwards, 20).Sized(300, 290));
  auto& tavern = button.object().Add<WMapTavern>();
  button.onClick.Add(&tavern, &WMapTavern::OnPointerClick);
  area.tavern_object = button.object();

  Object& face = FaceOf(button);
  const Place doorstep = Bottom(20);
  tavern.close_graphic = Picture(face, "map/tavern_closed", doorstep).object();
  Picture(*tavern.close_graphic, "icons/lock", Bottom(85).Sized(68, 68));
  tavern.open_graphic = Fill(face, "Open");
  Picture(*tavern.open_graphic, "ui/glow", Centre().Sized(560, 520),
          Palette::kLantern.WithAlpha(0.55f))
      .object()
      .Add<Pulse>(0.06f, 2.4f);
  Picture(*tavern.open_graphic, "map/tavern_open", doorstep);
}

// The next level glows, and the knight waits beside it under the marker that points the way.
void MarkAsNext(Object& node, int level) {
  Object& glow = Picture(node, "ui/glow", Centre().Sized(400, 360), Palette::kLantern).object();
  glow.Add<Pulse>(0.1f);
  glow.SetSiblingIndex(0);

  const WaitingPlaces places = WaitingPlacesAt(level);
  ShowFighter(node, ChosenHeroLook(), places.feet, kKnightOnMapScale);
  Picture(node, "map/marker", Centre(places.marker_tip.x, places.marker_tip.y))
      .object()
      .Add<Bob>(10, 1.1f);
}

}  // namespace

Object& BuildNodes(Object& land) {
  Object& layer = Fill(land, "Nodes");
  for (int level = 0; level < DBTypes::kLevelRecordCount; ++level) {
    const Vec2 place = RoadAt(static_cast<float>(level));
    Box(layer, "Node", Bottom(place.y, place.x)).Add<WMapArea>();
  }
  auto& numbering = layer.Add<MapNodeNumber>();
  numbering.FindAllDuplicates();
  layer.Add<MapNodeUpdater>();

  const int reached = Inventory::StagesUnlocked();
  for (const Handle<WMapArea>& area : numbering.existing) {
    Object& node = area->object();
    const float inwards = node.anchored_position.x >= 0 ? -1 : 1;
    if (const auto tavern = TavernBeside(area->level))
      BuildTavernDoor(node, *area, *tavern, inwards);
    BuildButton(node, *area, reached);
    if (area->level != reached) continue;
    MarkAsNext(node, reached);
    // The knight and his marker stand out of the node's square, and are to lie over the land.
    node.Add<SortingGroup>(1);
  }
  return layer;
}

}  // namespace lantern
