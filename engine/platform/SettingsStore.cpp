#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"

namespace glimbo {
namespace {

// Long enough for another game process to finish its write; short enough not to hang a frame
// for good when a process holds the lock forever.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetryMs = 10;

// Errors that mean the file's content is not a settings store we can read.
bool IsUnreadableContent(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

class OpenFailure : public std::runtime_error {
 public:
  OpenFailure(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// Runs one statement of the opening. Two games opening a new file at once can meet in a lock
// that SQLite answers with BUSY at once instead of waiting (both asking to change the journal
// or to write the table): the one told to give way sleeps a little and tries again, as long as
// the busy timeout would have waited.
void Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  for (int waitedMs = 0; (code & 0xFF) == SQLITE_BUSY && waitedMs < kBusyTimeoutMs; waitedMs += kBusyRetryMs) {
    sqlite3_free(message);
    message = nullptr;
    sqlite3_sleep(kBusyRetryMs);
    code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  }
  if (code != SQLITE_OK) {
    const std::string text = message != nullptr ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    throw OpenFailure(sqlite3_extended_errcode(db), text);
  }
}

sqlite3_stmt* PrepareStatement(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    throw OpenFailure(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  }
  return statement;
}

void CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* check = PrepareStatement(db, "PRAGMA quick_check");
  const int code = sqlite3_step(check);
  const std::string result = code == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) throw OpenFailure(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  if (result != "ok") throw OpenFailure(SQLITE_CORRUPT, result);
}

// Resets a stepped statement when the read or write is over.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

struct SettingsStore::Impl {
  enum class Kind { Int = 1, Float = 2, Text = 3 };

  explicit Impl(const std::filesystem::path& databaseFile);
  ~Impl() { Close(); }

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Opens the file; false when its content is unreadable, throws when the file cannot be
  // opened at all (a read-only folder, a lock held too long).
  bool Open();
  void Close();
  void MoveFileAside(const std::string& reason);
  // Steps the read statement for `key`; true when a row of `kind` is ready to be read. The
  // caller resets the statement.
  bool Find(std::string_view key, Kind kind) const;
  // Writes the value that `bindValue` binds as the third parameter of the write statement.
  void Write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
};

SettingsStore::Impl::Impl(const std::filesystem::path& databaseFile) : file_(databaseFile) {
  if (Open()) return;
  if (!Open()) throw std::runtime_error("Settings file " + file_.string() + " cannot be created");
}

bool SettingsStore::Impl::Open() {
  try {
    const int openCode = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openCode != SQLITE_OK) {
      throw OpenFailure(openCode, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(openCode));
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL with synchronous=FULL syncs every commit before it returns: each write is durable.
    Execute(db_, "PRAGMA journal_mode=WAL");
    Execute(db_, "PRAGMA synchronous=FULL");
    Execute(db_,
            "CREATE TABLE IF NOT EXISTS settings("
            "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    CheckIntegrity(db_);
    read_ = PrepareStatement(db_, "SELECT kind, value FROM settings WHERE key = ?1");
    write_ = PrepareStatement(db_,
                              "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    return true;
  } catch (const OpenFailure& failure) {
    Close();
    if (!IsUnreadableContent(failure.code)) {
      throw std::runtime_error("Settings file " + file_.string() + " cannot be opened: " + failure.what());
    }
    MoveFileAside(failure.what());
    return false;
  }
}

void SettingsStore::Impl::Close() {
  sqlite3_finalize(read_);
  sqlite3_finalize(write_);
  read_ = write_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void SettingsStore::Impl::MoveFileAside(const std::string& reason) {
  std::filesystem::path aside = WithSuffix(file_, ".corrupt-" + UtcStamp());
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = WithSuffix(file_, ".corrupt-" + UtcStamp() + "-" + std::to_string(n));
  }
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    throw std::runtime_error("Settings file " + file_.string() + " cannot be read (" + reason +
                             ") nor moved aside: " + error.message());
  }
  // The write-ahead log belongs to the unreadable file; the shared-memory index is rebuilt.
  std::filesystem::rename(WithSuffix(file_, "-wal"), WithSuffix(aside, "-wal"), error);
  std::filesystem::remove(WithSuffix(file_, "-shm"), error);
  Log::Error("Settings file " + file_.string() + " cannot be read (" + reason + "); moved it to " + aside.string() +
             " and started with empty settings");
}

bool SettingsStore::Impl::Find(std::string_view key, Kind kind) const {
  BindKey(read_, key);
  const int code = sqlite3_step(read_);
  if (code == SQLITE_ROW) return sqlite3_column_int(read_, 0) == static_cast<int>(kind);
  if (code != SQLITE_DONE) {
    Log::Error("Settings read of " + std::string(key) + " failed: " + sqlite3_errmsg(db_));
  }
  return false;
}

std::int32_t SettingsStore::Impl::GetInt(std::string_view key, std::int32_t defaultValue) const {
  ResetOnExit reset(read_);
  if (!Find(key, Kind::Int)) return defaultValue;
  return static_cast<std::int32_t>(sqlite3_column_int64(read_, 1));
}

float SettingsStore::Impl::GetFloat(std::string_view key, float defaultValue) const {
  ResetOnExit reset(read_);
  if (!Find(key, Kind::Float)) return defaultValue;
  // SQLite keeps no NaN: it stores one as NULL.
  if (sqlite3_column_type(read_, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(read_, 1));
}

std::string SettingsStore::Impl::GetString(std::string_view key, std::string_view defaultValue) const {
  ResetOnExit reset(read_);
  if (!Find(key, Kind::Text)) return std::string(defaultValue);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read_, 1));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(read_, 1))) : std::string();
}

bool SettingsStore::Impl::HasKey(std::string_view key) const {
  ResetOnExit reset(read_);
  BindKey(read_, key);
  const int code = sqlite3_step(read_);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    Log::Error("Settings read of " + std::string(key) + " failed: " + sqlite3_errmsg(db_));
  }
  return code == SQLITE_ROW;
}

void SettingsStore::Impl::SetInt(std::string_view key, std::int32_t value) {
  Write(key, Kind::Int, [value](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 3, value); });
}

void SettingsStore::Impl::SetFloat(std::string_view key, float value) {
  Write(key, Kind::Float, [value](sqlite3_stmt* statement) {
    // A float widens to a double exactly, so it reads back bit for bit.
    sqlite3_bind_double(statement, 3, static_cast<double>(value));
  });
}

void SettingsStore::Impl::SetString(std::string_view key, std::string_view value) {
  Write(key, Kind::Text, [value](sqlite3_stmt* statement) {
    sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

void SettingsStore::Impl::Write(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) {
  ResetOnExit reset(write_);
  BindKey(write_, key);
  sqlite3_bind_int(write_, 2, static_cast<int>(kind));
  bindValue(write_);
  if (sqlite3_step(write_) != SQLITE_DONE) {
    Log::Error("Settings write of " + std::string(key) + " failed: " + sqlite3_errmsg(db_));
  }
}

SettingsStore::SettingsStore(const std::filesystem::path& databaseFile) : impl_(std::make_unique<Impl>(databaseFile)) {}
SettingsStore::~SettingsStore() = default;

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return impl_->GetInt(key, defaultValue);
}
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return impl_->GetFloat(key, defaultValue);
}
std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return impl_->GetString(key, defaultValue);
}
bool SettingsStore::HasKey(std::string_view key) const { return impl_->HasKey(key); }
void SettingsStore::SetInt(std::string_view key, std::int32_t value) { impl_->SetInt(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { impl_->SetFloat(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { impl_->SetString(key, value); }

}  // namespace glimbo
