// What the service checks of its store before it serves: a schema it knows, and on SQLite that
// no other instance writes the same file.
#include <fstream>
#include <sstream>

#include "tests/server/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

class StoreStartTest : public ServiceTest {
 protected:
  // Starts an instance that must not come up; gives what it logged.
  std::string RefusedStartLog(const std::vector<std::string>& extra = {}) {
    const auto logFile = NewLogFile();
    EXPECT_THROW(
        ServiceProcess({.arguments = ServiceArguments(extra), .logFile = logFile, .port = ServiceProcess::FreePort()}),
        std::runtime_error);
    std::ifstream log(logFile);
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
};

TEST_P(StoreStartTest, AStoreMigratedByANewerServiceIsRefusedNamingBothVersions) {
  StartService().Stop();
  const auto store = OpenStoreDatabase();
  const std::int64_t newest = store->Exec("SELECT MAX(number) FROM schema_migrations").front().Int(0);
  store->Exec("INSERT INTO schema_migrations (number, applied_ms) VALUES ($1, 0)", {newest + 1});

  const std::string log = RefusedStartLog();
  EXPECT_NE(log.find("schema is version " + std::to_string(newest + 1)), std::string::npos) << log;
  EXPECT_NE(log.find("service's version " + std::to_string(newest)), std::string::npos) << log;
  EXPECT_EQ(CountRows("schema_migrations"), newest + 1) << "the refused start changed nothing";

  // The same store without the newer migration is served again.
  store->Exec("DELETE FROM schema_migrations WHERE number = $1", {newest + 1});
  EXPECT_EQ(Get(StartService().BaseUrl() + "/healthz").status, 200);
}

// An instance on SQLite keeps in memory what only it writes (its matches, the poll times it
// heard), so a second one on the same file would answer from another state.
TEST_P(StoreStartTest, ASecondInstanceStartsOnlyOnPostgresql) {
  auto& first = StartService();
  if (GetParam() == Backend::Postgres) {
    EXPECT_EQ(Get(StartService().BaseUrl() + "/healthz").status, 200);
    return;
  }
  const std::string log = RefusedStartLog();
  EXPECT_NE(log.find("in use by another glimbo-service (pid " + std::to_string(first.Pid()) + " holds its lock " +
                     StoreSetting().substr(std::string("sqlite:").size()) + ".lock)"),
            std::string::npos)
      << log;
  const std::string uid = NewUid();
  EXPECT_EQ(Call(first, "set_nickname.php", {{"uid", uid}, {"nickname", "Still Served"}})["nickname"], "Still Served");
  // The lock goes with the instance that held it.
  first.Kill();
  EXPECT_EQ(Call(StartService(), "set_nickname.php", {{"uid", uid}, {"nickname", "x"}})["nickname"], "Still Served");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreStartTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
