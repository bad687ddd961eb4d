#pragma once
// When this instance last heard each player, in a match or in the lobby, kept in memory and
// written to the store in batches: a poll is then a read, and the store learns of it within
// one flush period. The silence rule allows for that delay (MatchTimings::heardLagMs), so a
// player heard by any instance is never taken for silent.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/Store.h"

namespace glimbo::service {

class HeardPolls {
 public:
  void NoteMatchPoll(const std::string& gid, int player, std::int64_t atMs);
  void NoteLobbyPoll(const std::string& uid, std::int64_t atMs);
  // Raises the match's poll times to those heard here and not yet in the store.
  void Overlay(MatchRecord& match) const;

  // Writes what was heard since the last flush in one transaction. What the store could not
  // take stays for the next flush; the store's failure propagates.
  void Flush(Store& store);

 private:
  static void Merge(HeardBatch& into, const HeardBatch& from);

  mutable std::mutex mutex_;
  HeardBatch pending_;
};

}  // namespace glimbo::service
