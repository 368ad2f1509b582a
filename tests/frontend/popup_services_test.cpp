/*
 * Tests the services that popups share: the screen fader, the dimming behind popups and the back
 * key. The fader reports the end of each fade through events. The modal background counts open
 * popups and works through a fader on the same object. Back key scanners pass a press on to the
 * event hub, depending on the current focus.
 */
#include <gtest/gtest.h>

#include "core/events.h"
#include "engine/image.h"
#include "engine/input.h"
#include "frontend/back_button.h"
#include "frontend/modal_background.h"
#include "frontend/screen_fader.h"
#include "support/test_world.h"

namespace lantern {
namespace {

qztScreenFader& NewFader() {
  auto& fader = Object::Create("Fader").Add<qztScreenFader>();
  fader.start_faded_in = true;
  return fader;
}

TEST(ScreenFader, ReportsTheEndOfEachFadeAndRemovesItsColour) {
  TestWorld test;
  qztScreenFader& fader = NewFader();
  std::string ends;
  fader.onFadedOut.Add(&fader, [&] { ends += "out "; });
  fader.onFadedIn.Add(&fader, [&] { ends += "in "; });

  fader.FadeOut();
  // The fade out must end between 0.43 and 0.5 s after its start, and the fade in below between
  // 0.62 and 0.7 s.
  test.Wait(0.43f);
  EXPECT_EQ(ends, "");
  test.Wait(0.07f);
  EXPECT_EQ(ends, "out ");
  EXPECT_FALSE(fader.fader);

  fader.FadeIn();
  test.Wait(0.62f);
  EXPECT_EQ(ends, "out ");
  test.Wait(0.08f);
  EXPECT_EQ(ends, "out in ");
  EXPECT_EQ(fader.object().child_count(), 0);
}

TEST(ModalBackground, DimsFromTheFirstPopupToTheLast) {
  TestWorld test;
  WVKModalBackground::EnableModal();
  EXPECT_EQ(WVKModalBackground::popups_active(), 0) << "there is no background yet";

  qztScreenFader& fader = NewFader();
  // The dimming has to stay after its fade has ended, for as long as a popup is open.
  fader.destroy_when_done = false;
  fader.object().Add<WVKModalBackground>();
  test.Step();
  WVKModalBackground::EnableModal();
  WVKModalBackground::EnableModal();
  // Two opened and one closed leaves one popup, so the screen stays dim.
  WVKModalBackground::DisableModal();
  test.Wait(1);
  EXPECT_NEAR(fader.fader->alpha(), 0.7f, 0.03f);

  // A popup that opens while the last one's dimming is still clearing.
  WVKModalBackground::DisableModal();
  test.Step(5);
  // The clearing that is under way must neither finish nor remove the colour once the new popup is
  // there.
  WVKModalBackground::EnableModal();
  test.Wait(1);
  EXPECT_NEAR(fader.fader->alpha(), 0.7f, 0.03f);

  WVKModalBackground::DisableModal();
  // One popup was open, so this second call is one too many. The count stays at 0 and does not
  // fall to -1.
  WVKModalBackground::DisableModal();
  test.Wait(1);
  EXPECT_EQ(WVKModalBackground::popups_active(), 0);
  EXPECT_FALSE(fader.fader);
}

struct BackListener : Component {
  void Answer() { ++answers; }
  int answers = 0;
};

TEST(BackKey, ReachesOnlyTheCoinShopAndNotTwiceInATenthOfASecond) {
  TestWorld test;
  const Handle<BackButtonScanner> older = Object::Create("Older").Add<BackButtonScanner>();
  Object::Create("Newer").Add<BackButtonScanner>();
  auto& listener = Object::Create("Listener").Add<BackListener>();
  Object::Create("Hub").Add<WVKEvents>().onBackEvent.Add(&listener, &BackListener::Answer);
  // The press arrives in the last of the given frames, so the argument is the distance in frames
  // from the previous press.
  const auto press_after = [&](int frames) {
    test.Step(frames - 1);
    Input::QueueKey("escape");
    test.Step();
    return listener.answers;
  };

  BackButtonScanner::current_focus() = eBackButtonFocus::Map;
  EXPECT_EQ(press_after(10), 0);
  // Only the newest scanner remains. With two of them a single press could be answered twice.
  EXPECT_FALSE(older);
  BackButtonScanner::current_focus() = eBackButtonFocus::IAPScreen;
  EXPECT_EQ(press_after(10), 1);
  EXPECT_EQ(press_after(3), 1);
  // Seven frames, or 0.117 s, after the last answered press. The ignored press in between does not
  // restart the wait, as four frames alone would be too short.
  EXPECT_EQ(press_after(4), 2);
}

}  // namespace
}  // namespace lantern
