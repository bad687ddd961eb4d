/*
 * Runs one backup or restore of a SQLite store and turns the outcome into text and an exit status.
 * The store setting is resolved to a file first; when that gives none, the command stops before
 * any copying. Otherwise the copy's counts come back in a StoreCopy, which Describe prints below
 * the line naming both files. A std::exception thrown on the way ends as one line on the error
 * stream and status 1.
 */
#include "server/store/StoreCommand.h"

#include <ostream>
#include <stdexcept>

#include "server/store/OpenStore.h"
#include "server/store/SqliteBackup.h"

namespace glimbo::service {
namespace {

void Describe(const StoreCopy& copy, bool dailyKeyGiven, std::ostream& out) {
  out << "  schema version " << copy.schemaVersion << ", " << copy.players << " players, " << copy.matches
      << " matches\n";
  // A key given from outside is not in the store, so the copy lacks it.
  if (dailyKeyGiven) {
    out << "  the daily key is given by --daily-key (GLIMBO_DAILY_KEY): keep it with the backup\n";
  } else {
    out << "  the daily key: " << (copy.dailyKey ? "in the backup" : "none yet (made at the next start)") << "\n";
  }
}

}  // namespace

int RunStoreCommand(const StoreCommand& command, std::ostream& out, std::ostream& error) {
  const char* name = command.kind == StoreCommandKind::Backup ? "backup" : "restore";
  try {
    const auto store = SqliteStoreFile(StoreLocation{command.storeSetting, command.dataDir});
    if (!store) {
      error << "glimbo-service " << name << ": the store is PostgreSQL: copy it with pg_dump and put it back with "
            << "pg_restore (see \"Backups\" in server/README.md)\n";
      return 1;
    }
    if (command.kind == StoreCommandKind::Backup) {
      const StoreCopy copy = BackUpSqliteStore(*store, command.file);
      out << "glimbo-service backup: " << store->string() << " copied to " << command.file.string() << "\n";
      Describe(copy, command.dailyKeyGiven, out);
    } else {
      // The file is now the source and the store the target.
      const StoreCopy copy = RestoreSqliteStore(command.file, *store);
      out << "glimbo-service restore: " << store->string() << " now holds " << command.file.string() << "\n";
      Describe(copy, command.dailyKeyGiven, out);
    }
    return 0;
  } catch (const std::exception& failure) {
    error << "glimbo-service " << name << ": " << failure.what() << "\n";
    return 1;
  }
}

}  // namespace glimbo::service
