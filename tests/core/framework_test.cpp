/*
 * Exercises the services that game code leans on: singletons, event hubs, state machines, timers,
 * the resource cache and the object pool. Most tests build a TestWorld first, then move it on with
 * Step or Wait and look at what ran, what was logged and which objects survived. Loading the empty
 * scene "TestEmpty" shows what is tied to a scene and what outlives it. Errors thrown inside
 * callbacks are collected by the world and fetched with TakeErrors.
 */
#include <gmock/gmock.h>

#include "core/countdowns.h"
#include "core/event_dispatcher.h"
#include "core/events.h"
#include "core/extensions.h"
#include "core/pool.h"
#include "core/resource_cache.h"
#include "core/singleton.h"
#include "core/state_machine.h"
#include "core/time_helper.h"
#include "engine/image.h"
#include "engine/time.h"
#include "support/test_world.h"

namespace lantern {

class Lamplighter final : public SingletonMono<Lamplighter> {};
class Mayor final : public SingletonMonoDontDestroy<Mayor> {};
class Hermit final : public Singleton<Hermit> {};

namespace {

using testing::Contains;
using testing::ElementsAre;

// Builds nothing, so whatever is alive after loading it was carried over or made on demand.
const SceneEntry kEmptyScene("TestEmpty", [] {});
const TemplateEntry kMayor("Managers/Mayor", [](Object& root) { root.Add<Mayor>(); });

TEST(Singletons, OnlyTheSceneKindDiesWithItsSceneAndNoneComesBackAfterQuitting) {
  TestWorld game;
  const auto first = Lamplighter::Instance();
  // A second Lamplighter on its own object: after the next step that object is gone and the first
  // instance still holds the place.
  const Handle<Object> copy = Object::Create("Copy").Add<Lamplighter>().object();
  const auto mayor = Mayor::Instance();
  const auto hermit = Hermit::Instance();
  game.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(Lamplighter::Instance(), first);

  LoadScene("TestEmpty");
  game.Step();
  EXPECT_TRUE(Lamplighter::IsNull());
  // IsNull does not create an instance, but Instance does, so the order of these two checks
  // matters.
  EXPECT_EQ(Lamplighter::Instance()->object().name, "Lamplighter");
  EXPECT_EQ(mayor->object().name, "(singleton) Mayor");
  EXPECT_EQ(hermit->object().name, "Hermit (Singleton)");

  game.world().Quit();
  EXPECT_FALSE(Mayor::Instance());
  EXPECT_FALSE(Hermit::Instance());
  EXPECT_THAT(game.log,
              Contains("[Singleton] Instance 'Hermit' already destroyed. Returning null."));
}

TEST(Hub, AScreenThatRegistersTwiceHearsTheBackKeyOnceAndOnlyInItsOwnScene) {
  struct Menu : Component {
    void OnBack() { ++backs; }
    int backs = 0;
  };
  TestWorld game;
  Object::Create("Hub").Add<WVKEvents>();
  auto& menu = Object::Create("Menu").Add<Menu>();
  // Keeps the menu alive through the scene change, so that the unchanged count below comes from
  // the lost registration and not from a destroyed listener.
  menu.object().KeepAcrossScenes();
  WVKEvents::Instance()->onBackEvent.Add(&menu, &Menu::OnBack);
  // The same object and method count as one registration.
  WVKEvents::Instance()->onBackEvent.Add(&menu, &Menu::OnBack);
  WVKEvents::OnBackEvent();
  EXPECT_EQ(menu.backs, 1);

  LoadScene("TestEmpty");
  game.Step();
  WVKEvents::OnBackEvent();
  EXPECT_EQ(menu.backs, 1);
}

TEST(Bus, AFailingListenerIsDroppedAndTheOthersStillHear) {
  TestWorld game;
  int gold = 0;
  EventDispatcherExtension::RegisterListener(
      EventID::ChangeGold, [](Component*, const std::any&) { throw std::runtime_error("oops"); });
  EventDispatcherExtension::RegisterListener(
      EventID::ChangeGold,
      [&](Component*, const std::any& amount) { gold += std::any_cast<int>(amount); });
  EventDispatcherExtension::PostEvent(nullptr, EventID::ChangeGold, 5);
  EventDispatcherExtension::PostEvent(nullptr, EventID::ChangeGold, 2);
  EXPECT_EQ(gold, 7);
  // Two events were posted but one error arrived, so the listener that threw was not called for
  // the second. The other heard both: 5 + 2 = 7.
  EXPECT_THAT(game.TakeErrors(), ElementsAre("oops"));
}

TEST(StateMachine, RunsAnActionOnlyWhenAskedTo) {
  enum class Mood { kBlank, kIdle, kRun, kUnknown };
  std::string ran;
  QZT::qztStateMachine<Mood> machine;
  QZT::qztStateMachineLeech<Mood> leech(machine);
  machine.AddState(Mood::kBlank);
  machine.AddState(Mood::kIdle, [&] { ran += "idle "; });
  machine.AddState(Mood::kRun, [&] { ran += "run "; });
  leech.AddState(Mood::kRun, [&] { ran += "step "; });
  EXPECT_EQ(machine.CurrentState(), Mood::kIdle) << "the first state that has an action";

  // A new action for the current state does not run by itself: "rest" is first heard when kIdle is
  // performed again at the end.
  machine.AddState(Mood::kIdle, [&] { ran += "rest "; });
  leech.PerformAction();
  EXPECT_FALSE(machine.SetState(Mood::kUnknown));
  machine.PerformAction(Mood::kUnknown);
  machine.PerformAction(Mood::kRun);
  // The leech keeps its own actions but follows the machine's state, which the line before set to
  // kRun.
  leech.PerformAction();
  machine.PerformAction(Mood::kIdle);
  EXPECT_EQ(ran, "idle run step rest ");
}

TEST(Timers, FollowTheTimeScaleAndOutliveTheirScene) {
  TestWorld game;
  std::vector<std::int64_t> frames;
  const auto note = [&] { frames.push_back(Time::Frame()); };
  // At half speed one game second takes two real ones, which is frame 120 at 60 frames a second.
  // The timer started with true ignores the scale and fires at frame 60.
  Time::SetScale(0.5f);
  TimeHelper::SetTimer(note, 1);
  TimeHelper::SetTimer(note, 1, true);
  TimeHelper::KillTimer(TimeHelper::SetTimer(note, 0.1f));
  // A delay of zero starts no timer; the returned numbers are markers, and the callback adds no
  // frame to the list.
  EXPECT_EQ(TimeHelper::SetTimer(note, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(TimeHelper::SetRepeatTimer(note, 0), -1);
  LoadScene("TestEmpty");
  game.Wait(3);
  EXPECT_THAT(frames, ElementsAre(60, 120));
  EXPECT_EQ(game.world().CountLive().objects, 0);
}

TEST(Timers, ARepeatingTimerOutlastsAFailureAndMayKillItselfBetweenTwoTicksOfOneFrame) {
  TestWorld game;
  int ticks = 0;
  // Declared before the timer because the callback reads it by reference, and by the time it runs
  // the assignment has been made.
  int id = 0;
  id = TimeHelper::SetRepeatTimer(
      [&] {
        if (++ticks == 2) throw std::runtime_error("oops");
        if (ticks == 4) TimeHelper::KillTimer(id);
      },
      0.005f);
  // A frame lasts about 16.7 ms, so a 5 ms timer ticks several times in it. The fourth tick is due
  // at 20 ms, in the second frame, where a fifth at 25 ms would also fall. KillTimer must
  // therefore take effect within the frame.
  game.Wait(1);
  EXPECT_EQ(ticks, 4);
  EXPECT_THAT(game.TakeErrors(), ElementsAre("oops"));
}

TEST(Timers, ADelayOfNothingIsAFrameInGameTimeButNoTimeInRealTime) {
  TestWorld game;
  std::string ran;
  auto& runner = Object::Create("Runner").Add<Component>();
  Extensions::StartDelayMethod(runner, 0, [&] { ran += "game "; });
  Extensions::StartDelayMethodRealTime(runner, 0, [&] { ran += "real "; });
  game.Step();
  // The real-time call was started second but runs first, since a game-time delay of zero still
  // waits for a frame.
  EXPECT_EQ(ran, "real game ");
}

TEST(TimeCoolDown, EndsWhenItsLastSecondGoes) {
  TimeCoolDown countdown(0, 1, 1);
  countdown.CoolDownSec();
  EXPECT_EQ(countdown.GetSecondTime(), 59);
  // One call before the loop, 58 in it and one after make 60; the countdown is still unfinished
  // after 59.
  for (int i = 0; i < 58; ++i) countdown.CoolDownSec();
  EXPECT_FALSE(countdown.isFinishCount());
  countdown.CoolDownSec();
  EXPECT_TRUE(countdown.isFinishCount());
}

TEST(TimeValid, EmptiesItsBarAndThenCallsBackOnce) {
  TestWorld game;
  Object& timer = Object::Create("Timer");
  const Image& bar = timer.AddChild("Bar").Add<Image>(kWhite);
  int calls = 0;
  timer.Add<TimeValid>().OnShow(1, [&] { ++calls; });
  game.Wait(0.75f);
  // The tolerance allows for time that advances in whole frames.
  EXPECT_NEAR(bar.fill_amount, 0.25f, 0.001f);
  EXPECT_EQ(calls, 0);
  game.Wait(1);
  EXPECT_EQ(calls, 1);
}

// Only "Maps/North" exists.
struct Chart {
  static std::shared_ptr<const Chart> Read(const std::string& path) {
    // The log line makes each read countable, so a cached answer shows up as a missing line.
    Log::Info("read " + path);
    return path == "Maps/North" ? std::make_shared<Chart>() : nullptr;
  }
};

TEST(ResourceCache, ReadsEachPathOncePerSceneEvenAMissingOne) {
  TestWorld game;
  const auto load = [](std::string_view name) {
    return LoadResourcesController::Instance()->Load<Chart>("Maps/", name);
  };
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(load("North"));
    EXPECT_FALSE(load("South"));
  }
  LoadScene("TestEmpty");
  game.Step();
  load("North");
  // The second round added no reads, not even for the missing "South", so a null result is cached
  // too. After the scene change "North" is read afresh.
  EXPECT_THAT(game.log, ElementsAre("read Maps/North", "read Maps/South", "read Maps/North"));
}

TEST(Pool, ReusesWhatWasGivenBackUnlessItHasBeenDestroyed) {
  TestWorld game;
  const Template coin("Coin", [](Object&) {});
  const auto pools = SmartPool::Instance();
  Object& first = pools->Spawn(coin, Vec3(0), Vec3(0));
  Object& second = pools->Spawn(coin, Vec3(0), Vec3(0));
  pools->Despawn(first);
  pools->Despawn(second);
  // Destroyed while it lies in the pool. The next spawn must pass over it and hand out the first
  // coin, and the one after that finds nothing left and makes a new object.
  second.Destroy();
  game.Step();

  EXPECT_EQ(&pools->Spawn(coin, {1, 2, 3}, Vec3(0)), &first);
  EXPECT_TRUE(first.active());
  EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(pools->Spawn(coin, Vec3(0), Vec3(0)).name, "Coin_02");
}

}  // namespace
}  // namespace lantern
