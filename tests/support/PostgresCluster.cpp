/*
 * Runs a PostgreSQL server for tests through the pg-cluster script, identified on each call by its
 * folder. The constructor keeps the URL that the script prints, and short-lived admin connections
 * on it create and move databases. Halt and Resume stop and restart the server in between, and the
 * destructor stops it.
 */
#include "tests/support/PostgresCluster.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "server/store/PostgresConnection.h"
#include "tests/support/ServiceProcess.h"

namespace glimbo::service::testing {
namespace {

const std::filesystem::path kScript = std::filesystem::path(GLIMBO_SOURCE_ROOT) / "tools" / "service" / "pg-cluster";

// The command goes through a shell unquoted, so the folder path must hold no spaces or shell
// characters. The exit status is dropped, which leaves the printed text as the only sign of
// success.
std::string RunScript(const std::string& arguments) {
  const std::string command = kScript.string() + " " + arguments;
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

}  // namespace

PostgresCluster::PostgresCluster(const std::filesystem::path& folder) : folder_(folder) {
  // Each of the three attempts takes a new port, since a free one can be taken before the server
  // binds it. Output that is not a URL counts as a failure: the folder's server is stopped and the
  // URL cleared so that the loop goes on.
  for (int attempt = 0; attempt < 3 && serverUrl_.empty(); ++attempt) {
    port_ = glimbo::testing::ServiceProcess::FreePort();
    serverUrl_ = RunScript("start " + folder_.string() + " " + std::to_string(port_));
    if (serverUrl_.rfind("postgresql://", 0) != 0) {
      RunScript("stop " + folder_.string());
      serverUrl_.clear();
    }
  }
  if (serverUrl_.empty()) throw std::runtime_error("the PostgreSQL test cluster did not start");
}

PostgresCluster::~PostgresCluster() { RunScript("stop " + folder_.string()); }

std::string PostgresCluster::NewDatabase() {
  // The counter keeps names distinct within the cluster: glimbo_test_1, then glimbo_test_2.
  const std::string name = "glimbo_test_" + std::to_string(++databases_);
  PostgresConnection admin(serverUrl_);
  admin.Exec("CREATE DATABASE " + name);  // a name made here, never outside input
  return "postgresql://glimbo@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

}  // namespace glimbo::service::testing

namespace glimbo::service::testing {

void PostgresCluster::MoveDatabase(const std::string& databaseUrl, const std::filesystem::path& folder) {
  // The name is whatever follows the last slash, so the URL must end with it and carry no
  // parameters.
  const std::string name = databaseUrl.substr(databaseUrl.rfind('/') + 1);
  PostgresConnection admin(serverUrl_);
  // The names are this fixture's own; the path is quoted as a literal.
  std::string location = folder.string();
  // Doubles each quote, so o'b becomes o''b. The search resumes two places on because the original
  // quote has moved one to the right and would otherwise be found again forever.
  for (std::size_t at = location.find('\''); at != std::string::npos; at = location.find('\'', at + 2)) {
    location.insert(at, 1, '\'');
  }
  admin.Exec("CREATE TABLESPACE " + name + "_space LOCATION '" + location + "'");
  // PostgreSQL refuses this move while anyone is connected to the database, so its sessions must
  // be closed first.
  admin.Exec("ALTER DATABASE " + name + " SET TABLESPACE " + name + "_space");
}

void PostgresCluster::Halt() { RunScript("halt " + folder_.string()); }

// Reusing the same port keeps the database URLs already handed out valid.
void PostgresCluster::Resume() { RunScript("resume " + folder_.string() + " " + std::to_string(port_)); }

}  // namespace glimbo::service::testing
