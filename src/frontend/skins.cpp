#include "frontend/skins.h"

#include <array>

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

}  // namespace

int Count() { return DB::HEROES().Length(); }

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
