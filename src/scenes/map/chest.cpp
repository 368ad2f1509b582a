// The mystery chest over the map, and the card that shows what was in it.

#include "core/strings.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "progress/mystery_chest.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sounds.h"
#include "scenes/map/economy.h"
#include "scenes/map/furniture.h"
#include "scenes/screens/panels.h"

namespace lantern {
namespace {

// The texts item_unlocked_luck_1 to item_unlocked_luck_8 must exist, so raise this only together
// with the table.
constexpr int kLuckyRemarks = 8;

// How the card shows one gift: its picture, the id of its text, and the number that is put into
// that text.
struct GiftLook {
  const char* sprite;
  const char* text_id;
  int amount;
};

// In the order of MysteryGift.
constexpr GiftLook kGiftLooks[] = {
    {"rewards/coins_2", "item_unlocked_receivecoins", WVKMysterboxSelect::kGiftCoins},
    {"icons/sword", "level_up_attack", 1},
    {"icons/shield", "level_up_defense", 1},
    {"icons/heart", "level_up_health", 1},
};

// Everything hangs from the root: the dimmed background, the card, and the confetti, which comes
// last so that it falls in front.
void BuildGiftCard(Object& root, const GiftLook& gift) {
  root.Add<SoundOnShow>("Audio/Scene/chest_open");
  Dim(root);
  Object& panel = Parchment(root, {860, 1120});
  Rays(panel, 720, Centre(0, 190));
  TranslatedHeading(panel, "item_unlocked_title", Top(0).Sized(660, 140));
  Picture(panel, "rewards/chest_open", Centre(0, 60));
  Object& prize = Box(panel, "Prize", Centre(0, 320));
  prize.Add<PopIn>(0.15f, 0);
  Image& picture = Picture(prize, gift.sprite, Centre().Sized(220, 220));
  picture.preserve_aspect = true;
  picture.object().Add<Bob>();

  // The amount has to go into the text first, so the finished words go to plain Ink and not to
  // TranslatedInk, which takes just an id.
  const std::string words(Trim(Copy(gift.text_id, {gift.amount})));
  Localised(Ink(panel, words, 56, Centre(0, -185)));
  // The draw starts at 0 and the ids at 1, so a draw of 0 picks item_unlocked_luck_1.
  const int remark = Random::Range(0, kLuckyRemarks) + 1;
  TranslatedInk(panel, "item_unlocked_luck_" + std::to_string(remark), 38, Centre(0, -262)).color =
      kCaptionInk;
  // Destroying the root takes the dimming and the confetti away with the card. The button is
  // itself under that root, so the captured reference holds for as long as it can be tapped.
  OnTap(TranslatedButton(MainButton, panel, "ContinueButton", "button_ok", Bottom(145)), "CONT",
        [&root] { root.Destroy(); });
  Box(root, "Confetti", Centre()).Add<ParticleSystem>("victory_confetti");
}

// Listens to the chest's onClaimed. The gift's value is the index into kGiftLooks, so a new
// MysteryGift needs its row there at the same position. The scene must have an object called
// PreGamePopups, since the search result is used directly.
void ShowGift(MysteryGift gift) {
  BuildThenWake([gift] {
    BuildGiftCard(Fill(*FindObject("PreGamePopups"), "MysteryGiftPopup"),
                  kGiftLooks[static_cast<int>(gift)]);
  });
}

// The component sits on the button itself, while the art hangs from the button's face. The art is
// laid from back to front: sunburst, disc, chest, sign.
WVKMysterboxSelect& BuildChestButton(Object& panel) {
  Button& button = BareButton(panel, "ChestButton", Centre().Sized(240, 250));
  Object& face = FaceOf(button);
  auto& chest = button.object().Add<WVKMysterboxSelect>();
  button.onClick.Add(&chest, &WVKMysterboxSelect::OnPointerClick);
  chest.unlocked_sound = "MYSTERYVAILABLE";
  chest.onClaimed.Add(&chest, ShowGift);

  // The parent holds both the glow and the rays, so the two can be shown or hidden as one. Just
  // the rays are handed over as the part that turns.
  chest.sunburst_object = Box(face, "Sunburst", Centre(0, 24));
  Picture(*chest.sunburst_object, "ui/glow", Centre().Sized(480, 480), Palette::kLantern);
  chest.sunburst =
      Picture(*chest.sunburst_object, "ui/rays", Centre().Sized(460, 460), Palette::kParchment)
          .object();
  chest.normal_speed = -15;
  // The same direction as the normal speed, three times as fast.
  chest.fast_speed = -45;

  Picture(face, "ui/disc", Centre(0, 24).Sized(216, 216));
  Object& box = Picture(face, "rewards/chest_closed", Centre(0, -54).Sized(180, 170)).object();
  // The pivot is the middle of the lower edge, so the chest stretches and tilts from its base and
  // not about its centre.
  box.pivot = {0.5f, 0};
  chest.mystery_box = box.Add<Animator>("mystery_chest");

  Object& sign = Picture(face, "ui/pill", Bottom(34).Sized(240, 72)).object();
  chest.chest_text = Localised(Label(sign, "", 36, Centre().Sized(204, 58)));
  // A long translation may shrink to half of the 36 before it no longer fits the sign.
  chest.chest_text->look.shrink_to = 0.5f;
  return chest;
}

}  // namespace

Object& BuildChest(Object& parent) {
  // The holder is set back by as much as the panel will move on a tall screen.
  Object& holder = Box(parent, "MysteryChest", Right(0));
  if (UIUtilities::CheckIphoneX()) holder.anchored_position -= UIMysteryBoxReveal::kTallShift;

  // It drops from above the screen into the band at the top of the map, beside the purse.
  constexpr float kBeside = -496;
  Object& panel = Box(holder, "MysteryBoxReveal", Centre(kBeside, 240));
  panel.scale = Vec3(0.8f);
  auto& reveal = panel.Add<UIMysteryBoxReveal>();
  // The drop is read from where the panel was just placed: from 240 down to 0, at the same
  // distance across. Moving the panel's Centre moves the start with it, but the target has to be
  // changed by hand.
  reveal.starting_pos = panel.anchored_position;
  reveal.target_pos = {kBeside, 0};
  reveal.curve = Ease::kOutBounce;
  reveal.speed = 1.4f;
  reveal.mb = BuildChestButton(panel);
  // The reveal and the chest refer to each other, so this link can be made just after the button
  // has been built.
  reveal.mb->mb = reveal;
  return holder;
}

}  // namespace lantern
