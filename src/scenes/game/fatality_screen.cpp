// The choice over a dizzy enemy. It lies over the board, and leaves the stage in view.
#include "battle/fatality_panel.h"
#include "core/button_listeners.h"
#include "scenes/game/game_parts.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/translated.h"
#include "text/fight_texts.h"

namespace lantern {
namespace {

constexpr Vec2 kFinishSize{620, 150};
constexpr Vec2 kMercySize{460, 116};

// Starts inactive, so a card stays hidden until something activates it. The cards share one place,
// and differ in their second line and their buttons.
Object& Card(Object& root, std::string name, const std::string& line_id) {
  Object& card = Parchment(root, {820, 660}, Centre(0, -220));
  card.name = std::move(name);
  Localised(Heading(card, FightText("dizzy_title"), Top(0).Sized(680, 140)));
  Localised(Ink(card, FightText(line_id), 42, Top(160).Sized(680, 130)));
  card.SetActive(false);
  return card;
}

Button& FinishButton(Object& card, std::string name, const char* sprite, const char* icon) {
  Button& button = FaceButton(card, std::move(name), sprite, icon, FightText("dizzy_finish"),
                              Bottom(320).Sized(kFinishSize.x, kFinishSize.y));
  Localised(LabelOf(button));
  button.object().Add<Pulse>(0.03f);
  return button;
}

Button& MercyButton(Object& card, std::string name) {
  Button& button =
      FaceButton(card, std::move(name), "ui/button_copper", "icons/mercy", FightText("dizzy_mercy"),
                 Bottom(145).Sized(kMercySize.x, kMercySize.y));
  Localised(LabelOf(button));
  return button;
}

}  // namespace

Object& BuildFatalityPanel(Object& canvas) {
  Object& root = Fill(canvas, "FatalityUI");
  auto& panel = root.Add<UIFatality>();

  // Made before the cards, so that it lies under them. It is switched off together with its touch
  // blocker, and a hidden panel therefore leaves the board free to be touched.
  Object& background = Fill(root, "Background");
  background.Add<TouchBlocker>();
  Picture(background, "ui/panel_dark", Centre(0, -230).Sized(1010, 1010), kWhite.WithAlpha(0.75f));
  background.SetActive(false);
  panel.background = background;

  Object& choice = Card(root, "SelectFatality2", "dizzy_choice");
  // The buttons of this card are handed to the panel and get no listener here. The other two cards
  // keep their buttons to themselves and are wired on the spot.
  panel.fatalityButton = FinishButton(choice, "FatalityButton", "ui/button_blue", "icons/video");
  panel.mercyButton = MercyButton(choice, "MercyButton");
  panel.selectFatalityUI2 = choice;

  // Shared by the mercy buttons of the next two cards. The reference stays good because the panel
  // sits on the root that those buttons hang under.
  const Callback spare = [&panel] { panel.HidePanel(true); };
  Object& offer = Card(root, "ShowFatality", "dizzy_video");
  ButtonCallBack::AddListener(
      FinishButton(offer, "FatalityButton", "ui/button_blue", "icons/video"),
      [&panel] { panel.OnWatchAds(); });
  ButtonCallBack::AddListener(MercyButton(offer, "MercyButton"), spare);
  panel.showFatality = offer;

  // Looks like the offer but for its line, sprite and icon; the difference that counts is that its
  // button calls OnFatality, where the offer's calls OnWatchAds. Button names repeat from card to
  // card, so a search by name has to begin at the right card.
  Object& earned = Card(root, "SelectFatality1", "dizzy_ready");
  ButtonCallBack::AddListener(
      FinishButton(earned, "FatalityButton", "ui/button_red", "icons/finish"),
      [&panel] { panel.OnFatality(); });
  ButtonCallBack::AddListener(MercyButton(earned, "MercyButton"), spare);
  panel.selectFatalityUI1 = earned;
  return root;
}

}  // namespace lantern
