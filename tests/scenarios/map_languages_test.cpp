// Reads every screen of the world-map front end in each language.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <stdexcept>

#include "app/save_notices.h"
#include "app/sight.h"
#include "battle/health_panels.h"
#include "battle/powerup_shop_views.h"
#include "data/db.h"
#include "data/text_table.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/view.h"
#include "frontend/tavern_screen.h"
#include "map_game.h"
#include "scenes/kit/translated.h"
#include "text/card_texts.h"
#include "text/fight_texts.h"

namespace lantern {
namespace {

using enum TableLanguage;

// Handed to Save in place of its default segment, which has no finishing moves, so that the dizzy
// enemy and its button can be read too.
constexpr int kFinishingMoveSegment = 4;

// Names that are the same everywhere.
bool MayStayLatin(const std::string& text) {
  // The whole text has to match, so a sentence that merely contains one of these names is still
  // reported.
  static const std::regex kNames(
      "English|Español|Français|Deutsch|Italiano|Português|Tallowick Workshop|Open Sans.*|SDL.*|"
      "MuseScore General|OK");
  return std::regex_match(text, kNames);
}

void OwnEveryPowerup() {
  for (const auto& powerup : DB::POWERUPS()) Inventory::UpdatePowerupLevel(powerup.ID, 1);
  Inventory::ShamusPowerupGuidance.Set(4);
}

// Walks through the screens once per language. Read checks whatever is visible at that moment, and
// the Try methods put other texts into a label on the screen to see whether they would fit as
// well.
class MapLanguages : public testing::TestWithParam<TableLanguage> {
 protected:
  // Two of the languages are read in a tall and in a wide window.
  static GameSetup Device() {
    GameSetup setup = journey::Save({journey::kMighty}, kFinishingMoveSegment);
    if (GetParam() == ru) setup.window = {540, 1200};
    if (GetParam() == ja) setup.window = {768, 1024};
    return setup;
  }

  // Begins and ends on the title, so a test can go on from there in the new language.
  void ChooseLanguage() {
    game.Tap("OptionsButton");
    game.Tap("LanguageButton");
    game.Tap("Language_" + std::string(LanguageCode(GetParam())));
    Read("language");
    game.Tap("ContinueButton");
    game.WaitForControl("StartButton");
  }

  // English that is written into a screen shows in every language. It is looked for in those with
  // letters of their own, where no word can be mistaken for it.
  void Read(const std::string& screen, float settling_seconds = 1) {
    // Two Latin letters in a row count as a word, so a single letter beside a number passes.
    static const std::regex kLatinWord("[A-Za-z]{2}");
    game.Wait(settling_seconds);
    ExpectLabelsClearOfIcons(screen);
    const std::vector<SeenText> texts = VisibleTexts();
    // A screen without texts would pass the checks below unread.
    EXPECT_FALSE(texts.empty()) << screen;
    for (const SeenText& seen : texts) {
      EXPECT_FALSE(seen.overflows) << screen << ": " << seen.text;
      // A brace left in the text means that a placeholder was not filled in.
      EXPECT_EQ(seen.text.find('{'), std::string::npos) << screen << ": " << seen.text;
      if (!std::set{zh_CN, zh_TW, ja, ko, ru}.contains(GetParam())) continue;
      EXPECT_TRUE(MayStayLatin(seen.text) || !std::regex_search(seen.text, kLatinWord))
          << screen << ": " << seen.text;
    }
  }

  // A long word on a button with an icon fills its room, and its outline must still not touch the
  // icon.
  static void ExpectLabelsClearOfIcons(const std::string& screen) {
    const auto is_icon = [](const Graphic& graphic) { return graphic.object().name == "Icon"; };
    for (const auto& [label, touches] : journey::LabelsBeside(View(), is_icon))
      EXPECT_FALSE(touches) << screen << ": " << label->PlainText();
  }

  // Every powerup's name fits an equipped slot, under its count and within its frame.
  static void ExpectEveryNameFitsASlot() {
    // One view serves the whole check. The places of slots, counts and labels are taken from it,
    // and the names are then measured at those places without drawing again.
    const View view;
    std::map<const Object*, Rect> seen;
    for (const auto& [graphic, placement] : view.graphics())
      seen[&graphic->object()] = placement.Bounds(graphic->object().LocalRect());
    int slots = 0;
    for (const UIPowerupElement* slot : FindComponents<UIPowerupElement>()) {
      // Slots whose selection is not active are passed over.
      if (!slot->Selected->active()) continue;
      ++slots;
      Text& name = *slot->description;
      const std::string shown = name.text;
      // The icon's parent is taken as the slot's frame and the counter's parent as the plate of
      // the count. Looking up one that is not drawn throws.
      const Rect plate = seen.at(slot->icon->object().parent());
      const Rect count = seen.at(slot->counter->object().parent());
      const Placement& placement = PlacementOf(view, name);
      for (const auto& powerup : DB::POWERUPS()) {
        name.text = powerup.Name();
        const Rect ink = journey::OutlinedInk(name, placement);
        EXPECT_FALSE(name.Overflows()) << name.text;
        EXPECT_TRUE(ink.Intersect(count).empty()) << name.text;
        // A rectangle lies inside another when its two opposite corners do.
        EXPECT_TRUE(plate.Contains(ink.min()) && plate.Contains(ink.max())) << name.text;
      }
      name.text = shown;
    }
    // Guards against a pass in which no slot was looked at.
    EXPECT_GT(slots, 0);
  }

  // Finds the very same object, not one that looks like it. The result refers into the view, so
  // the view has to outlive it.
  static const Placement& PlacementOf(const View& view, const Graphic& graphic) {
    for (const auto& shown : view.graphics()) {
      if (shown.graphic == &graphic) return shown.placement;
    }
    throw std::logic_error("not on the screen: " + graphic.object().name);
  }

  // Waiting for a control first makes sure that the screen has arrived. The settling time then
  // lets its movement finish.
  void ReadWith(const std::string& screen, std::string_view control, float settling_seconds = 1) {
    game.WaitForControl(control);
    Read(screen, settling_seconds);
  }

  // Where a label on the screen shows one of several numbered rows, it must fit them all.
  static void TryEveryRow(const std::string& stem) {
    std::set<std::string> rows;
    // Rows are counted from 1 up to the first number that is not in the table, so a gap would hide
    // the rows after it.
    for (int row = 1; DB::COPY()[stem + std::to_string(row)]; ++row)
      rows.insert(Copy(stem + std::to_string(row)));
    TryAllOn(rows);
  }

  // The video's card counts down and then thanks; the interstitial's has its own line where the
  // video's has its slogan.
  static void TryEveryCardLine() {
    // The two groups are tried apart because they belong to different labels, and TryAllOn stops
    // at the first label it finds.
    TryAllOn({CardText("ad_countdown", {3}), CardText("ad_countdown", {2}),
              CardText("ad_countdown", {1}), CardText("ad_thanks")});
    TryAllOn({CardText("ad_rewarded"), CardText("ad_interstitial")});
  }

  // Whichever label shows one of the texts must fit them all.
  static void TryAllOn(const std::set<std::string>& texts) {
    // The label is recognised by the text it shows now, so the screen must be up with one of these
    // texts on it. If none is found, that is a failure and not a silent pass.
    for (Text* label : FindComponents<Text>()) {
      if (texts.contains(label->text)) return TryAll(*label, texts);
    }
    ADD_FAILURE() << "no label shows " << *texts.begin() << " or the like";
  }

  static void TryAll(Text& label, const std::set<std::string>& texts) {
    // The old text is put back afterwards, because the story goes on with the same screen.
    const std::string shown = label.text;
    for (const std::string& text : texts) {
      label.text = text;
      EXPECT_FALSE(label.Overflows()) << text;
    }
    label.text = shown;
  }

  // Starts on the title with no stage won. Tests that need more unlock it themselves.
  MapGame game{0, Device()};
};

TEST_P(MapLanguages, TheMenus) {
  OwnEveryPowerup();
  // Opens the way to the first tavern, which is visited further down.
  Inventory::UnlockLevel(kTavernLevels[0]);
  ChooseLanguage();
  Read("title");
  for (const SaveTrouble trouble : {SaveTrouble::kUnreadable, SaveTrouble::kUnwritable}) {
    TellPlayer(trouble);
    ReadWith("save notice", "CloseButton");
    game.Tap("CloseButton");
  }
  game.Tap("OptionsButton");
  Read("options");
  game.Tap("CloseButton");
  game.Tap("CreditsButton");
  Read("credits");
  game.Tap("CloseButton");

  game.Tap("StartButton");
  // Seven seconds give the first gift time to become ready, so that the tap opens it and does not
  // meet the countdown.
  ReadWith("map", "ChestButton", 7);
  game.Tap("ChestButton");
  Read("gift");
  TryEveryRow("item_unlocked_luck_");
  game.Tap("ContinueButton");

  game.device.online = false;
  game.Tap("BuyCoinsButton");
  Read("no connection");
  game.Key("escape");
  game.device.online = true;
  game.Tap("BuyCoinsButton");
  Read("coin shop");
  game.Tap("Pack1");
  // No answer has been set for the store yet, so its sheet stays open to be read. The next line
  // gives the answer.
  ReadWith("store sheet", "ConfirmButton");
  game.Store("confirm");

  game.Tap("PowerupsButton");
  // Something has to be equipped before the names can be tried in a slot.
  game.Tap("EquipButton");
  Read("powerups");
  ExpectEveryNameFitsASlot();
  while (game.HasControl("NextPageButton")) {
    game.Tap("NextPageButton");
    Read("more powerups", 0.3f);
  }
  game.Tap("ContinueButton");

  game.Tap("Level_4");
  Read("level start");
  game.Tap("CloseButton");
  game.Tap("Tavern_0");
  Read("tavern", 4);
  TryEveryRow("tavern_");

  // The closing scene is loaded directly, without playing the levels that lead to it.
  LoadScene("_6_PostLast");
  game.WaitFor("scene", "_6_PostLast");
  game.Step(2);
  ReadWith("closing", "ContinueButton", 2);
}

TEST_P(MapLanguages, ALevel) {
  OwnEveryPowerup();
  Inventory::SetPowerup(0, "FREEZE");
  Inventory::SetPowerupStock("FREEZE", 2);
  ChooseLanguage();
  game.Tap("StartButton");
  game.WaitFor("scene", "_2_LoadScene");
  // Read at once on arrival, as the game moves on from this scene by itself.
  Read("loading");
  TryEveryRow("loading_");
  game.WaitFor("scene", "_3_GameScene");
  ReadWith("conversation", "ContinueButton", 3);
  for (const char* lesson : {"first lesson", "second lesson"}) {
    game.AwaitMove();
    // With its usual health the enemy could fall to the lesson's chain, and the second lesson
    // would have nobody to fight.
    WVKLevel::currentlyTargetedEnemy()->SetCurrentHealth(100'000);
    Read(lesson);
    journey::PlayChain(game);
  }
  game.AwaitMove();
  std::set<std::string> captions;
  for (const auto& enemy : DB::ENEMIES()) {
    // An enemy without a name in the table would leave its caption short, which a check for
    // overflow cannot notice.
    EXPECT_NE(FightText("enemy_" + enemy.Name), "") << enemy.Name;
    captions.insert(EnemyCaption(enemy.Name, 100));
  }
  // One label serves whichever enemy is being fought, so the captions of all of them are tried on
  // it here.
  TryAll(*HPViewManager::Instance()->enemyText, captions);

  game.Tap("StoreButton");
  Read("powerups in the fight");
  game.Tap("CloseButton");
  game.Tap("PauseButton");
  Read("pause");
  game.Tap("ContinueButton");
  // The next step plays on, so the pause must first have given way to running time.
  game.WaitFor("time_scale", 1);
  game.Lose();
  Read("game over");
  TryEveryRow("revive_text_");
  // Under this setting the video waits, which leaves its card up while the lines are tried. The
  // later change to a reward lets it finish and the hero fight on.
  game.Ads("manual");
  game.Tap("RevialButton");
  Read("rewarded video");
  TryEveryCardLine();
  game.Ads("reward");

  // The condition only looks for the button, so the screen can be read before it is tapped.
  game.PlayUntil([&] { return game.HasControl("MercyButton"); });
  Read("dizzy enemy");
  game.Tap("MercyButton");
  // The extra experience makes sure of a level gained, without which the last screen would not
  // come.
  WVKLevel::State().level_xp += 2000;
  game.Win();
  Read("experience", 4);
  game.Tap("ContinueButton");
  ReadWith("score", "SkipButton");
  ReadWith("reward", "BonusRewardButton");
  game.Tap("ContinueButton");
  ReadWith("level up", "AttackButton");
}

// The language code becomes part of the test's name. Googletest allows letters, digits and
// underscores there, and needs the names to differ.
INSTANTIATE_TEST_SUITE_P(Each, MapLanguages,
                         testing::Values(en, es, zh_CN, zh_TW, ja, ko, fr, de, it, pt_PT, ru),
                         [](const auto& each) { return std::string(LanguageCode(each.param)); });

TEST(MapLanguage, IsTheDevicesAtFirstAndMayChangeInTheMiddleOfTheTutorial) {
  GameSetup setup = journey::Save();
  // The table has one German column and none for Austria, so the region has to be dropped.
  setup.locale = "de_AT";
  MapGame game(0, setup);
  game.Tap("StartButton");
  game.AwaitMove();
  EXPECT_TRUE(game.Shows(DB::COPY().loading_1().Column(de)));
  journey::PlayChain(game);

  // Leaves the fight after its first chain, switches to French from the title and starts again.
  // The order of taps follows the screens.
  for (const char* control : {"PauseButton", "QuitButton", "BackButton", "OptionsButton",
                              "LanguageButton", "Language_fr", "ContinueButton", "StartButton"})
    game.Tap(control);
  game.AwaitMove();
  EXPECT_TRUE(game.Shows(DB::COPY().loading_4().Column(fr)));
}

// A fight puts up the banner, and it stays under the map and its menus.
TEST(MapLanguage, TheBannerChangesLanguageWithTheLanguageScreen) {
  MapGame game(2);
  game.Tap("StartButton");
  game.Enter(1);
  for (const char* control : {"PauseButton", "QuitButton"}) game.Tap(control);
  game.AwaitMap();
  // A table of the test's own gives the text in both languages, whatever the game is set to at the
  // time.
  TextTable cards("Cards");
  const std::string& english = cards.Text({"banner"}, en);
  const std::string& german = cards.Text({"banner"}, de);
  // If the English banner were not up at this point, its absence later on would prove nothing.
  ASSERT_TRUE(game.Shows(english));

  for (const char* control : {"BackButton", "OptionsButton", "LanguageButton", "Language_de"})
    game.Tap(control);
  // The banner must change on the language screen itself, before the choice is left with the
  // button below.
  EXPECT_TRUE(game.Shows(german));
  EXPECT_FALSE(game.Shows(english));
  game.Tap("ContinueButton");
  game.WaitForControl("StartButton");
  EXPECT_TRUE(game.Shows(german));
}

}  // namespace
}  // namespace lantern
