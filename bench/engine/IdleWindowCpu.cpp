// Opens the game's real window with the sample match screen and nothing moving, lets it
// settle, then measures the processor time the whole process (every thread) uses over a
// stretch of wall time. An idle game should use next to none.
//   engine_idle_window [--seconds N] [--settle N] [--busy]
// --busy asks for a new frame drawn every frame, as a running animation does: the same
// measurement of a window that is not idle, to compare with.
#include <SDL.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "bench/engine/SampleMatchScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Redraw.h"
#include "engine/core/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

using namespace glimbo;

namespace {

struct Options {
  double seconds = 10;
  double settleSeconds = 2;
  bool busy = false;
};

constexpr std::string_view kUsage = "usage: engine_idle_window [--seconds N] [--settle N] [--busy]";

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--busy") {
      options.busy = true;
      continue;
    }
    if (i + 1 >= argc || (flag != "--seconds" && flag != "--settle")) throw std::invalid_argument(std::string(kUsage));
    const std::string text = argv[++i];
    size_t used = 0;
    double value = -1;
    try {
      value = std::stod(text, &used);
    } catch (const std::logic_error&) {
    }
    if (used != text.size()) throw std::invalid_argument("not a number of seconds: " + text);
    if (value < 0 || (flag == "--seconds" && value <= 0)) throw std::invalid_argument("times must be positive");
    (flag == "--seconds" ? options.seconds : options.settleSeconds) = value;
  }
  return options;
}

// What the process has used up to a moment.
struct Usage {
  std::chrono::steady_clock::time_point wall;
  double userSeconds = 0;
  double systemSeconds = 0;
  long wakeups = 0;  // voluntary context switches: times a thread went to sleep
  long frames = 0;

  static Usage Now(long frames) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Usage now;
    now.wall = std::chrono::steady_clock::now();
    now.userSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
    now.systemSeconds = usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    now.wakeups = usage.ru_nvcsw;
    now.frames = frames;
    return now;
  }
};

void Report(const Usage& from, const Usage& to, bool busy) {
  const double wall = std::chrono::duration<double>(to.wall - from.wall).count();
  const double user = to.userSeconds - from.userSeconds;
  const double system = to.systemSeconds - from.systemSeconds;
  const long frames = to.frames - from.frames;
  std::printf("%s window, %s video driver, %.2f s of wall time:\n", busy ? "busy" : "idle", SDL_GetCurrentVideoDriver(),
              wall);
  std::printf("  CPU %.3f s (user %.3f, system %.3f) = %.2f %% of one core\n", user + system, user, system,
              100 * (user + system) / wall);
  std::printf("  frames stepped %ld (%.1f per second), voluntary context switches %ld\n", frames, frames / wall,
              to.wakeups - from.wakeups);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  Resources::SetRoot(GLIMBO_CONTENT_DIR);
  Engine engine;
  SampleMatchScreen::Build(engine.Root());
  engine.Start();
  SceneRenderer renderer;
  renderer.SetClearColor(*Color::FromHex("#F7F5F0"));
  std::atomic<long> frames{0};
  engine.AddFrameJob([&frames, &engine, busy = options.busy] {
    frames.fetch_add(1, std::memory_order_relaxed);
    if (busy) {
      engine.NoteAnimationPlaying();
      Redraw::Request();
    }
  });

  try {
    Window window("Glimbo idle benchmark", Engine::kDefaultCanvas);
    Usage from, to;
    bool measured = false;
    // Sleeps beside the window's loop, takes the two readings, then closes the window.
    std::jthread timer([&](std::stop_token stop) {
      std::mutex mutex;
      std::condition_variable_any neverNotified;
      std::unique_lock lock(mutex);
      // Sleeps for a while; false when the window's loop ended first and stopped this thread.
      const auto pause = [&](double seconds) {
        neverNotified.wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
        return !stop.stop_requested();
      };
      if (!pause(options.settleSeconds)) return;
      from = Usage::Now(frames.load());
      if (!pause(options.seconds)) return;
      to = Usage::Now(frames.load());
      measured = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    window.Run(engine, renderer);
    timer.request_stop();
    timer.join();
    if (!measured) {
      std::fprintf(stderr, "the window closed before the measurement ended\n");
      return EXIT_FAILURE;
    }
    Report(from, to, options.busy);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "cannot open the window: %s\n", e.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
