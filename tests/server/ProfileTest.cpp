// Nicknames and avatars: what the service keeps, and what it answers when it refuses one.
#include "tests/server/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// One player goes through all the cases in order, so each refusal is checked against the name that
// the last accepted case left behind.
TEST_P(ServiceTest, NicknamesAreCountedInUtf16UnitsAndRefusalsKeepTheHeldOne) {
  auto& service = StartService();
  const std::string uid = NewUid();
  struct Case {
    std::string nickname;
    const char* error;  // nullptr: accepted
  };
  // The accepted length is 6 to 15 UTF-16 units: "Short" has 5 and is refused, "FifteenLetters1"
  // has 15 and passes, and one more is too long. An emoji outside the basic plane counts as two,
  // so three of them just reach 6. The literal with the no-break space is split in two because a
  // hex escape would otherwise take the b of "break" as a further digit.
  const std::vector<Case> cases = {
      {"Jasper", nullptr},
      {"Short", "nickname_too_short"},
      {"SixteenLettersXY", "nickname_too_long"},
      {"FifteenLetters1", nullptr},
      {"      ", nullptr},                                 // six spaces, as typed
      {"\xc3\xa7\xc4\x9f\xc4\xb1\xc3\xb6\xc5\x9f\xc3\xbc", nullptr},  // çğıöşü: six letters in twelve bytes
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", nullptr},  // three emoji, six UTF-16 units
      {"Tab\tbed name", "nickname_invalid"},
      {"broken\xff\xfeutf8", "nickname_invalid"},
      // Characters that show nothing themselves but change what the name looks like.
      {"Admin\xe2\x80\xaenimda", "nickname_invalid"},         // right-to-left override
      {"Jas\xe2\x81\xa6per\xe2\x81\xa9", "nickname_invalid"},  // left-to-right isolate
      {"Jas\xe2\x80\x8bper", "nickname_invalid"},              // zero-width space
      {"Jas\xe2\x80\x8dper", "nickname_invalid"},              // zero-width joiner
      {"\xef\xbb\xbfJasper", "nickname_invalid"},              // byte-order mark
      {"Jas\xc2\xadper", "nickname_invalid"},                   // soft hyphen
      {"Jasper\xe2\x80\xa8Two", "nickname_invalid"},           // line separator
      {"No\xc2\xa0" "break", nullptr},                        // no-break space
      {"Wide\xe3\x80\x80space", nullptr},                      // ideographic space
  };
  // The name the service should hold now. The first case is an accepted one, so every refusal
  // after it has a real name to give back.
  std::string held;
  for (const Case& test : cases) {
    const auto answer = Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", test.nickname}});
    if (test.error) {
      EXPECT_FALSE(answer["succeed"].get<bool>()) << test.nickname;
      EXPECT_EQ(answer["error"], test.error) << test.nickname;
      EXPECT_EQ(answer["nickname"], held) << "the game stores whatever nickname it receives";
    } else {
      EXPECT_TRUE(answer["succeed"].get<bool>()) << test.nickname;
      EXPECT_EQ(answer["nickname"], test.nickname);
      held = test.nickname;
    }
  }
}

TEST_P(ServiceTest, AvatarsAreCheckedStoredNormalizedAndShownToTheOpponent) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  // Differs from the stored form in several ways at once: the parts are out of order, the colour
  // is in lower case, the Bodies entry lacks color and extras, and shoeSize is an unknown key.
  const std::string sent =
      R"({ "version": "AvatarV1", "extras": "", "backgroundColor": "#8549cb", "shoeSize": 44, "data": [)"
      R"({"key":"Faces","value":"Face_1","color":"","extras":""},{"key":"Bodies","value":"Body_3"},)"
      R"({"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""}]})";
  // The normal form puts the parts in the order Bodies, Kits, Hairs, Faces, writes the colour in
  // upper case, fills missing fields with empty text and drops the unknown key.
  const std::string normalized =
      R"({"version":"AvatarV1","extras":"","backgroundColor":"#8549CB","data":[)"
      R"({"key":"Bodies","value":"Body_3","color":"","extras":""},{"key":"Kits","value":"Kit_9","color":"","extras":""},)"
      R"({"key":"Hairs","value":"Hair_14","color":"","extras":""},{"key":"Faces","value":"Face_1","color":"","extras":""}]})";
  const auto stored = Call(service, "set_avatar.php", {{"uid", a}, {"avatar", sent}});
  EXPECT_TRUE(stored["succeed"].get<bool>());
  EXPECT_EQ(stored["avatar"], normalized);

  // Works on a copy and changes only the first match, so for extras it is the top-level field. The
  // text to replace must occur in the normal form: otherwise find gives npos and replace throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = normalized;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Apart from the first, each entry is the accepted avatar with one change, so a refusal can be
  // put down to that change. Swapping Faces for Bodies keeps four parts but has one twice and one
  // missing. The last two try sheer length and deep nesting.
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
    // Some of these avatars run to thousands of characters, so the message shows only the start.
    EXPECT_FALSE(answer["succeed"].get<bool>()) << avatar.substr(0, 120);
    EXPECT_EQ(answer["avatar"], normalized) << "a refusal leaves the stored avatar";
  }

  // The opponent is found through the match, so both players need one before either can ask.
  // Player b gets the avatar of a; player a gets an empty text, as b never set one.
  const std::string gid = StartRoomMatch(service, a, b);
  EXPECT_EQ(Call(service, "get_opponent_avatar.php", {{"uid", b}, {"gid", gid}, {"lang", "English"}})["avatar"],
            normalized);
  EXPECT_EQ(Call(service, "get_opponent_avatar.php", {{"uid", a}, {"gid", gid}, {"lang", "English"}})["avatar"], "")
      << "an opponent without an avatar shows the default picture";
}

}  // namespace
}  // namespace glimbo::service::testing
