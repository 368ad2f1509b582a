// The screen on which the player chooses the table language. A choice shows at once and is saved on
// leaving, which leads back to the title menu.
#pragma once

#include <memory>

#include "data/translation.h"
#include "engine/component.h"
#include "frontend/back_button.h"
#include "level/level_names.h"

namespace lantern {

class qztScreenFader;
class Text;
struct SceneLoad;

class WVKLanguageScreen final : public Component, public IBackButton {
 public:
  static Handle<WVKLanguageScreen>& instance();

  void ReturnToMainMenu();
  // Writes the heading in the present language.
  void UpdateLanguage();
  void ShowLevel();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;

  Event<> onLanguageUpdated;

  Handle<Text> title;
  Handle<qztScreenFader> fader;
  eBackButtonFocus Focus = eBackButtonFocus::LanguageSelect;
  eWVKLevelNames level_to_load = eWVKLevelNames::_1_WorldMap;

 private:
  Routine load();
  Routine ShowLevelCoroutine();

  std::shared_ptr<SceneLoad> async;
  bool levelLoaded = false;
};

// The label of a language's entry, which keeps that language's style whatever the present one is.
class LanguageButton final : public Component {
 public:
  LanguageButton(DTranslation::eLanguage language, DTranslation::TextStyle style)
      : language(language), style(style) {}

  void Awake() override;

  DTranslation::eLanguage language;
  DTranslation::TextStyle style;
};

// One entry of the screen, with its LanguageButton somewhere below it.
class WVKLanguageSelect final : public Component {
 public:
  void OnPointerClick();

  void Start() override;

 private:
  Handle<LanguageButton> this_language;
};

}  // namespace lantern
