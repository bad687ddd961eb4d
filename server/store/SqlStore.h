#pragma once
// The store on a SQL database. The same statements serve SQLite and PostgreSQL; where the
// two differ (how a transaction takes its locks, row locks with SKIP LOCKED) the dialect
// decides. On SQLite a write transaction locks the whole file, so it needs no row locks.
#include <memory>

#include "server/ops/Metrics.h"
#include "server/store/ConnectionPool.h"
#include "server/store/SqliteGroupCommit.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlStore final : public Store {
 public:
  // `timeLimit` bounds the wait for a free connection; errors and waits are counted in
  // `metrics`. With a `writer` (SQLite), the pool's connections only read and every write
  // goes through the writer. `watch` listens for the match changes of other instances; none:
  // this process is the store's only writer.
  using Watcher = std::function<std::unique_ptr<MatchChangeWatch>(MatchChangeHandlers)>;
  SqlStore(std::string backendName, ConnectionPool::Factory factory, std::size_t poolSize,
           std::chrono::milliseconds timeLimit, Metrics& metrics, std::unique_ptr<SqliteGroupCommit> writer = nullptr,
           Watcher watch = nullptr);

  std::string BackendName() const override { return backendName_; }

  void EnsureUser(const std::string& uid) override;
  std::string Nickname(const std::string& uid) override { return UserText(uid, UserColumn::Nickname); }
  void SetNickname(const std::string& uid, const std::string& nickname) override {
    SetUserText(uid, UserColumn::Nickname, nickname);
  }
  std::string Avatar(const std::string& uid) override { return UserText(uid, UserColumn::Avatar); }
  void SetAvatar(const std::string& uid, const std::string& avatar) override {
    SetUserText(uid, UserColumn::Avatar, avatar);
  }

  LobbyAnswer PollLobby(const LobbyPoll& poll, const MatchDraft& draft) override;

  std::optional<LobbyEntry> ReadLobbyEntry(const std::string& uid) override;
  std::optional<MatchRecord> ReadMatch(const std::string& gid) override;
  std::optional<MatchRecord> UpdateMatch(const std::string& gid,
                                         const std::function<bool(MatchRecord&)>& change) override;
  std::unique_ptr<MatchChangeWatch> WatchMatchChanges(MatchChangeHandlers handlers) override;
  void NoteHeard(const HeardBatch& heard) override;
  std::optional<BridgedOutage> NoteHearing(const Hearing& hearing) override;
  std::vector<std::string> OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs) override;
  std::optional<PlayedBotTurn> PlayBotTurn(
      std::int64_t nowMs, const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play) override;
  void PostponeBotTurn(const std::string& gid, std::int64_t dueMs) override;

  Tally VersusTally(const std::string& uid, const std::string& opponentUid, const std::string& language) override;
  Tally TotalTally(const std::string& uid, const std::string& language) override;
  std::vector<MatchHistoryEntry> LatestMatches(const std::string& uid, const std::string& language, int limit) override;

  std::string DailyWord(const std::string& language, std::int64_t dayNo,
                        const std::function<std::string()>& choose) override;
  std::string SharedSetting(const std::string& name, const std::string& candidate) override;

  void AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs) override;
  int AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs) override;
  std::int64_t TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes) override;

  std::int64_t RunningMatchCount() override;
  std::int64_t LobbyPlayerCount(std::int64_t activeSinceMs) override;
  std::int64_t MatchPlayerCount(std::int64_t activeSinceMs) override;
  StoreHealth Health() override;

 private:
  enum class UserColumn { Nickname, Avatar };
  std::string UserText(const std::string& uid, UserColumn column);
  void SetUserText(const std::string& uid, UserColumn column, const std::string& value);

  // Runs `work` inside one transaction, again when another transaction got in the way, and
  // on a fresh connection when the borrowed one turned out to be lost before anything ran.
  // A transaction that fails for good is counted as a store error.
  template <typename Work>
  auto InTransaction(Work&& work);
  template <typename Work>
  auto Attempts(Work&& work);
  // One statement on its own transaction. Read: one that changes nothing, so it needs no
  // explicit transaction (one round trip) and on SQLite no writer.
  SqlRows Run(std::string_view sql, const SqlParams& params = {});
  SqlRows Read(std::string_view sql, const SqlParams& params = {});

  std::string backendName_;
  Metrics& metrics_;
  ConnectionPool pool_;
  std::unique_ptr<SqliteGroupCommit> writer_;
  Watcher watch_;
};

}  // namespace glimbo::service
