#pragma once
// Whether the store takes changes, for the health check: a change its storage refused (a full
// disk, a file made read-only) marks the store as one that cannot be written, with the reason,
// from that change until one that changed rows is committed again. A commit that changed
// nothing says nothing of whether there is room. Noted by the threads that write, read by the
// health check from any thread.
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace glimbo::service {

class StoreWritability {
 public:
  // `backend` names the store in the health check's words, such as "SQLite".
  explicit StoreWritability(std::string backend) : backend_(std::move(backend)) {}

  void Refused(const std::string& reason);
  void ChangeCommitted() { refused_ = false; }
  // "the SQLite store cannot be written: ..." while it cannot.
  std::optional<std::string> Trouble() const;

 private:
  const std::string backend_;
  std::atomic<bool> refused_{false};
  mutable std::mutex mutex_;
  std::string reason_;  // of the last refusal
};

}  // namespace glimbo::service
