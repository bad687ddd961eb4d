/*
 * Drains the HTTP client around each timed engine step, so answers never depend on real time.
 */
#include "tests/client/support/NetworkFrames.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

namespace glimbo::testing {
namespace {
constexpr auto kAnswerLimit = std::chrono::seconds(10);
}

void SettleNetwork(Engine& engine) {
  HttpClient& http = Platform::Http();
  // One deadline covers the whole wait, not each request.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
  while (http.InFlightCount() > 0) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("an HTTP request did not finish in time");
    http.WaitForActivity(std::chrono::milliseconds(10));
    engine.Step(0);
  }
}

void RunWithNetwork(Engine& engine, double seconds, double frame) {
  // The slack absorbs rounding in the summed t: one second of 1/60 frames is 60 steps, not 61.
  for (double t = 0; t < seconds - 1e-9; t += frame) {
    SettleNetwork(engine);
    engine.Step(frame);
  }
  SettleNetwork(engine);
}

}  // namespace glimbo::testing
