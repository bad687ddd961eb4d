#pragma once
// Copies of a SQLite store, and a store put back from one. A copy is SQLite's online backup:
// one consistent snapshot, taken while the service runs and writes on. It holds all the
// store does: players, matches, statistics, analytics, and the daily key the service made
// when none was given. A copy is made 0600 (it holds every player's id, their only
// credential, and the daily key) and never over a file that is there.
#include <cstdint>
#include <filesystem>

namespace glimbo::service {

// What a copy holds, checked after it is made or before it is put back.
struct StoreCopy {
  int schemaVersion = 0;
  std::int64_t players = 0;
  std::int64_t matches = 0;
  bool dailyKey = false;  // the key the service made and keeps in the store
};

// Throws std::runtime_error naming what went wrong; a copy that could not be finished is removed.
StoreCopy BackUpSqliteStore(const std::filesystem::path& store, const std::filesystem::path& copy);
// Replaces what `store` holds with the copy and migrates it to this service's schema. The copy
// must be a whole store of this service's schema or an older one; no instance may run on the
// store meanwhile. Throws std::runtime_error, leaving the store as it was, on anything else.
StoreCopy RestoreSqliteStore(const std::filesystem::path& copy, const std::filesystem::path& store);

}  // namespace glimbo::service
