// The coin shop: four packs on a parchment, over the player's purse.

#include "services/coin_shop.h"

#include <fmt/core.h>

#include <cmath>

#include "audio/audio_loader.h"
#include "battle/powerup_shop.h"
#include "data/db.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frontend/panel_slide.h"
#include "progress/currency_display.h"
#include "scenes/kit/motion.h"
#include "scenes/map/furniture.h"

namespace lantern {
namespace {

constexpr Vec2 kPanelSize{960, 1180};
// Rows are 230 high, which leaves 20 between them. Four rows have their centres at 215, 465, 715
// and 965, so the last ends at 1080 of the panel's 1180. A fifth would need a taller panel.
constexpr float kRowPitch = 250;
// What the popup is shrunk by on a tall screen.
constexpr float kTallScale = 0.8f;
// The pack with the most coins for the money.
constexpr int kBestValue = 1;

// A fight's modal background is faint, so there the shop darkens the screen itself while it is in.
class Gloom final : public Image {
 public:
  // Starts fully clear, and follows the slide's state from then on.
  explicit Gloom(UIPanelSlide& slide) : Image(Palette::kNight.WithAlpha(0)), slide_(slide) {}

 private:
  void Animate() override {
    using enum UIPanelSlide::eSlideState;
    const auto state = slide_->CurrentState();
    // These three states cover the way in and the stay; in any other the dark fades out again. At
    // 3 a second, the full 0.68 takes about 0.23 seconds.
    const bool in = state == Slidein || state == Arrive || state == Stay;
    color.a = MoveTowards(color.a, in ? 0.68f : 0, 3 * Time::Delta());
  }

  Handle<UIPanelSlide> slide_;
};

// Returns the badge, with the star as its child, so that the caller can switch the whole rosette
// with one call.
Object& BuildRosette(Object& row) {
  Object& rosette = Picture(row, "ui/badge", TopLeft(22, 22).Sized(92, 92)).object();
  rosette.Add<Sway>(8);
  Picture(rosette, "icons/star", Centre(0, 2).Sized(62, 62));
  return rosette;
}

// Builds one row and returns the handles that the shop needs to it. The index picks the table row,
// the coin picture and the button's name, and it is what a tap passes on, so it must match the
// view's place in shop.coins.
WVKIAPDATA BuildPack(Object& panel, WVKIAP& shop, int index) {
  const DBTypes::IAP& pack = DB::IAP()[index];
  const float place = static_cast<float>(index);
  Object& row = Inset(panel, Top(215 + kRowPitch * place).Sized(850, 230));
  Picture(row, "ui/glow", Left(125).Sized(250, 250), Palette::kLantern.WithAlpha(0.7f));
  // Pictures count from 1, so index 0 shows rewards/coins_1. The last argument sets the four heaps
  // a quarter apart, at 0, 0.25, 0.5 and 0.75, so they don't bob together.
  Picture(row, fmt::format("rewards/coins_{}", index + 1), Left(125, 4).Sized(208, 200))
      .object()
      .Add<Bob>(4, 2.4f, place / 4);

  WVKIAPDATA view;
  view.label_text = Localised(Ink(row, pack.copy(), 40, Centre(-22, 50).Sized(320, 90)));
  Picture(row, "icons/coin", Centre(-152, -38).Sized(60, 60));
  view.reward_text = Ink(row, std::to_string(pack.reward), 58, Centre(16, -38).Sized(256, 80));
  view.reward_text->color = Color::Hex(0xb4561c);
  view.label_text->look.horizontal = view.reward_text->look.horizontal = Align::kStart;
  view.ribbon = BuildRosette(row);
  view.ribbon->SetActive(index == kBestValue);

  // Two decimals at all times, so a price of 5 reads $5.00.
  const std::string price = fmt::format("${:.2f}", pack.price);
  const Place spot = Right(145).Sized(250, 130);
  Button& buy = GreenButton(row, fmt::format("Pack{}", index), price, spot);
  // The index is copied, since it is gone by the time of a tap. The shop is on the root above this
  // button, so a reference will do.
  OnTap(buy, "IAPBUY", [&shop, index] { shop.OnPurchaseClicked(index); });
  view.price = LabelOf(buy);

  // Takes the same spot as the green button and is added after it, so once shown it hides that
  // button and its TouchBlocker keeps taps from it. It carries its own copy of the price because
  // the green label is covered.
  view.disabled_button = Picture(row, "ui/button_grey", spot).object();
  view.disabled_button->Add<TouchBlocker>();
  view.disabled_button->SetActive(false);
  view.price_locked =
      Label(*view.disabled_button, price, view.price->look.size, Centre(0, 8).Sized(202, 94));
  return view;
}

// A ring of embers. They swell in turn, so it looks busy even before it starts to go round.
Object& BuildSpinner(Object& panel) {
  constexpr int kEmbers = 8;
  Object& spinner = Picture(panel, "ui/disc", Centre().Sized(290, 290)).object();
  spinner.Add<PopIn>(0, 0.4f);
  spinner.SetActive(false);
  for (int ember = 0; ember < kEmbers; ++ember) {
    // Each ember's share of the circle sets both its place and its phase. Ember 2 has 0.25, which
    // puts it straight above the middle, a quarter of a beat from ember 0.
    const float turn = static_cast<float>(ember) / kEmbers;
    const Place place = Centre(84 * std::cos(2 * kPi * turn), 84 * std::sin(2 * kPi * turn));
    Picture(spinner, "ui/dot", place.Sized(40, 40), Palette::kLantern)
        .object()
        .Add<Pulse>(0.45f, 0.9f, turn);
  }
  return spinner;
}

// Adds a purse at the foot of the panel and gives the shop its parts. The icon is found by its
// child name "coin", so this relies on the name that Counter gives it.
void BuildCountingPurse(Object& panel, WVKIAP& shop) {
  // On a tall map the shop lifts the purse by 100, which this allows for.
  const bool lifted = HPowerup::UsesTallLayout();
  const Place place = Bottom(lifted ? -96 : 4).Sized(340, 92);
  Text& balance = Counter(panel, "Coins", "icons/coin", place);
  shop.coinObject = balance.object().parent();
  shop.shower_target = shop.coinObject->Find("coin");
  auto& display = shop.coinObject->Add<WVKCurrencyDisplay>();
  display.gold_textpro = balance;
  display.show_true_balance = false;
}

void BuildCoinShop(Object& root) {
  root.Stretch();
  auto& shop = root.Add<WVKIAP>();
  // During a fight a factor of 1 leaves the size alone. Elsewhere a tall screen shrinks the popup
  // to 0.8, and the content grows by 1 / 0.8 = 1.25 to make up for it.
  Object& content = FullSizeWithin(root, HPowerup::PlayingGame() ? 1 : kTallScale);
  // Comes before the panel and so lies behind it: it stops touches beside the parchment, not those
  // on its buttons.
  Object& shield = Fill(content, "Shield");
  shield.Add<TouchBlocker>();

  // Starts far below the screen, so that nothing shows before the slide takes over.
  Object& panel = Parchment(content, kPanelSize, Centre(0, -2000));
  shop.header = Localised(Heading(panel, "", Top(0).Sized(680, 140)));
  shop.close_button = CloseButton(panel);
  shop.close_button->object().Add<WVKSheetAudio>("GENERICBACK");
  shop.close_button->onClick.Add(&shop, &WVKIAP::OnCloseClicked);
  for (int index = 0; index < DB::IAP().Length(); ++index)
    shop.coins.push_back(BuildPack(panel, shop, index));
  BuildCountingPurse(panel, shop);
  shop.spinner = BuildSpinner(panel);
  shop.spinner_speed = -200;

  auto& slide = root.Add<UIPanelSlide>();
  slide.target = panel;
  slide.in_pos = {0, 20, 0};
  // One place for before and after: the panel leaves downwards, the way it came.
  slide.pre_pos = slide.post_pos = {0, -2200, 0};
  slide.slide_speed = 2.8f;
  shop.slider = slide;
  // The dark goes on the shield, behind the panel, so the parchment keeps its full brightness.
  if (HPowerup::PlayingGame()) shield.Add<Gloom>(slide);
}

const TemplateEntry kTemplate("Prefabs/WVKIAP", BuildCoinShop);

}  // namespace
}  // namespace lantern
