// The camera, and the painted scenery behind the fighters.
#include <fmt/core.h>

#include <cmath>

#include "battle/camera_controller.h"
#include "battle/character.h"
#include "battle/parallax.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/time.h"
#include "level/level.h"
#include "scenes/game/game_parts.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/lights.h"

namespace lantern {
namespace {

constexpr float kFloorY = 0.3f;
constexpr float kFloorZ = WVKCharacterBase::z_depth;
constexpr float kHeroEntranceX = 15.45f;
// The camera comes to rest a little short of its anchor, halfway between the fighters.
constexpr float kAnchorBeforeEnemy = 0.38f;

// Canvas units to a world unit, at the fighters.
constexpr float kZoom = 176;
constexpr float kFieldOfView = 70;
constexpr float kEyeHeight = 0.8f;
constexpr float kFrameHeight = 1920;

constexpr float kPictureWidth = 1080;
// Enough for a window on its side, while the camera is zoomed out.
constexpr float kRepeats = 6;
// Widths of the picture a second: the pace at which the hero walks in.
constexpr float kGroundSpeed = 3 * kZoom / kPictureWidth;

constexpr const char* kSettings[] = {"town", "forest", "castle"};
constexpr int kLevelsPerSetting = 10;

struct LayerLook {
  const char* name;
  float height;
  // Above the fighters' feet.
  float top;
  // Of the ground's.
  float pace;
};

// The lights of a layer hang clear of the layers in front of it. Drawn after all of them, they
// share a draw call with the interface.
constexpr int kLightsOrder = 1;

constexpr LayerLook kSky{"sky", 1120, 1195, 0};
constexpr LayerLook kMovingLayers[] = {
    {"far", 380, 455, 0.2f},
    {"near", 440, 515, 0.6f},
    {"ground", 200, 85, 1},
};

Vec3 FloorBelow(const Object& camera) { return {camera.Position().x, kFloorY, kFloorZ}; }

// The scenery is flat and the fighters are not. This keeps their feet on its ground when the camera
// zooms, turns, shakes, or dashes after the hero faster than the layers scroll by themselves.
class FollowCamera final : public Component {
 public:
  FollowCamera(Object& camera, WVKParalaxController& parallax)
      : camera_(camera), parallax_(parallax), last_x_(camera.Position().x) {}

 private:
  void Animate() override {
    const Vec2 feet = OnCanvas(FloorBelow(*camera_));
    object().anchored_position = feet;
    object().scale = Vec3((OnCanvas(FloorBelow(*camera_) + Vec3(0, 1, 0)).y - feet.y) / kZoom);

    const float x = camera_->Position().x;
    const float passed = (std::exchange(last_x_, x) - x) * kZoom / kPictureWidth;
    const float scrolled = parallax_->layers.back().speed * parallax_->speed() * Time::Delta();
    const float owed = scrolled > 0 ? std::max(passed - scrolled, 0.f) : passed;
    for (std::size_t i = 0; i < std::size(kMovingLayers); ++i) {
      parallax_->layers[i].img->uv.x += owed * kMovingLayers[i].pace;
    }
  }

  Vec2 OnCanvas(Vec3 point) const {
    const Vec4 projected = camera_->Get<Camera>()->WorldToWindow() * Vec4(point, 1);
    return object().GetInParents<Canvas>()->WindowToWorld(Vec2(projected) / projected.w);
  }

  Handle<Object> camera_;
  Handle<WVKParalaxController> parallax_;
  float last_x_;
};

class StayInView final : public Component {
  void Update() override { object().SetPosition(FloorBelow(Camera::Main()->object())); }
};

Object& BuildCamera() {
  Object& rig = Object::Create("CameraLab");
  const float distance = kFrameHeight / 2 / std::tan(Radians(kFieldOfView) / 2) / kZoom;
  rig.SetPosition({kHeroEntranceX, kFloorY + kEyeHeight, kFloorZ + distance});
  // Looking along -z puts falling x on the right, which is the way the hero goes.
  rig.rotation.y = 180;

  auto& camera = rig.Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.lens_shift = (kFeetY + kEyeHeight * kZoom) / kFrameHeight;
  camera.background = Palette::kNight;

  auto& controller = rig.Add<CameraController>();
  Object& anchors = Object::Create("CameraAnchors");
  for (const Vec3 enemy : WVKLevel::m_enemyViewPosition) {
    Object& anchor = anchors.AddChild("Anchor");
    anchor.SetPosition(enemy + Vec3(kAnchorBeforeEnemy, 0, 0));
    controller.Cam3DPosition.emplace_back(anchor);
  }
  return rig;
}

RawImage& Strip(Object& parent, const LayerLook& look, float feet_y = 0) {
  const Place place = Centre(0, feet_y + look.top - look.height / 2);
  auto& strip =
      Box(parent, look.name, place, {kPictureWidth * kRepeats, look.height}).Add<RawImage>();
  strip.uv = {0.5f, 0, kRepeats, 1};
  return strip;
}

void BuildLowerBackdrop(Object& canvas) {
  const Texture* pattern = Texture::Load("GafTextures/lower_backdrop");
  // It starts well behind the ground, which lifts when the camera zooms out.
  RawImage& backdrop = Strip(canvas, {"LowerBackdrop", 2160, -30, 0}, kFeetY);
  backdrop.texture = pattern;
  const Vec2 repeats = backdrop.object().size / pattern->size;
  backdrop.uv = {0, 0, repeats.x, repeats.y};
}

}  // namespace

void BuildStage(int level) {
  Object& camera = BuildCamera();
  const char* setting = kSettings[level / kLevelsPerSetting % std::size(kSettings)];

  Object& canvas = NewCanvas("Stage", -1);
  Strip(canvas, kSky, kFeetY).texture = Texture::Load(fmt::format("GafTextures/{}_sky", setting));
  BuildLowerBackdrop(canvas);

  Object& scenery = Box(canvas, "Scenery", Centre(0, kFeetY));
  auto& parallax = scenery.Add<WVKParalaxController>();
  for (const LayerLook& look : kMovingLayers) {
    RawImage& strip = Strip(scenery, look);
    HangLights(strip, kLightsOrder);
    parallax.layers.push_back(
        {fmt::format("{}_{}", setting, look.name), strip, kGroundSpeed * look.pace});
  }
  scenery.AddChild("GAFFloor");
  scenery.Add<FollowCamera>(camera, parallax);
}

Object& BuildField() {
  Object& field = Object::Create("Field");
  // Collectibles fall up to 50 to either side, which this makes the width of the fight.
  field.scale = Vec3(1 / 50.f);
  field.Add<StayInView>();
  return field;
}

}  // namespace lantern
