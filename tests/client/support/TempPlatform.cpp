/*
 * Builds the folder, then the store inside it, and lends both to the platform until destruction.
 */
#include "tests/client/support/TempPlatform.h"

namespace glimbo::testing {
TempPlatform::TempPlatform() {
  data_ = std::make_unique<DataFolder>(folder_);
  settings_ = std::make_unique<SettingsStore>(data_->PathOf(SettingsStore::kFileName));
  PlatformServices services;
  services.settings = settings_.get();
  services.dataFolder = data_.get();
  Platform::Install(services);
}

TempPlatform::~TempPlatform() {
  // Comes first, because the platform was handed raw pointers to both objects.
  Platform::Uninstall();
  settings_.reset();
  data_.reset();
}

}  // namespace glimbo::testing
