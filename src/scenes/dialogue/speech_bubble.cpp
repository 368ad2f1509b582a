/*
 * Types out one line of dialogue at a time in a balloon that points at its speaker, then offers
 * either a tap to go on or a set of answers. The Conversation drives it through events: a new line
 * resets the text and asks seat_of where the speaker is, and from then on Update reveals letters
 * for as long as the conversation's typing flag is set. Typing ends by itself or when the player
 * hurries it, and both ways go through FinishTyping. The caller has to set seat_of before the
 * first line is played, since Show calls it unconditionally.
 */
#include "scenes/dialogue/speech_bubble.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "data/text_table.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "level/conversation.h"
#include "progress/inventory.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"
#include "text/dialogue_lines.h"

namespace lantern {
namespace {

// Added on both sides of the text, so the balloon measures from 592 by 188 up to 900 by 364.
constexpr Vec2 kPadding{56, 54};
// The bubble grows with its text, to four full lines. More than that shrinks.
constexpr Vec2 kLeastText{480, 80};
constexpr Vec2 kMostText{788, 256};
constexpr float kLettersPerSecond = 55;
// At 55 letters a second this makes nearly 14 blips a second.
constexpr float kLettersPerBlip = 4;
// The pause and close buttons stay within reach.
constexpr float kTopRowHeight = 190;

constexpr int kMostAnswers = 3;
constexpr Vec2 kAnswerSize{560, 156};
// The rows step down from here, at -400, -574 and -748, with a gap of 18 between buttons.
constexpr Vec2 kFirstAnswer{230, -400};
constexpr float kAnswerStep = 174;

struct SpeakerNames : TextTable {
  SpeakerNames() : TextTable("Speakers") {}
};

Text& InPlayersLanguage(Text& label) {
  label.look.shrink_to = 0.7f;
  return Localised(label);
}

}  // namespace

std::string SpeakerName(const std::string& actor_id) {
  return RunState<SpeakerNames>().Text({actor_id}, DTranslation::language());
}

// Both components sit on the root, which stays active, while showing and hiding only switches the
// parts below it.
SpeechBubble& SpeechBubble::Build(Object& parent) {
  Object& root = Fill(parent, "Conversation");
  auto& conversation = root.Add<Conversation>();
  auto& bubble = root.Add<SpeechBubble>();
  bubble.conversation = conversation;
  bubble.parts_ = Fill(root, "Parts");
  bubble.parts_->SetActive(false);

  Object& touch_area = Fill(*bubble.parts_, "ContinueButton");
  // The area stretches with its parent, so a negative size makes it 190 shorter. Moving it down by
  // half of that takes the whole cut from the top edge and leaves the bottom where it was.
  touch_area.size.y = -kTopRowHeight;
  touch_area.anchored_position.y = -kTopRowHeight / 2;
  bubble.continue_ = touch_area.Add<Button>();
  bubble.BuildBalloon();
  bubble.BuildAnswers();

  bubble.continue_->onClick.Add(&conversation, &Conversation::Continue);
  conversation.onLine.Add(&bubble, &SpeechBubble::Show);
  conversation.onHurry.Add(&bubble, &SpeechBubble::FinishTyping);
  conversation.onOver.Add(&bubble, &SpeechBubble::Hide);
  return bubble;
}

void SpeechBubble::BuildBalloon() {
  balloon_ = Picture(*parts_, "ui/bubble").object();
  tail_ = Picture(*balloon_, "ui/bubble_tail").object();

  words_ = InPlayersLanguage(Ink(*balloon_, "", 46));
  words_->look.horizontal = Align::kStart;

  name_tag_ = Picture(*balloon_, "ui/name_tag", Top(0).Sized(0, 76));
  name_ = InPlayersLanguage(Label(name_tag_->object(), "", 38, Centre(0, 3).Sized(0, 64)));
  name_->look.wrap = false;

  more_ = Picture(*balloon_, "ui/bubble_more", BottomRight(64, 8)).object();
  more_->Add<Bob>(7, 0.8f);
}

void SpeechBubble::BuildAnswers() {
  for (int i = 0; i < kMostAnswers; ++i) {
    const Place place =
        Centre(kFirstAnswer.x, kFirstAnswer.y - kAnswerStep * static_cast<float>(i));
    Button& button = QuietButton(*parts_, "Answer" + std::to_string(i), "...",
                                 place.Sized(kAnswerSize.x, kAnswerSize.y));
    InPlayersLanguage(LabelOf(button)).look.size = 38;
    button.object().Add<PopIn>(0.06f * static_cast<float>(i));
    // The answer is looked up at the time of the click, because the same buttons serve every line.
    // Its option is passed on, which need not equal the row.
    button.onClick.Add(this, [this, i] {
      WVKAudioLoader::Instance()->Play("GENERICSELECT", 0);
      conversation->Choose(answers_[i].option);
    });
    buttons_.push_back(button);
  }
  cursor_ = Picture(*parts_, "ui/bubble_more").object();
  cursor_->rotation.z = 90;
  cursor_->Add<Pulse>(0.1f, 0.8f);
}

// The text has to be in place before PointAt, which measures it to size the balloon and the name
// tag.
void SpeechBubble::Show(const DBTypes::DIALOGUE& line) {
  parts_->SetActive(true);
  continue_->object().SetActive(true);
  more_->SetActive(false);
  cursor_->SetActive(false);
  for (const auto& button : buttons_) button->object().SetActive(false);
  answers_ = Story::AnswersTo(line);

  name_->text = SpeakerName(line.Who);
  words_->text = line.Text();
  words_->visible_characters = 0;
  typed_ = next_blip_ = 0;
  conversation->typing = true;
  PointAt(seat_of(line.Who));
}

void SpeechBubble::PointAt(const Seat& seat) {
  // Lets go of the last speaker first. Otherwise that figure would stay stretched, and the next
  // one would be corrected for a nod it never made.
  Nod(0);
  figure_ = seat.figure;

  const Vec2 wanted = words_->PreferredSize(kMostText.x) + 2.f;
  words_->object().size = {std::min(wanted.x, kMostText.x), std::min(wanted.y, kMostText.y)};
  balloon_->size = glm::max(words_->object().size, kLeastText) + 2.f * kPadding;
  const float width = balloon_->size.x;
  // How far the balloon's middle may stray before it leaves the span of the widest balloon. For
  // one 592 wide this is (900 - 592) / 2 = 154, and a tail at -200 puts the middle at -154. The
  // widest balloon has no leeway and stays centred.
  const float leeway = (kMostText.x + 2 * kPadding.x - width) / 2;
  const float middle = std::clamp(seat.tail.x, -leeway, leeway);

  // It hangs by its tail, so that it grows out of the speaker and away from him.
  const float side = seat.tail.x < 0 ? -1.f : 1.f;
  // The pivot is the tail's place as a share of the balloon's width. In that example it is 0.5 -
  // 46 / 592, or about 0.42.
  balloon_->pivot = {0.5f + (seat.tail.x - middle) / width, seat.above ? 1 : 0};
  balloon_->anchored_position = seat.tail;
  tail_->SetAnchor(balloon_->pivot);
  tail_->scale = {-side, seat.above ? -1 : 1, 1};
  tail_->Get<Image>()->sprite = Sprite::Load(seat.above ? "ui/bubble_tail_up" : "ui/bubble_tail");

  Object& tag = name_tag_->object();
  name_->object().size.x = name_->PreferredSize().x + 4;
  tag.size.x = name_->object().size.x + 56;
  // Puts the tag on the speaker's side of the balloon, its outer edge 30 in from the balloon's
  // own.
  tag.anchored_position.x = side * (width / 2 - 30 - tag.size.x / 2);
  name_tag_->color = seat.name_color;
  tag.SetActive(!name_->text.empty());

  CancelTweens(*balloon_);
  balloon_->scale = Vec3(0.85f);
  TweenScale(*balloon_, Vec3(1), 0.2f).SetEase(Ease::kOutBack);
}

void SpeechBubble::Hide() {
  Nod(0);
  parts_->SetActive(false);
}

void SpeechBubble::Update() {
  if (!parts_->active()) return;
  // Once the line is typed the selection can still change, so the cursor is placed again each
  // frame.
  if (!conversation->typing) return PlaceCursor();

  typed_ += kLettersPerSecond * Time::Delta();
  words_->visible_characters = static_cast<int>(typed_);
  if (words_->visible_characters >= words_->CharacterCount()) return FinishTyping();
  // The sine's absolute value peaks about every 12.6 letters, which gives between four and five
  // nods a second.
  Nod(std::abs(std::sin(typed_ * 0.25f)));
  // Starts at zero, so the first blip comes with the first letters. A long frame still plays just
  // one.
  if (typed_ > next_blip_) {
    next_blip_ += kLettersPerBlip;
    WVKAudioManager::PlayAudio(eWVKAudioChannels::SecondaryEffects,
                               AudioClip::Load("Audio/Scene/dialogue_blip"), Inventory::SFXVolume(),
                               1, true);
  }
}

void SpeechBubble::FinishTyping() {
  conversation->typing = false;
  words_->visible_characters = -1;
  Nod(0);

  const bool choice = !answers_.empty();
  // With answers on offer, a tap beside the buttons must not move the talk on.
  continue_->object().SetActive(!choice);
  more_->SetActive(!choice);
  cursor_->SetActive(choice);
  PlaceCursor();
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    // There are only kMostAnswers buttons, and at() throws for a line with more answers than that.
    LabelOf(*buttons_.at(i)).text = answers_[i].label;
    buttons_[i]->object().SetActive(true);
  }
  onTyped();
}

// It marks the answer that the return key would give.
void SpeechBubble::PlaceCursor() {
  // With no answers the row comes out as 0, which does no harm because the cursor is hidden then.
  // For the second answer the cursor lands at (-50, -568), on the button's left edge.
  const auto selected =
      std::ranges::find(answers_, conversation->IDOfNextLine(), &Story::Answer::leads_to);
  const auto row = static_cast<float>(selected - answers_.begin());
  cursor_->anchored_position = kFirstAnswer + Vec2(-kAnswerSize.x / 2, 6 - kAnswerStep * row);
}

// By the change since the last frame, since the figure may be moving in other ways too.
void SpeechBubble::Nod(float amount) {
  constexpr float kStretch = 0.03f;
  // Going from 0 to 1 multiplies the height by 1.03, and going back divides it by 1.03. This holds
  // only while nod_ matches what is already in the figure's scale.
  if (figure_) figure_->scale.y *= (1 + kStretch * amount) / (1 + kStretch * nod_);
  nod_ = amount;
}

}  // namespace lantern
