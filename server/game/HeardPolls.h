#pragma once
// When this instance last heard each player, in a match or in the lobby, kept in memory and
// written to the store in batches: a poll is then a read, and the store learns of it within
// one flush period. The silence rule allows for that delay (MatchTimings::heardLagMs), so a
// player heard by any instance is never taken for silent.
//
// The match poll times heard lately stay known here after they are written, for at least
// `recentForMs`, so that a match kept in memory (MatchCache) for at most that long still
// shows every poll this instance heard since it was read.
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
  // The latest poll of each of the match's players heard here lately or not yet in the
  // store; 0 for a player not heard so.
  std::array<std::int64_t, 2> Latest(const std::string& gid) const;
  // Raises a running match's poll times to Latest.
  void Overlay(MatchRecord& match) const;

  // Writes what was heard since the last flush in one transaction, and forgets the poll
  // times older than `recentForMs` that are written. What the store could not take stays
  // for the next flush; the store's failure propagates. Flushes may overlap.
  void Flush(Store& store);

 private:
  struct Heard {
    std::array<std::int64_t, 2> atMs{};
    std::array<std::int64_t, 2> givenMs{};  // what a flush gave the store; less than atMs: not yet
  };
  // Both connection threads note polls at once: each shard of the matches has its own lock.
  struct Shard {
    mutable std::mutex mutex;
    std::unordered_map<std::string, Heard> matches;
  };
  static constexpr std::size_t kShards = 16;

  Shard& ShardOf(const std::string& gid) const;
  // Takes the times not yet given to the store into `batch`; forgets old written ones.
  void Take(HeardBatch& batch, std::int64_t nowMs);
  // After a failed write: the times of `batch` are owed to the store again.
  void GiveBack(const HeardBatch& batch);

  std::int64_t recentForMs_;
  mutable std::array<Shard, kShards> shards_;
  std::mutex lobbyMutex_;
  std::unordered_map<std::string, std::int64_t> lobbyPending_;
};

}  // namespace glimbo::service
