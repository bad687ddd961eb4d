#pragma once
// A background thread that settles overdue matches at a steady beat. Every instance runs
// one; the store's locks make two sweepers on the same match harmless.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/game/MatchService.h"

namespace glimbo::service {

class MatchSweeper {
 public:
  MatchSweeper(MatchService& matches, Log& log, std::chrono::milliseconds interval);
  ~MatchSweeper();
  MatchSweeper(const MatchSweeper&) = delete;
  MatchSweeper& operator=(const MatchSweeper&) = delete;

 private:
  void Run();

  MatchService& matches_;
  Log& log_;
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace glimbo::service
