// What memory may answer for a match: only a read that no change overtook, only while every
// change is heard and its news is recent, and never past the entry's life.
#include <gtest/gtest.h>

#include <limits>

#include "server/game/MatchCache.h"

namespace glimbo::service {
namespace {

constexpr std::int64_t kLifeMs = 1000;
constexpr std::int64_t kLargestLagMs = 100;

std::shared_ptr<const KeptMatch> Match(const std::string& gid) {
  auto kept = std::make_shared<KeptMatch>();
  kept->match.gid = gid;
  kept->match.answer = "crane";
  return kept;
}

class MatchCacheTest : public ::testing::Test {
 protected:
  MatchCacheTest() {
    cache_.SetListening(true);
    cache_.CaughtUp(std::numeric_limits<std::int64_t>::max());
  }
  // A read of `gid` at `readMs`, taken the way the service takes it.
  void Read(const std::string& gid, std::int64_t readMs) { cache_.Put(gid, Match(gid), cache_.Mark(gid), readMs); }

  MatchCache cache_{kLifeMs, kLargestLagMs};
};

TEST_F(MatchCacheTest, AReadThatAChangeOvertookIsNotKept) {
  const std::uint64_t mark = cache_.Mark("g1");
  cache_.Changed("g1");  // committed while the read was on its way
  cache_.Put("g1", Match("g1"), mark, 0);
  EXPECT_FALSE(cache_.Find("g1", 1));

  Read("g1", 0);
  ASSERT_TRUE(cache_.Find("g1", 1));
  cache_.Changed("g1");
  EXPECT_FALSE(cache_.Find("g1", 2));
}

TEST_F(MatchCacheTest, ChangesUnheardOrOfEveryMatchLeaveNothingToAnswerFrom) {
  Read("g1", 0);
  Read("g2", 0);
  cache_.Changed("");
  EXPECT_FALSE(cache_.Find("g1", 1));
  EXPECT_FALSE(cache_.Find("g2", 1));

  Read("g1", 0);
  cache_.SetListening(false);
  EXPECT_FALSE(cache_.Find("g1", 1));
  Read("g1", 2);
  EXPECT_FALSE(cache_.Find("g1", 3)) << "nothing is kept while changes may go unheard";
  cache_.SetListening(true);
  EXPECT_FALSE(cache_.Find("g1", 3)) << "what was kept before may have changed meanwhile";
}

TEST_F(MatchCacheTest, NewsOfChangesThatStoppedComingLeavesNothingToAnswerFrom) {
  cache_.CaughtUp(0);
  Read("g1", 0);
  EXPECT_TRUE(cache_.Find("g1", kLargestLagMs)) << "every change up to a moment ago is known";
  EXPECT_FALSE(cache_.Find("g1", kLargestLagMs + 1)) << "a change since then may be unheard";
  cache_.CaughtUp(kLargestLagMs);
  EXPECT_TRUE(cache_.Find("g1", kLargestLagMs + 1)) << "the news came";
}

TEST_F(MatchCacheTest, AnEntryLivesBetweenHalfAndAllOfItsLife) {
  for (const std::string gid : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    Read(gid, 0);
    EXPECT_TRUE(cache_.Find(gid, kLifeMs / 2 - 1)) << gid;
    EXPECT_FALSE(cache_.Find(gid, kLifeMs)) << gid;
  }
  cache_.DropExpired(kLifeMs);
  Read("a", kLifeMs);
  EXPECT_TRUE(cache_.Find("a", kLifeMs + 1)) << "a later read is kept again";
}

}  // namespace
}  // namespace glimbo::service
