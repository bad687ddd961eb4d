/*
 * Posts the time in an endless routine that the first frame starts; each round waits for its
 * exchange to finish, so one request at most is under way.
 */
#include "client/service/WebRequestTest.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

namespace glimbo {

void WebRequestTest::Update() {
  // Starts at its first frame.
  if (started_) return;
  // Without this flag every frame would start another endless loop.
  started_ = true;
  StartRoutine(PostRoutine());
}

Routine WebRequestTest::PostRoutine() {
  while (true) {
    const auto now = Engine::Current().GetClock().WallNow();
    const auto utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const auto exchange = Platform::Http().PostForm(testUri, {{"utc_time", std::to_string(utcMs)}});
    // The loop's one suspension point: the result below is read only after it.
    co_await Await(exchange);
    if (exchange->Succeeded()) {
      Log::Info("Received: " + exchange->Body());
    } else {
      Log::Error("Error While Sending: " + exchange->Error());
    }
  }
}

}  // namespace glimbo
