// What lies over the stage during a fight: health panels, banners and damage numbers.
#include <fmt/core.h>

#include "battle/attack_banner.h"
#include "battle/battle.h"
#include "battle/damage_banner.h"
#include "battle/health_panels.h"
#include "engine/animator.h"
#include "engine/time.h"
#include "frontend/rise_to_target.h"
#include "scenes/game/game_parts.h"
#include "scenes/kit/translated.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

constexpr float kPanelsDown = 188;
constexpr Vec2 kBarSize{430, 58};
constexpr int kPraiseLevels = 4;

// The pale bar behind a health bar, which shows for a moment what a hit has taken.
class Trail final : public Component {
 public:
  explicit Trail(Image& bar) : bar_(bar) {}

 private:
  void Animate() override {
    float& fill = object().Get<Image>()->fill_amount;
    fill = TrailingFill(fill, bar_->fill_amount, Time::Delta());
  }

  Handle<Image> bar_;
};

struct HealthPanel {
  Object& root;
  Text& caption;
  Text& number;
  Image& fill;
  Animator& animator;
};

// `side` is -1 for the hero's, on the left. Both bars drain towards the middle.
HealthPanel BuildHealthPanel(Object& parent, const char* name, float side, Color color) {
  Object& root = Box(parent, name, Centre(side * 290, 0), kBarSize);
  root.Add<CanvasGroup>();

  Image& trail = Bar(root, "Bar", Palette::kParchment, Centre().Sized(kBarSize.x, kBarSize.y));
  auto& fill = Fill(*trail.object().parent(), "Health", 8).Add<Image>("ui/bar_fill");
  fill.color = color;
  fill.fill_from = trail.fill_from = side < 0 ? Image::FillFrom::kRight : Image::FillFrom::kLeft;
  trail.object().Add<Trail>(fill);

  Text& number = Label(root, "", 40, Centre().Sized(300, 56));
  Text& caption = Localised(Label(root, "", 36, Centre(0, 52).Sized(kBarSize.x - 20, 50)));
  caption.look.horizontal = side < 0 ? Align::kStart : Align::kEnd;
  caption.look.wrap = false;
  return {root, caption, number, fill, root.Add<Animator>("health_panel")};
}

void BuildHealthPanels(Object& overlay) {
  // Apart from the panels, since it is drawn on while the main menu hides them.
  auto& view = Object::Create("HPViewManager").Add<HPViewManager>();
  Object& row = Box(overlay, "HealthPanels", Top(kPanelsDown));

  const HealthPanel hero = BuildHealthPanel(row, "PlayerHP", -1, Palette::kLeaf);
  view.playerHP = hero.root;
  view.youText = hero.caption;
  view.playerHpText = hero.number;
  view.playerHpImg = hero.fill;
  view.myHPAnim = hero.animator;

  const HealthPanel enemy = BuildHealthPanel(row, "EnemyHP", 1, Palette::kBerry);
  enemy.root.Get<CanvasGroup>()->SetAlpha(0);
  view.enemyHP = enemy.root;
  view.enemyText = enemy.caption;
  view.enemyHpText = enemy.number;
  view.enemyHpImg = enemy.fill;
  view.enemyHPAnim = enemy.animator;

  view.vsImg = Picture(row, "banners/vs", Centre().Sized(120, 120));
}

void BuildAttackBanner(Object& overlay) {
  // Over the top row of the board, which is resting then, so that it hides none of the blows.
  Object& root = Box(overlay, "AttackText", Centre(0, 190));
  Object& banner = Box(root, "Banner", Centre());
  banner.scale = Vec3(0.72f);
  banner.Add<CanvasGroup>();

  auto& display = root.Add<WVKAttackTextDisplay>();
  display.animator = root.Add<Animator>("shouted_banner");
  display.reshuffle = Picture(banner, "banners/reshuffle", Centre(0, -200));
  display.reshuffle_clip = AudioClip::Load("Audio/Scene/reshuffle");
  for (int level = 0; level < kPraiseLevels; ++level) {
    display.level_of_greatness_graphic.emplace_back(
        Picture(banner, fmt::format("banners/praise_{}", level + 1)));
    display.level_of_greatness_clip.push_back(
        AudioClip::Load(fmt::format("Audio/Scene/praise_{}", level)));
  }
}

WVKDamageTextDisplay& BuildDamageBanner(Object& overlay) {
  auto& display = Box(overlay, "DamageText", Centre()).Add<WVKDamageTextDisplay>();
  display.DamageSprite = {Sprite::Load("banners/overkill"), Sprite::Load("banners/critical_1"),
                          Sprite::Load("banners/critical_2")};

  // The display is put between the fighters' feet; the banner belongs under the enemy's.
  Object& panel = Box(display.object(), "Overkill", Centre(230, -110));
  Object& banner = Box(panel, "Banner", Centre());
  banner.Add<CanvasGroup>();
  display.DamageTextImg = Picture(banner, "banners/overkill");
  display.overkill_animator = panel.Add<Animator>("shouted_banner");
  panel.Add<WVKDamageTextResponder>().dtd = display;
  display.Overkill = panel;
  panel.SetActive(false);
  return display;
}

void BuildFloatingText(Object& root) {
  Label(root, "", 52, Centre().Sized(260, 78));
  root.Add<RiseToTarget>().time_to_target = 0.45f;
  root.Add<CanvasGroup>();
  root.Add<Animator>("damage_number");
  root.DestroyAfter(0.75f);
}

const TemplateEntry kFloatingText("Prefabs/FloatingText", BuildFloatingText);

}  // namespace

void BuildBattleDisplay(Object& overlay, WVKGAMESTATE& battle) {
  BuildHealthPanels(overlay);
  battle.itemsPanel = overlay;
  battle.damage_text = BuildDamageBanner(overlay);
  BuildAttackBanner(overlay);
}

}  // namespace lantern
