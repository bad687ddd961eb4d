#pragma once
// Open-loop load at the game's own pace: every player polls game_sync once a second, at a
// fixed moment of its second, whether or not the service kept up. Players share the
// keep-alive connections evenly (a game holds one of its own; a descriptor limit may not
// allow as many). A latency runs from the moment the poll was due (not from when it could be sent),
// so a stalled service shows in the figures instead of slowing the load down.
#include <cstdint>
#include <string>

namespace glimbo::bench {

struct PacedLoadOptions {
  std::string host;
  int port = 0;
  std::string playersFile;  // "uid gid" lines from `glimbo-bench-client prepare`
  int players = 0;          // the first N lines
  int connections = 0;      // at most this many, each carrying players / connections
  double seconds = 10;
  int threads = 2;
};

// Prints "sent answered failed p50_ms p99_ms p999_ms max_ms" and returns 0, or 1 when the
// connections cannot be made.
int RunPacedLoad(const PacedLoadOptions& options);

}  // namespace glimbo::bench
