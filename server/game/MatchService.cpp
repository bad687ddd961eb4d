#include "server/game/MatchService.h"

#include "common/GuessMarks.h"
#include "server/ops/Clock.h"

#include <algorithm>

namespace glimbo::service {

MatchService::MatchService(Store& store, const WordBank& words, MatchReferee referee, std::int64_t beatMs, Log& log)
    : store_(store),
      words_(words),
      referee_(referee),
      outageGapMs_(std::min(3 * beatMs, referee.Timings().silenceMs / 2)),
      log_(log) {}

void MatchService::KeepHearing() {
  const std::int64_t failures = store_.Health().connectionFailures;
  const MatchTimings& timings = referee_.Timings();
  const auto bridged = store_.NoteHearing({NowMs(), outageGapMs_, timings.matchMs, timings.silenceMs});
  failuresHeardThrough_ = failures;
  if (bridged && bridged->matches > 0) {
    log_.Warning("outage_bridged", {{"outage_ms", bridged->outageMs}, {"matches", bridged->matches}});
  }
}

void MatchService::LogEnding(const MatchRecord& before, const MatchRecord& after) {
  if (before.status == MatchStatus::Running && after.status == MatchStatus::Finished) {
    log_.Info("match_ended", {{"gid", after.gid},
                              {"language", after.language},
                              {"reason", after.reason},
                              {"draw", after.winner < 0},
                              {"seconds", (after.finishedMs - after.createdMs) / 1000.0}});
  }
}

std::optional<MatchView> MatchService::ForPlayer(const std::string& uid, const std::string& gid,
                                                 const std::string& language,
                                                 const std::function<bool(MatchRecord&, int)>& change) {
  if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  int player = -1;
  const auto match = store_.UpdateMatch(gid, [&](MatchRecord& record) {
    player = record.language == language ? record.PlayerIndex(uid) : -1;
    if (player < 0) return false;
    heard_.Overlay(record);
    const MatchRecord before = record;
    const bool changed = change(record, player);
    LogEnding(before, record);
    return changed;
  });
  if (!match || player < 0) return std::nullopt;
  return MatchView{*match, player};
}

std::optional<MatchView> MatchService::Sync(const std::string& uid, const std::string& gid,
                                            const std::string& language) {
  if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  auto stored = store_.ReadMatch(gid);
  const int player = stored && stored->language == language ? stored->PlayerIndex(uid) : -1;
  if (player < 0) return std::nullopt;
  heard_.Overlay(*stored);
  MatchRecord polled = *stored;
  const std::int64_t now = NowMs();
  referee_.RecordPoll(polled, player, now);
  const auto p = static_cast<std::size_t>(player);
  if (polled.status == stored->status && polled.players[p].seen == stored->players[p].seen) {
    if (polled.status == MatchStatus::Running) heard_.NoteMatchPoll(gid, player, now);
    return MatchView{std::move(polled), player};
  }
  // A first poll, or one that ends the match: written under the match's lock.
  return ForPlayer(uid, gid, language, [&](MatchRecord& match, int player) {
    referee_.RecordPoll(match, player, NowMs());
    return true;
  });
}

std::optional<MatchView> MatchService::Peek(const std::string& uid, const std::string& gid,
                                            const std::string& language) {
  return ForPlayer(uid, gid, language, [](MatchRecord&, int) { return false; });
}

std::optional<SubmitAnswer> MatchService::Submit(const std::string& uid, const std::string& gid,
                                                 const std::string& language, const std::string& word) {
  SubmitAnswer answer;
  const auto view = ForPlayer(uid, gid, language, [&](MatchRecord& match, int player) {
    const std::int64_t now = NowMs();
    referee_.RecordPoll(match, player, now);
    // The answer always counts as a word, even if the dictionary lacks it.
    answer.wordExists = word == match.answer || words_.IsWord(language, word);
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
  for (const std::string& gid : store_.OverdueMatches(now - timings.matchMs, silentBefore)) {
    store_.UpdateMatch(gid, [&](MatchRecord& match) {
      heard_.Overlay(match);
      const MatchRecord before = match;
      const bool changed = referee_.Settle(match, now);
      LogEnding(before, match);
      return changed;
    });
  }
}

}  // namespace glimbo::service
