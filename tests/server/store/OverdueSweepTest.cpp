// The sweep reads the running matches a page at a time, in the order they were made: it
// must find every overdue one however many run, those made at the same moment on both
// sides of a page's end included, and never a finished one.
#include <fmt/format.h>

#include <algorithm>

#include "server/store/OpenStore.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

TEST_P(ServiceTest, TheSweepFindsEveryOverdueMatchAmongThousands) {
  Metrics metrics;
  const auto store = OpenStore({StoreSetting(), folder_ / "store"}, metrics);
  constexpr std::int64_t kCreatedBeforeMs = 1'100;  // the first 400 matches are out of time
  constexpr std::int64_t kSilentBeforeMs = 200;
  std::vector<std::string> expected;
  auto db = OpenStoreDatabase();
  db->Exec("BEGIN");
  for (int i = 0; i < 2'500; ++i) {
    const std::string gid = fmt::format("{:032x}", 2'500 - i);  // gids run against the order of making
    const std::int64_t createdMs = 1'000 + i / 4;               // four matches made at each moment
    const bool finished = i % 10 == 9;
    const std::int64_t lastPoll0 = i % 3 == 0 ? 5'000 : 100;  // player 0 of two in three is silent...
    const int botPlayer = i % 6 == 1 ? 0 : -1;                // ...unless a bot, which never polls
    db->Exec(
        "INSERT INTO matches (gid, language, answer, created_ms, status, winner, reason, finished_ms, uid0, "
        "nickname0, last_poll0, seen0, uid1, nickname1, last_poll1, seen1, bot_player) "
        "VALUES ($1, 'English', 'crane', $2, $3, -1, '', 0, 'a', 'A', $4, 1, 'b', 'B', 5000, 1, $5)",
        {gid, createdMs, std::int64_t{finished ? 1 : 0}, lastPoll0, std::int64_t{botPlayer}});
    const bool outOfTime = createdMs <= kCreatedBeforeMs;
    const bool silent = lastPoll0 <= kSilentBeforeMs && botPlayer != 0;
    if (!finished && (outOfTime || silent)) expected.push_back(gid);
  }
  db->Exec("COMMIT");

  auto found = store->OverdueMatches(kCreatedBeforeMs, kSilentBeforeMs);
  std::sort(found.begin(), found.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace glimbo::service::testing
