#pragma once
// tests/client/service/canned_service.py on a loopback port: it answers the game service's
// endpoints in fixed ways chosen by the first path segment ("ok", "fail", "garbage",
// "silent") and writes down every request it receives.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/BackgroundProcess.h"

namespace glimbo::testing {

class CannedService {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Received {
    std::string path;
    Fields fields;
  };

  CannedService();
  ~CannedService();
  CannedService(const CannedService&) = delete;
  CannedService& operator=(const CannedService&) = delete;

  // The game service base URL of an answer mode, ending in "/".
  std::string GameUrl(const std::string& mode) const;
  std::string Origin() const { return "http://127.0.0.1:" + process_->FirstLine(); }
  // Every request since the start or the last Forget(), in order of arrival.
  std::vector<Received> Requests() const;
  void Forget() const;

 private:
  std::filesystem::path record_;
  std::unique_ptr<BackgroundProcess> process_;
};

}  // namespace glimbo::testing
