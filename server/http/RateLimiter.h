#pragma once
// A token bucket per client address: each address may spend `ratePerSecond` units a second
// on average and up to `burst` at once. The table of addresses is bounded: when it grows
// past its size, the addresses whose buckets have filled up again are forgotten, since a
// full bucket is what a new address gets anyway.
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
  void ForgetFullBuckets(std::int64_t nowMs);

  double ratePerMs_;
  double burst_;
  std::size_t mostAddresses_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace glimbo::service
