// The poll that matchmaking hands the store: what is searched, who still counts as in the
// lobby, and who is owed a bot; and when a lobby entry already is the search a poll asks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "server/rules/Matchmaking.h"

namespace glimbo::service {
namespace {

// Checks how a player's search becomes the poll for the store, and how that poll is compared with
// a lobby entry. The first test builds a poll for each kind of search at one fixed moment, so its
// cutoffs are plain differences from kNow. The second keeps one poll and varies the entry given to
// SameSearch.
constexpr std::int64_t kNow = 1'000'000;
constexpr std::int64_t kLobbyTimeout = 5000;
constexpr std::int64_t kBotWait = 20'000;

TEST(MatchmakingTest, APollSearchesWhatTheRulesLetItSearch) {
  struct Case {
    const char* what;
    LobbySearch search;
    std::int64_t botWaitMs;
    bool searching;
    std::string roomCode;
    // The latest queueing moment that earns a bot: 1,000,000 - 20,000 = 980,000. It is nullopt
    // where no bot is due, which a number such as 0 could not say as clearly.
    std::optional<std::int64_t> botForQueuedByMs;
  };
  const Case cases[] = {
      {"a quick match ignores the room and is owed a bot", {true, true, "Abc123"}, kBotWait, true, "", kNow - kBotWait},
      {"a room keeps its code and never gets a bot", {true, false, "Abc123"}, kBotWait, true, "Abc123", std::nullopt},
      {"a room search without a code searches nothing", {true, false, ""}, kBotWait, false, "", std::nullopt},
      {"a player who does not search is owed nothing", {false, true, ""}, kBotWait, false, "", std::nullopt},
      {"with the bot wait off nobody gets a bot", {true, true, ""}, 0, true, "", std::nullopt},
  };
  for (const Case& c : cases) {
    const Matchmaking matchmaking(kLobbyTimeout, c.botWaitMs);
    const LobbyPoll poll = matchmaking.Poll("uid", "German", c.search, kNow);
    EXPECT_EQ(poll.searching, c.searching) << c.what;
    EXPECT_EQ(poll.autoMatch, c.search.autoMatch) << c.what;
    EXPECT_EQ(poll.roomCode, c.roomCode) << c.what;
    EXPECT_EQ(poll.botForQueuedByMs, c.botForQueuedByMs) << c.what;
    // The lobby cutoff is 995,000 in every case, whether or not the player searches.
    EXPECT_EQ(poll.activeSinceMs, kNow - kLobbyTimeout) << c.what;
    EXPECT_EQ(poll.language, "German") << c.what;
  }
}

TEST(MatchmakingTest, AnEntryIsTheSameSearchOnlyWhenEveryPartOfItAgrees) {
  // This poll does not search, yet it has to keep its room code, or the entry below would not
  // match it.
  const LobbyPoll poll = Matchmaking(kLobbyTimeout, kBotWait).Poll("uid", "German", {false, false, "Abc123"}, kNow);
  const LobbyEntry same{"German", false, false, "Abc123"};
  EXPECT_TRUE(Matchmaking::SameSearch(same, poll));
  // Each entry differs from the matching one in a single field, so a comparison that skipped that
  // field would fail here. The last differs only in the case of one letter.
  const LobbyEntry others[] = {
      {"English", false, false, "Abc123"},
      {"German", true, false, "Abc123"},
      {"German", false, true, "Abc123"},
      {"German", false, false, "abc123"},
  };
  for (const LobbyEntry& other : others) {
    EXPECT_FALSE(Matchmaking::SameSearch(other, poll))
        << other.language << " " << other.searching << " " << other.autoMatch << " " << other.roomCode;
  }
}

}  // namespace
}  // namespace glimbo::service
