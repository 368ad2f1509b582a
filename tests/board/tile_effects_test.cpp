/*
 * Checks the effects drawn on and around tiles: boost overlays, fire, damage text, highlights and
 * debris. Most of these tests let time pass and then check that the effect has ended and its
 * objects are gone or back in their pool. The last two need no board and build a bare world of
 * their own.
 */
#include "battle/enemy.h"
#include "board/fire_tile.h"
#include "board/tile_decorations.h"
#include "board/tile_overlays.h"
#include "board_fixture.h"
#include "core/events.h"
#include "engine/animator.h"
#include "engine/sprite.h"
#include "level/level.h"

namespace lantern {
namespace {

using Element = DBTypes::POWERUPS::eElement;

using TileEffects = BoardFixture;

TEST_F(TileEffects, OverlaysMarkABoostedElementAndReturnToTheirPool) {
  // Held by reference, so that its size can be read again after each event.
  const auto& pool = UITileSpecialEffectManager::repository();
  const std::size_t all = pool.size();
  Lay({"ccc"});
  WVKEvents::OnMultiplyPowerupEnabled(Element::CANDY);
  EXPECT_EQ(pool.size(), all - 3);
  EXPECT_EQ(TileAt({0, 0}).special_effect->animator->state(), "TSECANDY");

  // Disabling another element must leave the candy overlays alone. Playing two of the three
  // candies then returns two overlays, which leaves one in use.
  WVKEvents::OnMultiplyPowerupDisabled(Element::CHEESE);
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(pool.size(), all - 1);
  WVKEvents::OnMultiplyPowerupDisabled(Element::CANDY);
  EXPECT_EQ(pool.size(), all);

  // All 36 cells now want an overlay, more than the pool has, so it runs dry and the last cell
  // goes without.
  Lay(Picture(6, "cccccc"));
  WVKEvents::OnMultiplyPowerupEnabled(Element::CANDY);
  EXPECT_TRUE(pool.empty());
  EXPECT_FALSE(TileAt({5, 5}).special_effect);
}

TEST_F(TileEffects, LeaveNothingBehind) {
  Lay({"cccc", "R"});
  Play({{0, 0}, {3, 0}});
  game.Wait(2);
  EXPECT_EQ(Board().effect_layer->child_count(), 0);
  EXPECT_EQ(Board().flight_layer->child_count(), 0);
}

TEST_F(TileEffects, AFireFollowsItsTileThenExplodesInTwoStagesAndHurtsTheHero) {
  // The handle becomes empty when the fire destroys itself, which the last check relies on.
  const Handle<UIFireTile> fire = Instantiate("Prefabs/FireTile").Get<UIFireTile>();
  fire->parent_tile = TileAt({2, 3});
  fire->SetFlameLevel(2);
  game.Step(2);
  EXPECT_EQ(fire->object().Position(), TileAt({2, 3}).object().Position());

  // Level 0 sets off the first burst at once. The second burst and the loss of 15 health follow
  // within 0.15 seconds.
  fire->SetFlameLevel(0);
  EXPECT_TRUE(fire->explosion->active());
  EXPECT_FALSE(fire->explosionSecondBurst->active());
  const int health = game.State()["hero"]["health"];
  game.Wait(0.15f);
  EXPECT_EQ(game.State()["hero"]["health"], health - 15);
  EXPECT_TRUE(fire->explosionSecondBurst->active());
  game.Wait(0.9f);
  EXPECT_FALSE(fire);
}

TEST_F(TileEffects, ADamageTextNamesTheEnemyAndGoes) {
  WVKCharacterEnemy& enemy = *WVKLevel::currentlyTargetedEnemy();
  const std::string words = enemy.object().name + " - 12";
  Board().showDamageText(enemy, 12);
  game.Wait(0.5f);
  // The text is up after half a second and gone by two seconds.
  EXPECT_TRUE(game.Shows(words));
  game.Wait(1.5f);
  EXPECT_FALSE(game.Shows(words));
}

TEST(TileHighlight, ChangesItsParentOnceTheTileHasSwollen) {
  TestWorld game;
  Object& tile = Object::Create("Tile");
  auto& dispute = tile.Add<WVKTileWhiteTileDispute>();
  dispute.highlight = tile.AddChild("Highlight");
  dispute.target_parent = Object::Create("Layer");
  // The message alone must not move the highlight. At a scale of 1.1 it stays with the tile, and
  // at 1.125 it moves to the new parent.
  dispute.OnMessage({.name = "OnTileScaled"});
  tile.scale = Vec3(1.1f);
  game.Step(3);
  EXPECT_EQ(dispute.highlight->parent(), &tile);
  tile.scale = Vec3(1.125f);
  game.Step();
  EXPECT_EQ(dispute.highlight->parent(), dispute.target_parent.get());
}

TEST(Debris, BouncesEverLowerAndComesToRest) {
  TestWorld game;
  auto& chunk = Object::Create("Chunk").Add<WVKChunkData>();
  chunk.Setup(Sprite::White());
  chunk.SetPosition({0, 100, 0});
  chunk.bounceHeight = 9;
  std::vector<float> bounces;
  // The cap on frames makes a chunk that never lands fail the test instead of hanging it.
  for (int frame = 0; frame < 600 && !chunk.landed; ++frame) {
    const int height = chunk.bounceHeight;
    game.Step();
    // A change in bounceHeight marks a bounce, and yVel then holds the speed it left with.
    // Starting from 9, each bounce loses 3, so 9, 6 and 3 are followed by rest.
    if (chunk.bounceHeight != height) bounces.push_back(chunk.yVel);
  }
  EXPECT_THAT(bounces, testing::ElementsAre(9, 6, 3));
  EXPECT_TRUE(chunk.landed);
}

}  // namespace
}  // namespace lantern
