#include "server/game/MatchService.h"

#include "common/GuessMarks.h"
#include "server/ops/Clock.h"

#include <algorithm>

namespace glimbo::service {

namespace {

bool Ended(const MatchRecord& before, const MatchRecord& after) {
  return before.status == MatchStatus::Running && after.status == MatchStatus::Finished;
}

}  // namespace

MatchService::MatchService(Store& store, const WordBank& words, MatchReferee referee, std::int64_t beatMs,
                           Metrics& metrics, Log& log)
    : store_(store),
      words_(words),
      referee_(referee),
      outageGapMs_(std::min(3 * beatMs, referee.Timings().silenceMs / 2)),
      metrics_(metrics),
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

void MatchService::ReportEnding(const MatchRecord& ended) {
  metrics_.RecordMatchFinished(ended.reason);
  log_.Info("match_ended", {{"gid", ended.gid},
                            {"language", ended.language},
                            {"reason", ended.reason},
                            {"draw", ended.winner < 0},
                            {"seconds", (ended.finishedMs - ended.createdMs) / 1000.0}});
}

std::optional<MatchView> MatchService::ForPlayer(const std::string& uid, const std::string& gid,
                                                 const std::string& language,
                                                 const std::function<bool(MatchRecord&, int)>& change) {
  if (store_.Health().connectionFailures != failuresHeardThrough_) KeepHearing();
  int player = -1;
  bool ended = false;
  const auto match = store_.UpdateMatch(gid, [&](MatchRecord& record) {
    ended = false;
    player = record.language == language ? record.PlayerIndex(uid) : -1;
    if (player < 0) return false;
    const MatchRecord before = record;
    const bool changed = change(record, player);
    ended = Ended(before, record);
    return changed;
  });
  if (match && ended) ReportEnding(*match);
  if (!match || player < 0) return std::nullopt;
  return MatchView{*match, player};
}

std::optional<MatchView> MatchService::Sync(const std::string& uid, const std::string& gid,
                                            const std::string& language) {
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
  for (const std::string& gid : store_.OverdueMatches(now - timings.matchMs, now - timings.silenceMs)) {
    bool ended = false;
    const auto match = store_.UpdateMatch(gid, [&](MatchRecord& record) {
      const MatchRecord before = record;
      const bool changed = referee_.Settle(record, now);
      ended = Ended(before, record);
      return changed;
    });
    if (match && ended) ReportEnding(*match);
  }
}

}  // namespace glimbo::service
