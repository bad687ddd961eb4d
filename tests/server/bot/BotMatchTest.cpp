// Bots in quick matches, through the endpoints as the game sees them: offered after the
// wait and not before, never in a room, and played to an ending that counts like any other.
// Short match times make the bots, whose pace follows the match time, quick.
#include <chrono>

#include "common/GuessMarks.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t comma; !text.empty() && (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    pieces.push_back(text.substr(start, comma - start));
  }
  if (!text.empty()) pieces.push_back(text.substr(start));
  return pieces;
}

TEST_P(ServiceTest, AQuickMatchAloneGetsABotAfterTheWaitAndARoomNever) {
  auto& service = StartService({"--bot-wait-seconds", "1"});
  const std::string alone = NewUid(), inRoom = NewUid(), withoutBots = NewUid();
  Call(service, "set_nickname.php", {{"uid", alone}, {"nickname", "Lonely One"}});
  auto pollAll = [&] {
    const FormList room = {
        {"lang", "English"}, {"uid", inRoom}, {"room_id", "Qr5tZ1"}, {"auto_match", "0"}, {"is_searching", "1"}};
    EXPECT_FALSE(Call(service, "lobby_sync.php", room)["is_found"].get<bool>()) << "a room never gets a bot";
    return SearchQuickMatch(service, alone, 0);
  };
  EXPECT_FALSE(pollAll()["is_found"].get<bool>());
  clock_->Advance(500ms);
  EXPECT_FALSE(pollAll()["is_found"].get<bool>()) << "no bot before the wait is over";
  clock_->Advance(700ms);
  const auto found = pollAll();
  ASSERT_TRUE(found["is_found"].get<bool>()) << found.dump();
  EXPECT_EQ(found["opponent_nickname"].get<std::string>().rfind("Bot ", 0), 0u) << found.dump();
  EXPECT_EQ(found["gid"].get<std::string>().size(), 32u);
  // The room searched through the whole wait too, and got nothing.
  EXPECT_EQ(CountRows("matches"), 1);

  // A wait of 0 turns bots off: a searcher alone past the same wait stays alone. The store has
  // one writer on SQLite, so the instance without bots follows the first.
  service.Stop();
  auto& botsOff = StartService({"--bot-wait-seconds", "0"});
  const FormList quick = {
      {"lang", "Turkish"}, {"uid", withoutBots}, {"room_id", "_"}, {"auto_match", "1"}, {"is_searching", "1"}};
  EXPECT_FALSE(Call(botsOff, "lobby_sync.php", quick)["is_found"].get<bool>());
  std::this_thread::sleep_for(1200ms);
  EXPECT_FALSE(Call(botsOff, "lobby_sync.php", quick)["is_found"].get<bool>()) << "a wait of 0 turns bots off";
  EXPECT_EQ(CountRows("matches"), 1);
}

TEST_P(ServiceTest, ABotMatchPlaysToItsEndAndCountsInTheStatistics) {
  auto& service = StartService({"--bot-wait-seconds", "0.2", "--match-seconds", "6"});
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Human Player"}});
  const auto found = SearchQuickMatch(service, uid, 3000);
  ASSERT_TRUE(found["is_found"].get<bool>());
  const std::string gid = found["gid"];
  const std::string botName = found["opponent_nickname"];
  const FormList ofMatch = {{"uid", uid}, {"gid", gid}, {"lang", "English"}};
  const auto avatar = nlohmann::json::parse(
      Call(service, "get_opponent_avatar.php", ofMatch)["avatar"].get<std::string>(), nullptr, false);
  EXPECT_EQ(avatar.value("version", ""), "AvatarV1") << "the game draws the bot's face";
  EXPECT_EQ(OpenStoreDatabase()->Exec("SELECT bot_player FROM matches WHERE gid = $1", {gid}).front().Int(0), 1);

  // The player guesses once and then only polls, as the game does every second. The match's
  // time runs four times as fast as the bot's beat, which still plays every turn as it falls due.
  EXPECT_TRUE(Submit(service, uid, gid, "apple")["succeed"].get<bool>());
  nlohmann::ordered_json state;
  std::size_t opponentGuessesSeen = 0;
  Eventually(
      [&] {
        state = Sync(service, uid, gid)["sync_data"];
        const auto guesses = Split(state["opponent_guesses"]);
        EXPECT_GE(guesses.size(), opponentGuessesSeen) << "guesses are only ever added";
        opponentGuessesSeen = guesses.size();
        clock_->Advance(100ms);
        return state["result"] != -1;
      },
      10s, 25ms);
  ASSERT_NE(state["result"], -1) << "the match ended: " << state.dump();
  const std::string answer = state["answer"];
  const auto guesses = Split(state["opponent_guesses"]);
  const auto results = Split(state["opponent_results"]);
  ASSERT_EQ(guesses.size(), results.size());
  EXPECT_GE(guesses.size(), 1u) << state.dump();
  EXPECT_LE(guesses.size(), 6u);
  for (std::size_t i = 0; i < guesses.size(); ++i) {
    EXPECT_EQ(MarksToDigits(*MarkGuess(guesses[i], answer)), results[i]) << guesses[i];
  }
  EXPECT_EQ(state["player_guesses"], "apple");

  // The ending counts for the player like any match, and the bot keeps its own record.
  const bool draw = state["result"] == 0;
  const bool won = !draw && state["win"].get<bool>();
  const nlohmann::ordered_json record = {{"win", won ? 1 : 0}, {"tie", draw ? 1 : 0}, {"lose", !draw && !won ? 1 : 0}};
  EXPECT_EQ(Call(service, "get_versus_stats.php", ofMatch)["data"], record);
  EXPECT_EQ(Call(service, "get_multiplayer_stats.php", {{"uid", uid}, {"lang", "English"}})["data"], record);
  const auto history = Call(service, "get_latest_matches.php", {{"uid", uid}, {"lang", "English"}})["data"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["opponent_nickname"], botName);
  EXPECT_EQ(history[0]["result"], draw ? 0 : (won ? 1 : -1));

  EXPECT_EQ(Metric(service, "glimbo_bot_matches_started_total"), 1);
  const char* outcome = draw ? "draw" : (won ? "player_won" : "bot_won");
  EXPECT_EQ(Metric(service, std::string("glimbo_bot_matches_ended_total{outcome=\"") + outcome + "\"}"), 1);
  EXPECT_EQ(Metric(service, "glimbo_bot_guesses_total"), static_cast<double>(guesses.size()));
  EXPECT_EQ(CountRows("bot_turns"), 0) << "a bot that is done leaves no turn behind";
}

}  // namespace
}  // namespace glimbo::service::testing
