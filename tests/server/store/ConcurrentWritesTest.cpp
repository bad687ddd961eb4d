// Writes of concurrent requests may share one transaction; each is answered only once that
// transaction is committed, so a crash right after the answers loses none of them.
#include <thread>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

TEST_P(ServiceTest, ConcurrentWritesAnsweredBeforeACrashAreAllKept) {
  // Many players, all from this test's one address: no rate limit.
  auto& service = StartService({"--workers", "8", "--game-rate", "0"});
  constexpr int kWriters = 8;
  constexpr int kEach = 20;
  std::vector<std::vector<std::string>> uids(kWriters);
  for (auto& own : uids) {
    for (int i = 0; i < kEach; ++i) own.push_back(NewUid());
  }
  auto nickname = [](int writer, int i) { return "Writer " + std::to_string(writer) + "-" + std::to_string(i); };
  std::vector<std::vector<bool>> answered(kWriters, std::vector<bool>(kEach, false));
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kEach; ++i) {
        const HttpAnswer answer =
            Send(service, "set_nickname.php", {{"uid", uids[w][i]}, {"nickname", nickname(w, i)}});
        answered[w][i] = answer.status == 200;
      }
    });
  }
  for (auto& writer : writers) writer.join();
  service.Kill();

  auto db = OpenStoreDatabase();
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kEach; ++i) {
      ASSERT_TRUE(answered[w][i]) << "writer " << w << " request " << i;
      const auto rows = db->Exec("SELECT nickname FROM users WHERE uid = $1", {uids[w][i]});
      ASSERT_EQ(rows.size(), 1u) << "writer " << w << " request " << i;
      EXPECT_EQ(rows.front().Text(0), nickname(w, i));
    }
  }
}

}  // namespace
}  // namespace glimbo::service::testing
