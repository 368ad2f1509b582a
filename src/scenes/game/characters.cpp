// The templates of the heroes and the enemies, and the pool of effects that they draw on.
#include <fmt/core.h>

#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/skeleton.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "scenes/fighters/battle_effects.h"
#include "scenes/fighters/rig.h"
#include "scenes/game/game_parts.h"

namespace lantern {
namespace {

constexpr int kSlashSounds = 3;

// Copies the list of renderers into the character, as the parts are not to be kept once the
// template is built.
void Bind(WVKCharacterBase& character, const FighterParts& parts) {
  character.animController = parts.animator;
  character.all_transforms.assign(parts.renderers.begin(), parts.renderers.end());
}

void BuildHero(Object& root, const FighterLook& look) {
  const FighterParts parts = BuildFighter(root, look);
  // A hero is two components on one root, joined by char_base. An enemy is bound directly, being a
  // character itself.
  auto& character = root.Add<WVKCharacterBase>();
  Bind(character, parts);

  auto& hero = root.Add<WVKCharacterHero>();
  hero.char_base = character;
  hero.hurt_audio = AudioClip::Load("Audio/Scene/hero_hurt");
  for (int i = 0; i < kSlashSounds; ++i) {
    hero.sword_slash_audio.push_back(AudioClip::Load(fmt::format("Audio/Scene/slash_{}", i)));
  }
}

void BuildEnemy(Object& root, const FighterLook& look) {
  const FighterParts parts = BuildFighter(root, look);
  auto& enemy = root.Add<WVKCharacterEnemy>();
  Bind(enemy, parts);

  // Relies on a look from the enemies' side. Build leaves the skeleton null for a hero.
  auto& skeleton = parts.skeleton->Add<ChangeSkeletonSprite>();
  skeleton.skeletonRenderer = parts.skeleton_renderer;
  skeleton.blackSekeleton = parts.black_skeleton;
  skeleton.whiteSkeleton = parts.white_skeleton;
  skeleton.meshObj = parts.body;
  // Has to follow Bind, which fills this list.
  skeleton.scorched = enemy.all_transforms;
  skeleton.blackMat = kSoot;
}

void BuildDisplayGuide(Object& root) {
  const FighterParts parts = BuildFighter(root, GuideLook());
  Bind(root.Add<WVKCharacterBase>(), parts);
}

std::vector<TemplateEntry> Register(std::string_view folder, std::span<const FighterLook> looks,
                                    void (*build)(Object&, const FighterLook&)) {
  std::vector<TemplateEntry> entries;
  for (const FighterLook& look : looks) {
    // The look is captured by reference to its element in the span, so the looks must outlive the
    // entries. The build function is captured by value, since the parameter is gone once Register
    // returns.
    entries.emplace_back(fmt::format("{}/{}", folder, look.prefab),
                         [build, &look](Object& root) { build(root, look); });
  }
  return entries;
}

const auto kHeroes = Register("Heroes", HeroLooks(), BuildHero);
const auto kEnemies = Register("Enemies", EnemyLooks(), BuildEnemy);
const TemplateEntry kGuide(fmt::format("Heroes/{}", GuideLook().prefab), BuildDisplayGuide);

}  // namespace

void BuildEffectPool() {
  auto& pool = Object::Create("BattleEffectPool").Add<BattleEffectPool>();
  for (int kind = 0; kind < kBattleEffectCount; ++kind) {
    const std::string_view name = BattleEffectNames()[kind];
    // The index ties three things together: the effect's name, its slot in the pool and the
    // BattleEffType it returns to. Kind 2 takes the third name and fills templates[2], so the
    // names and the enum must keep the same order. Kind and name are captured by value because
    // both change with the next turn of the loop.
    pool.templates[kind] = Template(std::string(name), [kind, name](Object& root) {
      BuildBattleEffect(root, name);
      root.Add<ReturnToEffectPool>(static_cast<BattleEffType>(kind));
    });
  }
}

}  // namespace lantern
