#include "frontend/skins.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/battle.h"
#include "battle/hero.h"
#include "data/db.h"
#include "data/heroes.h"
#include "engine/prefs.h"
#include "progress/player_data_prefs.h"
#include "services/tracking.h"

namespace lantern::Skins {
namespace {

constexpr std::array kPrices = {0, 1000, 1000, 2000, 2000, 2000, 4000, 4000, 8000, 8000, 15000};

// The hero table keeps the names its rows have always had, since the hero's object is named after
// them. A few of those belong to other people's characters, so the player reads the name of our
// own drawing in their place.
constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"Batman", "Moth Knight"},
    {"Goku", "Wind Knight"},
    {"Joker", "Jester Knight"},
    {"Superman", "Sun Knight"},
};

}  // namespace

int Count() { return DB::HEROES().Length(); }

std::string ShownName(int skin) {
  const DBTypes::HEROES& row = DB::HEROES()[skin];
  for (const auto& [id, name] : kOwnNames) {
    if (row.ID == id) return std::string(name);
  }
  return row.Name;
}

int Price(int skin) { return kPrices.at(skin); }

bool IsOwned(int skin) {
  return skin == 0 || Prefs::GetInt(PlayerDataPrefs::HeroUnlockKey(skin)) == 1;
}

std::vector<int> Locked() {
  std::vector<int> locked;
  for (int skin = 0; skin < Count(); ++skin) {
    if (!IsOwned(skin)) locked.push_back(skin);
  }
  return locked;
}

bool FirstPurchaseIsDue() {
  return !IsOwned(kFirstForSale) && PlayerDataPrefs::CURRENT_GOLD() >= Price(kFirstForSale);
}

void Unlock(int skin) {
  Prefs::SetInt(PlayerDataPrefs::HeroUnlockKey(skin), 1);
  Analytics().EventPurchaseItem("SKIN_" + std::to_string(skin), Price(skin));
}

void Wear(int skin) {
  PlayerDataPrefs::CURRENT_HERO.Set(skin);
  WVKCharacterHero::Instance()->object().Destroy();
  WVKCharacterHero::SpawnHero(*WVKGAMESTATE::Instance()->characterRender);
}

void ShowPicture(Object& frame, const Template& picture) {
  for (Object* old : frame.children()) {
    old->SetActive(false);
    old->Destroy();
  }
  picture.Instantiate(&frame);
}

}  // namespace lantern::Skins
