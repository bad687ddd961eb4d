#pragma once
// The key-value settings store: 32-bit integers, 32-bit floats and texts by key, kept in an
// SQLite file ("settings.db" in the data folder); in the browser in the page's storage
// (engine/platform/web/SettingsStore.cpp says how). Every write is on disk when the call
// returns, and several game processes may share one file. A key holds one value of one type;
// reading it as another type gives the caller's default, like a missing key. A file that
// cannot be read is logged, moved aside as "<name>.corrupt-<time>" and replaced by an empty
// store. A file that cannot be opened at all (a missing folder, a lock held past the busy
// timeout) throws std::runtime_error instead: nothing is moved. A failing read or write later
// on is logged as an error; reads then give the default.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
  // The store itself: an SQLite file on the desktop, the page's storage in the browser.
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace glimbo
