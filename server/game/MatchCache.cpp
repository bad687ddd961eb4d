#include "server/game/MatchCache.h"

namespace glimbo::service {

MatchCache::Shard& MatchCache::ShardOf(const std::string& gid) const {
  return shards_[std::hash<std::string>{}(gid) % kShards];
}

std::uint64_t MatchCache::Mark(const std::string& gid) const {
  const Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  return shard.changes;
}

std::optional<MatchRecord> MatchCache::Find(const std::string& gid, std::int64_t nowMs) const {
  const Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  const auto found = shard.entries.find(gid);
  if (found == shard.entries.end() || nowMs >= found->second.expiresMs) return std::nullopt;
  return found->second.match;
}

void MatchCache::Put(const MatchRecord& match, std::uint64_t mark, std::int64_t readMs) {
  Shard& shard = ShardOf(match.gid);
  std::lock_guard lock(shard.mutex);
  if (!listening_.load() || shard.changes != mark) return;
  Entry& entry = shard.entries[match.gid];
  // Two threads may read one match at once; the later read wins.
  if (readMs < entry.readMs) return;
  entry.match = match;
  entry.readMs = readMs;
  const auto spread = static_cast<std::int64_t>(std::hash<std::string>{}(match.gid) / kShards) % (lifeMs_ / 2 + 1);
  entry.expiresMs = readMs + lifeMs_ - spread;
}

void MatchCache::Changed(const std::string& gid) {
  if (gid.empty()) {
    ForgetAll();
    return;
  }
  Shard& shard = ShardOf(gid);
  std::lock_guard lock(shard.mutex);
  ++shard.changes;
  shard.entries.erase(gid);
}

void MatchCache::SetListening(bool listening) {
  listening_ = listening;
  ForgetAll();
}

void MatchCache::ForgetAll() {
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    ++shard.changes;
    shard.entries.clear();
  }
}

void MatchCache::DropExpired(std::int64_t nowMs) {
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    std::erase_if(shard.entries, [&](const auto& item) { return nowMs >= item.second.expiresMs; });
  }
}

}  // namespace glimbo::service
