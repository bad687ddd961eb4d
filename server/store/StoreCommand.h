#pragma once
// The operator's store commands of glimbo-service, with what they tell the operator:
//   glimbo-service backup FILE    a copy of the SQLite store while the service runs
//   glimbo-service restore FILE   the store put back from such a copy, every instance stopped
// A PostgreSQL store is copied with PostgreSQL's own pg_dump and pg_restore (server/README.md).
#include <filesystem>
#include <iosfwd>
#include <string>

namespace glimbo::service {

enum class StoreCommandKind { Backup, Restore };

struct StoreCommand {
  StoreCommandKind kind;
  std::filesystem::path file;
  std::string storeSetting;  // as --store takes it
  std::filesystem::path dataDir;
  bool dailyKeyGiven = false;  // by --daily-key, so not in the store
};

// Runs the command; what it did goes to `out`, why it could not to `error`. Returns the exit
// status: 0 done, 1 not done.
int RunStoreCommand(const StoreCommand& command, std::ostream& out, std::ostream& error);

}  // namespace glimbo::service
