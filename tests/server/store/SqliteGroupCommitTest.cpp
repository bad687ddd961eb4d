// The SQLite writer while another process holds the store's write lock: writes are refused,
// and once the lock is gone the next write goes through, whatever the refused ones were.
#include <gtest/gtest.h>

#include <chrono>

#include "server/store/SqlConnection.h"
#include "server/store/SqliteConnection.h"
#include "server/store/SqliteGroupCommit.h"
#include "tests/support/TempFolder.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void Insert(SqlConnection& connection) { connection.Exec("INSERT INTO notes VALUES (1)"); }

// A write that came to wait for the lock and was past its time before the writer reached it
// leaves the next write free to wait for the lock in its turn.
TEST(SqliteGroupCommitTest, AWriteLetThroughAfterALateOneWhenTheLockIsGone) {
  const glimbo::testing::TempFolder folder;
  const auto file = folder.Path() / "store.db";
  SqliteGroupCommit writer(file, 1000ms);
  writer.Write([](SqlConnection& connection) { connection.Exec("CREATE TABLE notes (n INTEGER)"); }, Clock::now() + 1s);

  SqliteConnection maintenance(file);
  maintenance.Exec("BEGIN IMMEDIATE");
  // The first write finds the lock held and waits for it until its time is up.
  EXPECT_THROW(writer.Write(Insert, Clock::now() + 50ms), StoreUnavailable);
  ASSERT_TRUE(writer.Trouble());
  // The next one comes to wait for the lock, but its time is up before the writer takes it.
  EXPECT_THROW(writer.Write(Insert, Clock::now() - 1ms), StoreUnavailable);
  maintenance.Exec("ROLLBACK");

  EXPECT_NO_THROW(writer.Write(Insert, Clock::now() + 1s));
  EXPECT_FALSE(writer.Trouble());
}

}  // namespace
}  // namespace glimbo::service::testing
