#pragma once
// When this instance last heard each player, in a match or in the lobby, kept in memory and
// written to the store only when it matters. A poll is then a read. The lobby's times are
// written within one flush period. A match player's time is written once the one in the store
// is `writeAfterMs` old: only from a stored time older than the silence does any instance end
// the match, and one this old is raised long before that (MatchTimings::heardLagMs covers the
// flush period). A player polling once a second thus costs one write per `writeAfterMs`, not
// one per flush. A kill -9 loses the times held back; the stored ones are still recent enough
// for the outage bridged at the next start to keep every match whose players were heard.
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
  HeardPolls(std::int64_t recentForMs, std::int64_t writeAfterMs)
      : recentForMs_(recentForMs), writeAfterMs_(writeAfterMs) {}

  // `match` as read from the store: its poll times are what the store holds at least.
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

  // Writes the next share's match poll times that are due, and the lobby's with the first
  // share, in one transaction, and forgets the share's poll times older than `recentForMs`
  // that are written. What the store could not take is due at the next flush; the store's
  // failure propagates. Flushes may overlap.
  void FlushShare(Store& store);
  // Writes every time not yet in the store, due or not, share by share, as at a stop; the
  // first failure propagates once every share was tried.
  void Flush(Store& store);

 private:
  struct Heard {
    std::array<std::int64_t, 2> atMs{};
    // The latest time known to be in the store (read with the match, or written); less than
    // atMs: the store owes atMs.
    std::array<std::int64_t, 2> storedMs{};
  };
  // Both connection threads note polls at once: each share of the matches has its own lock.
  struct Share {
    mutable std::mutex mutex;
    std::unordered_map<std::string, Heard> matches;
  };
  enum class Owed { Due, All };

  // A match's share is that of the second it was made in. The store keeps matches in the
  // order they were made, so a share's flush writes few of the table's pages: matches of a
  // share by their gid's hash would each sit on a page of their own.
  Share& ShareOf(const MatchRecord& match) const;
  void FlushShareAt(Store& store, std::size_t index, Owed owed);
  // Takes the share's times that `owed` asks for into `batch`; forgets old written ones.
  void Take(Share& share, Owed owed, HeardBatch& batch, std::int64_t nowMs);
  void TakeLobby(HeardBatch& batch);
  // After a failed write: the times of `batch`, taken from `share`, are owed and due again.
  void GiveBack(Share& share, const HeardBatch& batch);

  std::int64_t recentForMs_;
  std::int64_t writeAfterMs_;
  mutable std::array<Share, kShares> shares_;
  std::atomic<std::size_t> nextShare_{0};
  std::mutex lobbyMutex_;
  std::unordered_map<std::string, std::int64_t> lobbyPending_;
};

}  // namespace glimbo::service
