#pragma once
// Match polls and guesses: the store keeps the record, the referee applies the rules, and
// only the two players of a match may read it or play in it.
#include <optional>
#include <string>

#include "server/game/MatchReferee.h"
#include "server/game/WordBank.h"
#include "server/ops/Log.h"
#include "server/store/Store.h"

namespace glimbo::service {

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
  MatchService(Store& store, const WordBank& words, MatchReferee referee, Log& log)
      : store_(store), words_(words), referee_(referee), log_(log) {}

  // Nothing when there is no such match in that language or `uid` does not play in it.
  std::optional<MatchView> Sync(const std::string& uid, const std::string& gid, const std::string& language);
  // `word` is lower-cased already. A word outside the dictionary does not count as a guess.
  std::optional<SubmitAnswer> Submit(const std::string& uid, const std::string& gid, const std::string& language,
                                     const std::string& word);
  // Reads the match without touching it, for the statistics and avatar of an opponent.
  std::optional<MatchView> Peek(const std::string& uid, const std::string& gid, const std::string& language);

  // The length of every match, as the game's count-down shows it.
  std::int64_t MatchMs() const { return referee_.Timings().matchMs; }

  // Ends every running match whose time is up or that has a silent player, so statistics
  // and metrics do not wait for a poll that may never come.
  void SettleOverdue();

 private:
  // Runs `change` on the match for a player of it; logs the end of the match.
  std::optional<MatchView> ForPlayer(const std::string& uid, const std::string& gid, const std::string& language,
                                     const std::function<bool(MatchRecord&, int)>& change);
  void LogEnding(const MatchRecord& before, const MatchRecord& after);

  Store& store_;
  const WordBank& words_;
  MatchReferee referee_;
  Log& log_;
};

}  // namespace glimbo::service
