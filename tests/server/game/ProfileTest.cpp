// Nicknames, avatars and online records: what the service keeps, and what it answers when it
// refuses one.
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// The rule itself is the game's and the service's shared one (common/NicknameRule, with its own
// table of cases); here, that the service keeps to it and stores what it stands for.
TEST_P(ServiceTest, NicknamesAreTrimmedCheckedByTheSharedRuleAndRefusalsKeepTheHeldOne) {
  auto& service = StartService();
  const std::string uid = NewUid();
  // A refused row leaves out the third value, which is read only when error is null.
  struct Case {
    std::string nickname;
    const char* error;  // nullptr: accepted
    std::string stored = "";
  };
  // The rows run in order for one uid, so each refusal is checked against the last accepted
  // nickname. The padded row is 18 characters as sent, longer than the 16 refused above it, and
  // passes because only the 14 left after trimming count. Eight spaces trim to nothing and are
  // reported as empty, not as too short.
  const std::vector<Case> cases = {
      {"Jasper", nullptr, "Jasper"},
      {"Short", "nickname_too_short"},
      {"SixteenLettersXY", "nickname_too_long"},
      {"  Fifteen Letter  ", nullptr, "Fifteen Letter"},  // trimmed, then counted
      {"        ", "nickname_empty"},
      {"\xc3\xa7\xc4\x9f\xc4\xb1\xc3\xb6\xc5\x9f\xc3\xbc", nullptr, "\xc3\xa7\xc4\x9f\xc4\xb1\xc3\xb6\xc5\x9f\xc3\xbc"},
      {"Tab\tbed name", "nickname_invalid"},
      {"broken\xff\xfeutf8", "nickname_invalid"},
      {"Admin\xe2\x80\xaenimda", "nickname_invalid"},  // right-to-left override
      {"Bot Ada", "nickname_reserved"},
  };
  // The first row is accepted, so this holds "Jasper" before any refusal is compared with it.
  std::string held;
  for (const Case& test : cases) {
    const auto answer = Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", test.nickname}});
    if (test.error) {
      EXPECT_FALSE(answer["succeed"].get<bool>()) << test.nickname;
      EXPECT_EQ(answer["error"], test.error) << test.nickname;
      EXPECT_EQ(answer["nickname"], held) << "the nickname held is sent back";
    } else {
      EXPECT_TRUE(answer["succeed"].get<bool>()) << test.nickname;
      EXPECT_EQ(answer["nickname"], test.stored);
      held = test.stored;
    }
  }
}

TEST_P(ServiceTest, AvatarsAreCheckedStoredNormalizedAndShownToTheOpponent) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  // Differs from the stored form in spacing, colour case, part order, an unknown shoeSize field
  // and a Bodies part without color and extras.
  const std::string sent =
      R"({ "version": "AvatarV1", "extras": "", "backgroundColor": "#8549cb", "shoeSize": 44, "data": [)"
      R"({"key":"Faces","value":"Face_1","color":"","extras":""},{"key":"Bodies","value":"Body_3"},)"
      R"({"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""}]})";
  // Compared as exact text, so field order and spacing count: the unknown field is dropped,
  // missing part fields are filled with empty strings, the colour is upper-cased and the parts go
  // Bodies, Kits, Hairs, Faces.
  const std::string normalized =
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[)"
      R"({"key":"Bodies","value":"Body_3","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""},)"
      R"({"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Faces","value":"Face_1","color":"","extras":""}]})";
  const auto stored = Call(service, "set_avatar.php", {{"uid", a}, {"avatar", sent}});
  EXPECT_TRUE(stored["succeed"].get<bool>());
  EXPECT_EQ(stored["avatar"], normalized);

  // Changes the first occurrence only, so "extras" below means the avatar's own field, not a
  // part's. The searched text must occur in the normalized form: otherwise find gives npos and
  // replace throws std::out_of_range.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = normalized;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each altered avatar breaks one thing in a form just accepted. Renaming Faces to a second
  // Bodies keeps four parts, so counting them would not be enough to refuse it.
  const std::vector<std::string> refused = {
      "not json",
      replaced("AvatarV1", "AvatarV2"),
      replaced("#8549CB", "#8549C"),
      replaced("#8549CB", "red"),
      replaced("Kit_9", "Kit_18"),
      replaced("Kit_9", "Kit_09"),
      replaced("Hairs", "Hats"),
      replaced(R"(,{"key":"Faces","value":"Face_1","color":"","extras":""})", ""),
      replaced(R"("Faces","value":"Face_1")", R"("Bodies","value":"Body_1")"),
      replaced(R"("extras":"")", "\"extras\":\"" + std::string(5000, 'x') + "\""),
      replaced(R"("extras":"")", "\"extras\":" + std::string(1500, '[') + std::string(1500, ']')),
  };
  for (const std::string& avatar : refused) {
    const auto answer = Call(service, "set_avatar.php", {{"uid", a}, {"avatar", avatar}});
    EXPECT_FALSE(answer["succeed"].get<bool>()) << avatar.substr(0, 120);
    EXPECT_EQ(answer["avatar"], normalized) << "a refusal leaves the stored avatar";
  }

  // An opponent's avatar is asked for through a shared match: b's request gives a's avatar, and
  // a's gives b's, who never set one.
  const std::string gid = StartRoomMatch(service, a, b);
  EXPECT_EQ(Call(service, "get_opponent_avatar.php", {{"uid", b}, {"gid", gid}, {"lang", "English"}})["avatar"],
            normalized);
  EXPECT_EQ(Call(service, "get_opponent_avatar.php", {{"uid", a}, {"gid", gid}, {"lang", "English"}})["avatar"], "")
      << "an opponent without an avatar shows the default picture";
}

TEST_P(ServiceTest, APlayersRecordCountsEveryMatchNewestFirstAndAgainstEachOpponent) {
  auto& service = StartService();
  const std::string player = NewUid(), rival = NewUid(), other = NewUid();
  // Asks as the player; extra carries the gid that the versus figures need.
  const auto record = [&](const char* endpoint, const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    FormList fields = {{"uid", player}, {"lang", "English"}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    return Call(service, endpoint, fields)["data"];
  };
  using Json = nlohmann::ordered_json;
  EXPECT_EQ(record("get_multiplayer_stats.php"), (Json{{"win", 0}, {"tie", 0}, {"lose", 0}}));
  EXPECT_EQ(record("get_latest_matches.php"), Json::array()) << "a player without matches has an empty history";

  // Won against the rival, lost to the other player, then lost to the rival.
  const std::string first = StartRoomMatch(service, player, rival);
  // The right answer on the first guess ends the match at once, so one submit settles each of the
  // three.
  Submit(service, player, first, "crane");
  // The player now joins second, as in the third match, so the record has to count matches from
  // either place.
  const std::string second = StartRoomMatch(service, other, player);
  Submit(service, other, second, "crane");
  const std::string third = StartRoomMatch(service, rival, player);
  Submit(service, rival, third, "crane");

  EXPECT_EQ(record("get_multiplayer_stats.php"), (Json{{"win", 1}, {"tie", 0}, {"lose", 2}}));
  const Json history = record("get_latest_matches.php");
  ASSERT_EQ(history.size(), 3u);
  // In the history -1 is a loss for the player asking, whereas in sync_data it marks a running
  // match.
  EXPECT_EQ(history[0]["result"], -1);
  EXPECT_EQ(history[1]["result"], -1);
  EXPECT_EQ(history[2]["result"], 1) << "the first match, a win, comes last";
  // The clock is not moved between the matches, so equal times are allowed.
  EXPECT_GE(history[0]["create_dt"].get<std::string>(), history[2]["create_dt"].get<std::string>());
  // The gid only picks the opponent: asking with the third match also counts the first, won
  // against the same rival, and leaves out the loss to the other player.
  EXPECT_EQ(record("get_versus_stats.php", {{"gid", third}}), (Json{{"win", 1}, {"tie", 0}, {"lose", 1}}));
  EXPECT_EQ(record("get_versus_stats.php", {{"gid", second}}), (Json{{"win", 0}, {"tie", 0}, {"lose", 1}}));
  EXPECT_EQ(Call(service, "get_versus_stats.php", {{"uid", other}, {"gid", second}, {"lang", "English"}})["data"],
            (Json{{"win", 1}, {"tie", 0}, {"lose", 0}}))
      << "the same figures seen from the other side";
}

}  // namespace
}  // namespace glimbo::service::testing
