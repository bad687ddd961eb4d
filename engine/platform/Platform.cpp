/*
 * Keeps one static set of borrowed service pointers and hands each out as a reference after a null
 * check. Install() replaces the whole set, so a service left null there makes its accessor throw,
 * and Uninstall() puts every accessor in that state. Nothing here deletes a service.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>
#include <string>

namespace glimbo {
namespace {
template <typename T>
T& Require(T* service, const char* name) {
  if (service == nullptr) throw std::logic_error(std::string("the platform has no ") + name);
  return *service;
}
}  // namespace

void Platform::Install(const Services& services) { services_ = services; }
void Platform::Uninstall() { services_ = {}; }
SettingsStore& Platform::Settings() { return Require(services_.settings, "settings store"); }
DataFolder& Platform::Data() { return Require(services_.dataFolder, "data folder"); }
AudioPlayer& Platform::Audio() { return Require(services_.audio, "audio player"); }
HttpClient& Platform::Http() { return Require(services_.http, "HTTP client"); }
LocalNotifications& Platform::Notifications() { return Require(services_.notifications, "notification scheduler"); }
ShareSheet& Platform::Share() { return Require(services_.share, "share sheet"); }
PlatformAnalytics& Platform::Analytics() { return Require(services_.analytics, "analytics SDK"); }

}  // namespace glimbo
