#pragma once
// Waiting for the game service in a headless game whose clock only moves with its frames:
// each frame runs after a wait of at most 20 ms for the network, so a slow answer costs real
// time and only a frame of game time per wait, however slow the machine. For screenshots of
// screens that need the service.
#include <functional>
#include <string>

namespace glimbo {

class ServiceWait {
 public:
  // Runs frames, one after each wait for the network, until `done` holds; throws
  // std::runtime_error naming `what` and the service when that takes more than ten seconds of
  // real time.
  static void Until(const std::function<bool()>& done, const std::string& what);
  // Runs `seconds` of frames, each once every request in flight has finished (the frames run
  // while they finish, as Until runs them, come on top).
  static void Run(double seconds);
};

}  // namespace glimbo
