// Matchmaking: quick matches by language, rooms by their code in any case and language, the
// opening both players are told, leaving the queue, and a
// found match that survives a lost answer.
#include <chrono>
#include <map>
#include <set>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

// One lobby request, as a game repeats it while it waits. Quick matches pass "_" as the room with
// autoMatch set; rooms pass their code with autoMatch off. The plain json result sorts its keys,
// which does no harm as the tests read fields by name.
nlohmann::json Poll(const ServiceProcess& service, const std::string& uid, const std::string& room, bool autoMatch,
                    bool searching, const std::string& language = "English") {
  return ServiceTest::Call(service, "lobby_sync.php",
                           {{"lang", language},
                            {"uid", uid},
                            {"room_id", room},
                            {"auto_match", autoMatch ? "1" : "0"},
                            {"is_searching", searching ? "1" : "0"}});
}

TEST_P(ServiceTest, QuickMatchOfFourPlayersMakesTwoMatches) {
  auto& service = StartService();
  std::vector<std::string> players;
  for (int i = 0; i < 4; ++i) {
    players.push_back(NewUid());
    Call(service, "set_nickname.php", {{"uid", players.back()}, {"nickname", "Player " + std::to_string(i) + "xx"}});
  }
  const std::string turkish = NewUid();
  std::map<std::string, std::string> gidOf;
  // A player who was already waiting hears of the match only at their own next poll. If player 1
  // is paired with the waiting player 0, player 1 knows in round one and player 0 in round two, so
  // one pass is not enough.
  for (int round = 0; round < 3 && gidOf.size() < players.size(); ++round) {
    for (const auto& uid : players) {
      const auto answer = Poll(service, uid, "_", true, true);
      // A found match is repeated until the player syncs, which nobody does here, so a later round
      // writes the same gid again.
      if (answer["is_found"].get<bool>()) gidOf[uid] = answer["gid"].get<std::string>();
    }
    EXPECT_FALSE(Poll(service, turkish, "_", true, true, "Turkish")["is_found"].get<bool>())
        << "nobody searches in Turkish, so nobody is found for this player";
  }
  ASSERT_EQ(gidOf.size(), 4u);
  // Two matches alone could also mean three players in one and one in the other, so the players of
  // each match are counted too.
  std::map<std::string, int> playersPerMatch;
  for (const auto& [uid, gid] : gidOf) {
    EXPECT_EQ(gid.size(), 32u);
    ++playersPerMatch[gid];
  }
  EXPECT_EQ(playersPerMatch.size(), 2u);
  for (const auto& [gid, count] : playersPerMatch) EXPECT_EQ(count, 2) << gid;
}

TEST_P(ServiceTest, ARoomIsFoundByItsCodeInEitherCaseAndPlaysInTheLanguageOfWhoOpenedIt) {
  auto& service = StartService();
  const std::string creator = NewUid(), other = NewUid(), joiner = NewUid(), late = NewUid();
  // An older game's code, of both cases.
  EXPECT_FALSE(Poll(service, creator, "RoOm42", false, true)["is_found"].get<bool>());
  EXPECT_FALSE(Poll(service, other, "RoOm43", false, true)["is_found"].get<bool>()) << "another code";
  // The joiner plays in Turkish and types the code in small letters.
  const auto joined = Poll(service, joiner, "room42", false, true, "Turkish");
  ASSERT_TRUE(joined["is_found"].get<bool>()) << "a code is found however its case is typed, in any language";
  EXPECT_EQ(joined["language"], "English");
  // The creator's first poll found nobody; only this one, after the joiner came, tells them of the
  // match, in the casing they opened it with.
  const auto opened = Poll(service, creator, "RoOm42", false, true);
  EXPECT_EQ(opened["gid"], joined["gid"]);
  EXPECT_EQ(opened["language"], "English");
  EXPECT_FALSE(Poll(service, late, "ROOM42", false, true)["is_found"].get<bool>()) << "the room is taken";
  // The joiner's match requests name the match's language.
  const std::string gid = joined["gid"];
  // "crane" is the answer of the English match, so it ends at once although the joiner searched in
  // Turkish.
  EXPECT_EQ(Submit(service, joiner, gid, "crane")["sync_data"]["result_reason"], "correct_answer");
  // A quick match pairs only players of one language.
  const std::string quickEnglish = NewUid(), quickTurkish = NewUid();
  // Finding nobody here also shows that a quick search is not paired with `other`, who last
  // searched by a room code.
  EXPECT_FALSE(Poll(service, quickEnglish, "_", true, true)["is_found"].get<bool>());
  EXPECT_FALSE(Poll(service, quickTurkish, "_", true, true, "Turkish")["is_found"].get<bool>());
}

TEST_P(ServiceTest, BothPlayersAreToldTheOneMomentTheMatchOpensAndTheTimeAfterIt) {
  // The 60 seconds include the wait before the opening: 3 seconds until the start leave 57 to
  // play.
  auto& service = StartService({"--match-seconds", "60"});
  const std::string a = NewUid(), b = NewUid();
  Poll(service, a, "_", true, true);
  const auto made = Poll(service, b, "_", true, true);
  ASSERT_TRUE(made["is_found"].get<bool>());
  EXPECT_NEAR(made["starts_in"].get<float>(), 3, 0.1);
  EXPECT_FLOAT_EQ(made["match_seconds"].get<float>(), 57);
  clock_->Advance(std::chrono::seconds(1));
  // The first time a hears of the match. starts_in is counted from the moment of the answer and
  // has dropped from 3 to 2, while match_seconds counts from the opening and stays 57. A sync by a
  // before this poll would have ended the reports.
  const auto later = Poll(service, a, "_", true, true);
  EXPECT_NEAR(later["starts_in"].get<float>(), 2, 0.3) << "the same moment, a second nearer";
  EXPECT_FLOAT_EQ(later["match_seconds"].get<float>(), 57);
  EXPECT_FALSE(Poll(service, NewUid(), "_", true, false).contains("starts_in")) << "nothing found, no opening";
}

TEST_P(ServiceTest, AFoundMatchIsReportedUntilThePlayerPollsIt) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid(), c = NewUid();
  Poll(service, a, "_", true, true);
  const auto found = Poll(service, b, "_", true, true);
  ASSERT_TRUE(found["is_found"].get<bool>());
  // The first answer to a may be lost on the way: every searching poll repeats it.
  const std::string gid = found["gid"];
  EXPECT_EQ(Poll(service, a, "_", true, true)["gid"], gid);
  EXPECT_EQ(Poll(service, a, "_", true, true)["gid"], gid);
  // The sync shows that the gid has arrived, so from here on searching polls stop repeating it.
  Sync(service, a, gid);
  EXPECT_FALSE(Poll(service, a, "_", true, true)["is_found"].get<bool>());
  // Nobody is ever in two running matches: a third searcher is not paired with a.
  EXPECT_FALSE(Poll(service, c, "_", true, true)["is_found"].get<bool>());
  // The other order: now c is waiting while a searches, and a must still not be paired. The row
  // count below confirms that no second match was written.
  EXPECT_FALSE(Poll(service, a, "_", true, true)["is_found"].get<bool>());
  EXPECT_EQ(CountRows("matches"), 1);
}

TEST_P(ServiceTest, PlayersLeaveTheQueueBySilenceOrByStoppingTheSearch) {
  // Half a second of silence ends a search, so moving the test clock by 700 ms puts `gone` past
  // the limit without a real wait.
  auto& service = StartService({"--lobby-timeout-seconds", "0.5"});
  const std::string gone = NewUid(), stopped = NewUid(), late = NewUid();
  Poll(service, gone, "_", true, true);
  clock_->Advance(700ms);
  // Polls after the clock moved, so the time limit cannot be what removes this player; the next
  // poll, with searching off, does. Were `gone` still queued, this poll would make a match and the
  // row count at the end would not be 0.
  Poll(service, stopped, "_", true, true);
  Poll(service, stopped, "_", false, false);
  // One searcher tests both ways of leaving, as either player still in the queue would be paired
  // with them.
  EXPECT_FALSE(Poll(service, late, "_", true, true)["is_found"].get<bool>());
  EXPECT_EQ(CountRows("matches"), 0);
}

TEST_P(ServiceTest, OnlyThePlayersOfAMatchMayReadOrPlayIt) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid(), stranger = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  // Puts a known word into the match, so that the refusals below can be searched for it.
  Submit(service, a, gid, "apple");
  const FormList readByStranger = {{"lang", "English"}, {"uid", stranger}, {"gid", gid}};
  // The three endpoints take the same form, and each must refuse by status without quoting the
  // guess in the body.
  for (const char* endpoint : {"game_sync.php", "get_opponent_avatar.php", "get_versus_stats.php"}) {
    const auto answer = Send(service, endpoint, readByStranger);
    EXPECT_EQ(answer.status, 404) << endpoint;
    EXPECT_EQ(answer.body.find("apple"), std::string::npos) << endpoint;
  }
  const auto submit =
      Send(service, "submit_word.php", {{"lang", "English"}, {"uid", stranger}, {"gid", gid}, {"word", "crane"}});
  EXPECT_EQ(submit.status, 404);
  // The right player with the wrong language is refused like a stranger: the request must name the
  // language the match is played in.
  const auto inAnotherLanguage = Send(service, "game_sync.php", {{"lang", "German"}, {"uid", a}, {"gid", gid}});
  EXPECT_EQ(inAnotherLanguage.status, 404);
  // The one row is the "apple" of a; the stranger's "crane", which would have won, left no guess
  // behind.
  EXPECT_EQ(CountRows("guesses"), 1);
  EXPECT_EQ(Sync(service, b, gid)["sync_data"]["result"], -1);
}

}  // namespace
}  // namespace glimbo::service::testing
