// The talk before a fight. The knight speaks from the stage; the board goes dark, and the guide and
// the level's heckler appear in front of it.

#include "audio/audio_loader.h"
#include "battle/battle.h"
#include "engine/animator.h"
#include "engine/tween.h"
#include "level/conversation.h"
#include "scenes/dialogue/conversations.h"
#include "scenes/dialogue/speech_bubble.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"

namespace lantern {
namespace {

// Over the tutorial, under the results.
constexpr int kCanvasOrder = 8;
// Shared by the dimming of a listener and the fading of the wings, so the two changes keep pace.
constexpr float kFadeSeconds = 0.2f;
constexpr float kGuestsTail = -140;
constexpr Color kShade = Color::Hex(0x9a8fb8);

// Whoever is listening steps back into the shade.
void Spotlight(Object& spot, bool speaking) {
  // Entrance gives each spot its Figure child, and both lookups here are dereferenced unchecked,
  // so a renamed child breaks this.
  Object& figure = *spot.Find("Figure");
  // A change of speaker can come while the last scaling still runs, and two tweens would pull at
  // the same scale.
  CancelTweens(figure);
  TweenScale(figure, Vec3(speaking ? 1 : 0.84f), kFadeSeconds).SetEase(Ease::kOutQuad);
  // The colour is overwritten, not multiplied, so a tint of its own on a graphic under Figure is
  // lost the first time this runs.
  for (Graphic* part : figure.GetAllInChildren<Graphic>(true)) {
    part->color = speaking ? kWhite : kShade;
  }
  spot.Find("glow")->SetActive(speaking);
}

// Holds the battle at the points where it offers a word, and brings the speakers on.
class LevelConversation final : public Component {
 public:
  // Starts whatever is due, and tells whether the battle has to wait.
  bool Interrupt() {
    // The battle asks this through wait_for_dialogue. TakeDueLine removes what it returns, so
    // asking again does not start the same line twice.
    if (const auto line = TakeDueLine()) {
      // Resume may still be fading the wings out, and the end of its sequence would switch off the
      // speakers who are about to come on.
      CancelTweens(*wings);
      TweenAlpha(*wings, 1, kFadeSeconds);
      bubble->conversation->Play(*line);
    }
    return bubble->conversation->playing();
  }

  // Runs for each line through seat_of, so besides returning the seat it changes the scene. A line
  // by HERO matches neither test below and leaves both guests in the shade.
  Seat BringOn(const std::string& actor) {
    StopTalking();
    Spotlight(*guide, actor == "SHAMUS");
    Spotlight(*heckler, actor != "SHAMUS" && actor != "HERO");
    if (actor == "HERO") return {{-130, 170}, true, Palette::kSky, nullptr};
    if (actor == "SHAMUS") {
      // The guide stays active until Resume has faded him out, so his opening sound plays once for
      // each talk and not for each of his lines.
      if (!guide->active()) {
        guide->SetActive(true);
        WVKAudioLoader::Instance()->Play("SHAMUSSTART", 1);
      }
      guide_animator->Play("Talk");
      return {{-200, kGuestsTail}, false, Palette::kCopper, nullptr};
    }

    // Any id other than HERO and SHAMUS ends up here and doubles as the file name of the portrait.
    // A new face switches the spot off and on again, so it makes an entrance of its own; the same
    // face stays as it is.
    if (const Sprite* face = Sprite::Load("characters/hecklers/" + actor);
        portrait->sprite != face) {
      heckler->SetActive(false);
      portrait->sprite = face;
    }
    heckler->SetActive(true);
    return {{200, kGuestsTail}, false, Palette::kBerry, portrait->object()};
  }

  // Called when a line is fully typed, and again before the next speaker is chosen in case that
  // line was cut short.
  void StopTalking() {
    if (guide->active()) guide_animator->Play("Idle");
  }

  void Resume() {
    CancelTweens(*wings);
    // The speakers are switched off only after the fade, or they would vanish while the wings are
    // still visible.
    Sequence(*wings).Append(TweenAlpha(*wings, 0, kFadeSeconds)).AppendCallback([this] {
      guide->SetActive(false);
      heckler->SetActive(false);
    });
    // The state changes at once, without waiting for the fade.
    battle->SetState(GameState::SHOW_DIALOGUE, true);
  }

  Handle<WVKGAMESTATE> battle;
  Handle<SpeechBubble> bubble;
  // The darkness and those who stand in it.
  Handle<CanvasGroup> wings;
  // Whether this is active also records if the guide has already come on in this talk.
  Handle<Object> guide;
  Handle<Animator> guide_animator;
  Handle<Object> heckler;
  Handle<Image> portrait;

 private:
  // The first call deals only with the opening, which is skipped on a replay. Later calls look at
  // the schedule.
  std::optional<int> TakeDueLine() {
    if (!std::exchange(opened_, true)) {
      const int level = WVKLevel::selected_map();
      return Story::NoteVisitIsReplay(level) ? std::nullopt : Story::LevelOpening(level);
    }
    // It is kept by the count of remaining moves, which falls.
    auto& schedule = battle->ShamusShedule;
    // Finds the smallest key that is not below the remaining moves. A line kept at 12 is not due
    // at 14 moves; it is due at 12, and still at 11 if the count jumped past 12.
    const auto due = schedule.lower_bound(WVKLevel::RemainingMoves());
    if (due == schedule.end()) return std::nullopt;
    return schedule.extract(due).mapped();
  }

  bool opened_ = false;
};

// The caller fills the empty Figure afterwards. The spot starts inactive, which BringOn takes to
// mean that nobody has come on yet.
Object& Entrance(Object& parent, std::string name, const Place& place, Color glow) {
  Object& spot = Box(parent, std::move(name), place);
  Picture(spot, "ui/glow", Centre().Sized(620, 620), glow.WithAlpha(0.45f));
  spot.AddChild("Figure");
  spot.Add<PopIn>(0, 0.3f);
  spot.SetActive(false);
  return spot;
}

}  // namespace

void BuildLevelConversation(WVKGAMESTATE& battle) {
  Object& canvas = NewCanvas("DialogueCanvas", kCanvasOrder);
  auto& talk = canvas.Add<LevelConversation>();
  talk.battle = battle;

  Object& wings = Fill(canvas, "Wings");
  talk.wings = wings.Add<CanvasGroup>();
  talk.wings->SetAlpha(0);
  Picture(wings, "ui/name_tag", Centre(0, -230).Sized(968, 968), Palette::kNight.WithAlpha(0.88f));
  Text& hint = TranslatedLabel(wings, "tap_to_continue", 34, Centre(0, -662).Sized(800, 52));
  hint.color = kShade;
  hint.object().Add<Pulse>(0.03f);

  talk.guide = Entrance(wings, "Guide", Centre(-235, -420), Palette::kLantern);
  talk.guide_animator =
      ShowFighter(*talk.guide->Find("Figure"), GuideLook(), {0, -335}, 1.1f).animator;
  talk.heckler = Entrance(wings, "Heckler", Centre(235, -412), Palette::kBerry);
  talk.portrait = Box(*talk.heckler->Find("Figure"), "Portrait", Centre(), Vec2(430)).Add<Image>();
  talk.portrait->object().Add<Sway>(2.5f, 3);

  // The bubble hangs from the canvas and not from the wings, so their alpha does not touch it, and
  // coming later in the tree it is drawn in front of them.
  SpeechBubble& bubble = SpeechBubble::Build(canvas);
  talk.bubble = bubble;
  bubble.seat_of = [&talk](const std::string& actor) { return talk.BringOn(actor); };
  bubble.onTyped.Add(&talk, &LevelConversation::StopTalking);
  bubble.conversation->onOver.Add(&talk, &LevelConversation::Resume);
  bubble.conversation->onScheduled.Add(
      &battle, [&battle](int moves, int line) { battle.ScheduleShamus(moves, line); });
  // The battle keeps a handle, so once the conversation is gone the answer is false and the battle
  // does not wait.
  battle.wait_for_dialogue = [talk = Handle(talk)] { return talk && talk->Interrupt(); };
}

}  // namespace lantern
