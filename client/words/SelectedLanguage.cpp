/*
 * Reads and writes one string setting straight through the platform's settings store, keeping no
 * copy, so each Get sees the last Set.
 */
#include "client/words/SelectedLanguage.h"

#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"

namespace glimbo {
namespace {
constexpr const char* kKey = "selectedLanguage";
}  // namespace

std::string SelectedLanguage::Get(const std::string& defaultValue) {
  return Platform::Settings().GetString(kKey, defaultValue);
}

void SelectedLanguage::Set(const std::string& language) { Platform::Settings().SetString(kKey, language); }

}  // namespace glimbo
