/*
 * Carries whole values between C++ strings and the page's storage functions. Keys and values cross
 * with explicit lengths, because a string_view need not end in a zero byte.
 */
#include "engine/platform/web/WebStorage.h"

#include <cstdlib>
#include <memory>

extern "C" {
// engine/platform/web/WebStorage.js
char* glimbo_storage_get(const char* key, int keyLength, int* valueLength);
void glimbo_storage_set(const char* key, int keyLength, const char* value, int valueLength);
void glimbo_storage_remove(const char* key, int keyLength);
int glimbo_storage_was_refused();
void glimbo_storage_keep_in_memory();
}

namespace glimbo {

std::optional<std::string> WebStorage::Get(std::string_view key) {
  int length = 0;
  // The returned buffer belongs to the caller, so the unique_ptr gives it back with free even if
  // building the string throws.
  const std::unique_ptr<char, decltype(&std::free)> value(
      glimbo_storage_get(key.data(), static_cast<int>(key.size()), &length), &std::free);
  // Null means no value; a non-null buffer of length 0 is a stored empty string, which HasKey
  // still counts as present.
  if (!value) return std::nullopt;
  return std::string(value.get(), static_cast<std::size_t>(length));
}

void WebStorage::Set(std::string_view key, std::string_view value) {
  glimbo_storage_set(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size()));
}

void WebStorage::Remove(std::string_view key) { glimbo_storage_remove(key.data(), static_cast<int>(key.size())); }

bool WebStorage::WasRefused() { return glimbo_storage_was_refused() != 0; }

void WebStorage::KeepInMemoryOnly() { glimbo_storage_keep_in_memory(); }

}  // namespace glimbo
