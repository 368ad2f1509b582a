/*
 * Launch runs on two tracks. SceneLoadData settles the language and then starts the services,
 * split over two frames, while WVKBootstrap loads the front-end scene behind the loading text and
 * holds back its activation until enough steps have been counted. The bootstrap object is kept
 * across the scene change, so its routine can finish and then hide it.
 */
#include "core/start_up.h"

#include "core/event_dispatcher.h"
#include "core/front_end.h"
#include "core/game_manager.h"
#include "core/utility_game.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "engine/time.h"
#include "level/level_names.h"
#include "services/ads_manager.h"
#include "services/advertisement_service.h"
#include "services/iap_manager.h"
#include "services/native.h"
#include "services/tracking.h"
#include "text/localization.h"

namespace lantern {
namespace {

constexpr float kLoadingStep = 0.25f;
constexpr int kMostDots = 3;

std::string FrontEndScene() {
  switch (CurrentFrontEnd()) {
    case FrontEnd::kEditor:
      return "LayoutEditor";
    case FrontEnd::kMap:
      return std::string(SceneName(eWVKLevelNames::_0_MenuScene));
    case FrontEnd::kGame:
      break;
  }
  return std::string(SceneName(eWVKLevelNames::_3_GameScene));
}

}  // namespace

std::vector<std::string> SceneLoadData::GetNonConsumableProducts() {
  return {ProductId::PackageNoAds};
}

std::vector<std::string> SceneLoadData::GetConsumableProducts() { return {}; }

void SceneLoadData::Awake() {
  SetupLanguage();
  StartRoutine(LoadResource());
}

void SceneLoadData::SetupLanguage() {
  using namespace Veldrin::Localization;
  const auto chosen = ParseSystemLanguage(Prefs::GetString(UtilityGame::LanguageSetting));
  GameManager::Instance()->localization = &Localization::Current();
  Localization::Current().SetLocalCultureInfo(
      Locale::GetCultureInfoByLanguage(chosen.value_or(DeviceLanguage())));
}

Routine SceneLoadData::LoadResource() {
  process = 0;
  GameManager::Instance()->Init();
  BaseTracking::Instance()->Init();
  GameManager::Instance()->LoadPlayerCreated();
  AdvertisementManager::Instance()->Init();
  AdvertisementManager::Instance()->LoadAds();
  AdsManager::Instance()->Init();
  co_await NextFrame();

  IAPManager::Instance().Init(GetNonConsumableProducts(), GetConsumableProducts());
  WVKNative::InitStore();
  DataCreatePlayer& player = GameManager::Instance()->dataCreatePlayer;
  // An existing creation time is kept; only zero or less is replaced.
  if (player.createdTimestamp <= 0) player.SetCreatedTimestamp(Time::UnixSeconds());
}

void SceneLoadData::UpdateSlider() {
  if (process >= 1) return;
  // Steps of 0.03 pass 1 on the 34th call, so the last event carries about 1.02 and later calls
  // post nothing.
  process += 0.03f;
  EventDispatcherExtension::PostEvent(this, EventID::UpdateSlideLoading, process);
}

void WVKBootstrap::Start() {
  object().KeepAcrossScenes();
  startTime = CurrentPlatform().clock->Wall();
  StartRoutine(DoLoadTargetLevelAsync(FrontEndScene()));
}

// The name is taken by value because the routine outlives the caller's temporary; a reference
// would dangle after the first wait.
Routine WVKBootstrap::DoLoadTargetLevelAsync(std::string scene) {
  const auto load = LoadScene(scene);
  load->allow_activation = false;
  float counter = 0;
  while (!load->done && counter < minLoadTime) {
    // Counts steps, not measured time: with a minimum of 3 and steps of 0.25 the twelfth pass lets
    // the scene through, after eleven waits.
    counter += kLoadingStep;
    loadingText->text = "LOADING" + std::string(countText, '.');
    // Runs through 0, 1, 2 and 3 dots, then starts over.
    countText = (countText + 1) % (kMostDots + 1);
    if (counter >= minLoadTime) {
      const double elapsed = CurrentPlatform().clock->Wall() - startTime;
      // Stored as whole seconds since Start, with the fraction cut off.
      Prefs::SetInt("9H_Loading_Time", static_cast<int>(elapsed));
      load->allow_activation = true;
    }
    co_await Seconds(kLoadingStep);
  }
  // Also without a minimum time the scene must come through.
  load->allow_activation = true;
  object().SetActive(false);
}

}  // namespace lantern
