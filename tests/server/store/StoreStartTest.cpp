// What the service checks of its store before it serves: a schema it knows, and on SQLite that
// no other instance writes the same file, and that nobody else can read it.
#include <fstream>
#include <sstream>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

class StoreStartTest : public ServiceTest {
 protected:
  static std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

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

class StoreFilesTest : public StoreStartTest {};

// The SQLite store holds every player's id, all it takes to play as them, and the daily key.
TEST_P(StoreFilesTest, OnlyTheServicesUserCanReadTheStore) {
  using std::filesystem::perms;
  const auto fresh = folder_ / "fresh";
  const auto store = fresh / "deeper" / "glimbo-service.db";
  const auto arguments = ServiceArguments({"--store", "sqlite:" + store.string()});
  const auto firstLog = NewLogFile();
  {
    const ServiceProcess service({.arguments = arguments, .logFile = firstLog});
    Call(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Private"}});
    const std::pair<std::filesystem::path, perms> expected[] = {
        {fresh, perms::owner_all},
        {fresh / "deeper", perms::owner_all},
        {store, perms::owner_read | perms::owner_write},
        {store.string() + "-wal", perms::owner_read | perms::owner_write},
        {store.string() + ".lock", perms::owner_read | perms::owner_write},
    };
    for (const auto& [path, mode] : expected) {
      EXPECT_EQ(std::filesystem::status(path).permissions() & perms::all, mode) << path;
    }
  }
  EXPECT_EQ(Text(firstLog).find("store_readable_by_others"), std::string::npos) << Text(firstLog);

  // A store that others could read already is served, with a warning that names it.
  std::filesystem::permissions(store, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  const auto secondLog = NewLogFile();
  ServiceProcess({.arguments = arguments, .logFile = secondLog});
  EXPECT_NE(Text(secondLog).find("warning store_readable_by_others file=" + store.string()), std::string::npos)
      << Text(secondLog);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreFilesTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
