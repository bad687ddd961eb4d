/*
 * Handles one player's poll about replaying a finished match, in a single transaction: it locks
 * that match, loads the stored offers, lets the caller's function change them and starts the next
 * match when that function agrees. Once next_gid is stored the offers are no longer touched, and
 * later polls from either player only read the match it names.
 */
#include "server/store/SqlRematches.h"

#include "server/store/SqlLobby.h"

namespace glimbo::service {
namespace {

// Whether the player plays a running match now.
bool InRunningMatch(SqlConnection& db, const std::string& uid) {
  return !db.Exec(
                "SELECT 1 FROM matches WHERE uid0 = $1 AND status = 0 UNION ALL "
                "SELECT 1 FROM matches WHERE uid1 = $1 AND status = 0",
                {uid})
              .empty();
}

}  // namespace

RematchAnswer SqlRematches::Rematch(const std::string& uid, const std::string& gid, const MatchDraft& draft,
                                    std::int64_t nowMs, const std::function<bool(RematchSeats&, int player)>& apply) {
  return sql_.InTransaction([&](SqlConnection& db) {
    RematchAnswer answer;
    // Only a finished room match between two people qualifies; for others, or for a uid that sat
    // in neither seat, the answer goes back with known not set.
    const auto finished = db.Exec(
        "SELECT uid0, uid1, nickname0, nickname1, language FROM matches "
        "WHERE gid = $1 AND status = 1 AND room = 1 AND bot_player = -1" +
            RowLocking(db, "FOR UPDATE"),
        {gid});
    if (finished.empty()) return answer;
    const std::array<std::string, 2> uids{finished.front().Text(0), finished.front().Text(1)};
    answer.player = uids[0] == uid ? 0 : uids[1] == uid ? 1 : -1;
    if (answer.player < 0) return answer;
    answer.known = true;

    // The first poll creates the row and later ones keep the stored offers, so the SELECT below
    // finds a row to take.
    db.Exec(
        "INSERT INTO rematches (gid, offered0_ms, offered1_ms, left0, left1, next_gid) "
        "VALUES ($1, 0, 0, 0, 0, '') ON CONFLICT (gid) DO NOTHING",
        {gid});
    const SqlRow seatsRow =
        db.Exec("SELECT offered0_ms, offered1_ms, left0, left1, next_gid FROM rematches WHERE gid = $1", {gid}).front();
    RematchSeats& seats = answer.seats;
    seats.offeredMs = {seatsRow.Int(0), seatsRow.Int(1)};
    seats.left = {seatsRow.Int(2) != 0, seatsRow.Int(3) != 0};
    seats.nextGid = seatsRow.Text(4);
    if (seats.nextGid.empty()) {
      // A player who went on to another match has left this one's result.
      for (std::size_t player = 0; player < 2; ++player) {
        // This is set before apply runs, so its decision already takes the departure into account.
        if (!seats.left[player] && InRunningMatch(db, uids[player])) seats.left[player] = true;
      }
      const std::string language = finished.front().Text(4);
      // apply comes first in the condition, so its changes to the seats are saved below even when
      // the draft has no word for this language; next_gid then stays empty.
      if (apply(seats, answer.player) && draft.answers.count(language) != 0) {
        const auto nicknames =
            db.Exec("SELECT uid, nickname FROM users WHERE uid = $1 OR uid = $2", {uids[0], uids[1]});
        std::array<std::string, 2> names{finished.front().Text(2), finished.front().Text(3)};
        // The current nickname replaces the one from the finished match, which remains if the user
        // has no row. Rows come in no fixed order, so the uid picks the slot.
        for (const SqlRow& row : nicknames) names[row.Text(0) == uids[0] ? 0 : 1] = row.Text(1);
        // Both players keep their seats, and the new match is again a room without a bot, so it
        // can be replayed in turn.
        SqlLobby::StartMatch(db, {draft.gid, language, draft.answers.at(language), nowMs, uids, names, -1, true});
        seats.nextGid = draft.gid;
      }
      // Written even when no match starts, since offers and departures must last until the other
      // player's poll.
      db.Exec(
          "UPDATE rematches SET offered0_ms = $2, offered1_ms = $3, left0 = $4, left1 = $5, next_gid = $6 "
          "WHERE gid = $1",
          {gid, seats.offeredMs[0], seats.offeredMs[1], std::int64_t{seats.left[0] ? 1 : 0},
           std::int64_t{seats.left[1] ? 1 : 0}, seats.nextGid});
    }
    if (!seats.nextGid.empty()) {
      const auto next =
          db.Exec("SELECT nickname0, nickname1, language, created_ms FROM matches WHERE gid = $1", {seats.nextGid});
      if (!next.empty()) {
        const SqlRow& row = next.front();
        answer.match.found = true;
        answer.match.gid = seats.nextGid;
        // Player 0 reads column 1, nickname1, and player 1 reads column 0.
        answer.match.opponentNickname = row.Text(answer.player == 0 ? 1 : 0);
        answer.match.created = seats.nextGid == draft.gid;  // this poll made it
        answer.match.language = row.Text(2);
        answer.match.createdMs = row.Int(3);
      }
    }
    return answer;
  });
}

}  // namespace glimbo::service
