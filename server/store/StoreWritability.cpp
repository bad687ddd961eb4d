/*
 * Keeps the latest refusal's reason and words it for the health check.
 */
#include "server/store/StoreWritability.h"

namespace glimbo::service {

void StoreWritability::Refused(const std::string& reason) {
  std::lock_guard lock(mutex_);
  reason_ = reason;
  // Set after the reason, so a reader that sees the flag finds a reason.
  refused_ = true;
}

std::optional<std::string> StoreWritability::Trouble() const {
  if (!refused_) return std::nullopt;
  std::lock_guard lock(mutex_);
  return "the " + backend_ + " store cannot be written: " + reason_;
}

}  // namespace glimbo::service
