// Loaded into a window program by bench_window_start (LD_PRELOAD): the first time the program
// shows a frame (SDL_RenderPresent returns), the probe writes the moment, on the monotonic
// clock in nanoseconds, to the file descriptor named by GLIMBO_FIRST_FRAME_FD. The program
// itself knows nothing of it, so the game and the reference window are timed alike.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static std::atomic<bool> reported{false};
  real(renderer);
  if (reported.exchange(true)) return;
  const char* fd = std::getenv("GLIMBO_FIRST_FRAME_FD");
  if (fd == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) std::perror("first frame probe");
}
