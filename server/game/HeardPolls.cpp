#include "server/game/HeardPolls.h"

#include <algorithm>

#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

void Raise(std::int64_t& time, std::int64_t atMs) { time = std::max(time, atMs); }

void Raise(std::unordered_map<std::string, std::int64_t>& times, const std::string& key, std::int64_t atMs) {
  auto [slot, added] = times.try_emplace(key, atMs);
  if (!added) Raise(slot->second, atMs);
}

}  // namespace

HeardPolls::Shard& HeardPolls::ShardOf(const std::string& gid) const {
  return shards_[std::hash<std::string>{}(gid) % kShards];
}

void HeardPolls::NoteMatchPoll(const std::string& gid, int player, std::int64_t atMs) {
  Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  Raise(shard.matches[gid].atMs[static_cast<std::size_t>(player)], atMs);
}

void HeardPolls::NoteLobbyPoll(const std::string& uid, std::int64_t atMs) {
  std::lock_guard lock(lobbyMutex_);
  Raise(lobbyPending_, uid, atMs);
}

std::array<std::int64_t, 2> HeardPolls::Latest(const std::string& gid) const {
  const Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.matches.find(gid);
  return found == shard.matches.end() ? std::array<std::int64_t, 2>{} : found->second.atMs;
}

void HeardPolls::Overlay(MatchRecord& match) const {
  if (match.status != MatchStatus::Running) return;
  const auto latest = Latest(match.gid);
  for (std::size_t player = 0; player < 2; ++player) Raise(match.players[player].lastPollMs, latest[player]);
}

void HeardPolls::Take(HeardBatch& batch, std::int64_t nowMs) {
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    for (auto entry = shard.matches.begin(); entry != shard.matches.end();) {
      Heard& heard = entry->second;
      HeardMatchPolls owed{entry->first, {}};
      bool any = false;
      for (std::size_t player = 0; player < 2; ++player) {
        if (heard.atMs[player] <= heard.givenMs[player]) continue;
        owed.atMs[player] = heard.givenMs[player] = heard.atMs[player];
        any = true;
      }
      if (any) {
        batch.matchPolls.push_back(std::move(owed));
      } else if (std::max(heard.atMs[0], heard.atMs[1]) <= nowMs - recentForMs_) {
        entry = shard.matches.erase(entry);
        continue;
      }
      ++entry;
    }
  }
  std::lock_guard lock(lobbyMutex_);
  std::swap(batch.lobbyPolls, lobbyPending_);
}

void HeardPolls::GiveBack(const HeardBatch& batch) {
  for (const auto& [gid, atMs] : batch.matchPolls) {
    Shard& shard = ShardOf(gid);
    std::lock_guard lock(shard.mutex);
    Heard& heard = shard.matches[gid];  // an overlapping flush may have forgotten it
    for (std::size_t player = 0; player < 2; ++player) {
      Raise(heard.atMs[player], atMs[player]);
      // A later time given since is written or owed itself, and covers this one.
      if (heard.givenMs[player] <= atMs[player]) heard.givenMs[player] = 0;
    }
  }
  std::lock_guard lock(lobbyMutex_);
  for (const auto& [uid, atMs] : batch.lobbyPolls) Raise(lobbyPending_, uid, atMs);
}

void HeardPolls::Flush(Store& store) {
  HeardBatch batch;
  Take(batch, NowMs());
  if (batch.Empty()) return;
  try {
    store.NoteHeard(batch);
  } catch (...) {
    GiveBack(batch);
    throw;
  }
}

}  // namespace glimbo::service
