/*
 * Pins down the order in which the engine does things: the phases of a frame, waking, destruction,
 * scene changes, takeovers, the storing of preferences and event calls. Most tests let probes,
 * routines and handlers write to a shared list of notes, step the world a known number of frames
 * and compare the list. Destruction takes effect at the end of a frame, which several tests depend
 * on. The last two check the geometry of objects and of the camera in the window.
 */
#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scene.h"
#include "engine/takeover.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const SceneEntry kFirst("TestFirst", [] { Object::Create("First"); });
// Loading this scene makes an object that destroys itself while waking, so that a test can see
// whether it outlives the activation.
const SceneEntry kSecond("TestSecond", [] {
  struct Unwanted : Component {
    void Awake() override { object().Destroy(); }
  };
  Object::Create("Second");
  Object::Create("Unwanted").Add<Unwanted>();
});

// The text is taken by value because the routine outlives the call that starts it. The list is
// only pointed to, so it must outlast the routine.
Routine NoteAfter(Wait wait, Notes* notes, std::string what) {
  co_await wait;
  notes->push_back(what);
}

TEST(World, AFrameRunsInItsOrder) {
  class Everything : public Probe {
    using Probe::Probe;
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Animate() override { Note("Animate"); }
  };
  // Declared before the world, and so destroyed after it: probes and handlers that hold the list
  // never outlive it.
  Notes notes;
  TestWorld game;
  Object& screen = Object::Create("Screen").Add<Canvas>().object();
  auto& area = screen.Add<BoxCollider>();
  area.size = {4000, 4000};
  // The area is far larger than the window, so the press at (10, 10) is sure to hit it.
  area.onPointerDown.Add(&area, [&] { notes.push_back("input"); });
  // The second frame is the first to hold a fixed step.
  game.Step();

  // Set up back to front, so that the order cannot come from the order of asking.
  auto& probe = Object::Create("A").Add<Everything>(notes);
  // Destroyed before its first frame, the probe still gets that whole frame. This is why OnDisable
  // and OnDestroy close the expected list.
  probe.object().Destroy();
  probe.StartRoutine(NoteAfter(EndOfFrame(), &notes, "end of frame"));
  TweenValue(probe, 0, 1, 1, [&](float) { notes.push_back("tween"); });
  After(probe, 0, [&] { notes.push_back("delayed call"); });
  probe.StartRoutine(NoteAfter(NextFrame(), &notes, "routine"));
  game.world().mailbox()->Post([&] { notes.push_back("report"); });
  Input::QueuePress({10, 10});
  // Drops what was noted during the set-up, so that the list holds one frame only.
  notes.clear();
  game.world().Step([&] { notes.push_back("draw"); });

  EXPECT_THAT(notes, ElementsAre("input", "report", "A Start", "A FixedUpdate", "A Update",
                                 "routine", "delayed call", "tween", "A Animate", "draw",
                                 "end of frame", "A OnDisable", "A OnDestroy"));
}

TEST(World, ATemplateWakesWhenItIsWholeAndAHiddenPartWhenItIsShown) {
  Notes notes;
  TestWorld game;
  const Template pair("Pair", [&](Object& root) {
    root.AddChild("Hidden").Add<Probe>(notes).object().SetActive(false);
    root.AddChild("Shown").Add<Probe>(notes);
    notes.push_back("built");
  });
  Object& copy = pair.Instantiate();
  // Nothing wakes while the template is being built: "built" comes before the first Awake. The
  // hidden part is not woken at all yet.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("built", "Shown Awake", "Shown OnEnable"));
  game.Step();
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("Shown Start", "Shown Update"));

  copy.Find("Hidden")->SetActive(true);
  game.Step();
  // The part shown late goes through its whole start in one frame, and still comes before its
  // sibling because it was added first.
  EXPECT_THAT(std::exchange(notes, {}),
              ElementsAre("Hidden Awake", "Hidden OnEnable", "Hidden Start", "Hidden Update",
                          "Shown Update"));
  copy.SetActive(false);
  game.Step();
  EXPECT_THAT(notes, ElementsAre("Hidden OnDisable", "Shown OnDisable"));
}

TEST(World, FollowingAHandleToADestroyedObjectIsAReportedError) {
  TestWorld game;
  Object& parent = Object::Create("Parent");
  const Handle<Object> child = parent.AddChild("Child");
  parent.Destroy();
  EXPECT_TRUE(child) << "it lasts until the end of the frame";
  game.Step();
  EXPECT_FALSE(child);

  // The call belongs to an owner outside the destroyed family, otherwise it would be gone before
  // it could follow the handle.
  After(NewOwner(), 0, [child] { child->SetActive(true); });
  game.Step();
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("dead handle")));
}

TEST(World, AHeldSceneWaitsAndOnlyKeptObjectsSurviveIt) {
  TestWorld game;
  LoadScene("TestFirst");
  game.Step();
  // Made after the first scene has been activated, so it would go with that scene if it were not
  // kept.
  Object::Create("Kept").KeepAcrossScenes();

  const auto load = LoadScene("TestSecond");
  load->allow_activation = false;
  // However many frames pass, a load that may not activate leaves the old scene in place.
  game.Step(30);
  EXPECT_FALSE(load->done);
  EXPECT_EQ(ActiveScene(), "TestFirst");

  load->allow_activation = true;
  game.Step();
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(FindObject("First"));
  EXPECT_TRUE(FindObject("Second"));
  EXPECT_TRUE(FindObject("Kept"));
  EXPECT_FALSE(FindObject("Unwanted")) << "destroyed as it woke, so it gets no frame";
}

TEST(World, UnderATakeoverTheGameGetsNoFramesAndLosesNoTime) {
  Notes notes;
  TestWorld game;
  auto& probe = Object::Create("Game").Add<Probe>(notes);
  // Seconds counts the game's time and RealSeconds does not, so under the takeover only the card's
  // wait can run out.
  probe.StartRoutine(NoteAfter(Seconds(0.5f), &notes, "game waited"));
  auto& card = Object::Create("Card").Add<Takeover>();
  card.StartRoutine(NoteAfter(RealSeconds(0.5f), &notes, "card waited"));
  notes.clear();
  game.Wait(2);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("card waited"));
  // The game is held back without touching the time scale.
  EXPECT_EQ(Time::Scale(), 1);

  card.SetEnabled(false);
  // Silences the probe's own Update notes. Its routine carries on although the component is
  // disabled.
  probe.SetEnabled(false);
  notes.clear();
  // Half a second is 30 frames of 1/60 s. Nothing after 29 and the note on the 30th show that none
  // of the two seconds under the takeover were counted.
  game.Step(29);
  EXPECT_THAT(notes, IsEmpty());
  game.Step();
  EXPECT_THAT(notes, ElementsAre("game waited"));
}

TEST(World, PreferencesAreStoredAtTheEndOfTheFrameAndOutlastAFailingDisk) {
  TestWorld game;
  game.prefs.failing = true;
  Prefs::SetInt("gold", 7);
  game.Step();
  Prefs::SetString("skin", "moth");
  EXPECT_THAT(game.prefs.values, IsEmpty());
  // Reads are answered from memory, so a failed store does not lose the value for the running
  // game.
  EXPECT_EQ(Prefs::GetInt("gold"), 7);

  game.prefs.failing = false;
  // Time enough for another attempt, which stores the value that failed earlier together with the
  // newer one.
  game.Wait(1.1f);
  EXPECT_EQ(game.prefs.values, (PrefValues{{"gold", std::int64_t{7}}, {"skin", "moth"}}));
  EXPECT_EQ(Prefs::GetInt("skin", -1), -1) << "a value of another type reads as the default";
}

TEST(Event, CallsTheHandlersThatItHadLessThoseWhoseOwnerHasGone) {
  Notes notes;
  TestWorld game;
  Event<int> event;
  Component& first = NewOwner();
  Component& second = NewOwner();
  Component& doomed = NewOwner();
  event.Add(&first, [&](int) {
    notes.push_back("first");
    // Changing the event during a call does not change that call: second is still called after its
    // removal, and the newcomer has to wait for the next one.
    event.Remove(&first);
    event.Remove(&second);
    event.Add(&first, [&](int) { notes.push_back("newcomer"); });
  });
  event.Add(&second, [&](int) { notes.push_back("second"); });
  event.Add(&doomed, [&](int) {
    // The owner lives until the end of the frame, so this handler finishes normally and is skipped
    // only from the next frame on.
    doomed.object().Destroy();
    notes.push_back("doomed");
  });

  event(1);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("first", "second", "doomed"));
  game.Step();
  event(2);
  EXPECT_THAT(notes, ElementsAre("newcomer"));
}

TEST(Object, KeepsItsPlaceOnScreenUnderANewParent) {
  TestWorld game;
  Object& screen = Object::Create("Screen").Add<Canvas>().object();
  Object& panel = screen.AddChild("Panel");
  panel.SetAnchor({1, 1});
  panel.size = {200, 100};
  panel.scale = Vec3(2);
  panel.rotation.z = 90;
  Object& icon = screen.AddChild("Icon");
  icon.anchored_position = {100, 200};
  icon.size = {40, 20};
  icon.SetAnchor({0, 0});
  // The window shows canvas units at half size and counts y from the top of its 960. The icon
  // spans 80 to 120 across and 190 to 210 up, which gives x 40, width 20 and y 960 - 105 = 855.
  EXPECT_EQ(WindowRect(icon), (Rect{40, 855, 20, 10}));

  icon.SetParent(&panel);
  // The panel is turned, doubled in scale and anchored elsewhere, so the icon's own values must
  // all be worked out anew to leave the picture unchanged.
  EXPECT_LT(glm::distance(WindowRect(icon).min(), Vec2(40, 855)), 0.01f);
  EXPECT_LT(glm::distance(WindowRect(icon).size(), Vec2(20, 10)), 0.01f);
}

TEST(Camera, TurnedAboutShowsFallingXToTheRight) {
  TestWorld game;
  Object& camera = Object::Create("Camera").Add<Camera>().object();
  camera.rotation.y = 180;
  Object& stage = Object::Create("Stage");
  // The window's middle is (270, 480). The turned camera looks along falling z, so points at z -5
  // lie in front of it, and higher points have a smaller window y.
  EXPECT_GT(WindowPoint(stage, {-1, 0, -5}).x, 270);
  EXPECT_LT(WindowPoint(stage, {0, 1, -5}).y, 480);
}

}  // namespace
}  // namespace lantern
