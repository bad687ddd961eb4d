#pragma once
// What the service keeps, behind one interface: users with nicknames and avatars, the
// lobby, matches with their guesses, statistics, daily words and analytics. Every operation
// is one transaction, so several service instances on one database never see half a change.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace glimbo::service {

struct LobbyPoll {
  std::string uid;
  std::string language;
  bool searching = false;
  bool autoMatch = false;
  std::string roomCode;  // empty for a quick match
  std::int64_t nowMs = 0;
  std::int64_t activeSinceMs = 0;  // players who polled before this have left the queue
  // A quick-match searcher queued at or before this moment who finds nobody plays the
  // draft's bot. Nothing: no bot is offered.
  std::optional<std::int64_t> botForQueuedByMs;
};

// The bot's side of a new bot match: who it is and when its first guess is due.
struct BotSeat {
  std::string uid;
  std::string nickname;
  std::int64_t firstTurnMs = 0;
};

// Used when the poll pairs this player: the new match's id and answer, and the bot that
// plays it when nobody else is found in time.
struct MatchDraft {
  std::string gid;
  // The new match's answer for each language it may be played in: a room plays in the
  // language of the player who opened it, whatever the language of the one who joins.
  std::map<std::string, std::string> answers;
  std::optional<BotSeat> bot;
};

struct LobbyAnswer {
  bool found = false;
  std::string gid;
  std::string opponentNickname;
  bool created = false;  // this poll made the match
  bool withBot = false;  // the opponent is a bot
  std::string language;  // the match's language
  std::int64_t createdMs = 0;
};

enum class MatchStatus { Running = 0, Finished = 1 };

struct MatchPlayer {
  std::string uid;
  std::string nickname;
  std::vector<std::string> guesses;
  std::vector<std::string> marks;  // one digit text per guess
  std::int64_t lastPollMs = 0;
  bool seen = false;  // has polled the match at least once
  bool bot = false;   // a bot, which never polls and so is never silent
};

struct MatchRecord {
  std::string gid;
  std::string language;
  std::string answer;
  std::int64_t createdMs = 0;
  std::array<MatchPlayer, 2> players;
  MatchStatus status = MatchStatus::Running;
  int winner = -1;  // index of the winning player; -1 for a draw or while running
  std::string reason;
  std::int64_t finishedMs = 0;
  // Match time added for outages of the service or its store while the match ran.
  std::int64_t addedMs = 0;

  // The index of the player with this uid, or -1 for a stranger.
  int PlayerIndex(const std::string& uid) const {
    for (int i = 0; i < 2; ++i) {
      if (players[static_cast<std::size_t>(i)].uid == uid) return i;
    }
    return -1;
  }
};

// A bot turn as it was committed: its match before and after the turn, both nothing when
// the match was over or gone (the turn was then dropped).
struct PlayedBotTurn {
  std::string gid;
  std::optional<MatchRecord> before;
  std::optional<MatchRecord> after;
};

struct Tally {
  int win = 0;
  int tie = 0;
  int lose = 0;
};

struct MatchHistoryEntry {
  std::string opponentNickname;
  int result = 0;  // 1 won, 0 draw, -1 lost
  std::int64_t createdMs = 0;
};

struct AnalyticsEventRow {
  std::optional<std::string> eventId;
  std::optional<std::string> sessionId;
  std::optional<std::string> offlineSessionId;
  std::string eventName;
  std::optional<std::int64_t> deviceTs;
  std::string rawJson;
};

// What the service notes each time it finds it can hear its players.
struct Hearing {
  std::int64_t nowMs = 0;
  // A longer time since the service last noted it is an outage.
  std::int64_t gapMs = 0;
  // The match rules, to tell the matches that were still undecided when the outage began.
  std::int64_t matchMs = 0;
  std::int64_t silenceMs = 0;
};

struct BridgedOutage {
  std::int64_t outageMs = 0;  // 0 when its length is unknown (no note was ever made)
  std::int64_t matches = 0;   // running matches it was bridged for
};

// Poll times heard since the last batch: per match both players' (0 for a player not heard
// since), and per lobby player.
struct HeardMatchPolls {
  std::string gid;
  std::array<std::int64_t, 2> atMs{};
};
struct HeardBatch {
  std::vector<HeardMatchPolls> matchPolls;
  std::unordered_map<std::string, std::int64_t> lobbyPolls;  // uid -> ms
  bool Empty() const { return matchPolls.empty() && lobbyPolls.empty(); }
};

// A player's place in the lobby as last written.
struct LobbyEntry {
  std::string language;
  bool searching = false;
  bool autoMatch = false;
  std::string roomCode;
};

// What the store tells of the matches and lobby entries that any instance changes.
struct MatchChangeHandlers {
  // A change of one match was committed; the empty gid: any match may have changed.
  std::function<void(const std::string& gid)> changed;
  // A poll that changed the lobby entry of the player `uid` was committed.
  std::function<void(const std::string& uid)> lobbyChanged;
  // Whether every committed change is told from now on.
  std::function<void(bool)> listening;
  // Every change committed before this moment (NowMs) has been told. Told again every few
  // hundred milliseconds while the telling works, so a listener that has fallen silent, its
  // connection open but nothing coming through, shows by telling it no more.
  std::function<void(std::int64_t ms)> caughtUp;
};

// Telling of match changes stops when this is destroyed.
class MatchChangeWatch {
 public:
  virtual ~MatchChangeWatch() = default;
};

// The offer to play a room match again, as stored: when each player offered (0: not yet),
// who left it, and the new match once it is made. The rules that read and change it are
// server/rules/RematchRules.h.
struct RematchSeats {
  std::array<std::int64_t, 2> offeredMs{};
  std::array<bool, 2> left{};
  std::string nextGid;
};

// What the store found for a player's rematch poll: nothing known when `uid` did not play the
// finished room match `gid` against another person.
struct RematchAnswer {
  bool known = false;
  int player = -1;
  RematchSeats seats;
  // The new match, found once it is made.
  LobbyAnswer match;
};

struct StoreHealth {
  bool up = false;
  std::string error;
  std::int64_t connectionFailures = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  virtual std::string BackendName() const = 0;

  // Users are created on first sight; a new user has no nickname and no avatar.
  virtual void EnsureUser(const std::string& uid) = 0;
  virtual std::string Nickname(const std::string& uid) = 0;
  virtual void SetNickname(const std::string& uid, const std::string& nickname) = 0;
  virtual std::string Avatar(const std::string& uid) = 0;
  virtual void SetAvatar(const std::string& uid, const std::string& avatar) = 0;

  // Records the poll and, when the player searches and is in no running match, pairs it with
  // a waiting player of the same search (atomically: nobody is paired twice).
  virtual LobbyAnswer PollLobby(const LobbyPoll& poll, const MatchDraft& draft) = 0;

  // The player's lobby entry, read without a write; nothing for a player never in the lobby.
  virtual std::optional<LobbyEntry> ReadLobbyEntry(const std::string& uid) = 0;

  // A rematch poll of `uid` for the finished room match `gid`, in one transaction that holds
  // the match: a player who is in another running match by now counts as having left; then
  // `apply` changes the seats by the poll, and when it says so the new match is made from
  // `draft` in the finished match's language, its players in the same order.
  virtual RematchAnswer Rematch(const std::string& uid, const std::string& gid, const MatchDraft& draft,
                                std::int64_t nowMs, const std::function<bool(RematchSeats&, int player)>& apply) = 0;

  // The match as stored, read without a lock or a write.
  virtual std::optional<MatchRecord> ReadMatch(const std::string& gid) = 0;
  // Loads the match under a lock, lets `change` alter it and writes back what changed.
  // `change` returns whether it changed anything. Nothing when the match does not exist.
  virtual std::optional<MatchRecord> UpdateMatch(const std::string& gid,
                                                 const std::function<bool(MatchRecord&)>& change) = 0;
  // Tells `handlers` of every match change and lobby poll that any instance commits, from a
  // thread of its own. A store whose only writer is this process reports itself listening and
  // caught up for good at once and tells nothing more: the service knows its own changes.
  virtual std::unique_ptr<MatchChangeWatch> WatchMatchChanges(MatchChangeHandlers handlers) = 0;
  // Whether this process is the store's only writer (SQLite): every poll of a match and every
  // change of it is then this process's own.
  virtual bool SoleWriter() const = 0;
  // Notes that the service hears its players now, for every instance to see. When the last
  // note is older than the gap (the service, or its store, was down meanwhile), every match
  // that was still undecided when the outage began gets the outage added to its match time,
  // and both its players' silence clocks start again now: nobody could be heard while
  // nobody could listen. Gives what was bridged, or nothing when there was no outage.
  virtual std::optional<BridgedOutage> NoteHearing(const Hearing& hearing) = 0;
  // Raises stored poll times to those heard, in one transaction: a match's only while it
  // runs, and never lowers one.
  virtual void NoteHeard(const HeardBatch& heard) = 0;
  // Running matches whose time is up (created, plus its added time, before `createdBeforeMs`)
  // or with a player silent since before `silentBeforeMs`.
  virtual std::vector<std::string> OverdueMatches(std::int64_t createdBeforeMs, std::int64_t silentBeforeMs) = 0;

  // Claims the bot turn that has been due longest (one caller at a time per turn, however
  // many instances ask), lets `play` change its running match and writes both back in one
  // transaction. `play` gets the bot's player index and returns when the bot's next turn is
  // due, or nothing when the bot is done. Nothing when no turn is due.
  virtual std::optional<PlayedBotTurn> PlayBotTurn(
      std::int64_t nowMs, const std::function<std::optional<std::int64_t>(MatchRecord&, int)>& play) = 0;
  // Moves a turn that could not be played to a later moment, so it does not hold up others.
  virtual void PostponeBotTurn(const std::string& gid, std::int64_t dueMs) = 0;

  // Every finished match of `uid`, whatever its language, from the side of `uid`: a player's
  // record is one, not one per language.
  virtual Tally VersusTally(const std::string& uid, const std::string& opponentUid) = 0;
  virtual Tally TotalTally(const std::string& uid) = 0;
  virtual std::vector<MatchHistoryEntry> LatestMatches(const std::string& uid, int limit) = 0;

  // The word of a daily challenge: chosen by `choose` the first time anyone asks, the same
  // for every instance ever after.
  virtual std::string DailyWord(const std::string& language, std::int64_t dayNo,
                                const std::function<std::string()>& choose) = 0;
  // A service-wide value, set to `candidate` by the first instance that asks.
  virtual std::string SharedSetting(const std::string& name, const std::string& candidate) = 0;

  virtual void AddAnalyticsSession(const std::string& sessionId, std::int64_t nowMs) = 0;
  // Stores all events or none; an event whose id is stored already is skipped. Returns how
  // many were stored.
  virtual int AddAnalyticsEvents(const std::vector<AnalyticsEventRow>& events, std::int64_t nowMs) = 0;
  // Deletes sessions and events received before `receivedBeforeMs`, then the oldest events
  // until the raw JSON of the rest is no larger than `largestBytes`. Returns the rows deleted.
  virtual std::int64_t TrimAnalytics(std::int64_t receivedBeforeMs, std::int64_t largestBytes) = 0;

  virtual std::int64_t RunningMatchCount() = 0;
  // Players who polled the lobby since then; players of running matches who polled them since then.
  virtual std::int64_t LobbyPlayerCount(std::int64_t activeSinceMs) = 0;
  virtual std::int64_t MatchPlayerCount(std::int64_t activeSinceMs) = 0;
  // What the store's last use found; never waits for the store, so it can be asked while
  // every connection hangs.
  virtual StoreHealth Health() = 0;

  // Where one writer commits the writes of many requests together (SQLite): runs `request`
  // on the writer inside its next transaction, every store call of it on the writer's
  // connection, and then `done` once that transaction is on the disk (with its failure, if
  // any; StoreWriterDeclined when the writer gave it back unrun, to run on a worker). Returns
  // at once: no thread waits for the commit. False, and nothing runs, where
  // each request has a transaction of its own (PostgreSQL): run it on a worker then.
  virtual bool RunInNextCommit(std::function<void()> request, std::function<void(std::exception_ptr)> done) = 0;
  // Runs `action` once what the calling request wrote is committed (at once where it is);
  // dropped if that fails. For memory that must not show what may yet be undone.
  virtual void AfterCommit(std::function<void()> action) = 0;
};

}  // namespace glimbo::service
