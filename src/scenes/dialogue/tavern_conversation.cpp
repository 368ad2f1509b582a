// The talk across a tavern's counter, and the prizes that come of it.

#include "audio/audio_loader.h"
#include "engine/tween.h"
#include "frontend/tavern_screen.h"
#include "level/conversation.h"
#include "scenes/dialogue/conversations.h"
#include "scenes/dialogue/speech_bubble.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// The time at full size; growing and shrinking bring the whole to 3.55 seconds.
constexpr float kPrizeSeconds = 3;

struct PrizeLook {
  std::string_view reward;
  std::string_view sprite;
  // An interface text that takes the amount; empty for the bare number.
  std::string_view caption;
  std::string_view sound;
};

// A reward is matched by its exact name, capitals included, and one without a row here shows
// nothing.
constexpr PrizeLook kPrizes[] = {
    {"Coins", "rewards/coins_2", "", "BUY"},
    {"hp", "icons/heart", "level_up_health", "LEVELUPSTAT"},
    {"att", "icons/sword", "level_up_attack", "LEVELUPSTAT"},
    {"def", "icons/shield", "level_up_defense", "LEVELUPSTAT"},
};

// Beside the barkeep, clear of both bubbles.
void ShowPrize(Object& parent, const PrizeLook& look, int amount) {
  Object& prize = Box(parent, "Prize", Centre(-270, 220));
  Rays(prize, 560, Centre());
  const float size = look.caption.empty() ? 240 : 170;
  Image& picture = Picture(prize, look.sprite, Centre().Sized(size, size));
  picture.preserve_aspect = true;
  picture.object().Add<Pulse>();
  // Coins read as "+25" for an amount of 25, while the others put the amount into their translated
  // text.
  const std::string caption =
      look.caption.empty() ? "+" + std::to_string(amount) : Copy(look.caption, {amount});
  Localised(Label(prize, caption, 60, Centre(0, -140).Sized(480, 90))).color = Palette::kLantern;

  // Starts from nothing, or the prize would flash at full size before the first tween takes hold.
  prize.scale = Vec3(0);
  Sequence(prize)
      .Append(TweenScale(prize, Vec3(1), 0.35f).SetEase(Ease::kOutBack))
      .AppendInterval(kPrizeSeconds)
      .Append(TweenScale(prize, Vec3(0), 0.2f).SetEase(Ease::kInQuad))
      .AppendCallback([&prize] { prize.Destroy(); });
  WVKAudioLoader::Instance()->Play(look.sound, 1);
}

}  // namespace

// Connects the screen, the conversation and the bubble: entering starts a talk, the end of the
// talk leaves the tavern, and leaving clears up. The prizes are added before the bubble and so lie
// behind it.
void BuildTavernConversation(TavernScreen& tavern) {
  Object& prizes = Fill(tavern.object(), "Prizes");
  SpeechBubble& bubble = SpeechBubble::Build(tavern.object());
  Conversation& conversation = *bubble.conversation;

  // Anyone but BARK gets the knight's seat. Both tails point down at their speaker, so the two
  // balloons grow upwards from different heights.
  bubble.seat_of = [&tavern](const std::string& actor) -> Seat {
    if (actor == "BARK") return {{150, 370}, false, Palette::kLeaf, tavern.barkeep};
    return {{-230, -280}, false, Palette::kSky, tavern.knight};
  };
  // This only displays the award; nothing here adds it to what the player owns.
  conversation.onAward.Add(&prizes, [&prizes](const std::string& reward, int amount) {
    for (const PrizeLook& look : kPrizes) {
      if (look.reward == reward) ShowPrize(prizes, look, amount);
    }
  });

  tavern.onEntered.Add(&conversation, [&conversation](int number) {
    // Entering again during a talk must not start it over.
    if (!conversation.playing()) conversation.Play(Story::TavernOpening(number));
  });
  conversation.onOver.Add(&tavern, &TavernScreen::Leave);
  // A talk left halfway would otherwise still count as playing, and the check in onEntered would
  // then keep the next visit's opening from starting. Prizes that are still on show go too, as
  // their own sequence would remove them only later.
  tavern.onLeaving.Add(&bubble, [&bubble, &prizes] {
    bubble.conversation->BreakOff();
    bubble.Hide();
    for (Object* prize : prizes.children()) prize->Destroy();
  });
}

}  // namespace lantern
