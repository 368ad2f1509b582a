// The tutorial's hand, and a card for each step. The cards lie over the lower rows of the board,
// which no step uses.
#include <algorithm>
#include <vector>

#include "data/db.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "level/tutorial_manager.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"

namespace lantern {
namespace {

constexpr int kCanvasOrder = 5;
constexpr int kHowToDragLine = 104;
constexpr float kLinkLength = 150;

// In the words of the story's first conversation, so that it needs no translation of its own.
std::string HowToDrag() {
  const auto line = std::ranges::find(DB::DIALOGUE(), kHowToDragLine, &DBTypes::DIALOGUE::id);
  return line == DB::DIALOGUE().end() ? "" : line->copy();
}

// The tutorial outlives its scene, and so a change of language. A card is written when it is shown.
class Explanation final : public Component {
 public:
  using Words = std::string (*)();
  explicit Explanation(Words words) : words_(words) {}
  void OnEnable() override { object().Get<Text>()->text = words_(); }

 private:
  Words words_;
};

Object& Card(Object& parent, const std::vector<std::string>& chain, Explanation::Words words) {
  Object& card = Parchment(parent, {920, 390}, Centre(0, -520));
  float x = -kLinkLength * static_cast<float>(chain.size() - 1) / 2;
  for (const std::string& kind : chain) {
    Picture(card, "tiles/" + kind, Top(100, x).Sized(100, 100));
    if (&kind != &chain.back()) {
      Picture(card, "board/arrow", Top(102, x + kLinkLength / 2).Sized(50, 36));
    }
    x += kLinkLength;
  }
  Localised(Ink(card, "", 36, Bottom(142).Sized(780, 170))).object().Add<Explanation>(words);
  card.SetActive(false);
  return card;
}

void BuildTutorial(Object& root) {
  root.Add<Canvas>(kCanvasOrder);
  auto& tutorial = root.Add<TutorialManager>();
  Object& lesson = Fill(root, "Lesson");
  tutorial.lesson = lesson.Add<CanvasGroup>();
  tutorial.lesson->touchable = false;
  tutorial.tutOverlayGroups = {
      Card(lesson, {"CHEESE", "CHEESE", "CHEESE", "CHEESE"},
           [] { return HowToDrag() + " " + Copy("loading_1"); }),
      Card(lesson, {"CANDY", "x3", "CANDY"}, [] { return Copy("loading_4"); }),
  };

  Object& hand = lesson.AddChild("Hand");
  Picture(hand, "board/ring", Centre().Sized(70, 70)).object().Add<Pulse>(0.2f, 0.6f);
  Picture(hand, "ui/hand").object().rotation.z = 15;
  hand.SetActive(false);
  tutorial.hand = hand;
}

const TemplateEntry kTutorial("Prefabs/TutorialManager", BuildTutorial);

}  // namespace
}  // namespace lantern
