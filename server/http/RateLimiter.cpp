/*
 * Keeps one token bucket per address and refills it without a timer: Take first adds what the
 * elapsed time has earned, then spends. The caller supplies the clock, and one mutex guards the
 * table.
 */
#include "server/http/RateLimiter.h"

#include <algorithm>

namespace glimbo::service {

RateLimiter::RateLimiter(double ratePerSecond, double burst, std::size_t mostAddresses)
    : ratePerMs_(ratePerSecond / 1000.0), burst_(burst), mostAddresses_(mostAddresses) {}

bool RateLimiter::Take(const std::string& address, double cost, std::int64_t nowMs) {
  if (ratePerMs_ <= 0) return true;
  std::lock_guard lock(mutex_);
  // Only a new address can grow the table, so a known one never causes the sweep.
  if (buckets_.size() >= mostAddresses_ && !buckets_.count(address)) ForgetFullBuckets(nowMs);
  const auto found = buckets_.try_emplace(address, Bucket{burst_, nowMs}).first;
  Bucket& bucket = found->second;
  const auto elapsed = std::max<std::int64_t>(0, nowMs - bucket.updatedMs);
  // At 1000 units a second, an empty bucket holds 500 after 500 ms.
  bucket.tokens = std::min(burst_, bucket.tokens + static_cast<double>(elapsed) * ratePerMs_);
  bucket.updatedMs = nowMs;
  if (bucket.tokens < cost) return false;
  bucket.tokens -= cost;
  return true;
}

// Call with mutex_ held.
void RateLimiter::ForgetFullBuckets(std::int64_t nowMs) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double refilled = it->second.tokens + static_cast<double>(nowMs - it->second.updatedMs) * ratePerMs_;
    it = refilled >= burst_ ? buckets_.erase(it) : std::next(it);
  }
  // Under a flood from more addresses than the table holds, forget them all rather than grow.
  if (buckets_.size() >= mostAddresses_) buckets_.clear();
}

}  // namespace glimbo::service
