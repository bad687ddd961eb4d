#pragma once
// The clock of the services a test starts (server/ops/Clock.h): a file of eight bytes that
// every service handed Environment() maps beside the test, through which the test moves their
// time on instead of waiting for it. Time moved on passes as if the services heard their
// players throughout; a service started after a move takes the time before it for an outage.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace glimbo::testing {

class TestClock {
 public:
  // Makes the file, at no time ahead.
  explicit TestClock(std::filesystem::path file);
  ~TestClock();
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  // The environment entry that gives a service this clock.
  std::string Environment() const { return "GLIMBO_TEST_CLOCK=" + file_.string(); }
  void Advance(std::chrono::milliseconds by);
  // The services' time now, in milliseconds since the Unix epoch.
  std::int64_t NowMs() const;

 private:
  std::filesystem::path file_;
  std::atomic<std::int64_t>* ahead_ = nullptr;
};

}  // namespace glimbo::testing
