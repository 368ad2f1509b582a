/*
 * Builds fighters from their looks, drives them through animator parameters as a battle would, and
 * checks the messages they send back. A Listener on the fighter's root collects these messages in
 * order, and each test steps the world and then compares and empties the list. Other checks
 * measure the puppet itself, such as the reach of a hand or the slip of a foot. The last test
 * compares the length of each battle effect with the time for which it is lent out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/db.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/particles.h"
#include "scenes/fighters/battle_effects.h"
#include "scenes/fighters/puppet.h"
#include "scenes/fighters/rig.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Stands in for the battle: notes the events that it would answer.
class Listener final : public Component {
 public:
  void OnMessage(const Message& message) override {
    // Messages that are left out of the list, so that the exact comparisons in the tests do not
    // depend on them.
    static const std::set<std::string> kDecoration{"Thud", "Vanish", "Smoulder"};
    if (kDecoration.contains(message.name)) return;
    std::string line = message.name;
    // The number tells one hit of a special move from another. A message without a number is noted
    // as -1.
    if (message.name == "MakeHitUil") line += " " + std::to_string(message.As<int>(-1));
    if (const auto text = message.As<std::string>(); !text.empty()) line += " " + text;
    heard.push_back(line);
  }

  std::vector<std::string> heard;
};

// Holds references only. The objects belong to the world, so a fighter made in a loop stays there
// after this struct has gone.
struct Fighter {
  explicit Fighter(const FighterLook& look)
      : root(Object::Create("Fighter")),
        animator(*BuildFighter(root, look).animator),
        listener(root.Add<Listener>()) {
    root.Get<Puppet>()->MakeRoom();
  }

  // Hands over the messages and empties the list, so each call tells only what came since the last
  // one.
  std::vector<std::string> Heard() { return std::exchange(listener.heard, {}); }
  // The path starts below the frame of the puppet and must name an existing part, because the
  // result is dereferenced at once.
  Object& Part(const std::string& path) {
    return *root.Find("Body/Stance/Figure/Spin/Frame/" + path);
  }

  // Must stay the first member: the other two are initialised from it, and members are initialised
  // in the order of declaration.
  Object& root;
  Animator& animator;
  Listener& listener;
};

class Fighters : public testing::Test {
 protected:
  TestWorld game;
};

TEST_F(Fighters, EveryTableRowHasItsOwnDrawingAndEveryParameter) {
  std::vector<const FighterLook*> looks;
  for (const auto& row : DB::HEROES()) looks.push_back(&HeroLook(row.Prefab));
  for (const auto& row : DB::ENEMIES()) looks.push_back(&EnemyLook(row.Prefab));

  std::set<std::string_view> drawings;
  for (const FighterLook* look : looks) {
    // The insertion fails if an earlier row already uses the same drawing.
    EXPECT_TRUE(drawings.insert(look->art).second) << look->art;
    Fighter fighter(*look);
    for (const char* name :
         {"Running", "Attacking",       "AttackNormal", "AttackCombo", "Util",       "Hit_0",
          "Hit_1",   "Hit_2",           "Death_0",      "Death_1",     "Death_2",    "Death_3",
          "Won",     "Entrance",        "PlusCoin",     "PlusDamage",  "PlusHealth", "ShockWave",
          "Dizzi",   "DeathByFatality", "Mercy",        "Fatality",    "Revival"}) {
      // GetInt serves here as a test of existence for parameters of every kind, including those
      // set elsewhere as triggers or booleans.
      EXPECT_NO_THROW(fighter.animator.GetInt(name)) << look->art << " " << name;
    }
    for (const char* face : {"blink", "fierce", "hurt", "dizzy", "happy"}) {
      EXPECT_TRUE(Sprite::Find(fighter.animator.sprite_prefix + "face_" + face)) << look->art;
    }
  }
}

TEST_F(Fighters, EverySwingLandsOnceOnTheOpponentHoweverOftenItIsStruck) {
  const std::tuple<const FighterLook&, const char*, int, const char*> cases[] = {
      {HeroLook("Batman"), "AttackNormal", 5, "MakeHit Normal_"},
      {HeroLook("Batman"), "AttackCombo", 6, "MakeHit Combo_"},
      {EnemyLook("Gangster_2"), "AttackNormal", 5, "MakeHit Normal_"},
      {EnemyLook("Loki"), "AttackNormal", 5, "MakeHit Normal_"},
  };
  for (const auto& [look, parameter, variants, hit] : cases) {
    Fighter fighter(look);
    for (int variant = 0; variant < variants; ++variant) {
      SCOPED_TRACE(testing::Message() << look.art << " " << parameter << " " << variant);
      fighter.animator.SetInt(parameter, variant);
      // The swing gets one frame to begin before the first blow is sent against it.
      game.Step();
      // Runs until both the hit and the end of the attack have been heard, for at most 90 frames
      // or 1.5 seconds.
      for (int frame = 0; frame < 90 && fighter.listener.heard.size() < 2; ++frame) {
        // Taken before the step, so that the reach is measured in the one frame in which the first
        // message arrives.
        const bool had_landed = !fighter.listener.heard.empty();
        fighter.animator.SetTrigger("Hit_1");
        game.Step();
        if (had_landed || fighter.listener.heard.empty()) continue;
        // The opponent's body is 0.75 wide, with its middle 1.36 ahead.
        const Vec3 tip = fighter.Part("LeadShoulder/Aim/Hand").LocalToWorld() * Vec4(175, 0, 0, 1);
        // Half of 0.75 is 0.375, so the tip must be between about 0.98 and 1.74 ahead. The product
        // measures from the world's origin along the fighter's direction.
        EXPECT_NEAR(glm::dot(tip, fighter.root.Forward()), 1.36f, 0.38f);
      }
      // Leaves time for a second hit to show up, which would break the exact list below.
      game.Wait(1);
      EXPECT_THAT(fighter.Heard(), ElementsAre(StartsWith(hit), "HandleAttackRevert"));
      EXPECT_EQ(fighter.animator.state(), "Idle");
    }
  }
}

TEST_F(Fighters, TheHerosSpecialMovesSendWhatTheBattleWaitsFor) {
  Fighter hero(HeroLook("Batman"));
  for (int ultimate = 0; ultimate < 4; ++ultimate) {
    hero.animator.SetInt("Util", ultimate);
    game.Wait(3);
    auto heard = hero.Heard();
    // Hits numbered 0 may come in any number. Only the one numbered 1 must come exactly once,
    // between the start and the end of the move.
    std::erase(heard, "MakeHitUil 0");
    EXPECT_THAT(heard, ElementsAre("InitUtilEff", "MakeHitUil 1", "HandleAttackRevert"));
  }

  hero.animator.SetTrigger("Fatality");
  // The power animation is a separate animator and has to be started alongside the fatality.
  hero.root.Find("Power")->Get<Animator>()->Play("PowerAnim");
  game.Wait(4);
  EXPECT_THAT(hero.Heard(), ElementsAre("InitFatalityEff", "MakeSlowMotion", "MakeHitFatalityEff"));

  hero.animator.SetTrigger("Hit_0");
  game.Step(3);
  hero.animator.SetTrigger("ShockWave");
  game.Wait(1);
  // The shock wave sends nothing of its own; the only message comes from the blow before it.
  EXPECT_THAT(hero.Heard(), ElementsAre("ReceiveHit Hit"));
}

TEST_F(Fighters, AFallenHeroStaysDownUntilRevived) {
  Fighter hero(HeroLook("Clown"));
  hero.animator.SetTrigger("Hit_2");
  // Both triggers are set before the same frame, and the death must win over the blow.
  hero.animator.SetTrigger("Death_1");
  game.Wait(3);
  EXPECT_EQ(hero.animator.state(), "Death_1");

  hero.animator.SetTrigger("Revival");
  game.Wait(3);
  EXPECT_EQ(hero.animator.state(), "Idle");
  EXPECT_THAT(hero.Heard(), IsEmpty());
}

TEST_F(Fighters, ADizzyEnemyNeverStrikes) {
  for (const char* exit : {"Mercy", "DeathByFatality"}) {
    Fighter enemy(EnemyLook("Mafia"));
    enemy.animator.SetTrigger("Hit_1");
    game.Step(3);
    enemy.animator.SetTrigger("Dizzi");
    // The attack is asked for while the enemy is already dizzy, and the request stays in place for
    // the three seconds.
    enemy.animator.SetBool("Attacking", true);
    enemy.animator.SetInt("AttackNormal", 2);
    game.Wait(3);
    EXPECT_EQ(enemy.animator.state(), "Dizzy");

    enemy.animator.SetTrigger(exit);
    game.Wait(3);
    // Each exit trigger has the same name as the state it leads to, whereas the trigger Dizzi
    // leads to the state Dizzy.
    EXPECT_EQ(enemy.animator.state(), exit);
    EXPECT_THAT(enemy.Heard(), IsEmpty());
  }
}

TEST_F(Fighters, AFootOnTheGroundStaysWhereItIsAtThePaceOfTheWalk) {
  Fighter hero(HeroLook("Batman"));
  hero.animator.Play("Run");
  hero.animator.SetBool("Running", true);
  const float planted = hero.Part("LeadFoot").Position().x;
  for (int frame = 0; frame < 9; ++frame) {
    // Three units a second are 0.05 a frame, or 0.45 over the nine frames. The foot must move back
    // by as much within the body, so the pace and the run animation can only be changed together.
    hero.root.anchored_position.x -= 3.f / 60;
    game.Step();
    EXPECT_NEAR(hero.Part("LeadFoot").Position().x, planted, 0.005f);
  }
  EXPECT_THAT(hero.Heard(), ElementsAre("FootStep"));
}

TEST_F(Fighters, EveryEffectIsOverBeforeThePoolTakesItBack) {
  // Seconds, in the order of BattleEffectNames. The size check below keeps the two lists in step,
  // but not their order.
  const float lent_for[] = {2, 2, 1, 0.5f, 0.75f, 0.75f, 4,    4,  0.75f, 0.75f,
                            1, 1, 1, 1,    1,     1,     1.5f, 10, 1};
  ASSERT_EQ(BattleEffectNames().size(), std::size(lent_for));
  for (std::size_t i = 0; i < std::size(lent_for); ++i) {
    Object& effect = Object::Create("Effect");
    BuildBattleEffect(effect, BattleEffectNames()[i]);
    const ParticleSystem& particles = *effect.GetInChildren<ParticleSystem>();
    game.Step(5);
    EXPECT_TRUE(particles.playing()) << BattleEffectNames()[i];
    // With the five frames above this comes to 1/60 s more than the loan: 5/60 + 0.5 - 4/60 for an
    // effect lent for half a second.
    game.Wait(lent_for[i] - 4.f / 60);
    EXPECT_FALSE(particles.playing()) << BattleEffectNames()[i];
  }
}

}  // namespace
}  // namespace lantern
