#pragma once
// Match polls and guesses: the store keeps the record, the referee applies the rules, and
// only the two players of a match may read it or play in it. Bots play their turns here too,
// claimed from the store by whichever instance comes first. A poll of a match that has not
// changed is answered from memory (MatchCache).
#include <atomic>
#include <optional>
#include <string>

#include "server/bot/BotPlayer.h"
#include "server/game/ChangeCache.h"
#include "server/game/HeardPolls.h"
#include "server/game/MatchCache.h"
#include "server/ops/Clock.h"
#include "server/ops/Log.h"
#include "server/ops/Metrics.h"
#include "server/rules/MatchReferee.h"
#include "server/rules/WordBank.h"
#include "server/store/Store.h"

namespace glimbo::service {

// The lobby entries read lately, by uid: an idle lobby poll that finds its entry as it was
// is answered from here. Kept beside the matches, since one watch of the store tells of both.
using LobbyCache = ChangeCache<LobbyEntry>;

struct MatchView {
  MatchRecord match;
  int player = -1;
};

struct SubmitAnswer {
  MatchView view;
  bool wordExists = false;
  bool taken = false;  // false when the match was already over
};

class MatchService {
 public:
  // `beatMs`: how often KeepHearing runs while the service is up.
  MatchService(Store& store, const WordBank& words, MatchReferee referee, std::int64_t beatMs, const BotPlayer& bots,
               Metrics& metrics, Log& log);

  // A player's poll, answered with the body of its game_sync answer (GameSyncAnswer).
  // Nothing when there is no such match in that language or `uid` does not play in it. A
  // poll that changes nothing but the player's poll time is answered from a read, and the
  // time goes to the store when it matters (HeardPolls).
  std::optional<std::string> Sync(const std::string& uid, const std::string& gid, const std::string& language);
  // The same poll when memory alone can answer it, without waiting for the store: nothing
  // otherwise (Sync then answers it). For a connection thread, which must never wait.
  std::optional<std::string> SyncFromMemory(const std::string& uid, const std::string& gid,
                                            const std::string& language);
  // `word` is lower-cased already. A word outside the dictionary does not count as a guess.
  // With `row`, a guess for a row the player has a guess of already is the same guess sent
  // again: it is answered as taken and adds nothing.
  std::optional<SubmitAnswer> Submit(const std::string& uid, const std::string& gid, const std::string& language,
                                     const std::string& word, std::optional<std::int64_t> row = std::nullopt);
  // A player's last poll, leaving the match: it ends now as the opponent's win. Answered like
  // Sync; nothing for a stranger.
  std::optional<std::string> Leave(const std::string& uid, const std::string& gid, const std::string& language);
  // Reads the match without touching it, for the statistics and avatar of an opponent.
  std::optional<MatchView> Peek(const std::string& uid, const std::string& gid, const std::string& language);

  // The length of every match, as the game's count-down shows it.
  std::int64_t MatchMs() const { return referee_.Timings().matchMs; }

  // Ends every running match whose time is up or that has a silent player, so statistics
  // and metrics do not wait for a poll that may never come.
  void SettleOverdue();

  // Notes in the store that the service hears its players. Run at start, at every beat and
  // before any match is settled after a store failure: an outage of the service or of its
  // store found this way is bridged (Store::NoteHearing), so it decides no match. The
  // outage shows as a longer match; players see their count-down stay at 0 meanwhile.
  void KeepHearing();

  // Poll times heard here and not yet in the store; flush a share of them every
  // MatchTimings::heardLagMs / 4 / HeardPolls::kShares.
  HeardPolls& Heard() { return heard_; }
  // The lobby entries read lately; forget a player's when its lobby poll has written.
  LobbyCache& Lobby() { return lobby_; }
  // A bot for a quick match of `language` that would start now; nothing when it has none.
  std::optional<BotSeat> OfferBot(const std::string& language);
  // Notes a match the lobby made.
  void RecordCreated(const LobbyAnswer& answer, const std::string& language, bool room);
  // Plays bot turns that are due, up to `limit`; returns how many were played.
  int PlayDueBotTurns(int limit);

 private:
  // Runs `change` on the match for a player of it; reports the end of the match.
  std::optional<MatchView> ForPlayer(const std::string& uid, const std::string& gid, const std::string& language,
                                     const std::function<bool(MatchRecord&, int)>& change);
  // Logs and counts a match that ended, once its transaction is committed.
  void ReportEnding(const MatchRecord& match);
  // Whether `player`'s poll of the match as read changes nothing in the store but the
  // player's poll time, which it then notes for the next flush; if not, it must be written.
  bool PollWithoutWrite(const MatchRecord& polled, int player);
  void OnListening(bool listening);
  // Keeps `match`, as the store holds it from `readMs` on, under the cache's `mark` taken
  // before; once it is committed, where it is read or written inside a transaction.
  std::shared_ptr<const KeptMatch> Keep(MatchRecord match, std::uint64_t mark, std::int64_t readMs);

  Store& store_;
  const WordBank& words_;
  MatchReferee referee_;
  // A beat missed three times over, or half the silence time, whichever is shorter, is an outage.
  std::int64_t outageGapMs_;
  // The store's failure count when the last note succeeded; another failure since means
  // the store may have been away, and the next match request notes first.
  std::atomic<std::int64_t> failuresHeardThrough_{-1};
  // How far a test had moved the clock ahead at this process's last note (ops/Clock.h).
  std::atomic<std::int64_t> testClockAheadAtNote_{TestClockAheadMs()};
  const BotPlayer& bots_;
  Metrics& metrics_;
  Log& log_;
  HeardPolls heard_;
  std::atomic<bool> botTurnsFailing_{false};
  MatchCache cache_;
  LobbyCache lobby_;
  std::atomic<bool> listening_{false};
  // Last: telling the cache of changes stops before the cache goes.
  std::unique_ptr<MatchChangeWatch> watch_;
};

}  // namespace glimbo::service
