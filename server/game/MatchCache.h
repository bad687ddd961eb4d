#pragma once
// The matches this instance read lately, so that a poll of a match that has not changed is
// answered without the store. Every committed change of a match empties its entry: a change
// made here at once, one made by another instance when the store tells of it (a store whose
// every writer is this process tells nothing). While such news may be missed (not yet
// listening, or the listener lost its connection) nothing is served from here, nor while it
// may be late: when the store has not told for `largestLagMs` that it has told everything up
// to then (a listener whose connection has fallen silent), since an answer could then be
// older than that.
//
// An entry also lives at most `lifeMs`: the poll times that other instances write in batches
// are not news, and an entry that old is read again so that the opponent's last poll stays
// recent. (Each match's entry lives between half and all of that, so that matches read
// together, as after a restart, are not all read again at one moment.) Only answers come from here; a decision that
// writes (a first poll, a guess, an ending) reads the store afresh.
//
// An entry is shared, never copied: the connection threads answer from it as it is.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/Store.h"

namespace glimbo::service {

// A match as read from the store, with each player's answer to a poll of it, written once.
struct KeptMatch {
  MatchRecord match;
  std::array<std::string, 2> answers;
};

class MatchCache {
 public:
  MatchCache(std::int64_t lifeMs, std::int64_t largestLagMs) : lifeMs_(lifeMs), largestLagMs_(largestLagMs) {}

  // Take a mark before reading `gid` from the store and give it to Put: a change heard
  // meanwhile makes the read too old to keep.
  std::uint64_t Mark(const std::string& gid) const;
  // The match as read at most `lifeMs` before `nowMs`, unless it changed since or the news of
  // changes is more than `largestLagMs` old at `nowMs`; null otherwise.
  std::shared_ptr<const KeptMatch> Find(const std::string& gid, std::int64_t nowMs) const;
  // Keeps `kept` as read from the store at `readMs`, after `mark` was taken.
  void Put(std::shared_ptr<const KeptMatch> kept, std::uint64_t mark, std::int64_t readMs);
  // A committed change of `gid`; the empty gid: of any match.
  void Changed(const std::string& gid);
  // Whether every change is heard. Either way what is kept is forgotten: it may have changed
  // while nobody listened.
  void SetListening(bool listening);
  // Every change committed before `ms` has been told through Changed.
  void CaughtUp(std::int64_t ms) { caughtUpMs_ = ms; }
  // Forgets the entries that have lived their time, so finished matches do not pile up.
  void DropExpired(std::int64_t nowMs);

 private:
  struct Entry {
    std::shared_ptr<const KeptMatch> kept;
    std::int64_t readMs = 0;
    std::int64_t expiresMs = 0;
  };
  // Polls of many matches run at once on several threads: each shard has its own lock, and
  // counts the changes heard of its matches.
  struct Shard {
    mutable std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t changes = 0;
  };
  static constexpr std::size_t kShards = 16;

  Shard& ShardOf(const std::string& gid) const;
  void ForgetAll();

  std::int64_t lifeMs_;
  std::int64_t largestLagMs_;
  std::atomic<bool> listening_{false};
  std::atomic<std::int64_t> caughtUpMs_{0};
  mutable std::array<Shard, kShards> shards_;
};

}  // namespace glimbo::service
