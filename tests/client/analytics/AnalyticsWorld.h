#pragma once
// The analytics client on its own, for its tests: a started headless engine with a fake
// clock, the platform's HTTP client pumped every frame and a throw-away data folder. The
// client (once set up) goes with it, and the analytics address returns to its default.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "tests/support/TempFolder.h"

namespace glimbo::testing {

class AnalyticsWorld {
 public:
  // The analytics service's base address, ending in "/pemble-app/analytics/".
  explicit AnalyticsWorld(const std::string& analyticsUrl);
  ~AnalyticsWorld();
  AnalyticsWorld(const AnalyticsWorld&) = delete;
  AnalyticsWorld& operator=(const AnalyticsWorld&) = delete;

  Engine& GetEngine() { return *engine_; }
  DataFolder& Data() { return *data_; }
  // Runs frames of game time until the clock has moved by `seconds`; every request in flight
  // is let finish before each frame.
  void Run(double seconds, double frame = 1.0 / 30.0);
  // Lets the requests in flight finish, in frames of no game time.
  void Settle();
  double Now() const;

  // The lines of the queue and of the error file, none when the file is missing.
  std::vector<std::string> QueueLines() const;
  std::vector<std::string> ErrorLines() const;

  // An address where nothing answers.
  static constexpr const char* kNoService = "http://127.0.0.1:1/pemble-app/analytics/";

 private:
  TempFolder temp_;
  const std::filesystem::path folder_ = temp_.Path() / "data";
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace glimbo::testing
