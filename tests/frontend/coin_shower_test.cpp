/*
 * Runs a coin shower with different caps and speeds and checks its two callbacks, what it leaves
 * behind and when it goes away.
 */
#include "frontend/coin_shower.h"

#include <gtest/gtest.h>

#include "scenes/kit/layout.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(CoinShower, ReportsEveryCoinAndThenEndsOnce) {
  struct Case {
    int cap;
    float speed;
    int coins;
  };
  // At the last speed each coin lands before the next is made.
  for (const auto [cap, speed, coins] : {Case{10, 1, 10}, Case{0, 1, 1}, Case{10, 1000, 10}}) {
    SCOPED_TRACE(speed);
    TestWorld game;
    const Object& popups = Fill(NewCanvas("Canvas"), "PreGamePopups");
    int landed = 0;
    // Holds the number of coins landed at each call of the end callback. A single entry equal to
    // the full count proves that the end came once and after the last coin.
    std::vector<int> landed_at_the_end;
    const auto shower = UICoinShower::SpawnInstance(
        Vec3(0), {300, 800, 0}, {50, 50, 0}, [&] { ++landed; },
        [&] { landed_at_the_end.push_back(landed); }, cap);
    shower->speed = speed;

    game.Wait(1.8f);
    EXPECT_EQ(landed_at_the_end, std::vector{coins});
    EXPECT_EQ(popups.child_count(), 0);
    EXPECT_TRUE(shower);
    game.Wait(2);
    EXPECT_FALSE(shower);
  }
}

}  // namespace
}  // namespace lantern
