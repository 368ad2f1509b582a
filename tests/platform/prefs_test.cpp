/*
 * Exercises the SQLite store for prefs on real files in a temporary folder, through a killed
 * process, an unreadable file, a size limit and a read-only folder. Open gives a store that has
 * loaded once and records its troubles, Stored reads the file through a fresh store, and RunSql
 * goes round the store altogether. A commit carries one frame of changes, which has to land whole
 * or not at all.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/sqlite_prefs.h"
#include "support/test_world.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoredPrefs : public testing::Test {
 protected:
  std::unique_ptr<PrefsStore> Open(PrefValues* loaded = nullptr) {
    auto store =
        OpenSqlitePrefs(folder_.path(), [this](SaveTrouble it) { troubles_.push_back(it); });
    const PrefValues values = store->Load();
    if (loaded) *loaded = values;
    return store;
  }

  // Sees only what reached the file, as it shares nothing with a store the test holds. It passes
  // no callback, so checking adds nothing to troubles_.
  PrefValues Stored() { return OpenSqlitePrefs(folder_.path())->Load(); }

  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file_.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  TestWorld world_;
  TemporaryFolder folder_;
  // Built from folder_, which must therefore stay declared above it.
  std::string file_ = folder_.path() + "/prefs.db";
  std::vector<SaveTrouble> troubles_;
};

TEST_F(StoredPrefs, KeepTheirTypesAndCanBeWrittenByOtherTools) {
  // The value column has no declared type, so SQLite keeps each value as it is given: 3 stays an
  // integer, 1.0 a real and "12" a text.
  RunSql(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('level', 3), "
      "('gone', 1)");
  // A quote, SQL words and a zero byte in the middle: key and value survive only if the quote
  // cannot end the SQL text and the zero does not cut them short.
  const std::string awkward = std::string("'); DROP TABLE prefs; 日本") + '\0' + "語";
  ASSERT_TRUE(Open()->Commit(
      {{"volume", 1.0}, {"digits", "12"}, {awkward, awkward}, {"gone", std::nullopt}}, true));
  EXPECT_EQ(Stored(),
            (PrefValues{{"level", 3}, {"volume", 1.0}, {"digits", "12"}, {awkward, awkward}}));
}

TEST_F(StoredPrefs, AKilledGameLosesNoFrameAndKeepsNoHalfOfOne) {
  for (int round = 0; round < 10; ++round) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    // The child reports a frame only after Commit has returned, so the last number the parent
    // reads is the least that must be in the file.
    const pid_t writer = fork();
    if (writer == 0) {
      const auto store = Open();
      for (std::int64_t frame = 1; store->Commit({{"paid", frame}, {"granted", frame}}, false);
           ++frame) {
        if (write(reports[1], &frame, sizeof frame) < 0) break;
      }
      _exit(1);
    }
    // The parent has to close its own copy of the write end. Otherwise read would not see the end
    // of the pipe after the child's death, and the loop below would hang.
    close(reports[1]);
    std::int64_t committed = 0;
    while (read(reports[0], &committed, sizeof committed) > 0) {
      // The rounds kill at frame 5, 42, 79 and so on up to 5 + 37 * 9 = 338. Reading goes on until
      // the pipe is empty, because the child may report further frames before it dies.
      if (committed == 5 + 37 * round) kill(writer, SIGKILL);
    }
    close(reports[0]);
    waitpid(writer, nullptr, 0);

    PrefValues stored = Stored();
    EXPECT_GT(committed, 0);
    // More than the last report is allowed, as the kill can fall between a commit and its report.
    EXPECT_GE(stored["paid"], PrefValue(committed));
    EXPECT_EQ(stored["paid"], stored["granted"]);
  }
}

TEST_F(StoredPrefs, AnUnreadableStoreIsKeptAsideHoweverOftenThatHappens) {
  std::ofstream(file_) << "not a database";
  EXPECT_TRUE(Open()->Commit({{"gold", 5}}, false));
  EXPECT_EQ(Stored(), (PrefValues{{"gold", 5}}));
  EXPECT_THAT(world_.log, ElementsAre(HasSubstr("starts afresh")));
  EXPECT_THAT(troubles_, ElementsAre(SaveTrouble::kUnreadable));

  // A database with the wrong columns is as unreadable as a file that is none. It goes aside under
  // a second name, and the size check shows that the first file was not overwritten.
  RunSql("ALTER TABLE prefs RENAME COLUMN value TO something_else");
  EXPECT_EQ(Stored(), PrefValues());
  EXPECT_EQ(fs::file_size(file_ + ".unreadable"), std::string_view("not a database").size());
  EXPECT_TRUE(fs::exists(file_ + ".unreadable-2"));
}

TEST_F(StoredPrefs, AFullDiskIsReportedOnceAndTakesNothingOfTheFrame) {
  auto store = Open();
  ASSERT_TRUE(store->Commit({{"gold", 1}}, false));
  const PrefChanges frame{{"gold", 2}, {"large", std::string(1 << 20, 'x')}};

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Files may grow to 65,536 bytes, too few for the large value of 1,048,576. SIGXFSZ is ignored
  // below because it would otherwise end the process instead of letting the write fail.
  const rlimit full{.rlim_cur = 1 << 16, .rlim_max = limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  // The second commit runs only if the first has failed, and the single log line and trouble below
  // show that a repeated failure is reported once.
  const bool stored = store->Commit(frame, false) || store->Commit(frame, false);
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(stored);
  EXPECT_THAT(world_.log, ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_THAT(troubles_, ElementsAre(SaveTrouble::kUnwritable));
  EXPECT_EQ(store->Load(), (PrefValues{{"gold", 1}}));

  // The same store can save again once there is room, without being reopened.
  EXPECT_TRUE(store->Commit(frame, false));
  store.reset();
  EXPECT_EQ(Stored()["gold"], PrefValue(2));
}

TEST_F(StoredPrefs, AReadOnlyDiskStillGivesTheSave) {
  ASSERT_TRUE(Open()->Commit({{"gold", 7}}, false));
  fs::permissions(file_, fs::perms(0444));
  fs::permissions(folder_.path(), fs::perms(0555));
  // No permission holds against root.
  constexpr uid_t kNobody = 65534;
  const bool stepped_down = geteuid() == 0 && seteuid(kNobody) == 0;
  if (geteuid() == 0) GTEST_SKIP() << "root cannot become another user here";

  PrefValues loaded;
  EXPECT_FALSE(Open(&loaded)->Commit({{"gold", 8}}, true));
  // The user has to be changed back before the folder's permissions are, since only its owner or
  // root may change them.
  EXPECT_TRUE(!stepped_down || seteuid(0) == 0);
  fs::permissions(folder_.path(), fs::perms::owner_all);
  EXPECT_EQ(loaded, (PrefValues{{"gold", 7}}));
  EXPECT_THAT(world_.log, ElementsAre(HasSubstr("cannot be saved")));
}

}  // namespace
}  // namespace lantern
