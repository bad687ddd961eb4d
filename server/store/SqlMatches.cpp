#include "server/store/SqlMatches.h"

#include <limits>
#include <thread>

#include "server/ops/Clock.h"
#include "server/store/PostgresChangeListener.h"

namespace glimbo::service {
namespace {

constexpr std::string_view kMatchColumns =
    "gid, language, answer, created_ms, status, winner, reason, finished_ms, "
    "uid0, nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, added_ms, bot_player";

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
    player.uid = row.Text(8 + 4 * i);
    player.nickname = row.Text(9 + 4 * i);
    player.lastPollMs = row.Int(10 + 4 * i);
    player.seen = row.Int(11 + 4 * i) != 0;
    player.bot = row.Int(17) == static_cast<std::int64_t>(i);
  }
  match.addedMs = row.Int(16);
  return match;
}

// The match with its guesses, locked until the transaction ends; nothing when there is none.
std::optional<MatchRecord> LoadMatch(SqlConnection& db, const std::string& gid) {
  const auto rows = db.Exec(
      "SELECT " + std::string(kMatchColumns) + " FROM matches WHERE gid = $1" + RowLocking(db, "FOR UPDATE"), {gid});
  if (rows.empty()) return std::nullopt;
  MatchRecord match = MatchFromRow(rows.front());
  for (const auto& row :
       db.Exec("SELECT player, word, marks FROM guesses WHERE gid = $1 ORDER BY player, seq", {gid})) {
    MatchPlayer& player = match.players.at(static_cast<std::size_t>(row.Int(0)));
    player.guesses.push_back(row.Text(1));
    player.marks.push_back(row.Text(2));
  }
  return match;
}

// Tells the other instances, once the transaction commits, that `gid` changed (the empty
// gid: any match). Only PostgreSQL has other instances to tell.
void TellMatchChanged(SqlConnection& db, const std::string& gid) {
  if (db.Dialect() == SqlDialect::Postgres)
    db.Exec("SELECT pg_notify($1, $2)", {std::string(kMatchChangedChannel), gid});
}

// Writes what changed from `stored` to `match`: new guesses (guesses are only ever added),
// the ending and the players' polls.
void SaveMatch(SqlConnection& db, const MatchRecord& stored, const MatchRecord& match) {
  const std::int64_t now = NowMs();
  for (std::size_t p = 0; p < 2; ++p) {
    const MatchPlayer& player = match.players[p];
    for (std::size_t seq = stored.players[p].guesses.size(); seq < player.guesses.size(); ++seq) {
      db.Exec("INSERT INTO guesses (gid, player, seq, word, marks, created_ms) VALUES ($1, $2, $3, $4, $5, $6)",
              {match.gid, static_cast<std::int64_t>(p), static_cast<std::int64_t>(seq), player.guesses[seq],
               player.marks[seq], now});
    }
  }
  // Only the columns that changed are written: the outcome columns sit in indexes, and
  // rewriting them unchanged would rewrite those indexes' pages too.
  std::string assignments;
  SqlParams params{match.gid};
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
  if (!assignments.empty()) db.Exec("UPDATE matches SET " + assignments + " WHERE gid = $1", params);
  TellMatchChanged(db, match.gid);
}

}  // namespace

std::optional<MatchRecord> SqlMatches::ReadMatch(const std::string& gid) {
  // One statement, so one round trip and one snapshot: the match's row once per guess.
  static const std::string select = [] {
    std::string columns = "m." + std::string(kMatchColumns);
    for (auto at = columns.find(", "); at != std::string::npos; at = columns.find(", ", at + 2)) {
      columns.insert(at + 2, "m.");
    }
    return "SELECT " + columns +
           ", g.player, g.word, g.marks FROM matches m LEFT JOIN guesses g ON g.gid = m.gid "
           "WHERE m.gid = $1 ORDER BY g.player, g.seq";
  }();
  const auto rows = sql_.Read(select, {gid});
  if (rows.empty()) return std::nullopt;
  MatchRecord match = MatchFromRow(rows.front());
  for (const SqlRow& row : rows) {
    if (row.IsNull(18)) continue;
    MatchPlayer& player = match.players.at(static_cast<std::size_t>(row.Int(18)));
    player.guesses.push_back(row.Text(19));
    player.marks.push_back(row.Text(20));
  }
  return match;
}

std::optional<MatchRecord> SqlMatches::UpdateMatch(const std::string& gid,
                                                   const std::function<bool(MatchRecord&)>& change) {
  return sql_.InTransaction([&](SqlConnection& db) -> std::optional<MatchRecord> {
    std::optional<MatchRecord> match = LoadMatch(db, gid);
    if (!match) return std::nullopt;
    const MatchRecord stored = *match;
    if (change(*match)) SaveMatch(db, stored, *match);
    return match;
  });
}

std::optional<PlayedBotTurn> SqlMatches::PlayBotTurn(
    std::int64_t nowMs, const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play) {
  return sql_.InTransaction([&](SqlConnection& db) -> std::optional<PlayedBotTurn> {
    // A turn that another instance is playing right now is skipped, not waited for.
    const auto due = db.Exec("SELECT gid, player FROM bot_turns WHERE due_ms <= $1 ORDER BY due_ms, gid LIMIT 1" +
                                 RowLocking(db, "FOR UPDATE SKIP LOCKED"),
                             {nowMs});
    if (due.empty()) return std::nullopt;
    PlayedBotTurn turn;
    turn.gid = due.front().Text(0);
    const std::int64_t player = due.front().Int(1);
    std::optional<std::int64_t> next;
    std::optional<MatchRecord> match = LoadMatch(db, turn.gid);
    if (match && match->status == MatchStatus::Running && (player == 0 || player == 1)) {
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

void SqlMatches::PostponeBotTurn(const std::string& gid, std::int64_t dueMs) {
  sql_.Run("UPDATE bot_turns SET due_ms = $2 WHERE gid = $1", {gid, dueMs});
}

void SqlMatches::RaisePollTimes(SqlConnection& db, const std::vector<HeardMatchPolls>& polls) {
  // One statement a match, for both players: a time of 0 (not heard) raises nothing.
  for (const auto& [gid, atMs] : polls) {
    db.Exec(
        "UPDATE matches SET last_poll0 = CASE WHEN last_poll0 < $2 THEN $2 ELSE last_poll0 END, "
        "last_poll1 = CASE WHEN last_poll1 < $3 THEN $3 ELSE last_poll1 END "
        "WHERE gid = $1 AND status = 0 AND (last_poll0 < $2 OR last_poll1 < $3)",
        {gid, atMs[0], atMs[1]});
  }
}

std::optional<BridgedOutage> SqlMatches::NoteHearing(const Hearing& hearing) {
  return sql_.InTransaction([&](SqlConnection& db) -> std::optional<BridgedOutage> {
    const auto rows = db.Exec("SELECT heard_ms FROM service_hearing WHERE id = 1" + RowLocking(db, "FOR UPDATE"));
    const std::int64_t heard = rows.empty() ? 0 : rows.front().Int(0);
    std::optional<BridgedOutage> bridged;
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
      if (outage.matches > 0) TellMatchChanged(db, "");
      bridged = outage;
    }
    // Instances' clocks differ by a little: the note only ever moves forward.
    db.Exec("UPDATE service_hearing SET heard_ms = $1 WHERE id = 1 AND heard_ms < $1", {hearing.nowMs});
    return bridged;
  });
}

std::vector<std::string> SqlMatches::OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs) {
  // The running matches are looked at a thousand or so at a time, in the order they were
  // made, and the thread gives way between them: one statement over tens of thousands of
  // matches would hold a core for milliseconds, and the connection threads beside it would
  // wait. Each step ends at the moment its thousandth match was made, read from the index
  // alone, so matches made at one moment fall in one step.
  constexpr std::int64_t kStep = 1000;
  std::vector<std::string> gids;
  std::int64_t after = std::numeric_limits<std::int64_t>::min();
  for (;;) {
    const auto last = sql_.Read(
        "SELECT created_ms FROM matches WHERE status = 0 AND created_ms > $1 "
        "ORDER BY created_ms LIMIT 1 OFFSET $2",
        {after, kStep - 1});
    const std::int64_t upTo = last.empty() ? std::numeric_limits<std::int64_t>::max() : last.front().Int(0);
    // A bot never polls, so only its opponent can fall silent.
    for (const auto& row :
         sql_.Read("SELECT gid FROM matches WHERE status = 0 AND created_ms > $3 AND created_ms <= $4 "
                   "AND (created_ms + added_ms <= $1 OR (last_poll0 <= $2 AND bot_player <> 0) OR "
                   "(last_poll1 <= $2 AND bot_player <> 1))",
                   {createdBeforeMs, silentBeforeMs, after, upTo})) {
      gids.push_back(row.Text(0));
    }
    if (last.empty()) return gids;
    after = upTo;
    std::this_thread::yield();
  }
}

std::int64_t SqlMatches::RunningMatchCount() {
  return sql_.Read("SELECT COUNT(*) FROM matches WHERE status = 0").front().Int(0);
}

std::int64_t SqlMatches::MatchPlayerCount(std::int64_t activeSinceMs) {
  return sql_
      .Read(
          "SELECT COALESCE(SUM(CASE WHEN seen0 = 1 AND last_poll0 >= $1 THEN 1 ELSE 0 END + "
          "CASE WHEN seen1 = 1 AND last_poll1 >= $1 THEN 1 ELSE 0 END), 0) FROM matches WHERE status = 0",
          {activeSinceMs})
      .front()
      .Int(0);
}

}  // namespace glimbo::service
