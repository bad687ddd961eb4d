#pragma once
// Game time in tests that speak to a real service: before each frame every HTTP request in
// flight is let finish (within a real-time limit), in frames that take no game time, so an
// answer arrives at the same game moment however slow the machine is. The engine's frame jobs
// must pump the platform's HTTP client, as the game's do. A request that does not finish within
// ten seconds throws std::runtime_error.
namespace glimbo {
class Engine;
}

namespace glimbo::testing {

void RunWithNetwork(Engine& engine, double seconds, double frame = 1.0 / 60.0);
// Only the waiting: frames of no game time until nothing is in flight.
void SettleNetwork(Engine& engine);

}  // namespace glimbo::testing
