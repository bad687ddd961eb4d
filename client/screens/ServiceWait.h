#pragma once
// Waiting for the game service in a headless game whose clock only moves with its frames:
// frames run only between waits on the network, so game time stands still while an answer
// travels, however slow the machine. For screenshots of screens that need the service.
#include <functional>
#include <string>

namespace glimbo {

class ServiceWait {
 public:
  // Runs frames until `done` holds; throws std::runtime_error naming `what` and the service
  // when that takes more than ten seconds of real time.
  static void Until(const std::function<bool()>& done, const std::string& what);
  // Runs frames for `seconds` of game time, letting every request in flight finish before
  // each frame.
  static void Run(double seconds);
};

}  // namespace glimbo
