#pragma once
// The key-value settings store: 32-bit integers, 32-bit floats and texts by key, kept in an
// SQLite file ("settings.db" in the data folder). Every write is on disk when the call
// returns, and several game processes may share one file. A key holds one value of one type;
// reading it as another type gives the caller's default, like a missing key. A file that
// cannot be read is logged, moved aside as "<name>.corrupt-<time>" and replaced by an empty
// store. A file that cannot be opened at all (a missing folder, a lock held past the busy
// timeout) throws std::runtime_error instead: nothing is moved. A failing read or write later
// on is logged as an error; reads then give the default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace glimbo {

class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.db";

  explicit SettingsStore(const std::filesystem::path& databaseFile);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

 private:
  enum class Kind { Int = 1, Float = 2, Text = 3 };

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

}  // namespace glimbo
