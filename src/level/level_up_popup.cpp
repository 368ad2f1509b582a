/*
 * Runs the level-up popup, from spending the points to the next scene. Start works out what each
 * stat would gain, and SelectStat stores the chosen level at once. The routine that follows is
 * display: it counts the value up while the pulse plays, then fades out, saves and loads the
 * scene. Arrays and tables share one stat order.
 */
#include "level/level_up_popup.h"

#include <algorithm>

#include "audio/audio_loader.h"
#include "battle/character_pool.h"
#include "battle/hero.h"
#include "core/composite_format.h"
#include "core/utils.h"
#include "data/db.h"
#include "data/hero_levels.h"
#include "data/weapons.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frontend/back_button.h"
#include "level/fade_with_music.h"
#include "progress/inventory.h"
#include "text/interface_texts.h"

namespace lantern {
namespace {

// A stat's level is a row of the hero level table, and its value a column of that row.
struct Stat {
  const Inventory::LevelField& level;
  int DBTypes::HERO_LEVELS::*column;

  // Stays inside the table: with 10 rows, level 8 plus 3 points gives row 9, not 11.
  int RowAfter(int points) const {
    return std::clamp(SaturatingAdd(level(), points), 0, DB::HERO_LEVELS().Length() - 1);
  }
  int ValueAfter(int points) const { return DB::HERO_LEVELS()[RowAfter(points)].*column; }
};

constexpr int kStatCount = 3;
// The order must match ValueTexts and Pulses, which are indexed with the same stat number.
constexpr Stat kStats[kStatCount] = {
    {Inventory::LevelAtt, &DBTypes::HERO_LEVELS::Attack},
    {Inventory::LevelDef, &DBTypes::HERO_LEVELS::Shield},
    {Inventory::LevelHP, &DBTypes::HERO_LEVELS::Health},
};

bool IsStat(int index) { return index >= 0 && index < kStatCount; }

std::string Line(std::string_view id, int number) { return DB::COPY()[id]->Vars({number}); }

void NoteNewWeapons() {
  for (const DBTypes::WEAPONS& weapon : DB::WEAPONS()) {
    // An exact match on the level, so weapons that became available at earlier levels do not raise
    // the flag again.
    if (weapon.Buyable && weapon.LevelNeeded == Inventory::Level()) {
      Utils::Log("Setting NEWLYUNLOCKEDWEAPON because of " + weapon.ID);
      Inventory::NewlyUnlockedWeapon.Set(true);
    }
  }
}

}  // namespace

Handle<PopupLevelup> PopupLevelup::SpawnInstance() {
  return Instantiate("Prefabs/LevelUpScreen").Get<PopupLevelup>();
}

void PopupLevelup::Start() {
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  upgraded_color = UIUtilities::HexToColor("63B526");
  current_colour = UIUtilities::HexToColor("714C24");
  outline_colour = kWhite;
  for (const auto& value : ValueTexts()) value->look.outline_color = outline_colour;

  // A popup opened without points still grants one. This must come before WorkOutGains, which
  // reads the points.
  if (points_available() == 0) points_available.Set(1);
  ShowHero();
  level_text->text = Line("level_up_level", Inventory::Level());
  NoteNewWeapons();
  // Fills the arrays that the two display steps below read.
  WorkOutGains();
  UpdateParchmentButtons();
  for (int stat = 0; stat < kStatCount; ++stat) ShowNewStat(stat, starting_stats[stat]);
  WVKAudioLoader::Instance()->Play(level_up_panel_sound, 0);
  if (UIUtilities::CheckIphoneX()) FitTallScreen();
}

void PopupLevelup::OnMessage(const Message& message) {
  if (message.name == "OnWindowLoaded") OnWindowLoaded();
}

void PopupLevelup::ShowHero() {
  hero = WVKCharacterPool::Requisition(ePooledCharacters::Knight, FindObject("HeroView"), 1);
  // The pool may hand out no hero, and the popup then works without one.
  if (hero) hero->object().SetPosition(hero_position);
}

void PopupLevelup::WorkOutGains() {
  for (int stat = 0; stat < kStatCount; ++stat) {
    starting_stats[stat] = kStats[stat].ValueAfter(0);
    final_stats[stat] = kStats[stat].ValueAfter(points_available());
    // The gain is at least 1 even at the last row, where the difference is 0. ApplyStatUpgrade
    // divides by it.
    gained_stats[stat] = std::max(final_stats[stat] - starting_stats[stat], 1);
  }
}

void PopupLevelup::FitTallScreen() {
  stats_background->scale = {1.25f, 1.25f, 1};
  stats_left_rect_transform->anchor_min.x = kTallAnchors[0];
  stats_right_rect_transform->anchor_min.x = kTallAnchors[1];
  for (const auto& side : {stats_left_rect_transform, stats_right_rect_transform}) {
    const Vec3 place = side->LocalPosition();
    side->SetLocalPosition({place.x, kTallHeight, place.z});
  }
}

void PopupLevelup::UpdateParchmentButtons() {
  // Without hero data the gain texts and colours are left as they are.
  if (!WVKCharacterHero::heroData()) return;
  const auto values = ValueTexts();
  for (int stat = 0; stat < kStatCount; ++stat) {
    // The chosen value stays green while it counts.
    if (stat != selected_stat) values[stat]->color = current_colour;
  }
  upgrade_att_text->text = Line("level_up_attack", gained_stats[0]);
  upgrade_def_text->text = Line("level_up_defense", gained_stats[1]);
  upgrade_hp_text->text = Line("level_up_health", gained_stats[2]);
}

void PopupLevelup::ShowNewStat(int stat, int value) {
  if (IsStat(stat)) ValueTexts()[stat]->text = std::to_string(value);
}

void PopupLevelup::OnWindowLoaded() {
  // The buttons become usable a moment after the window has loaded, not with it.
  After(*this, 0.2f, [this] { EnableStatButtons(); });
}

void PopupLevelup::EnableStatButtons() {
  for (const auto& button : stat_buttons) button->interactable = true;
}

void PopupLevelup::SelectStat(int stat_index) {
  // A choice is final: once selected_stat holds a valid index, further calls return here, as do
  // calls with an index out of range.
  if (IsStat(selected_stat) || !IsStat(stat_index)) return;
  selected_stat = stat_index;
  const Stat& stat = kStats[stat_index];
  // The new row depends on the waiting points, so it is stored before they are set to 0. The
  // count-up is unaffected, since it works from the arrays filled in Start.
  stat.level.Set(stat.RowAfter(points_available()));
  points_available.Set(0);
  StartRoutine(ApplyStatUpgrade());
}

Routine PopupLevelup::ApplyStatUpgrade() {
  const int stat = selected_stat;
  const int gain = gained_stats[stat];
  float seconds = 1;
  // Small gains count faster in total: a gain of 4 takes 0.25 s in steps of 0.0625 s, a gain of 10
  // takes 0.5 s in steps of 0.05 s, and a gain of 20 takes a full second in steps of 0.05 s.
  if (gain < 15) {
    for (const auto& pulse : Pulses()) pulse->speed = 3;
    seconds = gain <= 4 ? 0.25f : 0.5f;
  }
  const float step_time = seconds / static_cast<float>(gain);

  Pulses()[stat]->SetEnabled(true);
  Pulses()[stat]->Play("PulseStat");
  ValueTexts()[stat]->color = upgraded_color;
  while (starting_stats[stat] < final_stats[stat]) {
    // The gain shrinks as the value grows, so their sum stays the same: 30 with a gain of 10
    // becomes 31 with 9. A stat already at its final value skips the loop.
    --gained_stats[stat];
    ShowNewStat(stat, ++starting_stats[stat]);
    UpdateParchmentButtons();
    WVKAudioLoader::Instance()->Play(new_stat_sound, 0);
    co_await Seconds(step_time);
  }
  // From here on a completed pulse may stop the animation. The wait leaves it time to do so before
  // the scene changes.
  monitor_pulse = true;
  co_await Seconds(1.2f);
  LoadNextLevel();
}

void PopupLevelup::OnPulseCompleted() {
  // Rounds that end while the value is still counting are ignored. The exchange also makes the
  // ending happen once per count.
  if (!std::exchange(monitor_pulse, false)) return;
  ValueTexts()[selected_stat]->color = upgraded_color;
  Pulses()[selected_stat]->SetEnabled(false);
}

void PopupLevelup::LoadNextLevel() { StartRoutine(FadeAudioThenLoadLevel()); }

Routine PopupLevelup::FadeAudioThenLoadLevel() {
  // The borrowed hero goes back to the pool before the scene that shows it is left.
  if (hero) WVKCharacterPool::ReturnCharacter(hero->object(), false);
  Routine fade = FadeWithMusic(fadeout, audio_fade_speed);
  co_await fade;
  // Saved after the fade and before the load, so the chosen level and the spent points are written
  // together.
  Inventory::SaveInventory();
  LoadScene(SceneName(level_to_Load_next));
}

}  // namespace lantern
