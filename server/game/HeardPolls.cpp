#include "server/game/HeardPolls.h"

#include <algorithm>

#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

void Raise(std::unordered_map<std::string, std::int64_t>& times, const std::string& key, std::int64_t atMs) {
  auto [slot, added] = times.try_emplace(key, atMs);
  if (!added) slot->second = std::max(slot->second, atMs);
}

}  // namespace

void HeardPolls::NoteMatchPoll(const std::string& gid, int player, std::int64_t atMs) {
  std::lock_guard lock(mutex_);
  Raise(pending_.matchPolls[static_cast<std::size_t>(player)], gid, atMs);
  Raise(recent_[static_cast<std::size_t>(player)], gid, atMs);
}

void HeardPolls::NoteLobbyPoll(const std::string& uid, std::int64_t atMs) {
  std::lock_guard lock(mutex_);
  Raise(pending_.lobbyPolls, uid, atMs);
}

void HeardPolls::Overlay(MatchRecord& match) const {
  if (match.status != MatchStatus::Running) return;
  std::lock_guard lock(mutex_);
  for (std::size_t player = 0; player < 2; ++player) {
    for (const auto* times : {&pending_.matchPolls[player], &recent_[player], &older_[player]}) {
      if (const auto found = times->find(match.gid); found != times->end()) {
        match.players[player].lastPollMs = std::max(match.players[player].lastPollMs, found->second);
      }
    }
  }
}

void HeardPolls::Merge(HeardBatch& into, const HeardBatch& from) {
  for (std::size_t player = 0; player < 2; ++player) {
    for (const auto& [gid, atMs] : from.matchPolls[player]) Raise(into.matchPolls[player], gid, atMs);
  }
  for (const auto& [uid, atMs] : from.lobbyPolls) Raise(into.lobbyPolls, uid, atMs);
}

void HeardPolls::Flush(Store& store) {
  HeardBatch batch;
  MatchPolls forgotten;  // freed after the lock is given back
  {
    std::lock_guard lock(mutex_);
    std::swap(batch, pending_);
    if (const std::int64_t now = NowMs(); now - recentSinceMs_ >= recentForMs_) {
      std::swap(forgotten, older_);
      std::swap(older_, recent_);
      recentSinceMs_ = now;
    }
  }
  if (batch.Empty()) return;
  try {
    store.NoteHeard(batch);
  } catch (...) {
    std::lock_guard lock(mutex_);
    Merge(pending_, batch);
    throw;
  }
}

}  // namespace glimbo::service
