/*
 * Checks how the culture is chosen at start-up, that offered languages have texts, and how labels
 * follow a change of culture. The tests share the global Localization, reached through Current(),
 * and each builds a TestWorld before using it.
 */
#include "text/localization.h"

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/start_up.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "support/test_world.h"
#include "text/localize_helper.h"

namespace lantern::Veldrin::Localization {
namespace {

using namespace testing;

// A setting that names a known language wins over the device, so "French" on a pt_BR device gives
// fr. "Elvish" matches none and falls back to the device's pt, and the unknown locale xx_XX ends
// at en.
TEST(Culture, StartUpFollowsTheSettingOrElseTheDevice) {
  const struct {
    std::string device, setting, culture, store;
  } cases[] = {
      {"pt_BR", "", "pt", "Loja"},           {"zh_CN", "", "zh-CN", "商店"},
      {"pt_BR", "French", "fr", "Boutique"}, {"pt_BR", "Elvish", "pt", "Loja"},
      {"xx_XX", "", "en", "Store"},
  };
  for (const auto& [device, setting, culture, store] : cases) {
    TestWorld game;
    game.device.locale = device;
    Prefs::SetString("LanguageSetting", setting);
    // Adding this component makes the choice at once, with no frame stepped, so the locale and the
    // setting must be in place before it.
    Object::Create("StartUp").Add<SceneLoadData>();
    EXPECT_EQ(Localization::Current().localCultureInfo(), culture);
    EXPECT_EQ(R::localize::store(), store);
  }
}

TEST(Culture, EveryOfferedLanguageHasEveryKey) {
  TestWorld game;
  GameManager::Instance()->Init();
  // An assertion rather than an expectation, so a wrong count ends the test before the loop.
  ASSERT_THAT(GameManager::Instance()->systemLanguages, SizeIs(12));
  for (const Language& language : GameManager::Instance()->systemLanguages) {
    Localization::Current().SetLocalCultureInfo(
        Locale::GetCultureInfoByLanguage(language.systemLanguage));
    using namespace R::localize;
    // The names are functions, called only inside the loop, so each reads the culture that was
    // just set. Six texts in 12 languages make 72 checks.
    for (const auto text : {play, store, no_ads, battle, library, artifact}) {
      EXPECT_NE(text(), "") << language.prefix;
    }
  }
}

TEST(Culture, LabelTakesItsOwnTextAsKeyAndFollowsANewCultureWhenShownAgain) {
  TestWorld game;
  Object& label = Object::Create("Label");
  // The label's initial text "play" serves as the key, since helper.Key is not set until later.
  const Text& text = label.Add<Text>("play");
  auto& helper = label.Add<LocalizeHelper>();
  helper.caseSelect = TextCaseComponent::UpperCase;
  int changes = 0;
  Localization::Current().AddCultureInfoChanged(&label, [&](Localization&) { ++changes; });
  game.Step();

  for (const char* culture : {"en", "", "ru"}) Localization::Current().SetLocalCultureInfo(culture);
  // Three calls are expected to bring a single notification. The label stays active throughout and
  // still reads PLAY afterwards: a new culture alone does not rewrite it, and hiding and showing
  // it does.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(text.text, "PLAY");
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(text.text, "ИГРАТЬ");

  // Once set, Key takes the place of the label's own text. An unknown key is shown with a prefix,
  // which makes it stand out on screen, and UpperCase does not alter that marker.
  helper.Key = "missing";
  helper.OnLocalize();
  EXPECT_EQ(text.text, "#localize_missing");
  EXPECT_THROW(Localization::Current().Get("", "play"), std::invalid_argument);
}

}  // namespace
}  // namespace lantern::Veldrin::Localization
