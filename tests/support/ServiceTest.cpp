/*
 * Gives each test a folder, a clock and a store, starts services on them and wraps the game's HTTP
 * calls. SetUp picks the store by the test's parameter and keeps its setting in store_;
 * StartService hands that to the services, and OpenStoreDatabase opens the same data directly.
 * Services of one test share the data folder, store and clock, and so act as instances side by
 * side. The game helpers go through Call, which records a bad answer as a test failure;
 * StartRoomMatch yields the gid that Sync and Submit take.
 */
#include "tests/support/ServiceTest.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>

#include "server/store/PostgresConnection.h"
#include "server/store/SqliteConnection.h"

namespace glimbo::service::testing {
namespace {

const std::filesystem::path kFixtureContent =
    std::filesystem::path(GLIMBO_SOURCE_ROOT) / "tests" / "server" / "fixtures" / "content";

// The generator is seeded once per thread, so threads can draw texts at the same time without a
// lock. The alphabet must not be empty: its size less one is the highest index drawn.
std::string RandomText(std::size_t length, std::string_view alphabet) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(generator)]);
  return text;
}

}  // namespace

// GoogleTest appends this to the test's name, so it must be unique among the parameters and hold
// only letters, digits and underscores.
std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// The folder comes first, because the clock, the cluster and the SQLite file all live in it. The
// store must be set before a test calls StartService.
void ServiceTest::SetUp() {
  temp_ = std::make_unique<TempFolder>();
  folder_ = temp_->Path();
  // A PostgreSQL cluster runs as another user when the tests run as root: it must reach in.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec);
  clock_ = std::make_unique<TestClock>(folder_ / "clock");
  if (GetParam() == Backend::Postgres) {
    cluster_ = std::make_unique<PostgresCluster>(folder_ / "pg");
    store_ = cluster_->NewDatabase();
  } else {
    store_ = "sqlite:" + (folder_ / "store" / "glimbo-service.db").string();
  }
}

// Services stop first, so that their logs are complete when printed and their database is still
// there while they shut down. The folder goes last, since the cluster and the clock keep their
// files in it.
void ServiceTest::TearDown() {
  for (auto& service : services_) service->Stop();
  if (HasFailure()) {
    // The names are rebuilt from the counter of NewLogFile, so logs that a test asked for itself
    // are printed too.
    for (int i = 0; i < logFiles_; ++i) {
      std::ifstream log(folder_ / ("service-" + std::to_string(i) + ".log"));
      std::cerr << "--- service " << i << " log ---\n" << log.rdbuf();
    }
  }
  services_.clear();
  cluster_.reset();
  clock_.reset();
  temp_.reset();
}

std::vector<std::string> ServiceTest::ServiceArguments(const std::vector<std::string>& extra) const {
  std::vector<std::string> arguments = {"--data-dir",    (folder_ / "data").string(),
                                        "--content-dir", kFixtureContent.string(),
                                        "--store",       store_,
                                        "--daily-key",   "test-key",
                                        "--workers",     "4",
                                        "--io-threads",  "1"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

// The first call gives "service-0.log", the next "service-1.log"; afterwards logFiles_ is the
// number of names given out.
std::filesystem::path ServiceTest::NewLogFile() {
  return folder_ / ("service-" + std::to_string(logFiles_++) + ".log");
}

ServiceProcess& ServiceTest::StartService(const std::vector<std::string>& extra,
                                          const std::vector<std::string>& launcher) {
  // If the service does not come up, the constructor throws and nothing is added, but the log
  // number is used up, so TearDown still prints that log.
  services_.push_back(std::make_unique<ServiceProcess>(
      ServiceProcess::Options{
          .arguments = ServiceArguments(extra), .logFile = NewLogFile(), .environment = {clock_->Environment()}},
      launcher));
  // The vector holds pointers, so this reference stays valid when more services are started, until
  // TearDown clears them.
  return *services_.back();
}

std::unique_ptr<SqlConnection> ServiceTest::OpenStoreDatabase() const {
  if (GetParam() == Backend::Postgres) return std::make_unique<PostgresConnection>(store_);
  // The connection takes a plain path, so the "sqlite:" that SetUp put in front is cut off again.
  return std::make_unique<SqliteConnection>(store_.substr(std::string("sqlite:").size()));
}

// Takes the digits between a colon and a slash: ":5433/" gives 5433. A SQLite setting has an
// absolute path right after its colon, so nothing matches and this throws.
int ServiceTest::StorePort() const {
  std::smatch port;
  if (!std::regex_search(store_, port, std::regex(":([0-9]+)/"))) throw std::logic_error("the store has no port");
  return std::stoi(port[1]);
}

std::string ServiceTest::StoreSettingThrough(int port) const {
  // Only the port changes; user, host and database name stay. A setting without a port comes back
  // unchanged.
  return std::regex_replace(store_, std::regex(":[0-9]+/"), ":" + std::to_string(port) + "/");
}

std::int64_t ServiceTest::CountRows(const std::string& table) const {
  // The table name goes into the SQL as it is, so pass only names written in the test. COUNT(*)
  // gives one row even for an empty table, which front() relies on.
  return OpenStoreDatabase()->Exec("SELECT COUNT(*) FROM " + table).front().Int(0);
}

nlohmann::ordered_json ServiceTest::Call(const ServiceProcess& service, const std::string& endpoint,
                                         const FormList& fields) {
  const HttpAnswer answer = Send(service, endpoint, fields);
  EXPECT_EQ(answer.status, 200) << endpoint << ": " << answer.body << answer.error;
  // With exceptions off, text that is not JSON gives a discarded value. That is no object either,
  // so it fails the check below and the caller gets an empty object to go on with.
  auto parsed = nlohmann::ordered_json::parse(answer.body, nullptr, false);
  EXPECT_TRUE(parsed.is_object()) << endpoint << ": " << answer.body;
  return parsed.is_object() ? parsed : nlohmann::ordered_json::object();
}

// Nothing checks that an id is new: 30 characters out of 36 make a repeat practically impossible.
std::string ServiceTest::NewUid() { return RandomText(30, "abcdefghijklmnopqrstuvwxyz0123456789"); }

double ServiceTest::Metric(const ServiceProcess& service, const std::string& series) {
  // The added line break lets the first line match like the others. With a break before and a
  // space after it, "x_total" matches neither "my_x_total 3" nor a line where labels follow the
  // name. The 2 skips those two characters.
  const std::string text = "\n" + Get(service.BaseUrl() + "/metrics").body;
  const auto at = text.find("\n" + series + " ");
  return at == std::string::npos ? -1 : std::stod(text.substr(at + series.size() + 2));
}

nlohmann::ordered_json ServiceTest::SearchQuickMatch(const ServiceProcess& service, const std::string& uid, int limitMs,
                                                     const std::string& language) {
  nlohmann::ordered_json answer;
  Eventually(
      [&] {
        // The answer is kept outside the lambda, so after a timeout the caller still gets the last
        // one and has to look at is_found itself.
        answer = Call(service, "lobby_sync.php",
                      {{"lang", language}, {"uid", uid}, {"room_id", "_"}, {"auto_match", "1"}, {"is_searching", "1"}});
        // The default covers an answer without the key, such as the empty object Call returns
        // after a failure.
        return answer.value("is_found", false);
      },
      std::chrono::milliseconds(limitMs), std::chrono::milliseconds(50));
  return answer;
}

std::string ServiceTest::StartRoomMatch(const ServiceProcess& service, const std::string& first,
                                        const std::string& second, const std::string& language) {
  Call(service, "set_nickname.php", {{"uid", first}, {"nickname", "First Player"}});
  Call(service, "set_nickname.php", {{"uid", second}, {"nickname", "Second Player"}});
  // A random room name keeps matches started in the same test apart.
  const std::string room = RandomText(6, "abcdefghijABCDEFGHIJ0123456789");
  auto poll = [&](const std::string& uid) {
    return Call(service, "lobby_sync.php",
                {{"lang", language}, {"uid", uid}, {"room_id", room}, {"auto_match", "0"}, {"is_searching", "1"}});
  };
  // The order makes the match: the first player waits alone in the room, the second one's poll
  // finds them, and the first learns of it only by polling again. Both must then name the same
  // gid.
  EXPECT_FALSE(poll(first)["is_found"].get<bool>());
  const auto found = poll(second);
  EXPECT_TRUE(found["is_found"].get<bool>());
  EXPECT_EQ(found["opponent_nickname"], "First Player");
  const auto creator = poll(first);
  EXPECT_TRUE(creator["is_found"].get<bool>());
  EXPECT_EQ(creator["opponent_nickname"], "Second Player");
  EXPECT_EQ(creator["gid"], found["gid"]);
  return found["gid"].get<std::string>();
}

nlohmann::ordered_json ServiceTest::Sync(const ServiceProcess& service, const std::string& uid, const std::string& gid,
                                         const std::string& language) {
  return Call(service, "game_sync.php", {{"lang", language}, {"uid", uid}, {"gid", gid}});
}

nlohmann::ordered_json ServiceTest::Submit(const ServiceProcess& service, const std::string& uid,
                                           const std::string& gid, const std::string& word,
                                           const std::string& language) {
  return Call(service, "submit_word.php", {{"lang", language}, {"uid", uid}, {"gid", gid}, {"word", word}});
}

}  // namespace glimbo::service::testing

namespace glimbo::service::testing {

// Runs each TEST_P of ServiceTest once per backend. It covers that suite name only: a fixture
// derived from ServiceTest needs an instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceTest, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

}  // namespace glimbo::service::testing
