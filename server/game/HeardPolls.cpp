/*
 * Poll times come in through the Note methods, which keep the latest per player in memory under a
 * lock, and Latest and Overlay read them back to freshen a match record. A flush moves what the
 * store has not been given into a batch, writes it with no lock held, and puts it back if the
 * write throws. Times only move forward, so notes, overlapping flushes and returned batches may
 * arrive in any order.
 */
#include "server/game/HeardPolls.h"

#include <algorithm>
#include <exception>

#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

void Raise(std::int64_t& time, std::int64_t atMs) { time = std::max(time, atMs); }

void Raise(std::unordered_map<std::string, std::int64_t>& times, const std::string& key, std::int64_t atMs) {
  auto [slot, added] = times.try_emplace(key, atMs);
  if (!added) Raise(slot->second, atMs);
}

}  // namespace

// Matches made in the same second share a lock: createdMs 35'000 is second 35, so share 35 % 16 =
// 3. A negative time is raised to 0, as the cast would turn it into a huge index.
HeardPolls::Share& HeardPolls::ShareOf(const MatchRecord& match) const {
  return shares_[static_cast<std::size_t>(std::max<std::int64_t>(match.createdMs, 0) / 1000) % kShares];
}

void HeardPolls::NoteMatchPoll(const MatchRecord& match, int player, std::int64_t atMs) {
  Share& share = ShareOf(match);
  std::lock_guard lock(share.mutex);
  Raise(share.matches[match.gid].atMs[static_cast<std::size_t>(player)], atMs);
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

// A finished match keeps the poll times it ended with.
void HeardPolls::Overlay(MatchRecord& match) const {
  if (match.status != MatchStatus::Running) return;
  const auto latest = Latest(match);
  for (std::size_t player = 0; player < 2; ++player) Raise(match.players[player].lastPollMs, latest[player]);
}

// A time is owed while atMs exceeds givenMs: heard at 5000 and given 3000, it goes into the batch
// and givenMs becomes 5000. That happens before the write, so a failed write must be followed by
// GiveBack.
void HeardPolls::Take(Share& share, HeardBatch& batch, std::int64_t nowMs) {
  std::lock_guard lock(share.mutex);
  for (auto entry = share.matches.begin(); entry != share.matches.end();) {
    Heard& heard = entry->second;
    HeardMatchPolls owed{entry->first, {}};
    bool any = false;
    for (std::size_t player = 0; player < 2; ++player) {
      if (heard.atMs[player] <= heard.givenMs[player]) continue;
      owed.atMs[player] = heard.givenMs[player] = heard.atMs[player];
      any = true;
    }
    if (any) {
      // Only an entry that owes nothing may be forgotten, and only once both players' times are
      // old.
      batch.matchPolls.push_back(std::move(owed));
    } else if (std::max(heard.atMs[0], heard.atMs[1]) <= nowMs - recentForMs_) {
      entry = share.matches.erase(entry);
      continue;
    }
    ++entry;
  }
}

void HeardPolls::TakeLobby(HeardBatch& batch) {
  std::lock_guard lock(lobbyMutex_);
  std::swap(batch.lobbyPolls, lobbyPending_);
}

void HeardPolls::GiveBack(Share& share, const HeardBatch& batch) {
  {
    std::lock_guard lock(share.mutex);
    // Setting givenMs to 0 makes the time owed again; if another flush has meanwhile given 7000
    // for a failed 5000, it stays.
    for (const auto& [gid, atMs] : batch.matchPolls) {
      Heard& heard = share.matches[gid];  // an overlapping flush may have forgotten it
      for (std::size_t player = 0; player < 2; ++player) {
        Raise(heard.atMs[player], atMs[player]);
        // A later time given since is written or owed itself, and covers this one.
        if (heard.givenMs[player] <= atMs[player]) heard.givenMs[player] = 0;
      }
    }
  }
  // The share's lock is released by now, so the two locks are never held together.
  std::lock_guard lock(lobbyMutex_);
  for (const auto& [uid, atMs] : batch.lobbyPolls) Raise(lobbyPending_, uid, atMs);
}

void HeardPolls::FlushShareAt(Store& store, std::size_t index) {
  Share& share = shares_[index];
  HeardBatch batch;
  Take(share, batch, NowMs());
  if (index == 0) TakeLobby(batch);
  if (batch.Empty()) return;
  try {
    store.NoteHeard(batch);
  } catch (...) {
    GiveBack(share, batch);
    throw;
  }
}

// The counter gives overlapping calls successive shares.
void HeardPolls::FlushShare(Store& store) { FlushShareAt(store, nextShare_.fetch_add(1) % kShares); }

void HeardPolls::Flush(Store& store) {
  // One share the store refused does not keep the others from being written.
  std::exception_ptr firstFailure;
  for (std::size_t index = 0; index < kShares; ++index) {
    try {
      FlushShareAt(store, index);
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace glimbo::service
