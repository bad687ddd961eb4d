#pragma once
// The store on a SQL database. The same statements serve SQLite and PostgreSQL; where the
// two differ (how a transaction takes its locks, row locks with SKIP LOCKED) the dialect
// decides. On SQLite a write transaction locks the whole file, so it needs no row locks.
// Each area keeps its statements in a file of its own: SqlMatches, SqlLobby, SqlPlayers,
// SqlRematches, SqlDaily and SqlAnalytics, all run through SqlTransactions.
#include <memory>

#include "server/ops/Metrics.h"
#include "server/store/ConnectionPool.h"
#include "server/store/SqlAnalytics.h"
#include "server/store/SqlDaily.h"
#include "server/store/SqlLobby.h"
#include "server/store/SqlMatches.h"
#include "server/store/SqlPlayers.h"
#include "server/store/SqlRematches.h"
#include "server/store/SqlTransactions.h"
#include "server/store/SqliteGroupCommit.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlStore final : public Store {
 public:
  // `timeLimit` bounds the wait for a free connection, `retryPause` the pauses between
  // attempts to reconnect to a store that is down; errors and waits are counted in
  // `metrics`. With a `writer` (SQLite), the pool's connections only read and every write
  // goes through the writer. `watch` listens for the match changes of other instances; none:
  // this process is the store's only writer.
  using Watcher = std::function<std::unique_ptr<MatchChangeWatch>(MatchChangeHandlers)>;
  SqlStore(std::string backendName, ConnectionPool::Factory factory, std::size_t poolSize,
           std::chrono::milliseconds timeLimit, std::chrono::milliseconds retryPause, Metrics& metrics,
           std::unique_ptr<SqliteGroupCommit> writer = nullptr, Watcher watch = nullptr);

  std::string BackendName() const override { return backendName_; }

  void EnsureUser(const std::string& uid) override { players_.EnsureUser(uid); }
  std::string Nickname(const std::string& uid) override { return players_.Nickname(uid); }
  void SetNickname(const std::string& uid, const std::string& nickname) override {
    players_.SetNickname(uid, nickname);
  }
  std::string Avatar(const std::string& uid) override { return players_.Avatar(uid); }
  void SetAvatar(const std::string& uid, const std::string& avatar) override { players_.SetAvatar(uid, avatar); }

  LobbyAnswer PollLobby(const LobbyPoll& poll, const MatchDraft& draft) override {
    return lobby_.PollLobby(poll, draft);
  }
  std::optional<LobbyEntry> ReadLobbyEntry(const std::string& uid) override { return lobby_.ReadLobbyEntry(uid); }
  RematchAnswer Rematch(const std::string& uid, const std::string& gid, const MatchDraft& draft, std::int64_t nowMs,
                        const std::function<bool(RematchSeats&, int player)>& apply) override {
    return rematches_.Rematch(uid, gid, draft, nowMs, apply);
  }

  std::optional<MatchRecord> ReadMatch(const std::string& gid) override { return matches_.ReadMatch(gid); }
  std::optional<MatchRecord> UpdateMatch(const std::string& gid,
                                         const std::function<bool(MatchRecord&)>& change) override {
    return matches_.UpdateMatch(gid, change);
  }
  std::unique_ptr<MatchChangeWatch> WatchMatchChanges(MatchChangeHandlers handlers) override;
  bool SoleWriter() const override { return !watch_; }
  void NoteHeard(const HeardBatch& heard) override;
  std::optional<BridgedOutage> NoteHearing(const Hearing& hearing) override { return matches_.NoteHearing(hearing); }
  std::vector<std::string> OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs) override {
    return matches_.OverdueMatches(createdBeforeMs, silentBeforeMs);
  }
  std::optional<PlayedBotTurn> PlayBotTurn(
      std::int64_t nowMs, const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play) override {
    return matches_.PlayBotTurn(nowMs, play);
  }
  void PostponeBotTurn(const std::string& gid, std::int64_t dueMs) override { matches_.PostponeBotTurn(gid, dueMs); }

  Tally VersusTally(const std::string& uid, const std::string& opponentUid) override {
    return players_.VersusTally(uid, opponentUid);
  }
  Tally TotalTally(const std::string& uid) override { return players_.TotalTally(uid); }
  std::vector<MatchHistoryEntry> LatestMatches(const std::string& uid, int limit) override {
    return players_.LatestMatches(uid, limit);
  }

  std::string DailyWord(const std::string& language, std::int64_t dayNo,
                        const std::function<std::string()>& choose) override {
    return daily_.DailyWord(language, dayNo, choose);
  }
  std::string SharedSetting(const std::string& name, const std::string& candidate) override {
    return daily_.SharedSetting(name, candidate);
  }

  void AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs) override {
    analytics_.AddAnalyticsSession(sessionId, nowMs);
  }
  int AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs) override {
    return analytics_.AddAnalyticsEvents(events, nowMs);
  }
  std::int64_t TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes) override {
    return analytics_.TrimAnalytics(receivedBeforeMs, largestBytes);
  }

  std::int64_t RunningMatchCount() override { return matches_.RunningMatchCount(); }
  std::int64_t LobbyPlayerCount(std::int64_t activeSinceMs) override { return lobby_.LobbyPlayerCount(activeSinceMs); }
  std::int64_t MatchPlayerCount(std::int64_t activeSinceMs) override {
    return matches_.MatchPlayerCount(activeSinceMs);
  }
  StoreHealth Health() override { return sql_.Health(); }
  bool RunInNextCommit(std::function<void()> request, std::function<void(std::exception_ptr)> done) override {
    return sql_.RunInNextCommit(std::move(request), std::move(done));
  }
  void AfterCommit(std::function<void()> action) override { sql_.AfterCommit(std::move(action)); }

 private:
  std::string backendName_;
  SqlTransactions sql_;
  SqlMatches matches_{sql_};
  SqlLobby lobby_{sql_};
  SqlRematches rematches_{sql_};
  SqlPlayers players_{sql_};
  SqlDaily daily_{sql_};
  SqlAnalytics analytics_{sql_};
  Watcher watch_;
};

}  // namespace glimbo::service
