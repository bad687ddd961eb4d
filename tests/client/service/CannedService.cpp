/*
 * Runs a Python server as a child process and reads back the requests it received through a record
 * file they share, one JSON object per line. The constructor creates the file empty before the
 * process starts, and the destructor stops the process before it removes the file. Forget empties
 * the record between the steps of a test.
 */
#include "tests/client/service/CannedService.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

namespace glimbo::testing {
namespace {
std::filesystem::path FreshRecord() {
  // The process id separates test programs running side by side, the counter separates services
  // inside one program.
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("glimbo-requests-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".jsonl");
}
}  // namespace

CannedService::CannedService() : record_(FreshRecord()) {
  Forget();
  process_ = std::make_unique<BackgroundProcess>(std::vector<std::string>{
      "python3", GLIMBO_DAILY_TEST_DIR "/service/canned_service.py", "--record", record_.string()});
}

CannedService::~CannedService() {
  process_.reset();
  std::error_code ignored;
  std::filesystem::remove(record_, ignored);
}

std::string CannedService::GameUrl(const std::string& mode) const { return Origin() + "/" + mode + "/pemble-app-v2/"; }

void CannedService::Forget() const { std::ofstream(record_, std::ios::trunc); }

std::vector<CannedService::Received> CannedService::Requests() const {
  std::vector<Received> requests;
  std::ifstream in(record_);
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    Received received{json.at("path").get<std::string>(), {}};
    for (const auto& field : json.at("fields")) received.fields.emplace_back(field.at(0), field.at(1));
    requests.push_back(std::move(received));
  }
  return requests;
}

}  // namespace glimbo::testing
