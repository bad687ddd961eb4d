// Starts a window program and reports how long it took from the start of the process to its
// first frame on the screen, and then, once it has settled, the most memory it held (its peak
// resident set). The frame is told by bench_first_frame_probe, loaded into the program, so any
// SDL program is measured alike: the game and the minimal window it is compared with.
//   bench_window_start [--settle SECONDS] PROGRAM [ARGUMENTS...]
// Prints one line: "first frame 83.4 ms, peak RSS 40.1 MB". The program is stopped (SIGTERM)
// after the reading.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int kFirstFrameLimitMs = 30000;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The process's peak resident set in kB (VmHWM), or -1 when it cannot be read.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  double settle = 3;
  int first = 1;
  if (argc > 2 && std::string_view(argv[1]) == "--settle") {
    settle = std::atof(argv[2]);
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: bench_window_start [--settle SECONDS] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  int frameTold[2];
  if (pipe(frameTold) != 0) {
    std::perror("pipe");
    return EXIT_FAILURE;
  }
  const long long started = MonotonicNanoseconds();
  const pid_t pid = fork();
  if (pid == 0) {
    close(frameTold[0]);
    setenv("LD_PRELOAD", GLIMBO_FIRST_FRAME_PROBE, 1);
    setenv("GLIMBO_FIRST_FRAME_FD", std::to_string(frameTold[1]).c_str(), 1);
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  close(frameTold[1]);
  pollfd told{frameTold[0], POLLIN, 0};
  char line[64] = {};
  if (poll(&told, 1, kFirstFrameLimitMs) != 1 || read(frameTold[0], line, sizeof line - 1) <= 0) {
    std::fprintf(stderr, "%s showed no frame within %d s\n", argv[first], kFirstFrameLimitMs / 1000);
    Stop(pid);
    return EXIT_FAILURE;
  }
  const long long shown = std::atoll(line);
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  const long peak = PeakResidentKb(pid);
  Stop(pid);
  std::printf("first frame %.1f ms, peak RSS %.1f MB\n", (shown - started) / 1e6, peak / 1024.0);
  return peak > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
