/*
 * Flattens the live object tree into two lists, pictures and touch areas, both from back to front.
 * The View constructor orders the stage and the canvases as layers, lets a SceneWalker visit the
 * objects of each layer, and splits the resulting items by role. A Placement goes down the
 * recursion by value, so a child inherits rect, alpha and clip while siblings leave each other
 * alone. Draw then reads its list forwards and TargetAt reads the other backwards, so that of two
 * overlapping targets the front one gets the touch.
 */
#include "engine/view.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/graphic.h"
#include "engine/takeover.h"

namespace lantern {

namespace {

enum class Role { kNone, kGraphic, kTouchTarget, kBillboard, kMask, kSortingGroup, kCanvasGroup };

// A component has a single role: the first cast that succeeds decides, so the order matters for a
// class that would pass two of them.
Role FindRole(const Component* component) {
  if (dynamic_cast<const Graphic*>(component)) return Role::kGraphic;
  if (dynamic_cast<const TouchTarget*>(component)) return Role::kTouchTarget;
  if (dynamic_cast<const Billboard*>(component)) return Role::kBillboard;
  if (dynamic_cast<const RectMask*>(component)) return Role::kMask;
  if (dynamic_cast<const SortingGroup*>(component)) return Role::kSortingGroup;
  if (dynamic_cast<const CanvasGroup*>(component)) return Role::kCanvasGroup;
  return Role::kNone;
}

// Found once for each class: the casts would take half of the time of a walk.
Role RoleOf(const Component& component) {
  // Keyed by the dynamic type, so a class derived from Graphic gets its own entry, with the role
  // kGraphic.
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, is_new] = roles.try_emplace(&typeid(component));
  if (is_new) entry->second = FindRole(&component);
  return entry->second;
}

}  // namespace

// Collects one canvas, or the stage, from back to front.
class SceneWalker {
 public:
  struct Item {
    // Sorting layer, then order.
    std::pair<int, int> rank;
    Component* component;
    Placement placement;
    bool takes_touches;
  };

  SceneWalker(const Matrix& world_to_window, const Matrix& facing)
      : world_to_window_(world_to_window), facing_(facing) {}

  void Add(const Object& root) { Visit(root, Matrix(1), Placement{}, true); }

  std::vector<Item> Finish() {
    SortFrom(0);
    return std::move(items_);
  }

 private:
  void SortFrom(std::size_t first) {
    const auto range = std::span(items_).subspan(first);
    // Items of equal rank must keep the order of the walk, parent before child and earlier sibling
    // before later, hence the stable sort.
    if (!std::ranges::is_sorted(range, {}, &Item::rank))
      std::ranges::stable_sort(range, {}, &Item::rank);
  }

  // Swaps the object's three axes for those of `facing_`, scaled by the object's own width and
  // height. Column 3, the position, stays as it is.
  void FaceCamera(Matrix& to_world) const {
    const float across = glm::length(Vec3(to_world[0]));
    const float upwards = glm::length(Vec3(to_world[1]));
    to_world[0] = facing_[0] * across;
    to_world[1] = facing_[1] * upwards;
    to_world[2] = facing_[2] * across;
  }

  // Goes over the components twice. The first pass gathers what applies to the whole object, so a
  // CanvasGroup or RectMask counts even for a Graphic listed before it; the second emits the
  // items. Children follow their parent and so lie in front of it at equal rank.
  void Visit(const Object& object, const Matrix& above, Placement placement, bool takes_touches) {
    if (!object.active()) return;
    // Needs the parent's rect, which the next statement replaces with the object's own.
    Matrix to_world = above * object.LocalToParent(placement.rect);
    placement.rect = object.LocalRect(placement.rect);

    const SortingGroup* group = nullptr;
    bool masks = false;
    for (const auto& component : object.components_) {
      if (!component->enabled()) continue;
      const Role role = RoleOf(*component);
      if (role == Role::kBillboard) FaceCamera(to_world);
      if (role == Role::kMask) masks = true;
      if (role == Role::kSortingGroup) group = static_cast<const SortingGroup*>(component.get());
      if (role == Role::kCanvasGroup) {
        const auto& fade = static_cast<const CanvasGroup&>(*component);
        // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. Touches, once refused, stay refused
        // for the whole subtree.
        placement.alpha *= Clamp01(fade.alpha());
        takes_touches = takes_touches && fade.touchable;
      }
    }
    placement.to_window = world_to_window_ * to_world;
    if (masks) {
      const Rect bounds = placement.Bounds(placement.rect);
      // A nested mask can only narrow the clip. The outermost one finds no clip yet and starts
      // from its own bounds.
      placement.clip = placement.clip.value_or(bounds).Intersect(bounds);
    }

    const std::size_t first = items_.size();
    for (const auto& component : object.components_) {
      if (!component->enabled()) continue;
      const Role role = RoleOf(*component);
      if (role == Role::kGraphic) {
        const auto* graphic = static_cast<const Graphic*>(component.get());
        const int layer =
            graphic->sorting_layer.empty() ? 0 : SortingLayerRank(graphic->sorting_layer);
        items_.push_back({{layer, graphic->order}, component.get(), placement, false});
      } else if (role == Role::kTouchTarget) {
        // Touch targets have no sorting layer or order of their own; they start at rank zero, and
        // a SortingGroup above them may change the order.
        items_.push_back({{0, 0}, component.get(), placement, takes_touches});
      }
    }
    for (const auto& child : object.children_) Visit(*child, to_world, placement, takes_touches);

    if (!group) return;
    // Sorts the group's items among themselves, then gives them one common order, so that nothing
    // of the same layer can slip in between. Orders 5 and 1 in a group of order 3 become 1, 5 and
    // then 3, 3; the later stable sort keeps that sequence, and an outside item of order 4 lies in
    // front of both.
    SortFrom(first);
    for (Item& item : std::span(items_).subspan(first)) item.rank.second = group->order;
  }

  Matrix world_to_window_;
  Matrix facing_;
  std::vector<Item> items_;
};

namespace {

std::vector<SceneWalker::Item> CollectStage(const std::vector<Object*>& roots) {
  const Camera* camera = Camera::Main();
  // Without a main camera the stage is empty, but canvases are still collected.
  if (!camera) return {};
  SceneWalker walker(camera->WorldToWindow(), camera->object().LocalToWorld());
  for (const Object* root : roots) {
    // Skips a root whose Canvas is disabled too. The constructor leaves that canvas out of its
    // layers, so it appears nowhere.
    if (!root->Get<Canvas>()) walker.Add(*root);
  }
  return walker.Finish();
}

std::vector<SceneWalker::Item> CollectCanvas(const Canvas& canvas) {
  SceneWalker walker(canvas.WorldToWindow(), Matrix(1));
  walker.Add(canvas.object());
  return walker.Finish();
}

}  // namespace

View::View() {
  const auto roots = RootObjects();
  // The stage is the layer without a canvas.
  std::vector<const Canvas*> layers{nullptr};
  for (const Object* root : roots) {
    if (const auto* canvas = root->Get<Canvas>(); canvas && canvas->enabled())
      layers.push_back(canvas);
  }
  // The stage counts as order 0 and is first in the list: a canvas of order 0 lies in front of it,
  // one of order -1 behind it.
  std::ranges::stable_sort(layers, {},
                           [](const Canvas* canvas) { return canvas ? canvas->order : 0; });

  const Rect window = Rect::Between(Vec2(0), Screen::Size());
  for (const Canvas* canvas : layers) {
    for (const auto& item : canvas ? CollectCanvas(*canvas) : CollectStage(roots)) {
      if (RoleOf(*item.component) == Role::kGraphic) {
        graphics_.push_back({static_cast<const Graphic*>(item.component), item.placement});
        continue;
      }
      auto* target = static_cast<TouchTarget*>(item.component);
      const Rect bounds = item.placement.Bounds(target->TouchArea(item.placement.rect));
      touchables_.push_back({
          .target = target,
          .area = bounds.Intersect(item.placement.clip.value_or(window)).Intersect(window),
          .takes_touches = item.takes_touches && Takeover::Allows(target->object()),
          .alpha = item.placement.alpha,
      });
    }
  }
}

TouchTarget* View::TargetAt(Vec2 pixel) const {
  for (auto top = touchables_.rbegin(); top != touchables_.rend(); ++top) {
    // A target that refuses touches is passed over, and the touch reaches what lies beneath. Alpha
    // plays no part here, so an invisible target can still be hit.
    if (top->takes_touches && top->area.Contains(pixel)) return top->target.get();
  }
  return nullptr;
}

void View::Draw(DrawList& list) const {
  list.background = Camera::Main() ? Camera::Main()->background : kBlack;
  list.quads.clear();
  for (const Shown& shown : graphics_) {
    if (shown.placement.alpha <= 0) continue;
    Painter painter(list, shown.placement);
    shown.graphic->Draw(painter);
  }
}

}  // namespace lantern
