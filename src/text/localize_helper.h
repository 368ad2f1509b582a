// Fills the Text on its object from the culture's bundles, and again whenever it is re-enabled.
#pragma once

#include <string>

#include "engine/component.h"

namespace lantern {

class Text;

namespace Veldrin::Localization {

// CamelCase gives each word a capital.
enum class TextCaseComponent { None, UpperCase, LowerCase, CamelCase };

class LocalizeHelper final : public Component {
 public:
  void Start() override;
  void OnEnable() override;

  void OnLocalize();
  // An empty text shows a marker, so that a missing translation is noticed.
  void SetValue(const std::string& text);
  void FinalizeText(const std::string& text);

  std::string Category = "localize";
  // When empty, what the Text says at first is the key.
  std::string Key;
  TextCaseComponent caseSelect = TextCaseComponent::None;

 private:
  Handle<Text> _textComponent;
  bool _mStarted = false;
};

}  // namespace Veldrin::Localization
}  // namespace lantern
