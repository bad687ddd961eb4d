// The service's log, in both of its formats: one well-formed line per event, and never the
// id of a player or of an analytics session, though every request carries one.
#include <fstream>
#include <regex>
#include <set>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_P(ServiceTest, LogLinesAreWellFormedAndNameNoPlayerOrSession) {
  // time level event, then name=value pairs whose value is bare, a JSON string or a JSON
  // object or array (written without spaces)
  const std::regex textLine(
      R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (debug|info|warning|error) ([a-z_]+)( [a-z_]+=([^"{[ ]+|"([^"\\]|\\.)*"|[{[]\S*))*)");
  for (const std::string format : {"text", "json"}) {
    SCOPED_TRACE(format);
    const std::filesystem::path logFile = NewLogFile();
    ServiceProcess service(
        {.arguments = ServiceArguments({"--log-format", format, "--log-level", "debug"}), .logFile = logFile});
    const std::string first = NewUid(), second = NewUid();
    const std::string gid = StartRoomMatch(service, first, second);
    Submit(service, first, gid, "crane");
    Send(service, "join_lobby.php", {{"lang", "Klingon"}, {"uid", second}});  // refused, so logged as info
    const std::string session = PostRaw(service.AnalyticsUrl() + "session.php", "{}").body;
    const std::string offline = "offline" + NewUid();
    PostRaw(service.AnalyticsUrl() + "event.php",
            R"({"event":"x","session_id":")" + session + R"(","offline_session_id":")" + offline + R"("})");
    ASSERT_EQ(service.Stop(), 0);

    const std::vector<std::string> lines = LinesOf(logFile);
    std::set<std::string> events;
    for (const std::string& line : lines) {
      for (const std::string& secret : {first, second, session, offline}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
      }
      if (format == "json") {
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        EXPECT_TRUE(parsed["ts"].is_string() && parsed["level"].is_string()) << line;
        events.insert(parsed.value("event", ""));
      } else {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, textLine)) << line;
        events.insert(match.size() > 2 ? match[2].str() : std::string());
      }
    }
    for (const char* event : {"service_starting", "service_listening", "match_created", "match_ended", "request",
                              "analytics_events", "service_stopped"}) {
      EXPECT_TRUE(events.count(event)) << event;
    }
  }
}

}  // namespace
}  // namespace glimbo::service::testing
