// Every answer has exactly the fields, in the order and with the JSON types, that the game's
// records read: the keys are written out here, so a renamed or reordered record field shows.
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using Type = nlohmann::ordered_json::value_t;
using Fields = std::vector<std::pair<const char*, Type>>;

// The JSON type keeps keys in the order they arrived, so comparing the two lists of names checks
// missing, extra and reordered fields in one step; the types are checked one by one afterwards. A
// failed ASSERT leaves only this helper, and the calling test goes on with its next answer.
void ExpectFields(const nlohmann::ordered_json& object, const Fields& fields, const std::string& where) {
  ASSERT_TRUE(object.is_object()) << where;
  std::vector<std::string> keys, expected;
  for (const auto& item : object.items()) keys.push_back(item.key());
  for (const auto& field : fields) expected.emplace_back(field.first);
  EXPECT_EQ(keys, expected) << where;
  for (const auto& [name, type] : fields) {
    // The comparison of names has already reported a missing field, and reading an absent key from
    // a const object is undefined in nlohmann::json, so it is skipped here.
    if (!object.contains(name)) continue;
    const Type actual = object[name].type();
    // The parser stores 5 as unsigned and -1 as signed, so an integer field accepts both. A float
    // field gets no such allowance: a number_float sent as 57 instead of 57.0 fails.
    const bool integer = actual == Type::number_integer || actual == Type::number_unsigned;
    EXPECT_TRUE(actual == type || (type == Type::number_integer && integer)) << where << "." << name;
  }
}

TEST_P(ServiceTest, EveryEndpointAnswersExactlyTheFieldsTheGameReads) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  const auto S = Type::string, B = Type::boolean, I = Type::number_integer, O = Type::object, A = Type::array,
             F = Type::number_float;

  ExpectFields(Call(service, "server_check.php", {{"lang", "English"}, {"app_version", "12"}}),
               {{"can_play", B}, {"error", S}, {"description", S}}, "server_check");
  ExpectFields(Call(service, "join_lobby.php", {{"lang", "English"}, {"uid", a}}), {{"succeed", B}}, "join_lobby");
  ExpectFields(Call(service, "set_nickname.php", {{"uid", a}, {"nickname", "Nickname"}}),
               {{"succeed", B}, {"nickname", S}, {"error", S}}, "set_nickname");
  // Both lobby answers share these four leading fields and differ in the last one, so each list
  // starts as a copy: a normal poll ends with match_seconds, a refusal with error and no
  // match_seconds.
  const Fields lobbyFields = {{"succeed", B}, {"is_found", B}, {"gid", S}, {"opponent_nickname", S}};
  Fields lobbyAnswer = lobbyFields;
  lobbyAnswer.emplace_back("match_seconds", F);
  // This poll finds nothing, so the exact list also shows that starts_in and language, which
  // LobbyTest reads from found matches, are absent here.
  ExpectFields(Call(service, "lobby_sync.php",
                    {{"lang", "English"}, {"uid", a}, {"room_id", "_"}, {"auto_match", "0"}, {"is_searching", "0"}}),
               lobbyAnswer, "lobby_sync");
  Fields lobbyRefusal = lobbyFields;
  lobbyRefusal.emplace_back("error", S);
  ExpectFields(Call(service, "lobby_sync.php",
                    {{"lang", "German"}, {"uid", a}, {"room_id", "_"}, {"auto_match", "1"}, {"is_searching", "1"}}),
               lobbyRefusal, "lobby_sync in a language without match words");

  // The match has to stay open for the checks that follow, which read it by its gid; it ends only
  // with the "crane" submitted further down.
  const std::string gid = StartRoomMatch(service, a, b);
  const Fields syncFields = {
      {"opponent_results", S}, {"player_results", S}, {"player_guesses", S}, {"opponent_guesses", S},
      {"result", I},           {"result_reason", S},  {"answer", S},         {"win", B}};
  const auto sync = Sync(service, a, gid);
  ExpectFields(sync, {{"succeed", B}, {"sync_data", O}}, "game_sync");
  ExpectFields(sync["sync_data"], syncFields, "game_sync.sync_data");
  // A word that does not end the match: the answer carries the same sync_data as a plain sync, and
  // no error field at all.
  const auto submit = Submit(service, a, gid, "apple");
  ExpectFields(submit, {{"succeed", B}, {"word_exists", B}, {"sync_data", O}}, "submit_word");
  ExpectFields(submit["sync_data"], syncFields, "submit_word.sync_data");

  // The device time can be a fixed number because only names, types and the length of dt are
  // compared; DailyChallengeTest covers a clock far from the real time, which is still answered.
  const auto daily = Call(service, "get_daily_challenge.php", {{"lang", "English"}, {"device_ts", "1800000000"}});
  ExpectFields(daily, {{"succeed", B}, {"error", S}, {"data", O}}, "get_daily_challenge");
  ExpectFields(daily["data"],
               {{"word", S}, {"activate_ts", I}, {"current_ts", I}, {"next_word_ts", I}, {"day_no", I}, {"dt", S}},
               "get_daily_challenge.data");
  // The pattern serves only for its length: 10 characters of date, a space and 8 of time make 19.
  EXPECT_EQ(daily["data"]["dt"].get<std::string>().size(), std::string("yyyy-MM-dd HH:mm:ss").size());
  // A refusal leaves the data field out altogether rather than sending it empty, while a success
  // still carries error.
  ExpectFields(Call(service, "get_daily_challenge.php", {{"lang", "German"}, {"device_ts", "1800000000"}}),
               {{"succeed", B}, {"error", S}}, "get_daily_challenge without daily words");

  // The avatar goes in as text and must come back as a JSON string, not as the object that "{}"
  // would parse to.
  ExpectFields(Call(service, "set_avatar.php", {{"uid", a}, {"avatar", "{}"}}),
               {{"succeed", B}, {"error", S}, {"avatar", S}}, "set_avatar");
  // The test body sets an avatar for a alone, yet the answer about the opponent must still hold a
  // string, not null.
  ExpectFields(Call(service, "get_opponent_avatar.php", {{"uid", a}, {"gid", gid}, {"lang", "English"}}),
               {{"succeed", B}, {"error", S}, {"avatar", S}}, "get_opponent_avatar");
  const Fields tally = {{"win", I}, {"tie", I}, {"lose", I}};
  const auto versus = Call(service, "get_versus_stats.php", {{"uid", a}, {"gid", gid}, {"lang", "English"}});
  ExpectFields(versus, {{"succeed", B}, {"data", O}}, "get_versus_stats");
  ExpectFields(versus["data"], tally, "get_versus_stats.data");
  const auto totals = Call(service, "get_multiplayer_stats.php", {{"uid", a}, {"lang", "English"}});
  ExpectFields(totals, {{"succeed", B}, {"data", O}}, "get_multiplayer_stats");
  ExpectFields(totals["data"], tally, "get_multiplayer_stats.data");

  // This word ends the match, so the next one, from b, comes too late. A late word is still
  // answered with word_exists and sync_data; error is added as the last field.
  Submit(service, a, gid, "crane");
  const auto late = Submit(service, b, gid, "apple");
  ExpectFields(late, {{"succeed", B}, {"word_exists", B}, {"sync_data", O}, {"error", S}}, "submit_word after the end");
  EXPECT_EQ(late["error"], "match_over");
  const auto latest = Call(service, "get_latest_matches.php", {{"uid", a}, {"lang", "English"}});
  ExpectFields(latest, {{"succeed", B}, {"data", A}}, "get_latest_matches");
  // Stops the test before the element is read, since indexing past the end of a const array is
  // undefined.
  ASSERT_EQ(latest["data"].size(), 1u);
  ExpectFields(latest["data"][0], {{"opponent_nickname", S}, {"result", I}, {"create_dt", S}}, "latest match");
  const std::string created = latest["data"][0]["create_dt"];
  // The time itself is not known here, so the layout is checked by position: in "2024-01-03
  // 00:00:00" index 4 is a dash, 10 the space and 13 the first colon.
  EXPECT_EQ(created.size(), 19u);
  EXPECT_EQ(created[4], '-');
  EXPECT_EQ(created[10], ' ');
  EXPECT_EQ(created[13], ':');

  const HttpAnswer refused = Send(service, "join_lobby.php", {{"lang", "English"}, {"uid", "not a uid"}});
  EXPECT_EQ(refused.status, 400);
  // The body is parsed as ordered_json because plain nlohmann::json sorts its keys, which would
  // hide their order from ExpectFields.
  ExpectFields(nlohmann::ordered_json::parse(refused.body), {{"succeed", B}, {"error", S}, {"description", S}},
               "a refused request");
}

TEST_P(ServiceTest, LatestMatchesAreTheNewestTenNewestFirst) {
  auto& service = StartService();
  const std::string a = NewUid();
  std::vector<std::string> opponents;
  // Eleven matches are one more than the list holds, so the first one, i = 0, has to drop out.
  for (int i = 0; i < 11; ++i) {
    opponents.push_back(NewUid());
    const std::string gid = StartRoomMatch(service, a, opponents.back());
    // The rename must come after the match has started: a list that looked up current nicknames
    // would then show "Rival 0xx" and the like instead of the name held at the start.
    Call(service, "set_nickname.php", {{"uid", opponents.back()}, {"nickname", "Rival " + std::to_string(i) + "xx"}});
    // The player who submits the answer wins, so a wins the even rounds and loses the odd ones.
    // The newest ten listed oldest first would begin with i = 1, a loss.
    Submit(service, i % 2 == 0 ? a : opponents.back(), gid, "crane");
  }
  const auto latest = Call(service, "get_latest_matches.php", {{"uid", a}, {"lang", "English"}})["data"];
  ASSERT_EQ(latest.size(), 10u);
  // Nicknames are those of the time of the match; the newest (i = 10, won by a) comes first.
  EXPECT_EQ(latest[0]["result"], 1);
  // i = 9, won by the opponent: results are told from the side of the player who asks.
  EXPECT_EQ(latest[1]["result"], -1);
  for (const auto& match : latest) EXPECT_EQ(match["opponent_nickname"], "Second Player");
}

TEST_P(ServiceTest, ServerCheckRefusesOldClientsMaintenanceAndUnknownLanguages) {
  // The minimum itself is still accepted: 20 may play and 19 is refused. Each later check changes
  // one value from the accepted pair, so each error has a single cause.
  auto& service = StartService({"--min-app-version", "20"});
  auto check = [&](const std::string& language, const std::string& version) {
    return Call(service, "server_check.php", {{"lang", language}, {"app_version", version}});
  };
  EXPECT_TRUE(check("English", "20")["can_play"].get<bool>());
  EXPECT_EQ(check("English", "19")["error"], "old_client");
  // A name that is no language of the game gets a different error from a known language whose
  // words are not installed, as on the next line.
  EXPECT_EQ(check("Esperanto", "20")["error"], "unknown_language");
  EXPECT_EQ(check("German", "20")["error"], "language_unavailable") << "the fixture has no German words";
  // One instance at a time: a SQLite store has one writer.
  service.Stop();
  auto& closed = StartService({"--maintenance"});
  // Language and version would both pass, so the refusal can come only from the maintenance
  // switch.
  const auto answer = Call(closed, "server_check.php", {{"lang", "English"}, {"app_version", "99"}});
  EXPECT_FALSE(answer["can_play"].get<bool>());
  EXPECT_EQ(answer["error"], "in_maintenance");
}

}  // namespace
}  // namespace glimbo::service::testing
