#include "server/store/SqlStore.h"

#include <limits>

namespace glimbo::service {

SqlStore::SqlStore(std::string backendName, ConnectionPool::Factory factory, std::size_t poolSize,
                   std::chrono::milliseconds timeLimit, std::chrono::milliseconds retryPause, Metrics& metrics,
                   std::unique_ptr<SqliteGroupCommit> writer, Watcher watch)
    : backendName_(std::move(backendName)),
      sql_(std::move(factory), poolSize, timeLimit, retryPause, metrics, std::move(writer)),
      watch_(std::move(watch)) {}

std::unique_ptr<MatchChangeWatch> SqlStore::WatchMatchChanges(MatchChangeHandlers handlers) {
  if (watch_) return watch_(std::move(handlers));
  handlers.listening(true);
  handlers.caughtUp(std::numeric_limits<std::int64_t>::max());
  return nullptr;
}

void SqlStore::NoteHeard(const HeardBatch& heard) {
  // The heard times of matches and lobby go in one transaction: a flush is kept whole or not at all.
  sql_.InTransaction([&](SqlConnection& db) {
    SqlMatches::RaisePollTimes(db, heard.matchPolls);
    SqlLobby::RaiseSeenTimes(db, heard.lobbyPolls);
  });
}

}  // namespace glimbo::service
