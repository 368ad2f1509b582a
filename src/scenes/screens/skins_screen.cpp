/*
 * Builds the skin selection screen as three centred rows of cards, eleven in all. Each card gets
 * its frame, a selection mark, an empty name, an unlock button and a component that keeps its
 * colours in step with ownership and gold. The cards are stored in skin order in the list of the
 * screen component, so a card's index there is its skin number.
 */
#include "frontend/change_skin.h"
#include "frontend/skins.h"
#include "progress/player_data_prefs.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

constexpr Vec2 kCardSize{246, 328};
// The distance from one card's centre to the next, which leaves gaps of 14 units between columns
// and 8 between rows.
constexpr Vec2 kCardPitch{260, 336};
// Three in the first row put the second card in the middle, where the tutorial's hand expects it.
constexpr int kCardsPerRow[] = {3, 4, 4};

// Darkens the card of a skin that is not owned, and greys its price while the gold is short.
class CardColors final : public Component {
 public:
  CardColors(int skin, Image& back, Image& price) : skin_(skin), back_(back), price_(price) {}

 private:
  void Animate() override {
    // Gold equal to the price is enough. The price colour depends on gold alone and the card's
    // back on ownership alone.
    const bool affordable = PlayerDataPrefs::CURRENT_GOLD() >= Skins::Price(skin_);
    back_->sprite = Sprite::Load(Skins::IsOwned(skin_) ? "ui/card" : "ui/card_locked");
    price_->sprite = Sprite::Load(affordable ? "ui/button_gold" : "ui/button_grey");
  }

  int skin_;
  Handle<Image> back_;
  Handle<Image> price_;
};

Object& BuildCard(Object& root, int skin, Vec2 position) {
  Button& button = BareButton(root, "Card" + std::to_string(skin),
                              Centre(position.x, position.y).Sized(kCardSize.x, kCardSize.y));
  Object& card = button.object();
  Object& face = FaceOf(button);
  auto& back = face.Add<Image>("ui/card");

  Object& selected = Fill(face, "CardSelected");
  selected.Add<Image>("ui/card_selected");
  Picture(selected, "icons/check", TopRight(30, 30).Sized(72, 72)).object().Add<PopIn>(0, 0.3f);
  Box(face, "CardImg", Centre(0, -72)).scale = Vec3(0.48f);
  Ink(face, "", 28, Centre(0, -113).Sized(190, 50)).object().name = "skin_name";

  Button& unlock = GoldButton(card, "Unlock", "0", Centre(0, -116).Sized(230, 96));
  card.Add<CardColors>(skin, back, *FaceOf(unlock).Get<Image>());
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
    // The row is centred on zero: three cards stand at -260, 0 and 260, four at -390, -130, 130
    // and 390.
    position.x = kCardPitch.x * static_cast<float>(1 - count) / 2;
    for (int column = 0; column < count; ++column) {
      // The number of cards stored so far is the next skin number, so the rows hold skins 0 to 2,
      // 3 to 6 and 7 to 10. The card must therefore be appended within the same pass, or the next
      // one would get the same number.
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
