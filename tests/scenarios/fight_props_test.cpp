// Nukes, projectiles, collectibles and powerup effects, dropped into a real fight.
#include "battle/collectible.h"
#include "battle/enemy_projectile.h"
#include "battle/nuke.h"
#include "battle/powerup_view.h"
#include "battle/special_effects.h"
#include "board/board_state.h"
#include "board/tile.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/image.h"
#include "engine/text.h"
#include "scenarios/fight.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(FightProps, ANukeFallsOnEachSideAndHurtsNobody) {
  Fight fight;
  // Taken before the nukes fall, to compare the health of both sides afterwards.
  const auto before = fight.State();
  std::vector<bool> on_hero;
  // One nuke for each side, set while the battle is idle.
  fight.Battle().exploding_nukes_enemy = fight.Battle().exploding_nukes_hero = 1;
  for (int nuke = 0; nuke < 2; ++nuke) {
    ASSERT_TRUE(fight.StepUntil([] { return FindComponent<WVKSpecialEffects>(); }));
    on_hero.push_back(FindComponent<WVKSpecialEffects>()->TargetHero());
    // Waiting until the effect has gone makes sure that the next round of the loop finds the
    // second nuke and not the first one again.
    ASSERT_TRUE(fight.StepUntil([] { return !FindComponent<WVKSpecialEffects>(); }));
  }
  fight.WaitForMove();

  // The nuke on the enemy's side comes first.
  EXPECT_THAT(on_hero, testing::ElementsAre(false, true));
  EXPECT_EQ(FindComponent<GAME::NukeBehavior>(), nullptr);
  EXPECT_EQ(fight.State()["hero"], before["hero"]);
  EXPECT_EQ(fight.State()["enemy"], before["enemy"]);
  fight.WinTheRest();
}

TEST(FightProps, ANukeInTheMiddleOfATurnRepeatsNeitherSidesAttack) {
  Fight fight;
  fight.GiveEnemyHealth(5000);
  fight.Chain(3);
  // Chain returns when the hero sets off, so this nuke arrives in the middle of his turn.
  fight.Battle().exploding_nukes_enemy = 1;
  fight.WaitForMove();
  // Gives a repeated attack time to show itself before the blows are counted.
  fight.Wait(4);

  EXPECT_THAT(fight.states, testing::Contains(GameState::DO_NUKES_MID_GAME));
  EXPECT_THAT(fight.hits_on_enemy, SizeIs(3));
  // An enemy's attack has two or three blows, so a repeated one would give at least four.
  EXPECT_THAT(fight.hits_on_hero, SizeIs(testing::AnyOf(2, 3)));
  fight.WinTheRest();
}

TEST(FightProps, AProjectileHoldsTheBoardUntilItLands) {
  Fight fight;
  int infections = 0;
  WVKEvents::Instance()->onNewInfection.Add(&fight.Battle(), [&] { ++infections; });
  WVKEnemyProjectile::SpawnInstance();
  fight.Step(2);
  const Vec2 tile = fight.CentreOf({2, 2});
  // Presses without letting go. If the board took the touch, the chain would have begun with this
  // tile.
  fight.Command("down " + std::to_string(tile.x) + " " + std::to_string(tile.y));
  fight.Step();
  EXPECT_EQ(BOARD::WVKBOARDSTATE::CurrentChainLength(), 0);
  fight.Command("up");

  ASSERT_TRUE(fight.StepUntil(WVKEnemyProjectile::NoProjectilesFlying, 5));
  EXPECT_EQ(infections, 1);
  fight.WinTheRest();
}

TEST(FightProps, TilesOfTheElementThatTheHeroBoostsDropInMarked) {
  Fight fight;
  fight.GiveEnemyHealth(5000);
  // The boost is found through an effect hanging below the hero, so a child object is enough to
  // switch it on.
  fight.Hero().object().AddChild("Boost").Add<WVKSpecialEffects>().powerup =
      &DB::POWERUPS().ICEDAMMULTIPLY();
  // A long chain clears many tiles, so that plenty of new ones drop in.
  fight.Play(12);

  int marked = 0;
  for (const WVKTile* tile : WVKJewelsPanel::AllTiles()) {
    // Checked both ways: tiles of the boosted element carry a mark and the others carry none.
    EXPECT_EQ(tile->special_effect != nullptr, tile->Is(DB::TILES().COCA())) << tile->ToString();
    if (tile->special_effect) ++marked;
  }
  // Without this, a board that had no such tile at all would pass the loop above.
  EXPECT_GT(marked, 0);
  fight.WinTheRest();
}

TEST(FightProps, TheHeroFetchesCollectiblesAndComesBackToHisPlace) {
  Fight fight;
  const float home = fight.Hero().object().Position().x;
  for (int column = 0; column < 3; ++column) {
    WVKEvents::OnSpawnCollectable(WVKJewelsPanel::GetTileAt(column, 0));
  }
  // The list must be ordered by position from left to right, whatever order the items were spawned
  // in.
  EXPECT_TRUE(std::ranges::is_sorted(fight.Battle().to_collect, {},
                                     [](const auto& item) { return item->object().Position().x; }));
  fight.WaitFor("battle", "COLLECT_COLLECTIBLES_DONE");
  fight.WaitForMove();

  EXPECT_EQ(WVKLevel::State().collected_items, 3);
  EXPECT_THAT(FindComponents<WVKCollectible>(), IsEmpty());
  EXPECT_NEAR(fight.Hero().object().Position().x, home, 0.1);
  fight.WinTheRest();
}

TEST(FightProps, ACollectibleWithinReachIsTakenOnlyOnceItHasLanded) {
  Fight fight;
  auto& item = *Instantiate("Prefabs/CollectablePrefab").Get<WVKCollectible>();
  // Right on top of the hero, so distance cannot be what delays the pick-up.
  item.object().SetPosition(fight.Hero().object().Position());
  item.SpecifyCollectible(DB::TILES().CAKE());
  fight.Wait(0.4f);
  EXPECT_EQ(WVKLevel::State().collected_items, 0);
  // Nothing was taken after 0.4 seconds; by 0.8 the item has landed and counts.
  fight.Wait(0.4f);
  EXPECT_EQ(WVKLevel::State().collected_items, 1);
}

TEST(FightProps, AFrozenEnemyDoesNotFlinchAndItsIconGoesWithTheEffect) {
  Fight fight;
  auto& freeze = fight.Enemy().object().AddChild("Freeze").Add<WVKSpecialEffects>();
  freeze.powerup = &DB::POWERUPS().FREEZE();
  // The same 3 must come back as the number on the icon and as the time the enemy stays frozen.
  freeze.active_for = 3;
  auto& icons = *Instantiate("Prefabs/ActivePowerups").Get<WVKActivePowerups>();
  icons.SetOffset(fight.Enemy(), false, 0);
  icons.SpawnPowerupView(freeze);
  // A handle, because the view is destroyed below and a plain pointer could not be asked whether
  // it is still there.
  const Handle<WVKPowerupView> view = freeze.powerup_view;

  EXPECT_EQ(view->icon->sprite->name, "powerups/FREEZE");
  EXPECT_EQ(view->counter_text->text, "3");
  EXPECT_EQ(fight.Enemy().FrozenDuration(), 3);
  fight.Enemy().OnTakeDamage(7, 1);
  EXPECT_NE(fight.Enemy().lastAnim, "Hit");

  freeze.object().Destroy();
  // Lets the destruction go through, so that the icon disappears along with its effect.
  fight.Step(2);
  EXPECT_FALSE(view);
  fight.Enemy().OnTakeDamage(7, 1);
  EXPECT_EQ(fight.Enemy().lastAnim, "Hit");
}

}  // namespace
}  // namespace lantern
