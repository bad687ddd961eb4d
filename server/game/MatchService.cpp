#include "server/game/MatchService.h"

#include <algorithm>
#include <random>

#include "common/GuessMarks.h"
#include "common/SecureRandom.h"
#include "server/game/SyncData.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

// How long a match read from the store answers polls at most. Where other instances write
// too, a third of the silence time: the poll times they wrote meanwhile are never old enough
// to end a match on their own (an ending read from memory is checked against the store
// before it is written). Where this process is the only writer it hears every poll itself,
// and an entry may live as long as a match.
std::int64_t CacheLifeMs(const Store& store, const MatchTimings& timings) {
  return store.SoleWriter() ? timings.matchMs : timings.silenceMs / 3;
}

// How old a stored poll time grows before the time heard since is written (HeardPolls).
// Where other instances write too, they answer from a match read up to CacheLifeMs before:
// the stored time's age plus that stays short of the silence. Where this process is the only
// writer, only its sweep's first look and the bridging of an outage after a kill read it, and
// it stays short of the silence by twice the lag the referee allows for.
std::int64_t WriteAfterMs(const Store& store, const MatchTimings& timings) {
  if (!store.SoleWriter()) return timings.silenceMs / 2;
  return std::max(timings.silenceMs / 2, timings.silenceMs - 2 * timings.heardLagMs);
}

// A lobby entry changes only through its player's own polls, which tell of it (on SQLite the
// endpoint forgets it, on PostgreSQL every instance hears of it): it may be kept this long,
// so that a player in the lobby costs the store a read now and then.
constexpr std::int64_t kLobbyEntryLifeMs = 60'000;

// The game polls a match every second: news of other instances' changes that is older than
// this leaves memory unasked, so no answer from memory is that stale.
constexpr std::int64_t kLargestChangeNewsLagMs = 600;

// A bot turn that failed is tried again after this long, so it holds up no other turn.
constexpr std::int64_t kFailedBotTurnRetryMs = 5000;

// The bots' choices need no secrecy, only variety: one generator per thread, seeded once.
std::mt19937_64& BotRandom() {
  thread_local std::mt19937_64 random{static_cast<std::uint64_t>(SecureRandom::UniformInt(0, INT64_MAX))};
  return random;
}

bool Ended(const MatchRecord& before, const MatchRecord& after) {
  return before.status == MatchStatus::Running && after.status == MatchStatus::Finished;
}

int BotIndex(const MatchRecord& match) {
  for (int i = 0; i < 2; ++i) {
    if (match.players[static_cast<std::size_t>(i)].bot) return i;
  }
  return -1;
}

}  // namespace

MatchService::MatchService(Store& store, const WordBank& words, MatchReferee referee, std::int64_t beatMs,
                           const BotPlayer& bots, Metrics& metrics, Log& log)
    : store_(store),
      words_(words),
      referee_(referee),
      outageGapMs_(std::min(3 * beatMs, referee.Timings().silenceMs / 2)),
      bots_(bots),
      metrics_(metrics),
      log_(log),
      heard_(CacheLifeMs(store, referee.Timings()), WriteAfterMs(store, referee.Timings())),
      cache_(CacheLifeMs(store, referee.Timings()), kLargestChangeNewsLagMs),
      lobby_(kLobbyEntryLifeMs, kLargestChangeNewsLagMs),
      watch_(store.WatchMatchChanges({[this](const std::string& gid) { cache_.Changed(gid); },
                                      [this](const std::string& uid) { lobby_.Changed(uid); },
                                      [this](bool on) { OnListening(on); },
                                      [this](std::int64_t ms) {
                                        cache_.CaughtUp(ms);
                                        lobby_.CaughtUp(ms);
                                      }})) {}

void MatchService::OnListening(bool listening) {
  cache_.SetListening(listening);
  lobby_.SetListening(listening);
  if (listening_.exchange(listening) && !listening) {
    log_.Warning("match_changes_unheard", {{"effect", "every poll reads the store until they are heard again"}});
  }
}

void MatchService::KeepHearing() {
  const std::int64_t failures = store_.Health().connectionFailures;
  const MatchTimings& timings = referee_.Timings();
  // Time a test moved the clock on while this process ran was heard throughout.
  const std::int64_t ahead = TestClockAheadMs();
  const std::int64_t skippedMs = std::max<std::int64_t>(0, ahead - testClockAheadAtNote_.exchange(ahead));
  const auto bridged = store_.NoteHearing({NowMs(), outageGapMs_ + skippedMs, timings.matchMs, timings.silenceMs});
  failuresHeardThrough_ = failures;
  if (bridged && bridged->matches > 0) {
    cache_.Changed("");
    log_.Warning("outage_bridged", {{"outage_ms", bridged->outageMs}, {"matches", bridged->matches}});
  }
}

void MatchService::ReportEnding(const MatchRecord& match) {
  metrics_.RecordMatchFinished(match.reason);
  const int bot = BotIndex(match);
  log_.Info("match_ended", {{"gid", match.gid},
                            {"language", match.language},
                            {"reason", match.reason},
                            {"draw", match.winner < 0},
                            {"bot", bot >= 0},
                            {"seconds", (match.finishedMs - match.createdMs) / 1000.0}});
  if (bot >= 0) {
    metrics_.RecordBotMatchEnded(match.winner < 0      ? BotMatchOutcome::Draw
                                 : match.winner == bot ? BotMatchOutcome::BotWon
                                                       : BotMatchOutcome::PlayerWon);
  }
}

std::optional<MatchView> MatchService::ForPlayer(const std::string& uid, const std::string& gid,
                                                 const std::string& language,
                                                 const std::function<bool(MatchRecord&, int)>& change) {
  if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  int player = -1;
  // Set by the attempt that commits: a transaction run again must not report twice.
  bool ended = false;
  std::optional<MatchRecord> match;
  {
    const ForgetWhenDone forget(cache_, gid);
    match = store_.UpdateMatch(gid, [&](MatchRecord& record) {
      player = record.language == language ? record.PlayerIndex(uid) : -1;
      ended = false;
      if (player < 0) return false;
      heard_.Overlay(record);
      const MatchRecord before = record;
      const bool changed = change(record, player);
      ended = Ended(before, record);
      return changed;
    });
  }
  if (!match || player < 0) return std::nullopt;
  if (ended) ReportEnding(*match);
  return MatchView{*match, player};
}

bool MatchService::PollWithoutWrite(const MatchRecord& polled, int player) {
  const auto p = static_cast<std::size_t>(player);
  // A first poll marks the player as seen.
  if (!polled.players[p].seen) return false;
  // A match that is over takes no poll time.
  if (polled.status != MatchStatus::Running) return true;
  auto lastPolls = heard_.Latest(polled);
  for (std::size_t i = 0; i < 2; ++i) lastPolls[i] = std::max(lastPolls[i], polled.players[i].lastPollMs);
  const std::int64_t now = NowMs();
  if (referee_.WouldEnd(polled, lastPolls, now)) return false;
  heard_.NoteMatchPoll(polled, player, now);
  return true;
}

std::optional<std::string> MatchService::SyncFromMemory(const std::string& uid, const std::string& gid,
                                                        const std::string& language) {
  // After a store failure the next match request notes the hearing first, which writes.
  if (store_.Health().connectionFailures != failuresHeardThrough_) return std::nullopt;
  const auto kept = cache_.Find(gid, NowMs());
  const int player = kept && kept->match.language == language ? kept->match.PlayerIndex(uid) : -1;
  if (player < 0 || !PollWithoutWrite(kept->match, player)) return std::nullopt;
  metrics_.RecordMatchPoll(true);
  return kept->answers[static_cast<std::size_t>(player)];
}

std::optional<std::string> MatchService::Sync(const std::string& uid, const std::string& gid,
                                              const std::string& language) {
  if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  if (auto answered = SyncFromMemory(uid, gid, language)) return answered;
  metrics_.RecordMatchPoll(false);
  const std::uint64_t mark = cache_.Mark(gid);
  const std::int64_t readMs = NowMs();
  auto stored = store_.ReadMatch(gid);
  if (!stored) return std::nullopt;
  const int player = stored->language == language ? stored->PlayerIndex(uid) : -1;
  const auto kept = Keep(std::move(*stored), mark, readMs);
  if (player < 0) return std::nullopt;
  if (PollWithoutWrite(kept->match, player)) return kept->answers[static_cast<std::size_t>(player)];
  // A first poll, or one that ends the match: written under the match's lock.
  const auto view = ForPlayer(uid, gid, language, [&](MatchRecord& match, int player) {
    referee_.RecordPoll(match, player, NowMs());
    return true;
  });
  if (!view) return std::nullopt;
  if (!store_.SoleWriter()) return GameSyncAnswer(view->match, view->player);
  // Nobody else writes the store, so the match as written here stays what it holds until this
  // process changes it again: the next polls of both players need no store. Every player's
  // first poll is such a write, and at a start that many players join at once, the reads
  // after them would queue for the store's one writer behind the first polls still to come.
  const std::uint64_t writtenMark = cache_.Mark(gid);
  const auto written = Keep(view->match, writtenMark, NowMs());
  return written->answers[static_cast<std::size_t>(view->player)];
}

std::shared_ptr<const KeptMatch> MatchService::Keep(MatchRecord match, std::uint64_t mark, std::int64_t readMs) {
  auto kept = std::make_shared<KeptMatch>();
  kept->answers = {GameSyncAnswer(match, 0), GameSyncAnswer(match, 1)};
  kept->match = std::move(match);
  // A read inside a transaction that is not yet committed (the store's writer) is kept once it is.
  store_.AfterCommit([this, gid = kept->match.gid, kept, mark, readMs] { cache_.Put(gid, kept, mark, readMs); });
  return kept;
}

std::optional<std::string> MatchService::Leave(const std::string& uid, const std::string& gid,
                                               const std::string& language) {
  const auto view = ForPlayer(uid, gid, language, [&](MatchRecord& match, int player) {
    const std::int64_t now = NowMs();
    referee_.RecordPoll(match, player, now);
    referee_.Leave(match, player, now);
    return true;
  });
  if (!view) return std::nullopt;
  return GameSyncAnswer(view->match, view->player);
}

std::optional<MatchView> MatchService::Peek(const std::string& uid, const std::string& gid,
                                            const std::string& language) {
  return ForPlayer(uid, gid, language, [](MatchRecord&, int) { return false; });
}

std::optional<SubmitAnswer> MatchService::Submit(const std::string& uid, const std::string& gid,
                                                 const std::string& language, const std::string& word,
                                                 std::optional<std::int64_t> row) {
  SubmitAnswer answer;
  const auto view = ForPlayer(uid, gid, language, [&](MatchRecord& match, int player) {
    const std::int64_t now = NowMs();
    referee_.RecordPoll(match, player, now);
    const auto held = static_cast<std::int64_t>(match.players[static_cast<std::size_t>(player)].guesses.size());
    if (row && *row < held) {
      // Taken when it first came; the game shows the row from the match state.
      answer.wordExists = true;
      answer.taken = true;
      return true;
    }
    // The answer always counts as a word, even if the dictionary lacks it.
    answer.wordExists = word == match.answer || words_.IsWord(language, word);
    answer.taken = false;
    if (!answer.wordExists) return true;
    const auto marks = MarkGuess(word, match.answer);
    if (!marks) {
      answer.wordExists = false;
      return true;
    }
    answer.taken = referee_.AddGuess(match, player, word, MarksToDigits(*marks), now) == GuessOutcome::Taken;
    return true;
  });
  if (!view) return std::nullopt;
  answer.view = *view;
  return answer;
}

void MatchService::SettleOverdue() {
  KeepHearing();
  const std::int64_t now = NowMs();
  const MatchTimings& timings = referee_.Timings();
  const std::int64_t silentBefore = now - timings.silenceMs - timings.heardLagMs;
  cache_.DropExpired(now);
  lobby_.DropExpired(now);
  for (const std::string& gid : store_.OverdueMatches(now - timings.matchMs, silentBefore)) {
    bool ended = false;
    const ForgetWhenDone forget(cache_, gid);
    const auto match = store_.UpdateMatch(gid, [&](MatchRecord& record) {
      heard_.Overlay(record);
      const MatchRecord before = record;
      const bool changed = referee_.Settle(record, now);
      ended = Ended(before, record);
      return changed;
    });
    if (match && ended) ReportEnding(*match);
  }
}

std::optional<BotSeat> MatchService::OfferBot(const std::string& language) {
  return bots_.SeatFor(language, NowMs(), BotRandom());
}

void MatchService::RecordCreated(const LobbyAnswer& answer, const std::string& language, bool room) {
  log_.Info("match_created", {{"gid", answer.gid}, {"language", language}, {"room", room}, {"bot", answer.withBot}});
  metrics_.RecordMatchStarted(language, room);
  if (answer.withBot) metrics_.RecordBotMatchStarted();
}

int MatchService::PlayDueBotTurns(int limit) {
  int played = 0;
  // A bot's turn settles its match first, which must not count an outage as silence.
  try {
    if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  } catch (const std::exception&) {
    return 0;  // the store is away; the turns wait for it
  }
  while (played < limit) {
    const std::int64_t now = NowMs();
    std::string claimed;  // for postponing a turn that fails
    const ForgetWhenDone forget(cache_, claimed);
    std::optional<PlayedBotTurn> turn;
    try {
      turn = store_.PlayBotTurn(now, [&](MatchRecord& match, int bot) {
        claimed = match.gid;
        return bots_.TakeTurn(match, bot, now, BotRandom());
      });
    } catch (const std::exception& error) {
      // One line when the turns start failing, not one every beat while the store is away.
      if (!botTurnsFailing_.exchange(true))
        log_.Warning("bot_turn_failed", {{"gid", claimed}, {"error", error.what()}});
      if (!claimed.empty()) {
        try {
          store_.PostponeBotTurn(claimed, now + kFailedBotTurnRetryMs);
        } catch (const std::exception&) {
          // The store is away; the turn is tried again at the next beat.
        }
      }
      break;
    }
    if (botTurnsFailing_.exchange(false)) log_.Info("bot_turns_resumed");
    if (!turn) break;
    ++played;
    if (!turn->before || !turn->after) continue;
    for (std::size_t p = 0; p < 2; ++p) {
      if (turn->after->players[p].guesses.size() > turn->before->players[p].guesses.size()) metrics_.RecordBotGuess();
    }
    if (Ended(*turn->before, *turn->after)) ReportEnding(*turn->after);
  }
  return played;
}

}  // namespace glimbo::service
