// The operator's store commands: a backup taken while the service runs holds what the store
// held then, the daily key the service made included, and a restore brings exactly that
// back; what cannot be done is refused and changes nothing.
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "server/store/SqliteConnection.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// Runs the service's own executable as an operator would, with a backup or restore command against
// the test's store, and judges it by exit status, output and what the store holds afterwards. The
// tests read the store through connections of their own, so they can look at it while the service
// is stopped. SQLite stores go through a full cycle of backup, loss and restore and through the
// refusals, while a PostgreSQL store is only refused.
struct CommandRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

class BackupTest : public ServiceTest {
 protected:
  // Goes through a shell, which merges stderr into the pipe with 2>&1; the single quotes keep the
  // file and the store setting one argument each. Output is read to its end before pclose, so the
  // command cannot block on a full pipe.
  CommandRun Run(const std::string& command, const std::filesystem::path& file) const {
    const std::string line = ServiceProcess::Executable().string() + " " + command + " '" + file.string() +
                             "' --store '" + StoreSetting() + "' 2>&1";
    CommandRun run;
    FILE* pipe = popen(line.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // pclose waits for the command and returns a wait status, not an exit code. If popen failed,
    // or the command did not exit normally, the result is -1, which no test expects.
    const int status = pipe ? pclose(pipe) : -1;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  // The service without the suite's fixed daily key, so that it makes one and keeps it.
  ServiceProcess& StartWithItsOwnDailyKey() { return StartService({"--daily-key", ""}); }

  // Read from the store itself, not asked of the service; empty when no key has been kept.
  std::string DailyKey() const {
    const auto rows = OpenStoreDatabase()->Exec("SELECT value FROM shared_settings WHERE name = 'daily_key'");
    return rows.empty() ? "" : rows.front().Text(0);
  }

  // The nickname the store keeps for a player; empty for a player it does not know.
  std::string Nickname(const std::string& uid) const {
    const auto rows = OpenStoreDatabase()->Exec("SELECT nickname FROM users WHERE uid = $1", {uid});
    return rows.empty() ? "" : rows.front().Text(0);
  }

  // Cuts the leading "sqlite:" off the setting, so it holds for SQLite stores only.
  std::filesystem::path StoreFile() const { return StoreSetting().substr(std::string("sqlite:").size()); }
};

// A parameterized suite runs all its tests on each backend it is instantiated with, so tests for
// one backend need a suite of their own.
class SqliteBackupTest : public BackupTest {};
class PostgresBackupTest : public BackupTest {};

TEST_P(SqliteBackupTest, ABackupOfARunningServiceIsRestoredWithItsDailyKey) {
  auto& service = StartWithItsOwnDailyKey();
  const std::string before = NewUid(), after = NewUid();
  Call(service, "set_nickname.php", {{"uid", before}, {"nickname", "Before Backup"}});
  const std::string key = DailyKey();
  ASSERT_FALSE(key.empty());

  // Players write on while the backup is taken.
  std::atomic<bool> backedUp{false};
  std::thread writer([&] {
    while (!backedUp) Send(service, "set_nickname.php", {{"uid", NewUid()}, {"nickname", "Meanwhile"}});
  });
  const auto backup = folder_ / "backup.db";
  const CommandRun made = Run("backup", backup);
  // Ends the writer's loop, so it has to come before the join. The checks wait until after the
  // join too: an ASSERT that returned earlier would destroy a running thread and end the whole
  // test program.
  backedUp = true;
  writer.join();
  EXPECT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("the daily key: in the backup"), std::string::npos) << made.output;
  struct stat mode {};
  ASSERT_EQ(stat(backup.c_str(), &mode), 0);
  // The mask drops the file type bits that st_mode also carries, leaving read and write for the
  // owner alone.
  EXPECT_EQ(mode.st_mode & 0777, 0600) << "it holds every player's id and the daily key";
  Call(service, "set_nickname.php", {{"uid", after}, {"nickname", "After Backup"}});
  // The service has to be gone before its files are deleted. The -wal file goes with them, because
  // SQLite may hold committed writes there that the main file lacks.
  EXPECT_EQ(service.Stop(), 0);

  // The store is lost; the backup brings back what it held.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(StoreFile().string() + suffix);
  const CommandRun restored = Run("restore", backup);
  EXPECT_EQ(restored.status, 0) << restored.output;
  // Compared before the service starts again, so the key can only have come from the backup and
  // not from a service that made a new one.
  EXPECT_EQ(DailyKey(), key);
  EXPECT_EQ(Nickname(before), "Before Backup");
  EXPECT_EQ(Nickname(after), "") << "set after the backup";
  auto& again = StartWithItsOwnDailyKey();
  EXPECT_EQ(Get(again.BaseUrl() + "/healthz").status, 200) << "the service runs on the restored store";
  EXPECT_EQ(DailyKey(), key) << "and orders the daily words as before";
}

TEST_P(SqliteBackupTest, WhatCannotBeDoneIsRefusedAndChangesNothing) {
  auto& service = StartService();
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Kept Player"}});
  const auto backup = folder_ / "backup.db";
  ASSERT_EQ(Run("backup", backup).status, 0);
  EXPECT_EQ(service.Stop(), 0);

  const auto taken = folder_ / "taken.db";
  std::ofstream(taken) << "something of the operator's";
  const auto text = folder_ / "notes.txt";
  std::ofstream(text) << "not a store at all";
  const auto newer = folder_ / "newer.db";
  // A real backup with one migration added, so its version number is the one thing that sets it
  // apart from a file that could be restored.
  std::filesystem::copy_file(backup, newer);
  {
    // The block closes this connection before restore reads the file.
    SqliteConnection copy(newer);
    copy.Exec("INSERT INTO schema_migrations (number, applied_ms) VALUES (9999, 0)");
  }
  struct Case {
    const char* what;
    const char* command;
    std::filesystem::path file;
    // Part of the expected output, which shows that the command failed for this reason and not for
    // another.
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a backup over a file that is there", "backup", taken, "File exists"},
      {"a restore of a file that is no store", "restore", text, "not a store"},
      {"a restore of a newer service's store", "restore", newer, "schema version 9999, newer than"},
      {"a restore of a file that is not there", "restore", folder_ / "missing.db", "no backup"},
  };
  for (const Case& test : cases) {
    const CommandRun run = Run(test.command, test.file);
    EXPECT_EQ(run.status, 1) << test.what << ": " << run.output;
    EXPECT_NE(run.output.find(test.reason), std::string::npos) << test.what << ": " << run.output;
  }
  std::ifstream kept(taken);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "something of the operator's");
  // The three refused restores were aimed at this store, and its player is still there.
  EXPECT_EQ(Nickname(uid), "Kept Player");
}

TEST_P(PostgresBackupTest, APostgresStoreIsLeftToPostgresTools) {
  StartService();
  const CommandRun run = Run("backup", folder_ / "backup.db");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("pg_dump"), std::string::npos) << run.output;
  // A refusal must not leave an empty or partial file that could pass for a backup.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "backup.db"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SqliteBackupTest, ::testing::Values(Backend::Sqlite), BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, PostgresBackupTest, ::testing::Values(Backend::Postgres), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
