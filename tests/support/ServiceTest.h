#pragma once
// The fixture of the service suite: every test runs against both store backends, talking
// real HTTP to real glimbo-service processes that use the small word content of
// tests/server/fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/store/SqlConnection.h"
#include "tests/support/BlockingHttp.h"
#include "tests/support/Eventually.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

namespace glimbo::service::testing {

using glimbo::testing::Eventually;
using glimbo::testing::FormList;
using glimbo::testing::Get;
using glimbo::testing::HttpAnswer;
using glimbo::testing::PostForm;
using glimbo::testing::PostRaw;
using glimbo::testing::ServiceProcess;
using glimbo::testing::TempFolder;
using glimbo::testing::TestClock;
using glimbo::testing::TrustCertificate;

enum class Backend { Sqlite, Postgres };

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

class ServiceTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Another instance on the same store, on the test's clock. Extra arguments override the
  // defaults.
  ServiceProcess& StartService(const std::vector<std::string>& extra = {},
                               const std::vector<std::string>& launcher = {});
  // The arguments StartService gives, and a log file of its own for one more process.
  std::vector<std::string> ServiceArguments(const std::vector<std::string>& extra = {}) const;
  std::filesystem::path NewLogFile();
  // Reads the store directly, to see what was kept.
  std::unique_ptr<SqlConnection> OpenStoreDatabase() const;
  std::int64_t CountRows(const std::string& table) const;
  // The --store setting the services get.
  const std::string& StoreSetting() const { return store_; }
  // On PostgreSQL: the port of the test's database, and the store setting that reaches the
  // same database through another port (a proxy's).
  int StorePort() const;
  std::string StoreSettingThrough(int port) const;

 public:
  // Posts a form and expects HTTP 200 with a JSON object, its keys in the order of the wire.
  static nlohmann::ordered_json Call(const ServiceProcess& service, const std::string& endpoint,
                                     const FormList& fields);
  static HttpAnswer Send(const ServiceProcess& service, const std::string& endpoint, const FormList& fields) {
    return PostForm(service.GameUrl() + endpoint, fields);
  }

  // A fresh, valid user id.
  static std::string NewUid();
  // The value of one series of /metrics, such as "glimbo_bot_guesses_total"; -1 when absent.
  static double Metric(const ServiceProcess& service, const std::string& series);
  // Polls a quick match every 50 ms until it is found or `limitMs` passed; the answer of
  // the last poll.
  static nlohmann::ordered_json SearchQuickMatch(const ServiceProcess& service, const std::string& uid, int limitMs,
                                                 const std::string& language = "English");

 protected:
  // Two players with nicknames meet in a room of `language`; returns the match's gid.
  std::string StartRoomMatch(const ServiceProcess& service, const std::string& first, const std::string& second,
                             const std::string& language = "English");

 public:
  static nlohmann::ordered_json Sync(const ServiceProcess& service, const std::string& uid, const std::string& gid,
                                     const std::string& language = "English");
  static nlohmann::ordered_json Submit(const ServiceProcess& service, const std::string& uid, const std::string& gid,
                                       const std::string& word, const std::string& language = "English");

 protected:
  std::filesystem::path folder_;              // the test's own temporary folder
  std::unique_ptr<PostgresCluster> cluster_;  // only on PostgreSQL
  std::unique_ptr<TestClock> clock_;          // the time of every service StartService starts

 private:
  std::unique_ptr<TempFolder> temp_;
  std::string store_;
  std::vector<std::unique_ptr<ServiceProcess>> services_;
  int logFiles_ = 0;
};

}  // namespace glimbo::service::testing
