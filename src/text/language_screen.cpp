/*
 * Runs the language screen while the world map loads behind it. Start takes the back key and
 * begins the load, which stops short of activation. A click on an entry stores the language,
 * switches the tables to it and has the screen rewrite its heading. Leaving saves the inventory,
 * fades out and then lets the map open as soon as it is loaded.
 */
#include "text/language_screen.h"

#include <fmt/core.h>

#include "data/db.h"
#include "data/text_assets.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "frontend/back_key.h"
#include "frontend/screen_fader.h"
#include "level/level.h"
#include "progress/inventory.h"

namespace lantern {

Handle<WVKLanguageScreen>& WVKLanguageScreen::instance() {
  return RunState<Handle<WVKLanguageScreen>>();
}

void WVKLanguageScreen::Start() {
  WVKLevel::State().load_main_menu = true;
  WVKLevel::State().auto_open_options = false;
  if (!instance()) instance() = this;
  RegisterBackButton();
  StartRoutine(load());
}

Routine WVKLanguageScreen::load() {
  Log::Info("The world map is loading in the background");
  async = LoadScene(SceneName(eWVKLevelNames::_1_WorldMap));
  // Held back before the first wait, or the map could replace this screen while the player is
  // still choosing. ShowLevelCoroutine lifts it. With activation held, the loop takes a progress
  // of 0.9 as loaded.
  async->allow_activation = false;
  while (async->progress() < 0.9f) co_await NextFrame();
  levelLoaded = true;
  Log::Info("LEVEL LOADED ");
}

void WVKLanguageScreen::UpdateLanguage() {
  const auto language = DTranslation::language();
  Log::Info(fmt::format("Updating Langiage to {}", LanguageCode(language)));
  DTranslation::normalFont()->ApplyTo(*title);
  DTranslation::getStyle(language, DTranslation::TextStyle::TextGoldHeader)->ApplyTo(*title);
  title->text = DB::COPY().options_button_language().copy();
  onLanguageUpdated();
}

void WVKLanguageScreen::ReturnToMainMenu() {
  UnregisterBackButton();
  Inventory::SaveInventory();
  fader->FadeOut();
  After(*this, 1, [this] { ShowLevel(); });
}

void WVKLanguageScreen::ShowLevel() {
  Log::Info(fmt::format("Show Level Called {:.2f}", Time::RealNow()));
  StartRoutine(ShowLevelCoroutine());
}

// The player may leave before the map is ready. Waiting for levelLoaded also ensures that load has
// set async before it is used here.
Routine WVKLanguageScreen::ShowLevelCoroutine() {
  while (!levelLoaded) co_await NextFrame();
  Log::Info(fmt::format("Show Level {:.2f}", Time::RealNow()));
  async->allow_activation = true;
}

void WVKLanguageScreen::RegisterBackButton() {
  BackButtonScanner::current_focus() = Focus;
  ListenForBackKey(*this);
}

void WVKLanguageScreen::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKLanguageScreen::BackButtonResponse() {
  // Does nothing while the focus belongs to something else.
  if (Focus == BackButtonScanner::current_focus()) ReturnToMainMenu();
}

void LanguageButton::Awake() {
  Text* label = object().Get<Text>();
  const TextMaterial* material = DTranslation::getStyle(language, style);
  if (label && material) material->ApplyTo(*label);
}

void WVKLanguageSelect::Start() { this_language = object().GetInChildren<LanguageButton>(); }

void WVKLanguageSelect::OnPointerClick() {
  // Stored before SetLanguage, which is given no argument; UpdateLanguage comes last because it
  // reads the language then in force.
  Inventory::Language.Set(static_cast<int>(this_language->language));
  DTranslation::SetLanguage();
  WVKLanguageScreen::instance()->UpdateLanguage();
}

}  // namespace lantern
