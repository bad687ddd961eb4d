#include "tests/client/support/TempPlatform.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace glimbo::testing {
namespace {
std::filesystem::path FreshFolder() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("glimbo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
}
}  // namespace

TempPlatform::TempPlatform() : folder_(FreshFolder()) {
  std::filesystem::remove_all(folder_);
  data_ = std::make_unique<DataFolder>(folder_);
  settings_ = std::make_unique<SettingsStore>(data_->PathOf(SettingsStore::kFileName));
  PlatformServices services;
  services.settings = settings_.get();
  services.dataFolder = data_.get();
  Platform::Install(services);
}

TempPlatform::~TempPlatform() {
  Platform::Uninstall();
  settings_.reset();
  data_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace glimbo::testing
