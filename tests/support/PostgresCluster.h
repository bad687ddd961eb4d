#pragma once
// A throw-away PostgreSQL cluster for one test process (tools/service/pg-cluster): started
// on a free port, each test gets a fresh database in it, and it is removed at the end.
#include <filesystem>
#include <string>

namespace glimbo::service::testing {

class PostgresCluster {
 public:
  explicit PostgresCluster(const std::filesystem::path& folder);
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // Makes a new, empty database and returns its URL.
  std::string NewDatabase();

  // Moves the database of `databaseUrl`, which no session may use meanwhile, to a tablespace
  // in `folder`: an empty folder of the server's user.
  void MoveDatabase(const std::string& databaseUrl, const std::filesystem::path& folder);

  // Stops the database server, keeping its data, and starts it again on the same port.
  void Halt();
  void Resume();

 private:
  std::filesystem::path folder_;
  std::string serverUrl_;  // ends in the database name "postgres"
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace glimbo::service::testing
