#include "board/fire_tile.h"
#include "board/tile_decorations.h"
#include "board/tile_overlays.h"
#include "board_fixture.h"
#include "core/events.h"
#include "engine/animator.h"
#include "engine/sprite.h"

namespace lantern {
namespace {

using Element = DBTypes::POWERUPS::eElement;

using TileEffects = BoardFixture;

TEST_F(TileEffects, OverlaysMarkABoostedElementAndReturnToTheirPool) {
  const auto& pool = UITileSpecialEffectManager::repository();
  const std::size_t all = pool.size();
  Lay({"ccc"});
  WVKEvents::OnMultiplyPowerupEnabled(Element::CANDY);
  EXPECT_EQ(pool.size(), all - 3);
  EXPECT_EQ(TileAt({0, 0}).special_effect->animator->state(), "TSECANDY");

  WVKEvents::OnMultiplyPowerupDisabled(Element::CHEESE);
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(pool.size(), all - 1);
  WVKEvents::OnMultiplyPowerupDisabled(Element::CANDY);
  EXPECT_EQ(pool.size(), all);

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

TEST_F(TileEffects, AFireFollowsItsTileThenExplodesInTwoStagesAndGoes) {
  const Handle<UIFireTile> fire = Instantiate("Prefabs/FireTile").Get<UIFireTile>();
  fire->parent_tile = TileAt({2, 3});
  fire->SetFlameLevel(2);
  game.Step(2);
  EXPECT_EQ(fire->object().Position(), TileAt({2, 3}).object().Position());

  fire->SetFlameLevel(0);
  EXPECT_TRUE(fire->explosion->active());
  EXPECT_FALSE(fire->explosionSecondBurst->active());
  game.Wait(0.15f);
  EXPECT_TRUE(fire->explosionSecondBurst->active());
  game.Wait(0.9f);
  EXPECT_FALSE(fire);
}

TEST(Debris, BouncesEverLowerAndComesToRest) {
  TestWorld game;
  auto& chunk = Object::Create("Chunk").Add<WVKChunkData>();
  chunk.Setup(Sprite::White());
  chunk.SetPosition({0, 100, 0});
  chunk.bounceHeight = 9;
  std::vector<float> bounces;
  for (int frame = 0; frame < 600 && !chunk.landed; ++frame) {
    const int height = chunk.bounceHeight;
    game.Step();
    if (chunk.bounceHeight != height) bounces.push_back(chunk.yVel);
  }
  EXPECT_THAT(bounces, testing::ElementsAre(9, 6, 3));
  EXPECT_TRUE(chunk.landed);
}

}  // namespace
}  // namespace lantern
