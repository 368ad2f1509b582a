/*
 * Checks that a new status message goes on top and restarts the three seconds for the older ones.
 */
#include "core/developer/status_message.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace lantern::QZT {
namespace {

TEST(StatusMessage, TheNewestStandsOnTopAndKeepsTheOlderOnesForThreeSeconds) {
  TestWorld test;
  StatusMessage::SetMessage("first");
  test.Wait(2);
  StatusMessage::SetMessage("second");
  test.Wait(2.9f);
  // "first" is 4.9 seconds old here.
  EXPECT_EQ(StatusMessage::Message(), "second\nfirst\n");
  test.Wait(0.2f);
  EXPECT_EQ(StatusMessage::Message(), "");
}

}  // namespace
}  // namespace lantern::QZT
