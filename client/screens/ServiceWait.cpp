/*
 * Alternates short real waits for the network with single game frames; Run calls Until before each
 * of its own frames.
 */
#include "client/screens/ServiceWait.h"

#include <chrono>
#include <stdexcept>

#include "engine/platform/Platform.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"

namespace glimbo {
namespace {
constexpr auto kServiceLimit = std::chrono::seconds(10);
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

void ServiceWait::Until(const std::function<bool()>& done, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kServiceLimit;
  // The condition is tested before the deadline, so one that already holds runs no frame and
  // cannot time out.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("no " + what + " from " + RequestUriHelper::BASE_URL +
                               " (start the service with tools/run, or pass --service-url)");
    }
    Platform::Http().WaitForActivity(std::chrono::milliseconds(20));
    Engine::Current().Step(kFrame);
  }
}

void ServiceWait::Run(double seconds) {
  HttpClient& http = Platform::Http();
  for (double t = 0; t < seconds - 1e-9; t += kFrame) {
    // Each call sets a new deadline, so the ten seconds apply to each frame's wait, not to the
    // whole run.
    Until([&http] { return http.InFlightCount() == 0; }, "answer");
    Engine::Current().Step(kFrame);
  }
}

}  // namespace glimbo
