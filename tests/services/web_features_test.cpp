// The date check, the save upload and the sheet reload, against a real server on loopback.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/encoder.h"
#include "data/demo_sheets.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "progress/inventory.h"
#include "progress/save_upload.h"
#include "progress/web_date.h"
#include "support/game.h"
#include "support/http_server.h"

namespace lantern {
namespace {

using namespace DataTypes;
using QZT::Encoder::MD5;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kDateHeader = "Date: Tue, 05 Mar 2024 10:20:30 GMT";
const std::string kKey = "seventeen-letters";

// Builds a handler that gives the same reply to every request. The reply is captured by value
// because the handler outlives the argument.
HttpServer::Handler Always(HttpResponse response) {
  return [response](const HttpRequest&) { return response; };
}

// Rows of cells, as the spreadsheet service sends them. Empty cells have no entry.
std::string Feed(const std::vector<std::vector<std::string>>& rows, int first_row = 1) {
  Game::Json entries;
  for (int number = first_row; const auto& row : rows) {
    for (char column = 'A'; const std::string& cell : row) {
      // The column moves on even for an empty cell, so later cells keep their letters. A single
      // character holds the letter, which limits a row to 26 cells.
      const std::string reference = fmt::format("{}{}", column++, number);
      if (!cell.empty())
        entries.push_back({{"title", {{"$t", reference}}}, {"content", {{"$t", cell}}}});
    }
    ++number;
  }
  const Game::Json feed{{"updated", {{"$t", "2020-02-03T04:05:06.789Z"}}}, {"entry", entries}};
  // The service wraps its JSON in a script call, so the reader has to strip "show(" and ");"
  // first.
  return "show(" + Game::Json{{"feed", feed}}.dump() + ");";
}

// A first row of two billion still fits a 32-bit int, but a reader that allocated or looped up to
// the row number would not get through it.
const std::string kPeopleFeed =
    Feed({{"id", "decimal", "number"}, {"Tobias", "1,5", "7"}}, 2'000'000'000);

// `world` is declared before `date` because creating an object needs a world. The helpers start a
// feature and step the world until no routine is left, so whatever the routine does has happened
// when they return.
class Web : public testing::Test {
 protected:
  void Await(const std::function<bool()>& done) {
    ASSERT_TRUE(Eventually(done, [this] { world.Step(); }));
  }

  void AwaitRoutines() {
    Await([this] { return world.world().CountLive().routines == 0; });
  }

  bool CheckDate() {
    std::optional<bool> success;
    date.timeout_seconds = timeout;
    date.StartRoutine(date.GetTime([&success](bool read) { success = read; }));
    AwaitRoutines();
    // Throws if the callback never ran, so each use also checks that the date check always gives
    // an answer.
    return success.value();
  }

  // The reply, when the upload calls back.
  std::optional<std::string> Upload() {
    // Stays empty when the upload ends without calling back, which is how a failure shows.
    std::optional<std::string> answer;
    auto& upload = Object::Create("Upload").Add<StoreDebugInfo>();
    upload.timeout_seconds = timeout;
    upload.StartRoutine(upload.SendInventoryToServer(
        "SaveState", [&answer](QZT::CML& reply) { answer = reply.ToString(); }));
    AwaitRoutines();
    return answer;
  }

  bool ReloadPeople() {
    // False means that the reload ended without calling back, as it does when it fails.
    bool called = false;
    Data::people().timeout_seconds = timeout;
    Data::people().Reload([&called] { called = true; });
    AwaitRoutines();
    return called;
  }

  std::string Log() const { return testing::PrintToString(world.log); }

  TestWorld world;
  TimeManager& date = Object::Create("TimeManager").Add<TimeManager>();
  float timeout = 20;
};

// Only the fallback for the date check has an address here. It must not be asked on its own, and
// the other two features must end without a request.
TEST_F(Web, NothingIsAskedWithoutAHost) {
  const HttpServer fallback(Always({.headers = {kDateHeader}}));
  Settings::Override("date_check.fallback_host", fallback.url());
  EXPECT_FALSE(CheckDate());
  EXPECT_FALSE(Upload());
  EXPECT_FALSE(ReloadPeople());
  EXPECT_TRUE(fallback.requests().empty());
}

TEST_F(Web, TheDateComesFromTheFallbackOnlyAfterAnErrorStatus) {
  const HttpServer fallback(Always({.headers = {kDateHeader}}));
  Settings::Override("date_check.fallback_host", fallback.url());
  {
    const HttpServer primary(Always({.status = 503}));
    Settings::Override("date_check.host", primary.url());
    EXPECT_TRUE(CheckDate());
    EXPECT_EQ(date.currentTime, (DateTime{2024, 3, 5, 10, 20, 30}));
  }
  // The primary server has gone out of scope but its address is still set, so the connection fails
  // without any status. That must not lead to the fallback, whose count stays at one.
  EXPECT_FALSE(CheckDate());
  EXPECT_EQ(fallback.requests().size(), 1);
}

TEST(HttpDate, ReadsOnlyTheExactForm) {
  // Apart from the empty string, each text breaks the form in one place: a one-digit day, a
  // foreign month name, a date that does not exist, another time zone.
  for (const char* text : {"", "Tue, 5 Mar 2024 10:20:30 GMT", "Tue, 05 Mrz 2024 10:20:30 GMT",
                           "Fri, 30 Feb 2024 10:20:30 GMT", "Tue, 05 Mar 2024 10:20:30 CET"}) {
    EXPECT_FALSE(ParseHttpDate(text)) << text;
  }
}

TEST_F(Web, TheUploadPostsTheSaveAndReadsTheReplyUpToAServerWarning) {
  // The reply is read up to the line with "<br />", so the slot is kept and everything from the
  // warning on is dropped.
  const HttpServer server(Always({.body = "<Saved>\n[slot]3\n<br />Warning\n<Stray>\n"}));
  Settings::Override("upload.host", server.url());
  Settings::Override("upload.key", kKey);
  EXPECT_EQ(StoreDebugInfo::USERNAME(), "qa");
  // The ampersand and the space force the name to be escaped in the address, as a%26b%20c. Level
  // 12 is padded to 012.
  Prefs::SetString("tester", "a&b c");
  Inventory::StagesUnlocked.Set(12);

  EXPECT_THAT(Upload().value(), testing::AllOf(HasSubstr("[slot]3"), Not(HasSubstr("Stray"))));
  const HttpRequest request = server.requests().at(0);
  EXPECT_EQ(request.method, "POST");
  // {0} is the hash of the action and {1} that of the key. The token is the key's hash followed by
  // the action's, and the latter is also sent alone as `data`.
  EXPECT_EQ(request.path, fmt::format("/wvk/savestates.php?action=SaveState&uname=a%26b%20c-Level-"
                                      "012&data={0}&token={1}{0}&device=Android&os=1",
                                      MD5("action=SaveState"), MD5(kKey)));
  // Up to the first character that the form has to escape.
  const std::string save = QZT::Encoder::Base64Encode(Inventory::inventory().ToString(true));
  EXPECT_THAT(request.body,
              testing::StartsWith("inv=" + save.substr(0, save.find_first_of("+/="))));
}

TEST(UploadButton, IsForDevelopersOnly) {
  for (const bool developer : {false, true}) {
    // A new server for each pass, so a request can only come from the pass that taps the button.
    const HttpServer server(Always({}));
    Game game({.start = FrontEnd::kMap,
               .developer = developer,
               .settings = Game::Json{{"upload", {{"host", server.url()}}}}.dump()});
    Inventory::UnlockLevel(2);
    game.Restart();
    game.Tap("StartButton");
    game.WaitForControl("BuyCoinsButton");
    ASSERT_EQ(game.HasControl("UploadSaveButton"), developer);
    if (!developer) continue;
    game.Tap("UploadSaveButton");
    EXPECT_TRUE(Eventually([&] { return !server.requests().empty(); }, [&] { game.Step(); }));
  }
}

TEST_F(Web, BothSheetsReloadAndReportOnce) {
  // The first data row is sloppy on purpose, the empty row must vanish and the last row stops
  // before its final columns. The column headed "// note" is a remark and is skipped.
  const std::string formats =
      Feed({{"name", "// note", "age", "t", "pos", "dim", "type", "like", "color", "n", "text"},
            {"Jo \"J\"", "skip", "12a", "0.5", "5", "1,2", "wood", "yes", "red", "1, 2 ,3", "x"},
            {},
            {"Max", "", "4", "", "1, 2", "1,2,3", "leather", "TRUE"}});
  const HttpServer server([&formats](const HttpRequest& request) {
    // One server plays both sheets and tells them apart by the worksheet id in the path.
    const bool people = request.path == "/feeds/cells/doc/p1/public/basic?alt=json-in-script";
    return HttpResponse{.body = people ? kPeopleFeed : formats};
  });
  Settings::Override("sheets.host", server.url());
  Settings::Override("sheets.document_id", "doc");
  Settings::Override("sheets.people_worksheet_id", "p1");
  // This locale writes decimals with a comma, as the "1,5" of the people sheet does, yet the
  // commas in "1, 2" must still separate a vector's parts.
  world.device.locale = "de_DE";

  int reports = 0;
  Data::Reload([&reports] { ++reports; });
  // Read before any frame has run, so the labels have to be there as soon as Reload returns.
  const std::vector<SeenText> labels = VisibleTexts();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[1].text, "Loading allFormats");
  EXPECT_NEAR(labels[1].rect.y - labels[0].rect.y, 42, 2);
  AwaitRoutines();
  // One report for the two sheets together, not one for each.
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(VisibleTexts().empty());

  ASSERT_EQ(Data::people().Length(), 1);
  EXPECT_EQ(Data::people()[0].id, People::eId::Tobias);
  EXPECT_EQ(Data::people()[0]._decimal, 1.5f);
  // The fraction .789 of the timestamp is dropped.
  EXPECT_EQ(Data::people().updated, (DateTime{2020, 2, 3, 4, 5, 6}));

  ASSERT_EQ(Data::allFormats().Length(), 2);
  const AllFormats& sloppy = Data::allFormats()[0];
  // Quotes inside a text cell come back with a backslash before each.
  EXPECT_EQ(sloppy.name, R"(Jo \"J\")");
  // Cells that do not fit their type become zero: "12a" is no whole number, "5" is too short for a
  // pair and "1,2" for a triple. Likewise "yes" below counts as false, while the other row's
  // "TRUE" counts as true.
  EXPECT_TRUE(sloppy.age == 0 && sloppy.pos == Vec2(0) && sloppy.dimension == Vec3(0));
  EXPECT_FALSE(sloppy.doLike);
  EXPECT_THAT(sloppy.numbers, ElementsAre(1, 2, 3));
  const AllFormats& tidy = *Data::allFormats()["Max"];
  EXPECT_TRUE(tidy.age == 4 && tidy.pos == Vec2(1, 2) && tidy.dimension == Vec3(1, 2, 3));
  EXPECT_TRUE(tidy.doLike);
}

TEST_F(Web, OneCellThatDoesNotReadKeepsAllTheOldRows) {
  // Ids are matched by exact case, so "tobias" is unknown. Unlike a bad number, an unknown id
  // discards the whole reload, including the good row before it.
  const HttpServer server(Always({.body = Feed({{"id"}, {"Tobias"}, {"tobias"}})}));
  Settings::Override("sheets.host", server.url());
  EXPECT_FALSE(ReloadPeople());
  EXPECT_EQ(Data::people()[0].id, People::eId::Mabel);
  EXPECT_EQ(Data::people().updated.year, 2014);
}

enum class Trouble { kErrorStatus, kRefused, kStall, kHugeReply, kGarbage };

class TroubledWeb : public Web, public testing::WithParamInterface<Trouble> {};

// Apart from its one trouble each reply is a good one, and quotes the request back.
HttpResponse Troubled(Trouble trouble, const HttpRequest& request) {
  // Quoting the path puts the upload's token into the reply, so a feature that logged a reply it
  // could not use would be caught by the check on the log.
  HttpResponse response{.headers = {kDateHeader}, .body = request.path + kPeopleFeed};
  if (trouble == Trouble::kErrorStatus) response.status = 500;
  if (trouble == Trouble::kStall) response.status = 0;
  // Adds five mebibytes of spaces, so the size is the only thing wrong with the reply.
  if (trouble == Trouble::kHugeReply) response.body.append(std::size_t{5} << 20, ' ');
  if (trouble == Trouble::kGarbage)
    response = {.headers = {"Date: soon"}, .body = request.path + "\n[\xff\n<\n{\"feed\": [1]}"};
  return response;
}

TEST_P(TroubledWeb, EveryFeatureEndsQuietlyAndChangesNothing) {
  const Trouble trouble = GetParam();
  // An optional lets the server be destroyed early. For the refused case the settings have already
  // taken its address, where nothing answers any more.
  std::optional<HttpServer> server(std::in_place, std::bind_front(Troubled, trouble));
  for (const char* host : {"date_check.host", "upload.host", "sheets.host"})
    Settings::Override(host, server->url());
  Settings::Override("upload.key", kKey);
  if (trouble == Trouble::kRefused) server.reset();
  // The stalled reply is ended by the timeout, so a short one keeps the test quick.
  if (trouble == Trouble::kStall) timeout = 0.1f;
  const std::string save = Inventory::inventory().ToString();

  EXPECT_FALSE(CheckDate());

  // Any text at all is a markup document.
  EXPECT_EQ(Upload().has_value(), trouble == Trouble::kGarbage);
  EXPECT_EQ(Inventory::inventory().ToString(), save);
  // Neither the key nor its hash may be logged; the hash is half of the token in the request's
  // path.
  EXPECT_THAT(Log(), Not(testing::AnyOf(HasSubstr(kKey), HasSubstr(MD5(kKey)))));

  EXPECT_FALSE(ReloadPeople());
  // Both of the built-in rows are still there, and the loading labels are gone even though the
  // reload failed.
  EXPECT_EQ(Data::people().Length(), 2);
  EXPECT_THAT(Log(), HasSubstr("was not reloaded"));
  EXPECT_TRUE(VisibleTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(, TroubledWeb,
                         testing::Values(Trouble::kErrorStatus, Trouble::kRefused, Trouble::kStall,
                                         Trouble::kHugeReply, Trouble::kGarbage));

}  // namespace
}  // namespace lantern
