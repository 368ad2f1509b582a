#include "platform/sqlite_prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/log.h"
#include "platform/owned.h"
#include "platform/worker.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  explicit Descriptor(const std::string& path)
      : number_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

struct SqlError : std::runtime_error {
  explicit SqlError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
  SqlError(const std::string& what, int code) : std::runtime_error(what), code(code) {}

  // As opposed to a fault of the disk or the moment. A plain error is a table of another shape.
  bool in_content() const {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
  }

  int code;
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK)
      throw SqlError(database);
    statement_.reset(prepared);
  }

  // Texts are not copied, and must last until the statement has run.
  void Bind(int place, const std::string& text) {
    sqlite3_bind_text(statement_.get(), place, text.data(), static_cast<int>(text.size()), nullptr);
  }
  void Bind(int place, std::int64_t whole) { sqlite3_bind_int64(statement_.get(), place, whole); }
  void Bind(int place, double real) { sqlite3_bind_double(statement_.get(), place, real); }

  // True while it gives rows.
  bool Step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(database_);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : "";
  }

  std::optional<PrefValue> Value(int column) {
    switch (sqlite3_column_type(statement_.get(), column)) {
      case SQLITE_NULL:
        return std::nullopt;
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement_.get(), column)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement_.get(), column);
      default:
        return Text(column);
    }
  }

 private:
  sqlite3* database_;
  Owned<sqlite3_stmt, sqlite3_finalize> statement_;
};

class Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database_.reset(opened);
    if (result != SQLITE_OK) throw SqlError(opened);
  }

  PrefValues ReadAll() {
    // Whoever else has the file open is a tool that looks at it, and soon done.
    constexpr int kPatienceMilliseconds = 2000;
    sqlite3_busy_timeout(database_.get(), kPatienceMilliseconds);
    Statement check(database_.get(), "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok")
      throw SqlError("its pages are damaged", SQLITE_CORRUPT);
    PrefValues values;
    if (!Statement(database_.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").Step())
      return values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.Step();) {
      if (auto value = rows.Value(1)) values[rows.Text(0)] = *std::move(value);
    }
    return values;
  }

  void PrepareForWriting() {
    // Folding the log into the file waits for the disk, and so is left to the closing. Small pages
    // keep the log small meanwhile; its limit is more than a whole campaign writes in one sitting.
    Run("PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA wal_autocheckpoint = 100000;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  }

  void Write(const PrefChanges& changes) {
    Run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      Statement change(database_.get(),
                       value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                             : "DELETE FROM prefs WHERE key = ?");
      change.Bind(1, key);
      if (value) std::visit([&change](const auto& typed) { change.Bind(2, typed); }, *value);
      change.Step();
    }
    Run("COMMIT");
  }

 private:
  void Run(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw SqlError(database_.get());
  }

  Owned<sqlite3, sqlite3_close> database_;
};

// Opens a file without the side files that a read-only disk cannot take.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char letter : path) uri += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
  return uri + "?immutable=1";
}

const std::string& Made(const std::string& folder) {
  // A folder that cannot be made is reported with the first write.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

class SqlitePrefs final : public PrefsStore {
 public:
  // The lock is on the folder itself: it needs no file, and ends with the process however that
  // ends.
  SqlitePrefs(const std::string& folder, TroubleHandler on_trouble)
      : file_(fs::absolute(folder) / "prefs.db"),
        folder_(Made(folder)),
        on_trouble_(std::move(on_trouble)) {
    if (flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      throw FatalError(fmt::format("another copy of the game is using {}; close it first", folder));
    }
  }

  PrefValues Load() override {
    PrefValues values = Read();
    if (hands_off_) {
      Report(SaveTrouble::kUnwritable);
    } else {
      // Now, so that the first frame that saves does not pay for it.
      Attempt([] {});
    }
    return values;
  }

  bool Commit(const PrefChanges& changes, bool sync_to_disk) override {
    if (hands_off_ || !Attempt([&] { writer_->Write(changes); })) return false;
    if (std::exchange(failing_, false)) Log::Info("progress is being saved again");
    if (sync_to_disk) syncer_.Run([log = file_ + "-wal"] { Sync(log); });
    return true;
  }

 private:
  static void Sync(const std::string& file) {
    const Descriptor log(file);
    if (log.number() >= 0 && fdatasync(log.number()) != 0)
      Log::Warning(fmt::format("{} cannot be synced to disk", file));
  }

  void Report(SaveTrouble trouble) const {
    if (on_trouble_) on_trouble_(trouble);
  }

  PrefValues Read() {
    if (access(file_.c_str(), F_OK) != 0) return {};
    try {
      try {
        return Database(file_, SQLITE_OPEN_READONLY).ReadAll();
      } catch (const SqlError& fault) {
        if (fault.in_content()) throw;
        // This view misses what only the log holds, which must then not be written over.
        std::error_code absent;
        if (fs::file_size(file_ + "-wal", absent) > 0 && !absent) KeepHandsOff(fault.what());
        return Database(ImmutableUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
      }
    } catch (const SqlError& fault) {
      MoveAside(fault.what());
      return {};
    }
  }

  void MoveAside(std::string_view reason) {
    std::string aside = file_ + ".unreadable";
    for (int number = 2; access(aside.c_str(), F_OK) == 0; ++number)
      aside = fmt::format("{}.unreadable-{}", file_, number);
    if (std::rename(file_.c_str(), aside.c_str()) != 0) return KeepHandsOff(reason);
    for (const char* side : {"-wal", "-shm", "-journal"})
      std::rename((file_ + side).c_str(), (aside + side).c_str());
    hands_off_ = false;
    Log::Warning(fmt::format("{} is unreadable ({}); it is kept as {} and the game starts afresh",
                             file_, reason, aside));
    Report(SaveTrouble::kUnreadable);
  }

  void KeepHandsOff(std::string_view reason) {
    hands_off_ = true;
    Log::Warning(
        fmt::format("{} cannot be read in full ({}); it is left alone and progress is not saved",
                    file_, reason));
  }

  bool Attempt(const std::function<void()>& write) {
    try {
      if (!writer_)
        writer_.emplace(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).PrepareForWriting();
      write();
      return true;
    } catch (const SqlError& fault) {
      // Closing rolls the transaction back.
      writer_.reset();
      if (!std::exchange(failing_, true)) {
        Log::Warning(fmt::format("progress cannot be saved to {}: {}", file_, fault.what()));
        Report(SaveTrouble::kUnwritable);
      }
      return false;
    }
  }

  std::string file_;
  Descriptor folder_;
  TroubleHandler on_trouble_;
  std::optional<Database> writer_;
  bool hands_off_ = false;
  bool failing_ = false;
  // Closing the database syncs it, so a sync that is still waiting then can be dropped.
  Worker syncer_;
};

}  // namespace

std::unique_ptr<PrefsStore> OpenSqlitePrefs(const std::string& folder, TroubleHandler on_trouble) {
  return std::make_unique<SqlitePrefs>(folder, std::move(on_trouble));
}

}  // namespace lantern
