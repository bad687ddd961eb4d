/*
 * Backs up a SQLite store to a new file and puts such a copy back, both through SQLite's backup
 * interface. Backing up creates the target, copies into it, then opens the result afresh to check
 * and count it. Restoring runs the other way round: it checks and counts the copy first,
 * overwrites the store only when its schema version is acceptable, and migrates last. Failures
 * surface as exceptions, and each handle closes with its scope, which the order of the steps
 * relies on.
 */
#include "server/store/SqliteBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "server/store/Migrations.h"
#include "server/store/SqliteConnection.h"

namespace glimbo::service {
namespace {

// How long a copy waits for the store's writer to let it read or write.
constexpr int kBusyMilliseconds = 5000;

// Owns one SQLite handle for the length of a scope. Callers pass flags without SQLITE_OPEN_CREATE,
// so the file must already exist.
class Database {
 public:
  Database(const std::filesystem::path& file, int flags) {
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
      // SQLite can hand back a handle even when opening fails, and the destructor does not run for
      // a constructor that throws. The message is copied first because it belongs to the handle.
      sqlite3_close(db_);
      throw std::runtime_error("cannot open " + file.string() + ": " + error);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
  }
  ~Database() { sqlite3_close(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Handle() const { return db_; }

  // The first column of the first row of a query, as text; empty for no row.
  std::string Text(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("not a store of this service: ") + sqlite3_errmsg(db_));
    }
    const int step = sqlite3_step(statement);
    std::string value;
    // A NULL column, such as MAX over an empty table, leaves the value empty just as a missing row
    // does.
    if (step == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

void Copy(const Database& from, const Database& to) {
  sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
  // SQLite records a failed init on the destination's handle, not the source's.
  if (!backup) throw std::runtime_error(sqlite3_errmsg(to.Handle()));
  // All pages in one step: one read of one snapshot, so writers that carry on meanwhile
  // never make the copy start again.
  int step = SQLITE_OK;
  do {
    step = sqlite3_backup_step(backup, -1);
    if (step == SQLITE_BUSY || step == SQLITE_LOCKED) sqlite3_sleep(20);
  } while (step == SQLITE_OK || step == SQLITE_BUSY || step == SQLITE_LOCKED);
  // Finishing releases the backup after failure too, so it comes before the throw.
  sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(step));
}

StoreCopy Describe(const Database& database, const std::filesystem::path& file) {
  if (database.Text("PRAGMA quick_check") != "ok") throw std::runtime_error(file.string() + " is damaged");
  StoreCopy copy;
  // The leading "0" lets an empty result parse: "" becomes 0, while "12" becomes "012", still 12
  // in base ten. A missing table throws from Text instead.
  copy.schemaVersion = std::stoi("0" + database.Text("SELECT MAX(number) FROM schema_migrations"));
  copy.players = std::stoll("0" + database.Text("SELECT COUNT(*) FROM users"));
  copy.matches = std::stoll("0" + database.Text("SELECT COUNT(*) FROM matches"));
  copy.dailyKey = !database.Text("SELECT value FROM shared_settings WHERE name = 'daily_key'").empty();
  return copy;
}

// A new file only its owner may read; refuses one that is there.
void CreatePrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes the check and the creation one step, and the mode applies before any data is in
  // the file.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int error = errno;
    throw std::runtime_error("cannot make " + file.string() + ": " + std::strerror(error));
  }
  close(fd);
}

// A store made anew by root (restoring into the service's own folder) belongs to the folder's
// owner, the service's user, which must write it.
void GiveToFolderOwner(const std::filesystem::path& file) {
  struct stat folder {};
  // A bare name such as "store.db" has no parent path, so its folder is the current one.
  const auto parent = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (geteuid() != 0 || stat(parent.c_str(), &folder) != 0 || folder.st_uid == 0) return;
  if (chown(file.c_str(), folder.st_uid, folder.st_gid) != 0) {
    const int error = errno;
    throw std::runtime_error("cannot give " + file.string() + " to its folder's owner: " + std::strerror(error));
  }
}

}  // namespace

StoreCopy BackUpSqliteStore(const std::filesystem::path& store, const std::filesystem::path& copy) {
  if (!std::filesystem::exists(store)) throw std::runtime_error("there is no store at " + store.string());
  // Stays outside the try: when the file already exists this throws, and the handler below must
  // not delete it.
  CreatePrivateFile(copy);
  try {
    const Database from(store, SQLITE_OPEN_READWRITE);
    {
      const Database to(copy, SQLITE_OPEN_READWRITE);
      Copy(from, to);
    }
    return Describe(Database(copy, SQLITE_OPEN_READWRITE), copy);
  } catch (...) {
    std::error_code ignored;
    // The error code overload keeps a failed removal from replacing the exception being rethrown.
    std::filesystem::remove(copy, ignored);
    throw;
  }
}

StoreCopy RestoreSqliteStore(const std::filesystem::path& copy, const std::filesystem::path& store) {
  if (!std::filesystem::exists(copy)) throw std::runtime_error("there is no backup at " + copy.string());
  const Database from(copy, SQLITE_OPEN_READWRITE);
  const StoreCopy described = Describe(from, copy);
  // Version 0 means the migrations table exists but records none.
  if (described.schemaVersion == 0) throw std::runtime_error(copy.string() + " is not a store of this service");
  if (described.schemaVersion > NewestMigration()) {
    throw std::runtime_error(copy.string() + " holds schema version " + std::to_string(described.schemaVersion) +
                             ", newer than this service's " + std::to_string(NewestMigration()) +
                             ": restore it with the glimbo-service that made it");
  }
  if (store.has_parent_path()) std::filesystem::create_directories(store.parent_path());
  // A store already there keeps its owner and mode; only its contents are replaced.
  if (!std::filesystem::exists(store)) {
    CreatePrivateFile(store);
    GiveToFolderOwner(store);
  }
  {
    const Database to(store, SQLITE_OPEN_READWRITE);
    Copy(from, to);
  }
  SqliteConnection restored(store);
  ApplyMigrations(restored);
  // Describes the copy as it was before migration, so schemaVersion may be older than the restored
  // store's.
  return described;
}

}  // namespace glimbo::service
