// Bad input of every kind gets a clear error answer and changes nothing in the store.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "server/ops/Log.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// One refused request and the answer it must get: `status` is the HTTP status, `error` the code in
// the JSON body. `what` only names the case when a check fails.
struct BadRequest {
  const char* what;
  std::string endpoint;
  FormList fields;
  long status;
  const char* error;
};

// The requests run one after another against a store that already holds a match and a guess. The
// row counts, a nickname and the guess list are read before or after the whole run, so a request
// that slipped through shows up at the end even if its own answer looked right.
TEST_P(ServiceTest, BadInputGetsAnErrorAndChangesNothing) {
  auto& service = StartService();
  const std::string a = NewUid(), b = NewUid();
  // The match is real and under way, so cases that use this gid fail for their one bad field and
  // not for an unknown match.
  const std::string gid = StartRoomMatch(service, a, b);
  Submit(service, a, gid, "apple");

  // The archive's days, by a device on UTC: the day after tomorrow has begun nowhere yet.
  const auto utcDate = [](std::chrono::days fromToday) {
    // Adding to a day count and converting afterwards carries over month ends: two days after
    // 2024-02-28 is 2024-03-01.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + fromToday;
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::string(text);
  };
  // The archive cases send the present time as device_ts, so that only their date can be at fault.
  const std::string utcNow = std::to_string(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  // One character short, with the rest still a valid uid.
  const std::string shortUid = a.substr(1);
  std::string upperUid = a;
  upperUid[0] = 'A';
  // Neighbouring cases keep apart errors that are easily mixed up: 2024-02-30 has the right form
  // but is no day and gets 400, while 2023-12-31 is a real day too early and gets 404. The
  // 20-digit numbers exceed the largest signed 64-bit value, 9223372036854775807, and must be
  // refused rather than wrapped or cut. A form is a list of pairs, not a map, so one field can be
  // sent twice.
  const std::vector<BadRequest> cases = {
      {"short uid", "join_lobby.php", {{"lang", "English"}, {"uid", shortUid}}, 400, "invalid_uid"},
      {"upper-case uid", "set_nickname.php", {{"uid", upperUid}, {"nickname", "Somebody"}}, 400, "invalid_uid"},
      {"unknown language",
       "lobby_sync.php",
       {{"lang", "Klingon"}, {"uid", a}, {"room_id", "_"}, {"auto_match", "1"}, {"is_searching", "1"}},
       400,
       "unknown_language"},
      {"language in lower case",
       "get_daily_challenge.php",
       {{"lang", "english"}, {"device_ts", "1700000000"}},
       400,
       "unknown_language"},
      {"missing field",
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", a}, {"room_id", "_"}, {"auto_match", "1"}},
       400,
       "missing_field"},
      {"flag not 0 or 1",
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", a}, {"room_id", "_"}, {"auto_match", "yes"}, {"is_searching", "1"}},
       400,
       "invalid_field"},
      {"overlong room code",
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", b}, {"room_id", std::string(40, 'r')}, {"auto_match", "0"}, {"is_searching", "1"}},
       400,
       "invalid_field"},
      {"a bot's uid", "game_sync.php", {{"lang", "English"}, {"uid", "bot-ada"}, {"gid", gid}}, 400, "invalid_uid"},
      {"malformed gid", "game_sync.php", {{"lang", "English"}, {"uid", a}, {"gid", "not-a-gid"}}, 400, "invalid_gid"},
      {"a leave that is no flag",
       "game_sync.php",
       {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"leave", "yes"}},
       400,
       "invalid_field"},
      {"unknown gid",
       "submit_word.php",
       {{"lang", "English"}, {"uid", a}, {"gid", std::string(32, 'f')}, {"word", "crane"}},
       404,
       "unknown_match"},
      {"control character in guess",
       "submit_word.php",
       {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"word", "cra\x01n"}},
       400,
       "invalid_field"},
      {"a row before the first",
       "submit_word.php",
       {{"lang", "English"}, {"uid", a}, {"gid", gid}, {"word", "crane"}, {"row", "-1"}},
       400,
       "invalid_field"},
      {"device_ts not a number",
       "get_daily_challenge.php",
       {{"lang", "English"}, {"device_ts", "soon"}},
       400,
       "invalid_field"},
      {"app_version not a number",
       "server_check.php",
       {{"lang", "English"}, {"app_version", "1.2"}},
       400,
       "invalid_field"},
      {"app_version beyond 64 bits",
       "server_check.php",
       {{"lang", "English"}, {"app_version", "99999999999999999999"}},
       400,
       "invalid_field"},
      {"an archive day to come",
       "get_daily_archive.php",
       {{"lang", "English"}, {"device_ts", utcNow}, {"date", utcDate(std::chrono::days(2))}},
       403,
       "future_day"},
      {"an archive day before the launch",
       "get_daily_archive.php",
       {{"lang", "English"}, {"device_ts", utcNow}, {"date", "2023-12-31"}},
       404,
       "before_launch"},
      {"an archive day that is no date",
       "get_daily_archive.php",
       {{"lang", "English"}, {"device_ts", utcNow}, {"date", "2024-02-30"}},
       400,
       "invalid_field"},
      {"an archive day in another form",
       "get_daily_archive.php",
       {{"lang", "English"}, {"device_ts", utcNow}, {"date", "03/05/2024"}},
       400,
       "invalid_field"},
      {"an archive request without its day",
       "get_daily_archive.php",
       {{"lang", "English"}, {"device_ts", utcNow}},
       400,
       "missing_field"},
      {"device_ts beyond 64 bits",
       "get_daily_challenge.php",
       {{"lang", "English"}, {"device_ts", "-99999999999999999999"}},
       400,
       "invalid_field"},
      {"field given twice", "join_lobby.php", {{"lang", "English"}, {"uid", a}, {"uid", b}}, 400, "duplicate_field"},
      {"oversize body",
       "set_nickname.php",
       {{"uid", a}, {"nickname", std::string(70 * 1024, 'n')}},
       413,
       "body_too_large"},
      {"unknown endpoint", "feedback.php", {{"uid", a}}, 404, "not_found"},
  };

  // Counted after the setup, so the match, its players and the first guess are already in these
  // numbers.
  const auto before = nlohmann::json{{"users", CountRows("users")},
                                     {"lobby", CountRows("lobby")},
                                     {"matches", CountRows("matches")},
                                     {"guesses", CountRows("guesses")},
                                     {"daily", CountRows("daily_words")}};
  // The nickname "x" is not accepted, and the answer carries the name the player keeps. That makes
  // this call a way to read the stored name without changing it.
  const std::string nicknameBefore = Call(service, "set_nickname.php", {{"uid", a}, {"nickname", "x"}})["nickname"];
  for (const BadRequest& bad : cases) {
    const HttpAnswer answer = Send(service, bad.endpoint, bad.fields);
    EXPECT_EQ(answer.status, bad.status) << bad.what << ": " << answer.body;
    // With these arguments the parser gives a discarded value instead of throwing, so a body that
    // is not JSON fails the next check with its case named.
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    // An assert, because indexing something that is not an object by key would throw and hide
    // which case it was.
    ASSERT_TRUE(body.is_object()) << bad.what << ": " << answer.body;
    EXPECT_EQ(body["succeed"], false) << bad.what;
    EXPECT_EQ(body["error"], bad.error) << bad.what;
  }
  const auto after = nlohmann::json{{"users", CountRows("users")},
                                    {"lobby", CountRows("lobby")},
                                    {"matches", CountRows("matches")},
                                    {"guesses", CountRows("guesses")},
                                    {"daily", CountRows("daily_words")}};
  EXPECT_EQ(after, before);
  // Row counts cannot show a value overwritten in place, so the name is compared as well.
  EXPECT_EQ(Call(service, "set_nickname.php", {{"uid", a}, {"nickname", "x"}})["nickname"], nicknameBefore);
  // Seen from the other player's side, the list still holds the one guess. Had a refused "crane"
  // been taken, it would read "apple,crane".
  EXPECT_EQ(Sync(service, b, gid)["sync_data"]["opponent_guesses"], "apple");
}

TEST_P(ServiceTest, RequestsThatAreNotFormsOrNotPostsAreRefused) {
  auto& service = StartService();
  // The field itself is fine; only the body's form is wrong, which is why the answer is 415 and
  // not a complaint about the missing uid.
  const HttpAnswer raw = PostRaw(service.GameUrl() + "join_lobby.php", "lang=English");
  EXPECT_EQ(raw.status, 415);
  EXPECT_NE(raw.body.find("not_multipart"), std::string::npos);
  EXPECT_EQ(Get(service.GameUrl() + "join_lobby.php").status, 405);
  EXPECT_EQ(Get(service.BaseUrl() + "/pemble-app-v2/../etc/passwd").status, 404);
  EXPECT_EQ(Get(service.BaseUrl() + "/index.php").status, 404);
}

// Every refused request is a log line; a flood of them must not become a flood of lines.
TEST_P(ServiceTest, AFloodOfBadRequestsWritesABoundedLog) {
  // The rate limit would refuse such a flood from one address first; here the log is tested.
  auto& service = StartService({"--log-format", "json", "--game-rate", "0"});
  const FormList bad = {{"lang", "English"}, {"uid", "not-a-uid"}};
  // The log's allowance grows with time, so the limit checked below depends on how long the flood
  // really took.
  const auto started = std::chrono::steady_clock::now();
  constexpr int kFlood = 1000;
  // The sum at the end must be exact, so the test stops at the first request that is not answered
  // with 400.
  for (int i = 0; i < kFlood; ++i) ASSERT_EQ(Send(service, "join_lobby.php", bad).status, 400);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Once the event may write again, the held-back lines are reported.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // This request is part of the total too, hence kFlood + 1 below.
  ASSERT_EQ(Send(service, "join_lobby.php", bad).status, 400);

  std::ifstream log(folder_ / "service-0.log");
  int requestLines = 0;
  std::int64_t reportedDropped = 0;
  for (std::string line; std::getline(log, line);) {
    // Lines that are not JSON objects are passed over instead of failing the test.
    const auto fields = nlohmann::json::parse(line, nullptr, false);
    if (!fields.is_object()) continue;
    if (fields.value("event", "") == "request") ++requestLines;
    // Each report names the event whose lines were held back; reports about other events would
    // spoil the sum.
    if (fields.value("event", "") == "log_lines_dropped" && fields.value("dropped_event", "") == "request") {
      reportedDropped += fields.value("lines", std::int64_t{0});
    }
  }
  // The added second covers the pause and the last request, which `seconds` leaves out. With a
  // burst of 20 and 10 lines a second, say, a flood of 2 seconds could write 20 + 10 * 3 = 50
  // lines.
  EXPECT_LE(requestLines, kLogLineBurst + kLogLinesPerSecond * (seconds + 1));
  // Each request is either written or counted as dropped, never both: 50 lines written would call
  // for 951 reported.
  EXPECT_EQ(requestLines + reportedDropped, kFlood + 1) << "every held-back line is counted";
}

TEST_P(ServiceTest, AnalyticsRefusesBodiesThatAreNotItsJson) {
  auto& service = StartService();
  struct Case {
    const char* endpoint;
    std::string body;
    long status;
  };
  // About 131 KB of nesting as a batch and inside a batch's event; 60 KB in a single body.
  const std::string nested = std::string(65'000, '[') + std::string(65'000, ']');
  // The brackets are balanced, so this is valid JSON and only its depth or its kind can be
  // refused. The d1 and d2 cases put such nesting inside an otherwise proper event, which leaves
  // the depth alone as the reason.
  const std::string nestedSingle = std::string(30'000, '[') + std::string(30'000, ']');
  std::string hugeBatch = "[";
  while (hugeBatch.size() < 1100 * 1024) hugeBatch += R"({"event":"padding","event_id":"x"},)";
  // The closing empty object follows the last comma, so the batch stays valid JSON and is refused
  // with 413 for its size, not with 400 for its syntax.
  hugeBatch += "{}]";
  // The batch with "ok1" pairs a good event with the number 42: one bad element refuses the whole
  // batch, so the good one must not be stored either.
  const std::vector<Case> cases = {
      {"events.php", nested, 400},
      {"events.php", R"([{"event":"deep","event_id":"d1","params":)" + nested + "}]", 400},
      {"event.php", R"({"event":"deep","event_id":"d2","params":)" + nestedSingle + "}", 400},
      {"session.php", nestedSingle, 400},
      {"event.php", "this is not json", 400},
      {"events.php", "[{\"event\":\"a\",\"event_id\":\"1\"}", 400},
      {"events.php", R"({"event":"not an array"})", 400},
      {"events.php", R"([{"event":"fine","event_id":"ok1"}, 42])", 400},
      {"event.php", R"(["an array is not one event"])", 400},
      {"session.php", "{", 400},
      {"events.php", hugeBatch, 413},
  };
  for (const Case& bad : cases) {
    // The body is cut to 60 characters in the message, as the largest here is over a megabyte.
    EXPECT_EQ(PostRaw(service.AnalyticsUrl() + bad.endpoint, bad.body).status, bad.status)
        << bad.endpoint << " " << bad.body.substr(0, 60);
  }
  EXPECT_EQ(CountRows("analytics_events"), 0) << "a refused batch stores none of its events";
  // Neither refused session.php body may leave a session behind.
  EXPECT_EQ(CountRows("analytics_sessions"), 0);
}

}  // namespace
}  // namespace glimbo::service::testing
