#include "frontend/change_skin.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

constexpr Vec2 kCardSize{246, 328};
constexpr Vec2 kCardPitch{260, 336};
// Three in the first row put the second card in the middle, where the tutorial's hand expects it.
constexpr int kCardsPerRow[] = {3, 4, 4};

// Shows the dark card behind a skin that is not owned.
class CardBack final : public Component {
 public:
  CardBack(Button& card, Image& back) : card_(card), back_(back) {}

 private:
  void Animate() override { back_->sprite = card_->interactable ? owned_ : locked_; }

  Handle<Button> card_;
  Handle<Image> back_;
  const Sprite* owned_ = Sprite::Load("ui/card");
  const Sprite* locked_ = Sprite::Load("ui/card_locked");
};

Object& BuildCard(Object& root, int skin, Vec2 position) {
  Button& button = BareButton(root, "Card" + std::to_string(skin),
                              Centre(position.x, position.y).Sized(kCardSize.x, kCardSize.y));
  Object& card = button.object();
  Object& face = FaceOf(button);
  card.Add<CardBack>(button, face.Add<Image>("ui/card"));

  Object& selected = Fill(face, "CardSelected");
  selected.Add<Image>("ui/card_selected");
  Picture(selected, "icons/check", TopRight(30, 30).Sized(72, 72)).object().Add<PopIn>(0, 0.3f);
  Box(face, "CardImg", Centre(0, -72)).scale = Vec3(0.48f);
  Ink(face, "", 28, Centre(0, -113).Sized(190, 50)).object().name = "skin_name";

  GoldButton(card, "Unlock", "0", Centre(0, -116).Sized(230, 96));
  return card;
}

}  // namespace

Object& BuildSkinsScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "ChangeCharacter");
  auto& skins = root.Add<UIChangeSkin>();
  skins.cardImgs = SkinPictures("Idle");
  skins.currentSkinName = Heading(root, "", Centre(0, 236));

  Vec2 position(0, 0);
  for (const int count : kCardsPerRow) {
    position.x = kCardPitch.x * static_cast<float>(1 - count) / 2;
    for (int column = 0; column < count; ++column) {
      const int skin = static_cast<int>(skins.cards.size());
      Object& card = BuildCard(root, skin, position);
      card.Add<PopIn>(0.02f * static_cast<float>(skin));
      skins.cards.emplace_back(card);
      position.x += kCardPitch.x;
    }
    position.y -= kCardPitch.y;
  }
  return root;
}

}  // namespace lantern
