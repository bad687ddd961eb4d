#pragma once
// A TCP proxy on a free loopback port that forwards to another port until told to stall:
// then it keeps every connection open and accepts new ones, but passes no byte on, as a
// hung database server or a broken firewall would. Told to lose answers, it passes every
// request on and no byte back: the server does what it is asked and the caller never hears.
#include <atomic>
#include <thread>

namespace glimbo::testing {

class StallingProxy {
 public:
  explicit StallingProxy(int targetPort);
  ~StallingProxy();
  StallingProxy(const StallingProxy&) = delete;
  StallingProxy& operator=(const StallingProxy&) = delete;

  int Port() const { return port_; }
  void Stall() { stalled_ = true; }
  void LoseAnswers() { losingAnswers_ = true; }
  void Resume() {
    stalled_ = false;
    losingAnswers_ = false;
  }

 private:
  void Run();

  int listener_ = -1;
  int port_ = 0;
  int targetPort_;
  std::atomic<bool> stalled_{false};
  std::atomic<bool> losingAnswers_{false};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace glimbo::testing
