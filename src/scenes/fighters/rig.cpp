/*
 * Assembles a fighter as a tree of objects from the sprites in its art folder. BuildFighter hands
 * the guide's look to BuildGuide and other looks to an Assembly; ShowFighter adds a child to hold
 * the result and starts it in a state. An Assembly works outwards from the trunk, because later
 * steps hang their parts on the stance, frame and torso that AddTrunk leaves in the Puppet. The
 * Puppet keeps the joints, limbs and trailing parts, while FighterParts carries what the caller
 * binds to.
 */
#include "scenes/fighters/rig.h"

#include <fmt/core.h>

#include <string>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "scenes/fighters/guide.h"
#include "scenes/fighters/puppet.h"

namespace lantern {
namespace {

// Every drawing has the same legs and the same length of arm, so that all can share their clips.
// The neck, the shoulders and what hangs from the body are wherever its pivots say.
constexpr float kHipHeight = 104;
// Measured from the torso's pivot, and mirrored for the rear leg. As built, the socket is 104 - 2
// = 102 above the feet and 22 to the side, and the ankle is at 24, so they are about 81 apart. Two
// bones of 42 span 84, which leaves the knee a little slack.
constexpr Vec2 kHipSocket{22, -2};
constexpr float kAnkleHeight = 24;
constexpr float kLegBone = 42;
constexpr float kArmBone = 40;
constexpr float kSomersaultHeight = 150;

// From back to front. The lead side is the one nearer the opponent, and holds the weapon.
enum Layer {
  kShadow,
  kBack,
  kLeadArm,
  // AddLeg counts up from the thigh, so thigh, shin and foot must stay consecutive on both sides:
  // 3, 4, 5 and 6, 7, 8.
  kLeadThigh,
  kLeadShin,
  kLeadFoot,
  kRearThigh,
  kRearShin,
  kRearFoot,
  kTorso,
  kLeadForearm,
  kSmear,
  kRearArm,
  kCrest,
  kHead,
  kFace,
  kWeapon,
  kLeadHand,
  kRearForearm,
  kOffhand,
  kRearHand,
  kPuffs,
};

Object& Joint(Object& parent, std::string name, Vec2 place = Vec2(0)) {
  Object& joint = parent.AddChild(std::move(name));
  joint.anchored_position = place;
  return joint;
}

SpriteRenderer& Show(Object& object, const Sprite* sprite, int layer) {
  auto& renderer = object.Add<SpriteRenderer>(sprite);
  renderer.order = layer;
  return renderer;
}

class Assembly {
 public:
  Assembly(Object& root, const FighterLook& look)
      : root_(root), look_(look), prefix_(fmt::format("fighters/{}/", look.art)) {}

  FighterParts Build() {
    const bool hero = look_.side == FighterSide::kHero;
    parts_.animator = &root_.Add<Animator>(hero ? "fighter_hero" : "fighter_enemy");
    parts_.animator->sprite_prefix = prefix_;
    puppet_ = &root_.Add<Puppet>(look_);

    AddTrunk();
    AddHead();
    AddLeg("Lead", 1, kLeadThigh);
    AddLeg("Rear", -1, kRearThigh);
    AddWeaponArm();
    AddFreeArm();
    hero ? AddPower() : AddSkeleton();
    return parts_;
  }

 private:
  bool Has(const char* sprite) const { return Sprite::Find(prefix_ + sprite) != nullptr; }

  // Where one part's pivot lies on the drawing, seen from another's.
  Vec2 Between(const char* from, const char* to) const {
    // Pivots are fractions of a drawing's size, and the difference is right only if both drawings
    // share a corner. With pivots of (0.5, 0.25) and (0.5, 0.75) on two drawings of 200 by 200,
    // the second part lies (0, 100) from the first.
    const Sprite& a = *Sprite::Load(prefix_ + from);
    const Sprite& b = *Sprite::Load(prefix_ + to);
    return b.pivot * b.size - a.pivot * a.size;
  }

  // Also enters the part in the renderers that flashes and soot colour. The shadow, smear and
  // stars go through Show instead, and so keep their own colours.
  Object& CutOut(Object& parent, std::string name, const char* sprite, int layer,
                 Vec2 place = Vec2(0)) {
    Object& part = Joint(parent, std::move(name), place);
    parts_.renderers.push_back(&Show(part, Sprite::Load(prefix_ + sprite), layer));
    return part;
  }

  ParticleSystem& Puffs(const char* name, const char* effect) {
    auto& particles = Joint(*puppet_->stance, name).Add<ParticleSystem>(effect);
    particles.play_on_enable = false;
    particles.order = kPuffs;
    return particles;
  }

  void AddTrunk() {
    puppet_->body = parts_.body = &Joint(root_, "Body");
    parts_.body->Add<SortingGroup>(kFighterOrder);
    puppet_->stance = Joint(*parts_.body, "Stance");
    puppet_->shadow = Joint(*puppet_->stance, "Shadow");
    Show(*puppet_->shadow, Sprite::Load("effects/shadow"), kShadow);
    puppet_->dust = Puffs("Dust", "fighter_dust");
    puppet_->poof = Puffs("Poof", "fighter_poof");
    puppet_->smoke = Puffs("Smoke", "fighter_smoke");

    // The figure squashes towards its feet, but somersaults about its middle.
    puppet_->figure = Joint(*puppet_->stance, "Figure");
    // The two offsets cancel at rest, so the frame's origin is at the feet while a turn of the
    // spin pivots 150 above them. The torso, at 104, is 46 below that pivot, and half a somersault
    // carries it to 196. Change both offsets together.
    Object& spin = Joint(*puppet_->figure, "Spin", {0, kSomersaultHeight});
    puppet_->frame = Joint(spin, "Frame", {0, -kSomersaultHeight});
    puppet_->torso = CutOut(*puppet_->frame, "Torso", "torso", kTorso, {0, kHipHeight});
    if (Has("back")) {
      Object& back = CutOut(*puppet_->torso, "Back", "back", kBack, Between("torso", "back"));
      puppet_->trailers.push_back({back, {-0.025f, 0.11f}});
    }
  }

  void AddHead() {
    Object& head = CutOut(*puppet_->torso, "Head", "head", kHead, Between("torso", "head"));
    Show(Joint(head, "Face"), Sprite::Load(prefix_ + "face_calm"), kFace);
    if (Has("crest")) {
      Object& crest = CutOut(head, "Crest", "crest", kCrest, Between("head", "crest"));
      puppet_->trailers.push_back({crest, {0.02f, 0.03f}});
    }

    Object& stars = Joint(head, "Stars", {0, 176});
    for (int i = 0; i < 3; ++i) {
      Show(Joint(stars, fmt::format("Star{}", i)), Sprite::Load("effects/star"), kPuffs);
    }
    stars.SetActive(false);
  }

  void AddLeg(const std::string& side, float forwards, int thigh_layer) {
    Object& frame = *puppet_->frame;
    puppet_->limbs.push_back(
        {.socket_on_torso = kHipSocket * Vec2(forwards, 1),
         .shoulder = nullptr,
         .upper = CutOut(frame, side + "Thigh", "thigh", thigh_layer),
         .lower = CutOut(frame, side + "Shin", "shin", thigh_layer + 1),
         .end = CutOut(frame, side + "Foot", "foot", thigh_layer + 2, {0, kAnkleHeight}),
         .bone_length = kLegBone,
         .bend = 1});
  }

  // The clips turn "Aim" and slide "Hand" along it, so that a swing travels on an arc.
  Object& AddArm(const std::string& side, float forwards, Layer upper, Layer lower) {
    Object& frame = *puppet_->frame;
    Object& shoulder = Joint(frame, side + "Shoulder");
    Object& hand = Joint(Joint(shoulder, "Aim"), "Hand");
    // One arm drawing serves both sides: an offset of (30, 80) from the torso becomes (-30, 80)
    // for the rear arm. The end of this limb is the undrawn hand, which carries the fist, whereas
    // a leg ends in the foot itself.
    puppet_->limbs.push_back({.socket_on_torso = Between("torso", "arm") * Vec2(forwards, 1),
                              .shoulder = shoulder,
                              .upper = CutOut(frame, side + "Arm", "arm", upper),
                              .lower = CutOut(frame, side + "Forearm", "forearm", lower),
                              .end = hand,
                              .bone_length = kArmBone,
                              .bend = -1});
    return hand;
  }

  void AddWeaponArm() {
    Object& hand = AddArm("Lead", 1, kLeadArm, kLeadForearm);
    Show(Joint(hand, "Smear"), Sprite::Load("effects/smear"), kSmear).color =
        look_.smear.WithAlpha(0);
    CutOut(hand, "Weapon", "weapon", kWeapon);
    CutOut(hand, "Fist", "hand", kLeadHand).rotation.z = -90;
  }

  void AddFreeArm() {
    Object& hand = AddArm("Rear", -1, kRearArm, kRearForearm);
    CutOut(hand, "Fist", "hand", kRearHand).rotation.z = 45;
    if (Has("offhand")) {
      // A child of the frame rather than of the hand, so its trailer entry has to name the hand.
      // The back and the crest already hang from what they belong to.
      Object& offhand = CutOut(*puppet_->frame, "Offhand", "offhand", kOffhand);
      puppet_->trailers.push_back({offhand, {-0.09f, 0.06f}, hand});
    }
  }

  void AddPower() {
    parts_.power = &Joint(root_, "Power", {0, 1});
    parts_.power->Add<Animator>("fighter_power");
  }

  void AddSkeleton() {
    // Hung on the root beside the body, so it is outside the body's sorting group and takes an
    // order on the stage instead of a Layer.
    puppet_->skeleton = parts_.skeleton = &Joint(root_, "UI_Skeleton");
    parts_.black_skeleton = Sprite::Load("fighters/skeleton/black");
    parts_.white_skeleton = Sprite::Load("fighters/skeleton/white");
    // Over the light that strikes it.
    parts_.skeleton_renderer =
        &Show(*parts_.skeleton, parts_.black_skeleton, kBattleEffectOrder + 1);
    parts_.skeleton_renderer->SetEnabled(false);
  }

  Object& root_;
  const FighterLook& look_;
  const std::string prefix_;
  Puppet* puppet_ = nullptr;
  FighterParts parts_;
};

}  // namespace

FighterParts BuildFighter(Object& root, const FighterLook& look) {
  FighterParts parts;
  // The guide is recognised by the address of its look, so a copy of that look would go to an
  // Assembly. The callback fills the local variable by reference, and has to have run by the time
  // of the return.
  BuildThenWake(
      [&] { parts = &look == &GuideLook() ? BuildGuide(root) : Assembly(root, look).Build(); });
  return parts;
}

FighterParts ShowFighter(Object& parent, const FighterLook& look, Vec2 feet, float scale,
                         std::string_view state) {
  Object& root = Joint(parent, "Fighter", feet);
  root.scale = Vec3(scale);
  FighterParts parts = BuildFighter(root, look);
  parts.animator->real_time = true;
  if (auto* puppet = root.Get<Puppet>()) {
    puppet->OpenWith(state);
  } else {
    parts.animator->Play(state);
  }
  return parts;
}

}  // namespace lantern
