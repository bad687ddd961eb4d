// The avatar check: whatever it accepts, it accepts again unchanged, so what the service
// stores and hands to opponents is a fixed point of the check.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/game/AvatarRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto normalized = glimbo::service::NormalizeAvatar(text);
  if (normalized && glimbo::service::NormalizeAvatar(*normalized) != normalized) __builtin_trap();
  return 0;
}
