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
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/Store.h"

namespace glimbo::service {

class HeardPolls {
 public:
  explicit HeardPolls(std::int64_t recentForMs) : recentForMs_(recentForMs) {}

  void NoteMatchPoll(const MatchRecord& match, int player, std::int64_t atMs);
  void NoteLobbyPoll(const std::string& uid, std::int64_t atMs);
  // The latest poll of each of the match's players heard here lately or not yet in the
  // store; 0 for a player not heard so.
  std::array<std::int64_t, 2> Latest(const MatchRecord& match) const;
  // Raises a running match's poll times to Latest.
  void Overlay(MatchRecord& match) const;

  // The match poll times are written a share at a time: one flush every kShares a period
  // writes its share, so the store's writer is never busy for long at a stretch (on a
  // service of two cores the connection threads would wait for it).
  static constexpr std::size_t kShares = 16;

  // Writes what was heard in the next share of the matches since its last flush, and the
  // lobby's with the first share, in one transaction, and forgets the share's poll times
  // older than `recentForMs` that are written. What the store could not take stays for a
  // later flush; the store's failure propagates. Flushes may overlap.
  void FlushShare(Store& store);
  // The same for every share in turn, as at a stop; the first failure propagates once every
  // share was tried.
  void Flush(Store& store);

 private:
  struct Heard {
    std::array<std::int64_t, 2> atMs{};
    std::array<std::int64_t, 2> givenMs{};  // what a flush gave the store; less than atMs: not yet
  };
  // Both connection threads note polls at once: each share of the matches has its own lock.
  struct Share {
    mutable std::mutex mutex;
    std::unordered_map<std::string, Heard> matches;
  };

  // A match's share is that of the second it was made in. The store keeps matches in the
  // order they were made, so a share's flush writes few of the table's pages: matches of a
  // share by their gid's hash would each sit on a page of their own.
  Share& ShareOf(const MatchRecord& match) const;
  void FlushShareAt(Store& store, std::size_t index);
  // Takes the share's times not yet given to the store into `batch`; forgets old written ones.
  void Take(Share& share, HeardBatch& batch, std::int64_t nowMs);
  void TakeLobby(HeardBatch& batch);
  // After a failed write: the times of `batch`, taken from `share`, are owed to the store again.
  void GiveBack(Share& share, const HeardBatch& batch);

  std::int64_t recentForMs_;
  mutable std::array<Share, kShares> shares_;
  std::atomic<std::size_t> nextShare_{0};
  std::mutex lobbyMutex_;
  std::unordered_map<std::string, std::int64_t> lobbyPending_;
};

}  // namespace glimbo::service
