// The settings store in the browser: each setting is one value of the page's storage, under
// the settings file's key and the setting's name ("glimbo/files/settings.db/<name>"), written
// whole on every change, so two tabs of the game never corrupt a setting (the last write
// wins). The value is its kind's letter and its text: "i42", "f0.5", "tNina". Reading goes to
// the storage each time, as the desktop's reads go to its file, so what another tab wrote is
// seen.
#include "engine/platform/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/platform/web/StorageKey.h"
#include "engine/platform/web/WebStorage.h"

namespace glimbo {
namespace {

constexpr char kIntKind = 'i';
constexpr char kFloatKind = 'f';
constexpr char kTextKind = 't';

}  // namespace

struct SettingsStore::Impl {
  std::string prefix;

  std::string KeyOf(std::string_view name) const { return prefix + std::string(name); }
  // The stored text of a setting of this kind; none for a missing key or another kind.
  std::optional<std::string> Read(std::string_view name, char kind) const {
    auto value = WebStorage::Get(KeyOf(name));
    if (!value || value->empty() || value->front() != kind) return std::nullopt;
    return value->substr(1);
  }
  void Write(std::string_view name, char kind, std::string_view text) {
    WebStorage::Set(KeyOf(name), std::string(1, kind) + std::string(text));
  }
};

SettingsStore::SettingsStore(const std::filesystem::path& databaseFile)
    : impl_(std::make_unique<Impl>(Impl{StorageKeyOf(databaseFile) + "/"})) {}
SettingsStore::~SettingsStore() = default;

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto text = impl_->Read(key, kIntKind);
  std::int32_t value = 0;
  if (!text) return defaultValue;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  return error == std::errc() && stop == end ? value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto text = impl_->Read(key, kFloatKind);
  if (!text) return defaultValue;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  return !text->empty() && end == text->c_str() + text->size() ? value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return impl_->Read(key, kTextKind).value_or(std::string(defaultValue));
}

bool SettingsStore::HasKey(std::string_view key) const { return WebStorage::Get(impl_->KeyOf(key)).has_value(); }

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  impl_->Write(key, kIntKind, std::to_string(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  // Nine significant digits read back as the same float, bit for bit (NaN as "nan").
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<float>::max_digits10, static_cast<double>(value));
  impl_->Write(key, kFloatKind, text);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { impl_->Write(key, kTextKind, value); }

}  // namespace glimbo
