#pragma once
// The platform services the game runs on, reachable from game code the way a phone engine's
// services are: one set per running game, installed by whoever starts it (the program or a
// test) before the scene is built.
namespace glimbo {

class AudioPlayer;
class DataFolder;
class HttpClient;
class LocalNotifications;
class PlatformAnalytics;
class SettingsStore;
class ShareSheet;

struct PlatformServices {
  SettingsStore* settings = nullptr;
  DataFolder* dataFolder = nullptr;
  AudioPlayer* audio = nullptr;
  HttpClient* http = nullptr;
  LocalNotifications* notifications = nullptr;
  ShareSheet* share = nullptr;
  PlatformAnalytics* analytics = nullptr;
};

class Platform {
 public:
  using Services = PlatformServices;

  static void Install(const Services& services);
  static void Uninstall();

  // Each throws std::logic_error when the service is not installed.
  static SettingsStore& Settings();
  static DataFolder& Data();
  static AudioPlayer& Audio();
  static HttpClient& Http();
  static LocalNotifications& Notifications();
  static ShareSheet& Share();
  static PlatformAnalytics& Analytics();

 private:
  static inline Services services_{};
};

}  // namespace glimbo
