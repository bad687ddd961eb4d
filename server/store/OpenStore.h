#pragma once
// Opens the store that the store setting names and brings its schema up to date:
//   postgresql://... or postgres://...   a PostgreSQL database (libpq connection URL)
//   sqlite:PATH                          a SQLite file
//   empty                                the SQLite file "glimbo-service.db" in the data folder
// A SQLite store that is not there yet is made readable by the service's user only, and so are
// the folders made for it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/ops/Metrics.h"
#include "server/store/Store.h"

namespace glimbo::service {

struct StoreLocation {
  std::string setting;
  std::filesystem::path dataDir;
  std::size_t poolSize = 8;
  // The longest the service waits for the store: to connect, for a statement, for a free
  // connection. Past it the request gets 503.
  std::chrono::milliseconds timeLimit{5000};
  // The longest pause between attempts to reconnect to a store that is down; the first is a
  // few milliseconds, and each next one twice as long.
  std::chrono::milliseconds retryPause{250};
};

// The SQLite file that the location names; nothing for PostgreSQL. Throws for a setting
// that names neither.
std::optional<std::filesystem::path> SqliteStoreFile(const StoreLocation& location);

// The store counts its errors and waits for a connection into `metrics`, which must outlive it.
std::unique_ptr<Store> OpenStore(const StoreLocation& location, Metrics& metrics);

// The store setting with any password blanked out, for log lines.
std::string RedactedStoreSetting(const std::string& setting);

}  // namespace glimbo::service
