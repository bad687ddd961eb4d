#pragma once
// The game in a page: the browser's platform services, the engine with the one scene, and
// the page loop that runs and draws it. Made once by the module's main(); it lives as long
// as the page.
//
// A page may instead ask for one of the screens `glimbo --screenshot --screen NAME` draws on
// the desktop (ScreenshotScreens: the same names, languages and themes), for pictures of the
// browser's drawing: then the game is a fresh, quiet one as the desktop's screenshot is (kept
// in the page's memory only, silent, on a clock that moves only with its frames, every
// answer of the services waited for), played up to the screen, and drawn standing still:
// time does not move on and the page's input is not taken.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace glimbo {

class AudioPlayer;
class DataFolder;
class Engine;
class HttpClient;
class LocalNotifications;
class PageLoop;
class PlatformAnalytics;
class SceneRenderer;
class SettingsStore;
class ShareSheet;

class WebGame {
 public:
  struct Options {
    std::filesystem::path contentDir;
    // Absolute addresses of the two services (the page resolves them against its own).
    std::string serviceUrl;
    std::string analyticsUrl;
    // The screen to draw standing still, as named for `glimbo --screen`.
    std::optional<std::string> screen;
  };

  // Throws std::runtime_error or std::invalid_argument (a service address that is not http
  // or https) when the game cannot start.
  explicit WebGame(const Options& options);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Hands the game to the page: frames, input and the canvas. With a screen, first plays up
  // to it; throws std::invalid_argument for a name that is no screen and std::runtime_error
  // when the screen cannot be reached (the service does not answer).
  void Start();

 private:
  void FollowTheme();

  std::optional<std::string> screen_;
  bool screenToldReady_ = false;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<ShareSheet> share_;
  std::unique_ptr<PlatformAnalytics> analytics_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<PageLoop> loop_;
};

}  // namespace glimbo
