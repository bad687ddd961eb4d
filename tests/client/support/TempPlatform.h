#pragma once
// A throw-away data folder with a real settings store, installed as the game's platform for
// one test.
#include <filesystem>
#include <memory>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace glimbo::testing {

class TempPlatform {
 public:
  TempPlatform();
  ~TempPlatform();
  TempPlatform(const TempPlatform&) = delete;
  TempPlatform& operator=(const TempPlatform&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  SettingsStore& Settings() { return *settings_; }

 private:
  TempFolder temp_;
  // The data folder makes itself, as on a first start.
  const std::filesystem::path folder_ = temp_.Path() / "data";
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<SettingsStore> settings_;
};

}  // namespace glimbo::testing
