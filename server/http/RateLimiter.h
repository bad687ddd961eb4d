#pragma once
// A token bucket per client address: each address may spend `ratePerSecond` units a second
// on average and up to `burst` at once. The table of addresses is bounded: when it grows
// past its size, the addresses whose buckets have filled up again are forgotten, since a
// full bucket is what a new address gets anyway. The addresses are spread over a few shards,
// each with a lock of its own, so the connection threads that meter every request seldom
// wait for each other.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace glimbo::service {

class RateLimiter {
 public:
  // A rate of 0 lets everything through.
  RateLimiter(double ratePerSecond, double burst, std::size_t mostAddresses = 100'000);

  // Takes `cost` units from the address's bucket; false (taking nothing) when it holds fewer.
  bool Take(const std::string& address, double cost, std::int64_t nowMs);

 private:
  struct Bucket {
    double tokens;
    std::int64_t updatedMs;
  };
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
  };
  void ForgetFullBuckets(Shard& shard, std::int64_t nowMs);

  double ratePerMs_;
  double burst_;
  std::size_t mostAddressesPerShard_;
  std::array<Shard, 16> shards_;
};

}  // namespace glimbo::service
