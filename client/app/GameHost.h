#pragma once
// A running game: the platform services on a data folder, the engine with the one scene, and
// the drawing. The program runs it in a window; tests and screenshots run it headless with a
// fake clock, clicking by path and stepping frames.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Clock.h"

namespace glimbo {

class AudioPlayer;
class DataFolder;
class Engine;
class HttpClient;
class LocalNotifications;
class PlatformAnalytics;
class SceneRenderer;
class SettingsStore;
class ShareSheet;

class GameHost {
 public:
  struct Options {
    std::optional<std::filesystem::path> dataDir;  // default: the platform's data folder
    std::filesystem::path contentDir;
    // Tests: time moves only when frames are stepped, and the wall clock starts here.
    bool fakeClock = false;
    std::optional<Clock::WallTime> wallClockStart;
    // Tests and screenshots: nothing leaves the process (no clipboard, no browser).
    bool headless = false;
    // Screenshots: no audio device is opened; sounds keep their lengths and play silent.
    bool silent = false;
    // The analytics client's sample component joins the scene.
    bool analyticsSample = false;
    // Screenshots: every frame first lets the requests in flight finish (each within its time
    // limit), game time standing still meanwhile, so what the service answers is on the
    // screen however fast the frames run.
    bool waitForAnswers = false;

    // A screenshot is a fresh, quiet game of its own: a clock that only moves with the frames,
    // nothing sent out of the process, and every frame waiting for the service's answers in
    // flight, so a screen that needs the service is drawn with them.
    void SetForScreenshot() { fakeClock = headless = silent = waitForAnswers = true; }
  };

  explicit GameHost(const Options& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  Engine& GetEngine() { return *engine_; }
  SceneRenderer& Renderer() { return *renderer_; }
  DataFolder& Data() { return *data_; }
  ShareSheet& Share() { return *share_; }
  FakeClock* Fake() { return fakeClock_; }

  // Runs frames of this length for a number of game seconds.
  void Run(double seconds, double frame = 1.0 / 60.0);
  // Waits, in real time and at most kAnswerWaitLimit, until no HTTP request is in flight,
  // handing each answer to the game as it comes.
  void WaitForAnswers();
  static constexpr std::chrono::seconds kAnswerWaitLimit{20};
  // How soon an idle window looks again at a service that waits for something, and at the
  // schedule of notifications.
  static constexpr double kServiceWaitSeconds = 0.1;
  static constexpr double kNotificationCheckSeconds = 1.0;
  // Opens the window and plays until the player closes it; false when no window can open.
  bool RunWindow();
  bool WriteScreenshot(const std::filesystem::path& file, double scale);

 private:
  void InstallFrameJobs(bool waitForAnswers);
  void FollowTheme();

  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<ShareSheet> share_;
  std::unique_ptr<PlatformAnalytics> analytics_;
  FakeClock* fakeClock_ = nullptr;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace glimbo
