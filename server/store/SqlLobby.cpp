#include "server/store/SqlLobby.h"

#include "server/store/PostgresChangeListener.h"

namespace glimbo::service {

LobbyAnswer SqlLobby::PollLobby(const LobbyPoll& poll, const MatchDraft& draft) {
  return sql_.InTransaction([&](SqlConnection& db) {
    // Only the player's own poll changes its entry from what an idle poll finds (a pairing
    // needs it searching): the other instances forget their copy of this one when it commits.
    if (db.Dialect() == SqlDialect::Postgres)
      db.Exec("SELECT pg_notify($1, $2)", {std::string(kLobbyChangedChannel), poll.uid});
    const std::int64_t autoMatch = poll.autoMatch ? 1 : 0;
    const std::int64_t searching = poll.searching ? 1 : 0;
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
        "SELECT gid, seen0, nickname1, language, created_ms FROM matches WHERE uid0 = $1 AND status = 0 "
        "UNION ALL SELECT gid, seen1, nickname0, language, created_ms FROM matches WHERE uid1 = $1 AND status = 0",
        {poll.uid});
    if (!running.empty()) {
      db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1", {poll.uid});
      LobbyAnswer answer;
      if (poll.searching && running.front().Int(1) == 0) {
        answer.found = true;
        answer.gid = running.front().Text(0);
        answer.opponentNickname = running.front().Text(2);
        answer.language = running.front().Text(3);
        answer.createdMs = running.front().Int(4);
      }
      return answer;
    }
    if (!poll.searching) return LobbyAnswer{};

    // Quick matches pair players of one language; a room is found by its code alone, whatever
    // the language of the player who comes to it.
    const auto partner =
        db.Exec(std::string("SELECT l.uid, u.nickname, l.language FROM lobby l JOIN users u ON u.uid = l.uid WHERE ") +
                    (poll.autoMatch ? "l.language = $1" : "CAST($1 AS TEXT) = CAST($1 AS TEXT)") +
                    " AND l.searching = 1 AND l.auto_match = $2 AND l.room_code = $3 AND l.uid <> $4 "
                    "AND l.last_seen_ms >= $5 "
                    "AND NOT EXISTS (SELECT 1 FROM matches m WHERE m.uid0 = l.uid AND m.status = 0) "
                    "AND NOT EXISTS (SELECT 1 FROM matches m WHERE m.uid1 = l.uid AND m.status = 0) "
                    "ORDER BY l.search_since_ms, l.uid LIMIT 1" +
                    RowLocking(db, "FOR UPDATE OF l SKIP LOCKED"),
                {poll.language, autoMatch, poll.roomCode, poll.uid, poll.activeSinceMs});
    auto ownNickname = [&] {
      const auto own = db.Exec("SELECT nickname FROM users WHERE uid = $1", {poll.uid});
      return own.empty() ? std::string() : own.front().Text(0);
    };
    auto startMatch = [&](const std::string& language, const std::string& uid0, const std::string& nickname0,
                          const std::string& uid1, const std::string& nickname1, std::int64_t botPlayer) {
      StartMatch(db, {draft.gid,
                      language,
                      draft.answers.at(language),
                      poll.nowMs,
                      {uid0, uid1},
                      {nickname0, nickname1},
                      botPlayer,
                      !poll.autoMatch});
    };

    if (partner.empty()) {
      // Nobody to pair with: a quick-match searcher who has waited long enough gets a bot.
      if (!poll.autoMatch || !poll.botForQueuedByMs || !draft.bot) return LobbyAnswer{};
      const auto queued = db.Exec("SELECT search_since_ms FROM lobby WHERE uid = $1", {poll.uid});
      if (queued.empty() || queued.front().Int(0) > *poll.botForQueuedByMs) return LobbyAnswer{};
      const BotSeat& bot = *draft.bot;
      startMatch(poll.language, poll.uid, ownNickname(), bot.uid, bot.nickname, 1);
      db.Exec("INSERT INTO bot_turns (gid, player, due_ms) VALUES ($1, 1, $2)", {draft.gid, bot.firstTurnMs});
      db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1", {poll.uid});
      return LobbyAnswer{true, draft.gid, bot.nickname, true, true, poll.language, poll.nowMs};
    }

    const std::string partnerUid = partner.front().Text(0);
    const std::string partnerNickname = partner.front().Text(1);
    // The player who waited longer is the first of the match, and opened the room.
    const std::string language = partner.front().Text(2);
    if (draft.answers.count(language) == 0) return LobbyAnswer{};  // no match words here in that language
    startMatch(language, partnerUid, partnerNickname, poll.uid, ownNickname(), -1);
    db.Exec("UPDATE lobby SET searching = 0 WHERE uid = $1 OR uid = $2", {poll.uid, partnerUid});
    return LobbyAnswer{true, draft.gid, partnerNickname, true, false, language, poll.nowMs};
  });
}

std::optional<LobbyEntry> SqlLobby::ReadLobbyEntry(const std::string& uid) {
  const auto rows = sql_.Read("SELECT language, searching, auto_match, room_code FROM lobby WHERE uid = $1", {uid});
  if (rows.empty()) return std::nullopt;
  const SqlRow& row = rows.front();
  return LobbyEntry{row.Text(0), row.Int(1) != 0, row.Int(2) != 0, row.Text(3)};
}

void SqlLobby::StartMatch(SqlConnection& db, const NewMatch& match) {
  db.Exec(
      "INSERT INTO matches (gid, language, answer, created_ms, status, winner, reason, finished_ms, "
      "uid0, nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, bot_player, room) "
      "VALUES ($1, $2, $3, $4, 0, -1, '', 0, $5, $6, $4, 0, $7, $8, $4, 0, $9, $10)",
      {match.gid, match.language, match.answer, match.nowMs, match.uids[0], match.nicknames[0], match.uids[1],
       match.nicknames[1], match.botPlayer, std::int64_t{match.room ? 1 : 0}});
}

void SqlLobby::RaiseSeenTimes(SqlConnection& db, const std::unordered_map<std::string, std::int64_t>& polls) {
  for (const auto& [uid, atMs] : polls) {
    db.Exec("UPDATE lobby SET last_seen_ms = $2 WHERE uid = $1 AND last_seen_ms < $2", {uid, atMs});
  }
}

std::int64_t SqlLobby::LobbyPlayerCount(std::int64_t activeSinceMs) {
  return sql_.Read("SELECT COUNT(*) FROM lobby WHERE last_seen_ms >= $1", {activeSinceMs}).front().Int(0);
}

}  // namespace glimbo::service
