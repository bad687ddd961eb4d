// Poll times are written to the store in batches. A batch the store refuses must stay owed:
// the next flush writes it, together with what was heard meanwhile. Lost, they would let
// another instance take a player who polled all along for silent.
#include "server/game/HeardPolls.h"
#include "server/store/OpenStore.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// A store that fails every write of a match, at once, while `refuse` holds.
void RefuseMatchUpdates(SqlConnection& db, bool refuse) {
  const bool postgres = db.Dialect() == SqlDialect::Postgres;
  if (!refuse) {
    db.Exec(postgres ? "DROP TRIGGER refuse_updates ON matches" : "DROP TRIGGER refuse_updates");
  } else if (postgres) {
    db.Exec(
        "CREATE OR REPLACE FUNCTION refuse_update() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
        "LANGUAGE plpgsql");
    db.Exec("CREATE TRIGGER refuse_updates BEFORE UPDATE ON matches FOR EACH ROW EXECUTE FUNCTION refuse_update()");
  } else {
    db.Exec("CREATE TRIGGER refuse_updates BEFORE UPDATE ON matches BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
}

TEST_P(ServiceTest, PollTimesAFlushCouldNotWriteAreWrittenByTheNext) {
  Metrics metrics;
  const auto store = OpenStore({StoreSetting(), folder_ / "store"}, metrics);
  const std::string gid(32, 'a');
  auto db = OpenStoreDatabase();
  db->Exec(
      "INSERT INTO matches (gid, language, answer, created_ms, status, winner, reason, finished_ms, uid0, "
      "nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, bot_player) "
      "VALUES ($1, 'English', 'crane', 1000, 0, -1, '', 0, 'a', 'A', 100, 1, 'b', 'B', 100, 1, -1)",
      {gid});
  const auto match = store->ReadMatch(gid);
  ASSERT_TRUE(match);

  HeardPolls heard(60'000, 60'000);
  heard.NoteMatchPoll(*match, 0, 2'000);
  RefuseMatchUpdates(*db, true);
  EXPECT_ANY_THROW(heard.Flush(*store));
  heard.NoteMatchPoll(*match, 1, 2'500);  // heard while the store refused
  RefuseMatchUpdates(*db, false);

  heard.Flush(*store);
  const auto written = store->ReadMatch(gid);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->players[0].lastPollMs, 2'000) << "the refused time is written";
  EXPECT_EQ(written->players[1].lastPollMs, 2'500) << "the time heard meanwhile is written";
}

}  // namespace
}  // namespace glimbo::service::testing
