// A hidden button, and the window behind it in which a developer sets the level, the gold, the test
// segment and the advertisements. An entry that is no whole number does nothing.
#pragma once

#include "engine/component.h"

namespace lantern {

class Button;
class TextField;
class Toggle;

// Opens the window at every fifth tap.
class CheatButton final : public Component {
 public:
  void Start() override;
  void StartCheat();

  Handle<Button> cheatBtn;
  Handle<Object> cheatPopup;

 private:
  void Update() override;

  int count = 0;
  bool isClicking = false;
  float time = 0;
};

class CheatPopup final : public Component {
 public:
  void OnEnable() override;
  void Start() override;
  // For when the window is opened from code, which then closes it too.
  void OnPropertiesSet();

  void GoToLevel();
  void AddGold();
  void SetSegmentID();

  Handle<Button> goBtn;
  Handle<Button> closeBtn;
  Handle<Button> goldBtn;
  Handle<Button> testSegmentBtn;
  Handle<TextField> input;
  Handle<TextField> goldInput;
  Handle<TextField> testSegmentField;
  Handle<Toggle> adsToggle;
  Handle<Toggle> uiToggle;

 private:
  void Close();
  void ShowAdvertisements(bool shown);
  void ShowInterface(bool shown);
};

}  // namespace lantern
