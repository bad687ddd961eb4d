#pragma once
// When this instance last heard each player, in a match or in the lobby, kept in memory and
// written to the store in batches: a poll is then a read, and the store learns of it within
// one flush period. The silence rule allows for that delay (MatchTimings::heardLagMs), so a
// player heard by any instance is never taken for silent.
//
// The match poll times heard lately stay known here after they are written, for
// `recentForMs`, so that a match kept in memory (MatchCache) for at most that long still shows
// every poll this instance heard since it was read.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/Store.h"

namespace glimbo::service {

class HeardPolls {
 public:
  explicit HeardPolls(std::int64_t recentForMs) : recentForMs_(recentForMs) {}

  void NoteMatchPoll(const std::string& gid, int player, std::int64_t atMs);
  void NoteLobbyPoll(const std::string& uid, std::int64_t atMs);
  // Raises the match's poll times to those heard here lately or not yet in the store.
  void Overlay(MatchRecord& match) const;

  // Writes what was heard since the last flush in one transaction. What the store could not
  // take stays for the next flush; the store's failure propagates.
  void Flush(Store& store);

 private:
  static void Merge(HeardBatch& into, const HeardBatch& from);

  using MatchPolls = std::array<std::unordered_map<std::string, std::int64_t>, 2>;  // gid -> ms, per player index

  std::int64_t recentForMs_;
  mutable std::mutex mutex_;
  HeardBatch pending_;
  // Two generations of what was heard lately, the older dropped whole every recentForMs: a
  // time stays known for at least that long, and forgetting costs no search.
  MatchPolls recent_;
  MatchPolls older_;
  std::int64_t recentSinceMs_ = 0;
};

}  // namespace glimbo::service
