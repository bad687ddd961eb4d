#pragma once
// How many log lines each event may write: a steady rate with a burst, per event name, so a
// flood of bad requests or a failing store cannot fill the disk or keep the request threads
// writing. The lines held back are counted and reported once their event may write again.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo::service {

class LineBudget {
 public:
  LineBudget(double linesPerSecond, double burst) : rate_(linesPerSecond), burst_(burst) {}

  struct Dropped {
    std::string event;
    std::int64_t lines = 0;
  };

  // Whether a line of `event` may be written at `now`; not thread-safe (Log holds its lock).
  bool Allow(std::string_view event, std::chrono::steady_clock::time_point now);
  // The lines held back since the last call, of events that may write again by `now`.
  std::vector<Dropped> TakeDropped(std::chrono::steady_clock::time_point now);

 private:
  struct Bucket {
    double tokens = 0;
    std::chrono::steady_clock::time_point filled{};
    std::int64_t dropped = 0;
  };
  void Refill(Bucket& bucket, std::chrono::steady_clock::time_point now) const;

  double rate_;
  double burst_;
  // Event names are the service's own constants, so this stays small.
  std::map<std::string, Bucket, std::less<>> buckets_;
};

}  // namespace glimbo::service
