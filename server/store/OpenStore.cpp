#include "server/store/OpenStore.h"

#include "server/store/Migrations.h"
#include "server/store/PostgresChangeListener.h"
#include "server/store/PostgresConnection.h"
#include "server/store/PrivateFiles.h"
#include "server/store/SqlStore.h"
#include "server/store/SqliteConnection.h"

namespace glimbo::service {
namespace {

bool IsPostgresUrl(const std::string& setting) {
  return setting.rfind("postgresql://", 0) == 0 || setting.rfind("postgres://", 0) == 0;
}

}  // namespace

std::optional<std::filesystem::path> SqliteStoreFile(const StoreLocation& location) {
  if (IsPostgresUrl(location.setting)) return std::nullopt;
  if (location.setting.rfind("sqlite:", 0) == 0) return std::filesystem::path(location.setting.substr(7));
  if (!location.setting.empty())
    throw std::invalid_argument("unknown store setting (use postgresql://... or sqlite:PATH)");
  return location.dataDir / "glimbo-service.db";
}

std::unique_ptr<Store> OpenStore(const StoreLocation& location, Metrics& metrics) {
  ConnectionPool::Factory factory;
  std::string backend;
  std::size_t poolSize = location.poolSize;
  std::unique_ptr<SqliteGroupCommit> writer;
  SqlStore::Watcher watch;
  const auto sqliteFile = SqliteStoreFile(location);
  if (!sqliteFile) {
    backend = "postgresql";
    const PostgresTimeouts timeouts{location.timeLimit, std::make_shared<StatementWatchdog>()};
    factory = [url = location.setting, timeouts] { return std::make_unique<PostgresConnection>(url, timeouts); };
    // Other instances may write the same database: their match changes come as notifications.
    watch = [url = location.setting, timeouts, pause = location.retryPause](MatchChangeHandlers handlers) {
      return std::make_unique<PostgresChangeListener>(url, timeouts, pause, std::move(handlers));
    };
  } else {
    backend = "sqlite";
    const std::filesystem::path& file = *sqliteFile;
    if (file.has_parent_path()) CreatePrivateFolders(file.parent_path());
    CreatePrivateFile(file);
    factory = [file, limit = location.timeLimit] { return std::make_unique<SqliteConnection>(file, limit); };
    // SQLite lets one writer in at a time: the pool's connections read in parallel, and one
    // writer commits the writes of concurrent requests together. It comes first, since it
    // holds the store's lock: a second instance on the file touches nothing.
    writer = std::make_unique<SqliteGroupCommit>(file, location.timeLimit);
  }
  {
    auto connection = factory();
    ApplyMigrations(*connection);
  }
  return std::make_unique<SqlStore>(backend, std::move(factory), poolSize, location.timeLimit, location.retryPause,
                                    metrics, std::move(writer), std::move(watch));
}

std::string RedactedStoreSetting(const std::string& setting) {
  std::string redacted = setting;
  // scheme://user:password@host/...: blank what lies between the user's colon and the "@".
  const auto scheme = redacted.find("://");
  const auto at = redacted.find('@');
  if (scheme != std::string::npos && at != std::string::npos && at > scheme) {
    const auto colon = redacted.find(':', scheme + 3);
    if (colon != std::string::npos && colon < at) redacted.replace(colon + 1, at - colon - 1, "***");
  }
  // ...?password=secret&...
  for (auto found = redacted.find("password="); found != std::string::npos;
       found = redacted.find("password=", found + 1)) {
    const auto start = found + 9;
    const auto end = redacted.find('&', start);
    redacted.replace(start, (end == std::string::npos ? redacted.size() : end) - start, "***");
  }
  return redacted;
}

}  // namespace glimbo::service
