/*
 * Collects the latest poll time of each player in memory and moves these times to the store in
 * batches. Polls raise the times; a flush takes the owed ones under a lock, writes them with no
 * lock held and gives them back if the store throws. Match times are spread over shares with a
 * lock each, while lobby times sit in one map that goes out with share 0.
 */
#include "server/game/HeardPolls.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

void Raise(std::int64_t& time, std::int64_t atMs) { time = std::max(time, atMs); }

void Raise(std::unordered_map<std::string, std::int64_t>& times, const std::string& key, std::int64_t atMs) {
  auto [slot, added] = times.try_emplace(key, atMs);
  if (!added) Raise(slot->second, atMs);
}

}  // namespace

HeardPolls::Share& HeardPolls::ShareOf(const MatchRecord& match) const {
  // A match made at 35000 ms belongs to second 35 and so to share 3. A negative time counts as 0,
  // which keeps the index in range.
  return shares_[static_cast<std::size_t>(std::max<std::int64_t>(match.createdMs, 0) / 1000) % kShares];
}

void HeardPolls::NoteMatchPoll(const MatchRecord& match, int player, std::int64_t atMs) {
  Share& share = ShareOf(match);
  std::lock_guard lock(share.mutex);
  Heard& heard = share.matches[match.gid];
  Raise(heard.atMs[static_cast<std::size_t>(player)], atMs);
  // Both players' stored times are raised, not just the poller's, so a time another instance has
  // written is no longer owed here.
  for (std::size_t p = 0; p < 2; ++p) Raise(heard.storedMs[p], match.players[p].lastPollMs);
}

void HeardPolls::NoteLobbyPoll(const std::string& uid, std::int64_t atMs) {
  std::lock_guard lock(lobbyMutex_);
  Raise(lobbyPending_, uid, atMs);
}

std::array<std::int64_t, 2> HeardPolls::Latest(const MatchRecord& match) const {
  const Share& share = ShareOf(match);
  std::lock_guard lock(share.mutex);
  const auto found = share.matches.find(match.gid);
  return found == share.matches.end() ? std::array<std::int64_t, 2>{} : found->second.atMs;
}

void HeardPolls::Overlay(MatchRecord& match) const {
  if (match.status != MatchStatus::Running) return;
  const auto latest = Latest(match);
  for (std::size_t player = 0; player < 2; ++player) Raise(match.players[player].lastPollMs, latest[player]);
}

void HeardPolls::Take(Share& share, Owed owed, HeardBatch& batch, std::int64_t nowMs) {
  constexpr std::int64_t kAny = std::numeric_limits<std::int64_t>::max();
  // Due: the time in the store is `writeAfterMs` old. Once a flush writes, the times that
  // would fall due within half that go along: matches made together share the table's
  // pages, and times written together fall due together again, so a page is written once.
  const std::int64_t dueBefore = owed == Owed::All ? kAny : nowMs - writeAfterMs_;
  // With a writeAfterMs of 10000 and a now of 100000, a stored time before 90000 makes the flush
  // write, and stored times before 95000 then go along.
  const std::int64_t alongBefore = owed == Owed::All ? kAny : nowMs - writeAfterMs_ / 2;
  std::lock_guard lock(share.mutex);
  bool anyDue = false;
  for (auto entry = share.matches.begin(); entry != share.matches.end();) {
    const Heard& heard = entry->second;
    bool owing = false;
    for (std::size_t player = 0; player < 2; ++player) {
      if (heard.atMs[player] <= heard.storedMs[player]) continue;
      owing = true;
      anyDue = anyDue || heard.storedMs[player] < dueBefore;
    }
    // An entry that still owes a time is kept however old it is; forgetting it would lose the
    // poll.
    if (!owing && std::max(heard.atMs[0], heard.atMs[1]) <= nowMs - recentForMs_) {
      entry = share.matches.erase(entry);
      continue;
    }
    ++entry;
  }
  if (!anyDue) return;
  for (auto& [gid, heard] : share.matches) {
    HeardMatchPolls taken{gid, {}};
    bool any = false;
    for (std::size_t player = 0; player < 2; ++player) {
      if (heard.atMs[player] <= heard.storedMs[player] || heard.storedMs[player] >= alongBefore) continue;
      // Marked as stored before the write happens, so a poll noted meanwhile is owed anew.
      // GiveBack undoes the mark if the write fails.
      taken.atMs[player] = heard.storedMs[player] = heard.atMs[player];
      any = true;
    }
    if (any) batch.matchPolls.push_back(std::move(taken));
  }
}

void HeardPolls::TakeLobby(HeardBatch& batch) {
  std::lock_guard lock(lobbyMutex_);
  std::swap(batch.lobbyPolls, lobbyPending_);
}

// If 5000 was taken and the write fails, the stored time drops from 5000 to 0 and 5000 is due
// again. A stored time that has meanwhile risen to 7000 stays.
void HeardPolls::GiveBack(Share& share, const HeardBatch& batch) {
  {
    std::lock_guard lock(share.mutex);
    for (const auto& [gid, atMs] : batch.matchPolls) {
      Heard& heard = share.matches[gid];  // an overlapping flush may have forgotten it
      for (std::size_t player = 0; player < 2; ++player) {
        if (atMs[player] == 0) continue;  // not in the batch
        Raise(heard.atMs[player], atMs[player]);
        // A later time given since is written or owed itself, and covers this one.
        if (heard.storedMs[player] <= atMs[player]) heard.storedMs[player] = 0;
      }
    }
  }
  std::lock_guard lock(lobbyMutex_);
  for (const auto& [uid, atMs] : batch.lobbyPolls) Raise(lobbyPending_, uid, atMs);
}

void HeardPolls::FlushShareAt(Store& store, std::size_t index, Owed owed) {
  Share& share = shares_[index];
  HeardBatch batch;
  Take(share, owed, batch, NowMs());
  if (index == 0) TakeLobby(batch);
  if (batch.Empty()) return;
  try {
    store.NoteHeard(batch);
  } catch (...) {
    GiveBack(share, batch);
    throw;
  }
}

// The atomic counter gives overlapping flushes successive shares, and after share 15 it starts
// again at 0.
void HeardPolls::FlushShare(Store& store) { FlushShareAt(store, nextShare_.fetch_add(1) % kShares, Owed::Due); }

void HeardPolls::Flush(Store& store) {
  // One share the store refused does not keep the others from being written.
  std::exception_ptr firstFailure;
  for (std::size_t index = 0; index < kShares; ++index) {
    try {
      FlushShareAt(store, index, Owed::All);
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace glimbo::service
