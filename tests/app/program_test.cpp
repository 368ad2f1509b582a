// The built program, as a player or a script starts it.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/desktop.h"
#include "platform/sqlite_prefs.h"
#include "support/http_server.h"
#include "support/process.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Each test gets its own fixture and so a data folder of its own. With --drive the program takes
// one command per line and answers each with one line of JSON.
class Program : public testing::Test {
 protected:
  // Without a display or a sound device, unless the settings give one.
  Words Command(const Words& options, const Words& settings = {}) const {
    // The variables are unset so that the outcome does not depend on the desktop the tests run on.
    // The settings follow them, so a test can give DISPLAY back, and stand before the program,
    // because env takes the first word that is not an assignment as the command.
    Words command{"env",
                  "-u",
                  "DISPLAY",
                  "-u",
                  "WAYLAND_DISPLAY",
                  "-u",
                  "XDG_RUNTIME_DIR",
                  "-u",
                  "SDL_VIDEODRIVER",
                  "SDL_AUDIODRIVER=unplugged"};
    command.insert(command.end(), settings.begin(), settings.end());
    command.insert(command.end(), {program_, "--data", data_.path()});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  void ExpectOneLineFailure(const Words& options, const std::string& mention) const {
    Process game(Command(options));
    EXPECT_GT(game.Finish(), 0) << mention;
    EXPECT_THAT(game.Log(), HasSubstr(mention));
    // The mention alone would also be found in a longer log; the count holds the program to a
    // single line.
    EXPECT_EQ(std::ranges::count(game.Log(), '\n'), 1) << game.Log();
  }

  // One line is read for each line written, which keeps questions and answers in step. If the
  // program has ended, the line is empty and parse throws, which fails the test.
  static Json Ask(Process& game, const std::string& command) {
    game.WriteLine(command);
    return Json::parse(game.ReadLine());
  }

  std::string program_ = ProgramFolder() + "/copper-lantern";
  TemporaryFolder data_;
};

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  ExpectOneLineFailure({"--frobnicate"}, "--frobnicate");
  ExpectOneLineFailure({"--start", "nowhere"}, "nowhere");
  ExpectOneLineFailure({"--seed", "-1"}, "--seed");
  // In turn: no separator, no height, a zero width, a third number and a width of 99999.
  for (const char* size : {"540", "540x", "0x960", "540x960x2", "99999x960"})
    ExpectOneLineFailure({"--size", size}, size);
  // Without options the program wants a window, and Command has taken the display away.
  ExpectOneLineFailure({}, "no display");

  // Away from its build folder and not installed, it has no assets.
  std::filesystem::copy(std::exchange(program_, data_.path() + "/stray"), data_.path() + "/stray");
  // The exchange handed the old path to the copy and left the new one in program_, so Command now
  // starts the copy.
  Process stray(Command({"--drive"}));
  EXPECT_GT(stray.Finish(), 0);
  // The expression has to match the whole log, and its wildcards stop at a line break, so this
  // allows one line only.
  EXPECT_THAT(stray.Log(),
              testing::MatchesRegex("copper-lantern: the asset [^\n]* is missing[^\n]*\n"));
}

TEST_F(Program, ASecondCopyRefusesToStartUntilTheFirstIsGone) {
  Process first(Command({"--drive"}));
  // The answer shows that the first copy is up before the second one starts.
  Ask(first, "step 1");
  ExpectOneLineFailure({"--drive"}, "another copy");
  // SIGKILL cannot be caught, so the first copy gets no chance to tidy up, and the next start must
  // succeed all the same.
  first.Signal(SIGKILL);
  first.Finish();
  EXPECT_EQ(Process(Command({"--drive"})).Finish(), 0);
}

TEST_F(Program, AnswersEveryLineAndABadOneChangesNothing) {
  Process game(Command({"--drive", "--size", "400x800"}));
  EXPECT_EQ(Ask(game, "step 5"), Json({{"ok", true}}));
  const Json state = Ask(game, "state");
  EXPECT_EQ(state["frame"], 5);
  EXPECT_EQ(state["tiles"], nullptr);
  // Besides empty and unknown lines there are known commands with an argument missing, negative,
  // fractional or left over. "\xFF" is not valid UTF-8, yet the answer to it must still parse as
  // JSON.
  for (const char* bad : {"", "dance", "\xFF", "step", "step -1", "step 1.5", "step 1 2", "down 5",
                          "move nan 5", "key space", "resume -1", "ads maybe", "store", "shot",
                          "shot /no/such/folder/a.png", "quit now"}) {
    const Json answer = Ask(game, bad);
    EXPECT_EQ(answer["ok"], false) << bad;
    EXPECT_TRUE(answer["error"].is_string()) << bad;
  }
  // Compares the whole state, so a refused "step 1.5" may not have moved the frame on from 5.
  EXPECT_EQ(Ask(game, "state"), state);

  EXPECT_THAT(Ask(game, "view")["texts"].dump(), HasSubstr("LOADING"));
  EXPECT_TRUE(Ask(game, "sounds")["clips"].is_array());
  // The space in the name checks that the rest of the line is taken as one path.
  EXPECT_EQ(Ask(game, "shot " + data_.path() + "/a shot.png")["ok"], true);
  EXPECT_TRUE(std::filesystem::exists(data_.path() + "/a shot.png"));
  EXPECT_EQ(Ask(game, "quit")["ok"], true);
  // Nothing may follow the answer to quit.
  EXPECT_EQ(game.ReadLine(), "");
  EXPECT_EQ(game.Finish(), 0) << game.Log();
}

TEST_F(Program, EachWayInOpensItsOwnFirstScene) {
  // The first two ways share a scene: starting without --start is the same as asking for the game.
  const std::pair<Words, std::string> ways[] = {
      {{}, "_3_GameScene"},
      {{"--start", "game"}, "_3_GameScene"},
      {{"--start", "map"}, "_1_WorldMap"},
      {{"--start", "editor"}, "LayoutEditor"},
  };
  for (const auto& [options, scene] : ways) {
    Words line{"--drive"};
    line.insert(line.end(), options.begin(), options.end());
    Process game(Command(line));
    // The scene is asked for only after 300 frames, which gives the start-up time to reach it.
    Ask(game, "step 300");
    EXPECT_EQ(Ask(game, "state")["scene"], scene) << testing::PrintToString(options);
    EXPECT_EQ(Ask(game, "quit")["ok"], true);
    EXPECT_EQ(game.Finish(), 0) << game.Log();
  }
}

TEST_F(Program, PlaysInARealWindowAndSavesWhenItIsClosed) {
  const VirtualDisplay display;
  Process game(Command({}, {"DISPLAY=" + display.name()}));
  const std::string window = display.FindGameWindow();
  // The first frames save the player's record, which takes the log beyond its empty table.
  ASSERT_TRUE(Eventually([&] {
    std::error_code absent;
    // For a missing file file_size returns the largest possible number, which would pass the
    // comparison, so the error has to be checked as well.
    return std::filesystem::file_size(data_.path() + "/prefs.db-wal", absent) > 4'096 && !absent;
  })) << game.Log();
  // Past the loading screen, the first level begins and reports it.
  ASSERT_TRUE(Eventually([&] {
    // Opened anew at each try, because the game is still writing to it.
    std::ifstream analytics(data_.path() + "/analytics.jsonl");
    const std::string reported(std::istreambuf_iterator<char>(analytics), {});
    return reported.find(R"("event":"level_start")") != std::string::npos;
  })) << game.Log();
  display.Xdotool("windowsize --sync " + window + " 700 800");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Finish(), 0) << game.Log();
  // A missing sound device is to be mentioned in the log but not as an error.
  EXPECT_THAT(game.Log(), HasSubstr("no sound device"));
  EXPECT_THAT(game.Log(), testing::Not(HasSubstr("error:")));
  // Read after the process has ended, so it shows what really reached the disk.
  EXPECT_TRUE(OpenSqlitePrefs(data_.path())->Load().contains("dataCreatePlayerObscured"));
}

}  // namespace
}  // namespace lantern
