/*
 * Keeps users, the lobby, matches, bot turns, daily words, shared settings and analytics in SQL
 * that runs on both SQLite and PostgreSQL. Writes go through InTransaction, which counts failures
 * and leaves borrowing, BEGIN, COMMIT and retries to Attempts; plain queries go through Read,
 * which runs one statement on a pooled connection. Work handed to InTransaction can run several
 * times, so it must build its result afresh on each run. Match changes follow one path: LoadMatch
 * locks and reads the row, a callback edits a copy, and SaveMatch writes the difference and
 * notifies the other instances.
 */
#include "server/store/SqlStore.h"

#include "server/ops/Clock.h"
#include "server/store/PostgresChangeListener.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace glimbo::service {
namespace {

// With pauses of 2, 4, 6 and 8 ms between the tries, a transaction that keeps conflicting sleeps
// 20 ms in all before the fifth conflict is passed on.
constexpr int kTransactionAttempts = 5;
// Separates the two ways Read can lose a connection: a failure within this time is taken for a
// connection that was already dead, a later one for a server that does not answer.
constexpr std::chrono::milliseconds kDeadConnectionFailure{50};
// While the store is down, a new connection is tried at most this often.
constexpr std::chrono::milliseconds kRetryPause{1000};

// IMMEDIATE takes SQLite's write lock at the start, so a transaction that reads first cannot fail
// later when it turns to writing. The PostgreSQL text must stay exactly "BEGIN", which
// PostgresConnection::Run recognizes and sends unprepared.
const char* BeginStatement(const SqlConnection& connection) {
  return connection.Dialect() == SqlDialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
}

// Row locks exist only on PostgreSQL; SQLite's write transaction holds the whole file.
std::string Locking(const SqlConnection& connection, std::string_view clause) {
  // The leading space matters, because callers append the result straight to their SQL: "gid = $1"
  // becomes "gid = $1 FOR UPDATE".
  return connection.Dialect() == SqlDialect::Postgres ? " " + std::string(clause) : std::string();
}

// The order is a contract: MatchFromRow reads these 18 columns by position, and ReadMatch expects
// its guess columns right after them, from 18 on. ReadMatch also splits the list at each ", ", so
// that separator must stay uniform.
constexpr std::string_view kMatchColumns =
    "gid, language, answer, created_ms, status, winner, reason, finished_ms, "
    "uid0, nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, added_ms, bot_player";

// Fills everything except the guesses, which LoadMatch and ReadMatch add from their own rows. The
// row must start with kMatchColumns in that order.
MatchRecord MatchFromRow(const SqlRow& row) {
  MatchRecord match;
  match.gid = row.Text(0);
  match.language = row.Text(1);
  match.answer = row.Text(2);
  match.createdMs = row.Int(3);
  match.status = row.Int(4) == 0 ? MatchStatus::Running : MatchStatus::Finished;
  match.winner = static_cast<int>(row.Int(5));
  match.reason = row.Text(6);
  match.finishedMs = row.Int(7);
  for (std::size_t i = 0; i < 2; ++i) {
    MatchPlayer& player = match.players[i];
    // Each seat takes four columns: player 0 reads 8 to 11 and player 1 reads 12 to 15.
    player.uid = row.Text(8 + 4 * i);
    player.nickname = row.Text(9 + 4 * i);
    player.lastPollMs = row.Int(10 + 4 * i);
    player.seen = row.Int(11 + 4 * i) != 0;
    // bot_player holds the bot's seat, or -1 in a match between two people, which then matches
    // neither index.
    player.bot = row.Int(17) == static_cast<std::int64_t>(i);
  }
  match.addedMs = row.Int(16);
  return match;
}

// The match with its guesses, locked until the transaction ends; nothing when there is none.
std::optional<MatchRecord> LoadMatch(SqlConnection& db, const std::string& gid) {
  // On PostgreSQL the row lock makes a second transaction on the same match wait here, so it reads
  // the first one's result instead of overwriting it.
  const auto rows = db.Exec(
      "SELECT " + std::string(kMatchColumns) + " FROM matches WHERE gid = $1" + Locking(db, "FOR UPDATE"), {gid});
  if (rows.empty()) return std::nullopt;
  MatchRecord match = MatchFromRow(rows.front());
  for (const auto& row :
       db.Exec("SELECT player, word, marks FROM guesses WHERE gid = $1 ORDER BY player, seq", {gid})) {
    // A player number other than 0 or 1 makes at() throw, which rolls the transaction back. The
    // ORDER BY seq puts each guess at the index that equals its seq, and SaveMatch counts on that.
    MatchPlayer& player = match.players.at(static_cast<std::size_t>(row.Int(0)));
    player.guesses.push_back(row.Text(1));
    player.marks.push_back(row.Text(2));
  }
  return match;
}

// Writes what changed from `stored` to `match`: new guesses (guesses are only ever added),
// the ending and the players' polls.
// Tells the other instances, once the transaction commits, that `gid` changed (the empty
// gid: any match). Only PostgreSQL has other instances to tell.
void TellMatchChanged(SqlConnection& db, const std::string& gid) {
  // The function pg_notify takes channel and payload as bound values, which the NOTIFY statement
  // cannot. It must run inside the caller's transaction, so that a rollback sends nothing.
  if (db.Dialect() == SqlDialect::Postgres)
    db.Exec("SELECT pg_notify($1, $2)", {std::string(kMatchChangedChannel), gid});
}

// `stored` must be the match as loaded in this same transaction, since only differences from it
// are written. The notification goes out even when no column differs.
void SaveMatch(SqlConnection& db, const MatchRecord& stored, const MatchRecord& match) {
  const std::int64_t now = NowMs();
  for (std::size_t p = 0; p < 2; ++p) {
    const MatchPlayer& player = match.players[p];
    // Starts at the first guess not yet stored: with two stored and three in `match`, only seq 2
    // is inserted. The marks must be as many as the guesses, as both are read at the same index.
    for (std::size_t seq = stored.players[p].guesses.size(); seq < player.guesses.size(); ++seq) {
      db.Exec("INSERT INTO guesses (gid, player, seq, word, marks, created_ms) VALUES ($1, $2, $3, $4, $5, $6)",
              {match.gid, static_cast<std::int64_t>(p), static_cast<std::int64_t>(seq), player.guesses[seq],
               player.marks[seq], now});
    }
  }
  // Only the columns that changed are written: the outcome columns sit in indexes, and
  // rewriting them unchanged would rewrite those indexes' pages too.
  std::string assignments;
  // The gid comes first and stays $1 for the WHERE clause, so the changed columns are numbered
  // from $2.
  SqlParams params{match.gid};
  // The value is pushed before the number is taken, so the size is its placeholder. If only status
  // and finished_ms changed, the text is "status = $2, finished_ms = $3".
  auto set = [&](const char* column, SqlValue value) {
    params.push_back(std::move(value));
    assignments += (assignments.empty() ? "" : ", ") + std::string(column) + " = $" + std::to_string(params.size());
  };
  if (match.status != stored.status) set("status", std::int64_t{match.status == MatchStatus::Running ? 0 : 1});
  if (match.winner != stored.winner) set("winner", std::int64_t{match.winner});
  if (match.reason != stored.reason) set("reason", match.reason);
  if (match.finishedMs != stored.finishedMs) set("finished_ms", match.finishedMs);
  static constexpr std::array<const char*, 2> kLastPoll = {"last_poll0", "last_poll1"};
  static constexpr std::array<const char*, 2> kSeen = {"seen0", "seen1"};
  for (std::size_t p = 0; p < 2; ++p) {
    if (match.players[p].lastPollMs != stored.players[p].lastPollMs) set(kLastPoll[p], match.players[p].lastPollMs);
    if (match.players[p].seen != stored.players[p].seen) set(kSeen[p], std::int64_t{match.players[p].seen ? 1 : 0});
  }
  // With nothing to assign, the statement would be "UPDATE matches SET  WHERE ...", a syntax
  // error, so it is skipped; a guess that does not end the match can lead here.
  if (!assignments.empty()) db.Exec("UPDATE matches SET " + assignments + " WHERE gid = $1", params);
  TellMatchChanged(db, match.gid);
}

// Expects the three sums in the order both tally queries select them: the player's wins, the ties,
// the opponent's wins.
Tally TallyFromRow(const SqlRow& row) {
  return Tally{static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2))};
}

}  // namespace

// The pool's callback keeps a reference to `metrics`, so that object must outlive the store. The
// retry pause never exceeds the time limit: a limit of 500 ms gives 500 ms, one of 5000 ms gives
// 1000 ms.
SqlStore::SqlStore(std::string backendName, ConnectionPool::Factory factory, std::size_t poolSize,
                   std::chrono::milliseconds timeLimit, Metrics& metrics, std::unique_ptr<SqliteGroupCommit> writer,
                   Watcher watch)
    : backendName_(std::move(backendName)),
      metrics_(metrics),
      pool_(std::move(factory), poolSize, timeLimit, std::min(timeLimit, kRetryPause),
            [&metrics](double seconds) { metrics.RecordPoolWait(seconds); }),
      writer_(std::move(writer)),
      watch_(std::move(watch)) {}

// Without a watcher, listening is reported at once and the caller gets a null pointer, so it must
// not rely on an object coming back. `changed` is then never called from here.
std::unique_ptr<MatchChangeWatch> SqlStore::WatchMatchChanges(MatchChangeHandlers handlers) {
  if (watch_) return watch_(std::move(handlers));
  handlers.listening(true);
  return nullptr;
}

// Counts a failure once per transaction, after Attempts has given up, so conflicts that a retry
// resolved leave no trace in the error count. StoreUnavailable and StoreConflict are themselves
// std::exceptions and must be caught before the general case. The deduced return type requires
// this definition to stand above the methods that call it.
template <typename Work>
auto SqlStore::InTransaction(Work&& work) {
  try {
    return Attempts(std::forward<Work>(work));
  } catch (const StoreUnavailable&) {
    metrics_.RecordStoreError(StoreErrorKind::Unavailable);
    throw;
  } catch (const StoreConflict&) {
    metrics_.RecordStoreError(StoreErrorKind::Conflict);
    throw;
  } catch (const std::exception&) {
    metrics_.RecordStoreError(StoreErrorKind::Failed);
    throw;
  }
}

// Runs `work` in a transaction and returns its result once that is committed. With a writer, the
// writer runs it; otherwise a pooled connection does, framed by BEGIN and COMMIT. Conflicts are
// retried from the start, so `work` must not leave effects outside the database that a second run
// would double.
template <typename Work>
auto SqlStore::Attempts(Work&& work) {
  if (writer_) {
    using Result = decltype(work(std::declval<SqlConnection&>()));
    for (int attempt = 1;; ++attempt) {
      // Declared inside the loop, so a failed attempt's result cannot leak into the next one. The
      // optional carries the result out of Write, whose own return value is the time waited.
      std::optional<Result> result;
      try {
        // Waiting for the one writer is the SQLite form of waiting for a free connection.
        const double waited = writer_->Write([&](SqlConnection& db) { result.emplace(work(db)); });
        if (waited > 0) metrics_.RecordPoolWait(waited);
        return std::move(*result);
      } catch (const StoreConflict&) {
        // Other exceptions leave the loop at once; only a conflict is worth running again.
        if (attempt >= kTransactionAttempts) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 2));
      }
    }
  }
  for (int attempt = 1;; ++attempt) {
    // Borrowed anew on each pass, so a retry is not tied to the connection that failed.
    auto connection = pool_.Borrow();
    try {
      connection->Exec(BeginStatement(*connection));
    } catch (const StoreUnavailable&) {
      // A pooled connection that died while idle: nothing ran, so a fresh one may try.
      if (attempt >= 2) throw;
      // The retry uses up an attempt, so a second dead connection in a row ends the call.
      continue;
    }
    try {
      // The result is held back until COMMIT has succeeded; a caller never gets an answer from a
      // transaction that was undone.
      auto result = work(*connection);
      connection->Exec("COMMIT");
      return result;
    } catch (const StoreConflict&) {
      // After an error PostgreSQL refuses further statements until the transaction is rolled back,
      // so this must happen before the connection is used again. On a broken connection the
      // ROLLBACK itself would throw.
      if (!connection->IsBroken()) connection->Exec("ROLLBACK");
      if (attempt >= kTransactionAttempts) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 2));
    } catch (...) {
      if (!connection->IsBroken()) {
        try {
          connection->Exec("ROLLBACK");
        } catch (...) {
          // The original failure is the one worth reporting.
        }
      }
      // A connection lost after BEGIN ends up here and is not retried: if it broke during COMMIT,
      // the changes may already be stored, and a second run could apply them twice.
      throw;
    }
  }
}

// For a single write statement that needs the retries and error counting of a transaction but no
// logic between statements.
SqlRows SqlStore::Run(std::string_view sql, const SqlParams& params) {
  return InTransaction([&](SqlConnection& connection) { return connection.Exec(sql, params); });
}

// One statement without BEGIN, so it sees one consistent state, but two calls to Read may see
// different ones. Nothing is changed, which is why trying again after a lost connection is
// harmless here.
SqlRows SqlStore::Read(std::string_view sql, const SqlParams& params) {
  for (int attempt = 1;; ++attempt) {
    // Taken before Borrow, so waiting for a connection counts too. A failure after 3 ms gets a
    // second try, one after 6000 ms is thrown.
    const auto started = std::chrono::steady_clock::now();
    auto connection = pool_.Borrow();
    try {
      return connection->Exec(sql, params);
    } catch (const StoreUnavailable&) {
      // A pooled connection that died while idle fails at once; a read may try a fresh one.
      // One that went silent has used up the time limit already.
      if (attempt >= 2 || std::chrono::steady_clock::now() - started > kDeadConnectionFailure) throw;
    } catch (const StoreConflict&) {
      if (attempt >= kTransactionAttempts) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 2));
    }
  }
}

// A known user is left untouched, including the first created_ms, so this can be called
// repeatedly.
void SqlStore::EnsureUser(const std::string& uid) {
  Run("INSERT INTO users (uid, created_ms) VALUES ($1, $2) ON CONFLICT (uid) DO NOTHING", {uid, NowMs()});
}

// An unknown user and one whose column is NULL both give the empty text; the caller cannot tell
// them apart.
std::string SqlStore::UserText(const std::string& uid, UserColumn column) {
  // The column name comes from this file, never from a request.
  const char* name = column == UserColumn::Nickname ? "nickname" : "avatar";
  const auto rows = Read(std::string("SELECT ") + name + " FROM users WHERE uid = $1", {uid});
  return rows.empty() ? std::string() : rows.front().Text(0);
}

// Creates the user if needed, otherwise changes just the one column. created_ms is used only for a
// new row, so setting a nickname later does not move it.
void SqlStore::SetUserText(const std::string& uid, UserColumn column, const std::string& value) {
  const std::string name = column == UserColumn::Nickname ? "nickname" : "avatar";
  Run("INSERT INTO users (uid, " + name + ", created_ms) VALUES ($1, $2, $3) ON CONFLICT (uid) DO UPDATE SET " + name +
          " = excluded." + name,
      {uid, value, NowMs()});
}

// Records the poll, then settles on the first case that applies: a match already running, no
// search, a waiting partner, or a bot. All of it shares one transaction, so a player cannot be
// left in a match while still marked as searching.
LobbyAnswer SqlStore::PollLobby(const LobbyPoll& poll, const MatchDraft& draft) {
  return InTransaction([&](SqlConnection& db) {
    const std::int64_t autoMatch = poll.autoMatch ? 1 : 0;
    const std::int64_t searching = poll.searching ? 1 : 0;
    // The user row must exist before the search for partners, which joins lobby with users and
    // would otherwise overlook this player when others poll.
    db.Exec("INSERT INTO users (uid, created_ms) VALUES ($1, $2) ON CONFLICT (uid) DO NOTHING", {poll.uid, poll.nowMs});
    // The queue place is kept while the player goes on polling for the same search; a new
    // search, or a return after the lobby timeout, queues it at the back.
    db.Exec(
        "INSERT INTO lobby (uid, language, searching, auto_match, room_code, search_since_ms, last_seen_ms) "
        "VALUES ($1, $2, $3, $4, $5, $6, $6) ON CONFLICT (uid) DO UPDATE SET "
        "search_since_ms = CASE WHEN lobby.searching = excluded.searching AND lobby.auto_match = excluded.auto_match "
        "AND lobby.room_code = excluded.room_code AND lobby.language = excluded.language "
        "AND lobby.last_seen_ms >= $7 THEN lobby.search_since_ms ELSE excluded.search_since_ms END, "
        "language = excluded.language, searching = excluded.searching, auto_match = excluded.auto_match, "
        "room_code = excluded.room_code, last_seen_ms = excluded.last_seen_ms",
        {poll.uid, poll.language, searching, autoMatch, poll.roomCode, poll.nowMs, poll.activeSinceMs});

    // A player in a running match is never paired again. A match it has not polled yet is
    // reported to every searching poll, so an answer lost on the way strands nobody.
    const auto running = db.Exec(
        "SELECT gid, seen0, nickname1 FROM matches WHERE uid0 = $1 AND status = 0 "
        "UNION ALL SELECT gid, seen1, nickname0 FROM matches WHERE uid1 = $1 AND status = 0",
        {poll.uid});
    // Whichever seat the player holds, the query yields its own seen flag and the other seat's
    // nickname. Searching is switched off so that others no longer pick this player.
    if (!running.empty()) {
      db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1", {poll.uid});
      LobbyAnswer answer;
      if (poll.searching && running.front().Int(1) == 0) {
        answer.found = true;
        answer.gid = running.front().Text(0);
        answer.opponentNickname = running.front().Text(2);
      }
      return answer;
    }
    if (!poll.searching) return LobbyAnswer{};

    // Takes the longest-waiting active player with the same language, mode and room code, the uid
    // settling ties. On PostgreSQL each poll already holds its own lobby row, so two players
    // polling at the same moment skip each other instead of deadlocking; a later poll can pair
    // them. "OF l" leaves the users row unlocked.
    const auto partner = db.Exec(
        "SELECT l.uid, u.nickname FROM lobby l JOIN users u ON u.uid = l.uid "
        "WHERE l.language = $1 AND l.searching = 1 AND l.auto_match = $2 AND l.room_code = $3 AND l.uid <> $4 "
        "AND l.last_seen_ms >= $5 "
        "AND NOT EXISTS (SELECT 1 FROM matches m WHERE m.uid0 = l.uid AND m.status = 0) "
        "AND NOT EXISTS (SELECT 1 FROM matches m WHERE m.uid1 = l.uid AND m.status = 0) "
        "ORDER BY l.search_since_ms, l.uid LIMIT 1" +
            Locking(db, "FOR UPDATE OF l SKIP LOCKED"),
        {poll.language, autoMatch, poll.roomCode, poll.uid, poll.activeSinceMs});
    auto ownNickname = [&] {
      const auto own = db.Exec("SELECT nickname FROM users WHERE uid = $1", {poll.uid});
      return own.empty() ? std::string() : own.front().Text(0);
    };
    // Both last polls start at the creation time, so a player who never shows up counts as silent
    // from then on. Both seen flags start at 0, which lets the running-match check above report
    // the match to a player who has not seen it. A botPlayer of -1 means two people.
    auto startMatch = [&](const std::string& uid0, const std::string& nickname0, const std::string& uid1,
                          const std::string& nickname1, std::int64_t botPlayer) {
      db.Exec(
          "INSERT INTO matches (gid, language, answer, created_ms, status, winner, reason, finished_ms, "
          "uid0, nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, bot_player) "
          "VALUES ($1, $2, $3, $4, 0, -1, '', 0, $5, $6, $4, 0, $7, $8, $4, 0, $9)",
          {draft.gid, poll.language, draft.answer, poll.nowMs, uid0, nickname0, uid1, nickname1, botPlayer});
    };

    if (partner.empty()) {
      // Nobody to pair with: a quick-match searcher who has waited long enough gets a bot.
      if (!poll.autoMatch || !poll.botForQueuedByMs || !draft.bot) return LobbyAnswer{};
      const auto queued = db.Exec("SELECT search_since_ms FROM lobby WHERE uid = $1", {poll.uid});
      // The queue time must be at or before the cutoff: with a cutoff of 90,000, a search since
      // 85,000 gets a bot and one since 95,000 goes on waiting.
      if (queued.empty() || queued.front().Int(0) > *poll.botForQueuedByMs) return LobbyAnswer{};
      const BotSeat& bot = *draft.bot;
      // The bot takes seat 1, and the bot_turns row below must name the same seat, because
      // PlayBotTurn passes that number on.
      startMatch(poll.uid, ownNickname(), bot.uid, bot.nickname, 1);
      db.Exec("INSERT INTO bot_turns (gid, player, due_ms) VALUES ($1, 1, $2)", {draft.gid, bot.firstTurnMs});
      db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1", {poll.uid});
      return LobbyAnswer{true, draft.gid, bot.nickname, true, true};
    }

    const std::string partnerUid = partner.front().Text(0);
    const std::string partnerNickname = partner.front().Text(1);
    // The player who waited longer is the first of the match.
    startMatch(partnerUid, partnerNickname, poll.uid, ownNickname(), -1);
    // Both leave the queue in the transaction that creates the match, so neither can be paired
    // twice. The partner hears of it on its next searching poll, through the running-match check.
    db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1 OR uid = $2", {poll.uid, partnerUid});
    return LobbyAnswer{true, draft.gid, partnerNickname, true, false};
  });
}

std::optional<MatchRecord> SqlStore::ReadMatch(const std::string& gid) {
  // One statement, so one round trip and one snapshot: the match's row once per guess.
  static const std::string select = [] {
    // Every column gets the "m." prefix, because gid exists in both tables and would be ambiguous.
    // The first is prefixed here, the rest after each ", "; searching on from at + 2 moves past
    // the separator just handled.
    std::string columns = "m." + std::string(kMatchColumns);
    for (auto at = columns.find(", "); at != std::string::npos; at = columns.find(", ", at + 2)) {
      columns.insert(at + 2, "m.");
    }
    return "SELECT " + columns +
           ", g.player, g.word, g.marks FROM matches m LEFT JOIN guesses g ON g.gid = m.gid "
           "WHERE m.gid = $1 ORDER BY g.player, g.seq";
  }();
  const auto rows = Read(select, {gid});
  if (rows.empty()) return std::nullopt;
  MatchRecord match = MatchFromRow(rows.front());
  for (const SqlRow& row : rows) {
    // The LEFT JOIN gives a match without guesses one row whose guess columns are NULL. Without
    // this check, Int would read that NULL as player 0 and add an empty guess.
    if (row.IsNull(18)) continue;
    MatchPlayer& player = match.players.at(static_cast<std::size_t>(row.Int(18)));
    player.guesses.push_back(row.Text(19));
    player.marks.push_back(row.Text(20));
  }
  return match;
}

// Nothing is returned for a player who has no lobby row; the entry is given however old its last
// poll is.
std::optional<LobbyEntry> SqlStore::ReadLobbyEntry(const std::string& uid) {
  const auto rows = Read("SELECT language, searching, auto_match, room_code FROM lobby WHERE uid = $1", {uid});
  if (rows.empty()) return std::nullopt;
  const SqlRow& row = rows.front();
  return LobbyEntry{row.Text(0), row.Int(1) != 0, row.Int(2) != 0, row.Text(3)};
}

// Nothing is returned when the match does not exist. When `change` returns false nothing is
// written, yet the caller still gets the match as `change` left it. A conflict loads the match
// again and calls `change` again.
std::optional<MatchRecord> SqlStore::UpdateMatch(const std::string& gid,
                                                 const std::function<bool(MatchRecord&)>& change) {
  return InTransaction([&](SqlConnection& db) -> std::optional<MatchRecord> {
    std::optional<MatchRecord> match = LoadMatch(db, gid);
    if (!match) return std::nullopt;
    // A copy from before the edit, which SaveMatch needs to find the new guesses and changed
    // columns.
    const MatchRecord stored = *match;
    if (change(*match)) SaveMatch(db, stored, *match);
    return match;
  });
}

// Plays at most one due turn, the longest overdue first. An empty result means no turn was free to
// take; a result without `before` and `after` means a leftover turn was cleared. `play` edits the
// match and returns the time of the bot's next turn, or nothing when there is none.
std::optional<PlayedBotTurn> SqlStore::PlayBotTurn(
    std::int64_t nowMs, const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play) {
  return InTransaction([&](SqlConnection& db) -> std::optional<PlayedBotTurn> {
    // A turn that another instance is playing right now is skipped, not waited for.
    const auto due = db.Exec("SELECT gid, player FROM bot_turns WHERE due_ms <= $1 ORDER BY due_ms, gid LIMIT 1" +
                                 Locking(db, "FOR UPDATE SKIP LOCKED"),
                             {nowMs});
    if (due.empty()) return std::nullopt;
    PlayedBotTurn turn;
    turn.gid = due.front().Text(0);
    const std::int64_t player = due.front().Int(1);
    std::optional<std::int64_t> next;
    std::optional<MatchRecord> match = LoadMatch(db, turn.gid);
    // A match that is gone or finished skips the play; `next` then stays empty and the turn is
    // deleted below, so it cannot come up as due forever.
    if (match && match->status == MatchStatus::Running && (player == 0 || player == 1)) {
      // Copied before `play` changes the match in place, as both the caller and SaveMatch compare
      // against it.
      turn.before = *match;
      next = play(*match, static_cast<int>(player));
      SaveMatch(db, *turn.before, *match);
      turn.after = std::move(match);
    }
    if (next)
      db.Exec("UPDATE bot_turns SET due_ms = $2 WHERE gid = $1", {turn.gid, *next});
    else
      db.Exec("DELETE FROM bot_turns WHERE gid = $1", {turn.gid});
    return turn;
  });
}

// Does nothing when the match has no pending bot turn.
void SqlStore::PostponeBotTurn(const std::string& gid, std::int64_t dueMs) {
  Run("UPDATE bot_turns SET due_ms = $2 WHERE gid = $1", {gid, dueMs});
}

// Raises poll times in one transaction and never lowers them, so batches may arrive late or out of
// order. With 500 and 900 stored, a batch of 700 and 0 leaves 700 and 900.
void SqlStore::NoteHeard(const HeardBatch& heard) {
  InTransaction([&](SqlConnection& db) {
    // One statement a match, for both players: a time of 0 (not heard) raises nothing.
    for (const auto& [gid, atMs] : heard.matchPolls) {
      db.Exec(
          "UPDATE matches SET last_poll0 = CASE WHEN last_poll0 < $2 THEN $2 ELSE last_poll0 END, "
          "last_poll1 = CASE WHEN last_poll1 < $3 THEN $3 ELSE last_poll1 END "
          "WHERE gid = $1 AND status = 0 AND (last_poll0 < $2 OR last_poll1 < $3)",
          {gid, atMs[0], atMs[1]});
    }
    for (const auto& [uid, atMs] : heard.lobbyPolls) {
      db.Exec("UPDATE lobby SET last_seen_ms = $2 WHERE uid = $1 AND last_seen_ms < $2", {uid, atMs});
    }
    // InTransaction needs a value to hand back, so a lambda returning void would not compile; the
    // 0 is ignored.
    return 0;
  });
}

// Notes that the service is hearing polls and makes up for a stretch in which it was not. On
// PostgreSQL the row lock lets one instance at a time decide: the next one reads the time just
// noted and does not add the same outage again.
std::optional<BridgedOutage> SqlStore::NoteHearing(const Hearing& hearing) {
  return InTransaction([&](SqlConnection& db) -> std::optional<BridgedOutage> {
    const auto rows = db.Exec("SELECT heard_ms FROM service_hearing WHERE id = 1" + Locking(db, "FOR UPDATE"));
    const std::int64_t heard = rows.empty() ? 0 : rows.front().Int(0);
    std::optional<BridgedOutage> bridged;
    // With 10,000 noted, a time of 70,000 and an allowed gap of 5,000, running matches gain 60,000
    // ms. Only those qualify that still had time left, and whose human players were not yet
    // silent, at the last noted time. A noted time of 0 means no earlier hearing, so the outage is
    // 0 and only the poll times are raised.
    if (heard == 0 || hearing.nowMs - heard > hearing.gapMs) {
      BridgedOutage outage;
      outage.outageMs = heard == 0 ? 0 : hearing.nowMs - heard;
      const auto changed = db.Exec(
          "UPDATE matches SET added_ms = added_ms + $1, "
          "last_poll0 = CASE WHEN last_poll0 < $2 THEN $2 ELSE last_poll0 END, "
          "last_poll1 = CASE WHEN last_poll1 < $2 THEN $2 ELSE last_poll1 END "
          "WHERE status = 0 AND created_ms + added_ms > $3 AND (last_poll0 > $4 OR bot_player = 0) "
          "AND (last_poll1 > $4 OR bot_player = 1) RETURNING gid",
          {outage.outageMs, hearing.nowMs, heard - hearing.matchMs, heard - hearing.silenceMs});
      outage.matches = static_cast<std::int64_t>(changed.size());
      // One notification with the empty gid stands for all the matches changed, instead of one for
      // each.
      if (outage.matches > 0) TellMatchChanged(db, "");
      bridged = outage;
    }
    // Instances' clocks differ by a little: the note only ever moves forward.
    db.Exec("UPDATE service_hearing SET heard_ms = $1 WHERE id = 1 AND heard_ms < $1", {hearing.nowMs});
    return bridged;
  });
}

// Gathers running matches that have used up their time or have a silent human player. The reads
// take no locks, so a match may change before the caller acts on its gid.
std::vector<std::string> SqlStore::OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs) {
  // The running matches are looked at a thousand or so at a time, in the order they were
  // made, and the thread gives way between them: one statement over tens of thousands of
  // matches would hold a core for milliseconds, and the connection threads beside it would
  // wait. Each step ends at the moment its thousandth match was made, read from the index
  // alone, so matches made at one moment fall in one step.
  constexpr std::int64_t kStep = 1000;
  std::vector<std::string> gids;
  // Each step covers times above `after` up to and including `upTo`, so no match is listed by two
  // steps. 2,500 matches made at different moments take three steps: 1,000, 1,000 and 500.
  std::int64_t after = std::numeric_limits<std::int64_t>::min();
  for (;;) {
    const auto last = Read(
        "SELECT created_ms FROM matches WHERE status = 0 AND created_ms > $1 "
        "ORDER BY created_ms LIMIT 1 OFFSET $2",
        {after, kStep - 1});
    const std::int64_t upTo = last.empty() ? std::numeric_limits<std::int64_t>::max() : last.front().Int(0);
    // A bot never polls, so only its opponent can fall silent.
    for (const auto& row : Read("SELECT gid FROM matches WHERE status = 0 AND created_ms > $3 AND created_ms <= $4 "
                                "AND (created_ms + added_ms <= $1 OR (last_poll0 <= $2 AND bot_player <> 0) OR "
                                "(last_poll1 <= $2 AND bot_player <> 1))",
                                {createdBeforeMs, silentBeforeMs, after, upTo})) {
      gids.push_back(row.Text(0));
    }
    // Fewer than a thousand matches were left, so the step just done had no upper bound and was
    // the last.
    if (last.empty()) return gids;
    after = upTo;
    std::this_thread::yield();
  }
}

// Counts finished matches between the two, whichever seat each had, from the side of `uid`. The
// sums have no GROUP BY, so one row comes back even without matches, and front() is valid.
Tally SqlStore::VersusTally(const std::string& uid, const std::string& opponentUid, const std::string& language) {
  const auto rows = Read(
      "SELECT COALESCE(SUM(CASE WHEN (uid0 = $1 AND winner = 0) OR (uid1 = $1 AND winner = 1) THEN 1 ELSE 0 END), 0), "
      "COALESCE(SUM(CASE WHEN winner = -1 THEN 1 ELSE 0 END), 0), "
      "COALESCE(SUM(CASE WHEN (uid0 = $2 AND winner = 0) OR (uid1 = $2 AND winner = 1) THEN 1 ELSE 0 END), 0) "
      "FROM matches WHERE status = 1 AND language = $3 AND "
      "((uid0 = $1 AND uid1 = $2) OR (uid0 = $2 AND uid1 = $1))",
      {uid, opponentUid, language});
  return TallyFromRow(rows.front());
}

// Each half covers one seat and turns the winner into won, tied or lost for this player. UNION ALL
// is essential: a plain UNION would merge equal rows, and three wins from the same seat would
// count as one.
Tally SqlStore::TotalTally(const std::string& uid, const std::string& language) {
  const auto rows = Read(
      "SELECT COALESCE(SUM(won), 0), COALESCE(SUM(tied), 0), COALESCE(SUM(lost), 0) FROM ("
      "SELECT CASE WHEN winner = 0 THEN 1 ELSE 0 END AS won, CASE WHEN winner = -1 THEN 1 ELSE 0 END AS tied, "
      "CASE WHEN winner = 1 THEN 1 ELSE 0 END AS lost FROM matches WHERE uid0 = $1 AND status = 1 AND language = $2 "
      "UNION ALL "
      "SELECT CASE WHEN winner = 1 THEN 1 ELSE 0 END, CASE WHEN winner = -1 THEN 1 ELSE 0 END, "
      "CASE WHEN winner = 0 THEN 1 ELSE 0 END FROM matches WHERE uid1 = $1 AND status = 1 AND language = $2"
      ") AS sides",
      {uid, language});
  return TallyFromRow(rows.front());
}

// Newest first, with a result of 1 for a win, -1 for a loss and 0 for a tie as seen by `uid`. The
// gid settles equal creation times, so the order stays the same between calls.
std::vector<MatchHistoryEntry> SqlStore::LatestMatches(const std::string& uid, const std::string& language, int limit) {
  const auto rows = Read(
      "SELECT opponent, result, created_ms FROM ("
      "SELECT nickname1 AS opponent, CASE WHEN winner = 0 THEN 1 WHEN winner = 1 THEN -1 ELSE 0 END AS result, "
      "created_ms, gid FROM matches WHERE uid0 = $1 AND status = 1 AND language = $2 "
      "UNION ALL "
      "SELECT nickname0, CASE WHEN winner = 1 THEN 1 WHEN winner = 0 THEN -1 ELSE 0 END, created_ms, gid "
      "FROM matches WHERE uid1 = $1 AND status = 1 AND language = $2"
      ") AS sides ORDER BY created_ms DESC, gid LIMIT $3",
      {uid, language, std::int64_t{limit}});
  std::vector<MatchHistoryEntry> entries;
  for (const auto& row : rows) {
    entries.push_back(MatchHistoryEntry{row.Text(0), static_cast<int>(row.Int(1)), row.Int(2)});
  }
  return entries;
}

std::string SqlStore::DailyWord(const std::string& language, std::int64_t dayNo,
                                const std::function<std::string()>& choose) {
  const char* select = "SELECT word FROM daily_words WHERE language = $1 AND day_no = $2";
  if (auto rows = Read(select, {language, dayNo}); !rows.empty()) return rows.front().Text(0);
  // Chosen outside the transaction, so a retry offers the same candidate instead of calling
  // `choose` again.
  const std::string candidate = choose();
  return InTransaction([&](SqlConnection& db) {
    db.Exec(
        "INSERT INTO daily_words (language, day_no, word) VALUES ($1, $2, $3) "
        "ON CONFLICT (language, day_no) DO NOTHING",
        {language, dayNo, candidate});
    // Reads back what is stored rather than returning the candidate: if another instance inserted
    // first, its word wins and everyone gets the same one.
    return db.Exec(select, {language, dayNo}).front().Text(0);
  });
}

// The first candidate stored under a name stays; later callers get that value and their own is
// dropped.
std::string SqlStore::SharedSetting(const std::string& name, const std::string& candidate) {
  return InTransaction([&](SqlConnection& db) {
    db.Exec("INSERT INTO shared_settings (name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
            {name, candidate});
    return db.Exec("SELECT value FROM shared_settings WHERE name = $1", {name}).front().Text(0);
  });
}

void SqlStore::AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs) {
  Run("INSERT INTO analytics_sessions (session_id, created_ms) VALUES ($1, $2)", {sessionId, nowMs});
}

// Stores the batch as a whole or not at all, and returns how many events were new.
int SqlStore::AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs) {
  // Binds a missing text as NULL, which keeps it distinct from an empty one.
  auto optionalText = [](const std::optional<std::string>& text) -> SqlValue {
    return text ? SqlValue(*text) : SqlValue(nullptr);
  };
  return InTransaction([&](SqlConnection& db) {
    int stored = 0;
    for (const AnalyticsEventRow& event : events) {
      const auto inserted = db.Exec(
          "INSERT INTO analytics_events (event_id, session_id, offline_session_id, event_name, device_ts, raw_json, "
          "received_ms) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (event_id) DO NOTHING RETURNING row_id",
          {optionalText(event.eventId), optionalText(event.sessionId), optionalText(event.offlineSessionId),
           event.eventName, event.deviceTs ? SqlValue(*event.deviceTs) : SqlValue(nullptr), event.rawJson, nowMs});
      // RETURNING gives one row for an insert and none for a duplicate event_id, so five events
      // with two duplicates add up to 3.
      stored += static_cast<int>(inserted.size());
    }
    return stored;
  });
}

// Drops rows by age first, then the oldest events until the rest fit the size limit. The result
// counts sessions and events together.
std::int64_t SqlStore::TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes) {
  return InTransaction([&](SqlConnection& db) {
    // Counted first: a trim may delete more rows than are worth bringing back one by one.
    auto deleteCounted = [&](const std::string& table, const std::string& condition, const SqlParams& params) {
      const std::int64_t rows = db.Exec("SELECT COUNT(*) FROM " + table + " WHERE " + condition, params).front().Int(0);
      if (rows > 0) db.Exec("DELETE FROM " + table + " WHERE " + condition, params);
      return rows;
    };
    std::int64_t removed = deleteCounted("analytics_sessions", "created_ms < $1", {receivedBeforeMs});
    removed += deleteCounted("analytics_events", "received_ms < $1", {receivedBeforeMs});
    // The newest event that no longer fits once every newer one is counted, if any.
    const auto cut = db.Exec(
        "SELECT row_id FROM (SELECT row_id, SUM(LENGTH(raw_json)) OVER (ORDER BY row_id DESC) AS kept "
        "FROM analytics_events) AS newest WHERE kept > $1 ORDER BY row_id DESC LIMIT 1",
        {largestBytes});
    // With a limit of 100 and sizes 40, 50 and 30 from the newest back, the running sums are 40,
    // 90 and 120, so the third event and everything older go.
    if (!cut.empty()) removed += deleteCounted("analytics_events", "row_id <= $1", {cut.front().Int(0)});
    return removed;
  });
}

std::int64_t SqlStore::RunningMatchCount() {
  return Read("SELECT COUNT(*) FROM matches WHERE status = 0").front().Int(0);
}

// Counts everyone who polled the lobby recently, searching or not.
std::int64_t SqlStore::LobbyPlayerCount(std::int64_t activeSinceMs) {
  return Read("SELECT COUNT(*) FROM lobby WHERE last_seen_ms >= $1", {activeSinceMs}).front().Int(0);
}

// A match adds 0, 1 or 2. The seen flag is needed because last_poll starts at the creation time,
// which would make a player who never came look active.
std::int64_t SqlStore::MatchPlayerCount(std::int64_t activeSinceMs) {
  return Read(
             "SELECT COALESCE(SUM(CASE WHEN seen0 = 1 AND last_poll0 >= $1 THEN 1 ELSE 0 END + "
             "CASE WHEN seen1 = 1 AND last_poll1 >= $1 THEN 1 ELSE 0 END), 0) FROM matches WHERE status = 0",
             {activeSinceMs})
      .front()
      .Int(0);
}

// Drawn from the pool alone; the error text is filled in only while the pool reports the store
// down.
StoreHealth SqlStore::Health() {
  StoreHealth health;
  health.up = pool_.Up();
  if (!health.up) health.error = pool_.LastError();
  health.connectionFailures = pool_.Failures();
  return health;
}

}  // namespace glimbo::service
