/*
 * Checks that analytics events reach a file as JSON lines, that the file stays within a size
 * limit, and that nothing is logged out of turn. Logging needs three steps in order: ask for the
 * dependency check, pump so that it finishes, then start. The tests read the file back through a
 * data folder in a temporary directory and compare whole lines or one extracted parameter.
 */
#include "engine/platform/PlatformAnalytics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

// "2024-03-05T10:00:00.250Z": digits where the pattern has 9, the other characters as written.
bool MatchesTimeShape(const std::string& text) {
  const std::string pattern = "9999-99-99T99:99:99.999Z";
  // Equal lengths make it valid to index both strings with the same counter below.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return false;
  }
  return true;
}

class PlatformAnalyticsTest : public ::testing::Test {
 protected:
  // Start throws unless the check has finished as available, and Pump is what finishes it.
  void Start(PlatformAnalytics& analytics) {
    analytics.CheckDependencies();
    analytics.Pump();
    analytics.Start();
  }
  // The "round" parameter of every event in the file, oldest first.
  std::vector<std::string> RoundsInFile() {
    std::vector<std::string> rounds;
    for (const std::string& line : folder_.ReadLines(PlatformAnalytics::kEventsFileName)) {
      const auto at = line.find("\"round\":");
      // The key with its quotes and colon is 8 characters long, so the value runs from there to
      // the closing brace: "round":3} gives 3. A line without the key is returned whole, so it
      // shows up in a failed comparison.
      rounds.push_back(at == std::string::npos ? line : line.substr(at + 8, line.find('}', at) - at - 8));
    }
    return rounds;
  }

  testing::TempFolder temp_;
  DataFolder folder_{temp_.Path()};
};

TEST_F(PlatformAnalyticsTest, EventsAfterTheCheckAreWrittenAsOrderedJsonLines) {
  PlatformAnalytics analytics(folder_);
  const auto check = analytics.CheckDependencies();
  EXPECT_FALSE(check->IsDone());
  analytics.Pump();
  ASSERT_TRUE(check->IsDone());
  EXPECT_EQ(check->Result(), AnalyticsDependencyStatus::Available);
  analytics.Start();

  analytics.LogEvent("level_game_won", {{"level", 3}, {"letter_count", 5}, {"lang", std::string("Türkçe")}});
  analytics.LogEvent("multiplayer_game_started", {{"is_private", 1}});
  const auto lines = folder_.ReadLines(PlatformAnalytics::kEventsFileName);
  ASSERT_EQ(lines.size(), 2u);
  const std::string start =
      R"({"name":"level_game_won","params":{"level":3,"letter_count":5,"lang":"Türkçe"},"time":")";
  ASSERT_TRUE(lines[0].starts_with(start) && lines[0].ends_with("\"}")) << lines[0];
  // Cuts off the known start and the closing quote and brace, 2 characters, which leaves just the
  // timestamp.
  EXPECT_TRUE(MatchesTimeShape(lines[0].substr(start.size(), lines[0].size() - start.size() - 2))) << lines[0];
  EXPECT_TRUE(lines[1].starts_with(R"({"name":"multiplayer_game_started","params":{"is_private":1},)")) << lines[1];
}

TEST_F(PlatformAnalyticsTest, ALimitedFileKeepsTheNewestEventsThatFit) {
  // One event is a line of about 90 bytes.
  struct Case {
    std::size_t maxBytes;
    std::vector<std::string> kept;
  };
  // At about 90 bytes a line, eight events take some 720 bytes and fit in 1000. In 300 bytes three
  // lines fit, about 270, while a fourth would need 360.
  const Case cases[] = {
      {1000, {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {300, {"6", "7", "8"}},
      // Smaller than one event: the newest stays all the same.
      {10, {"8"}},
  };
  for (const Case& c : cases) {
    // Removes the previous case's events, which would otherwise count towards this case's limit.
    std::filesystem::remove(folder_.PathOf(PlatformAnalytics::kEventsFileName));
    PlatformAnalytics analytics(folder_, c.maxBytes);
    Start(analytics);
    for (int round = 1; round <= 8; ++round) analytics.LogEvent("daily_game_started", {{"round", round}});
    EXPECT_EQ(RoundsInFile(), c.kept) << c.maxBytes;
    // A single kept event may be larger than the limit, so the size is checked only when several
    // remain.
    if (c.kept.size() > 1) {
      EXPECT_LE(folder_.ReadText(PlatformAnalytics::kEventsFileName).size(), c.maxBytes);
    }
  }
}

TEST_F(PlatformAnalyticsTest, NothingIsLoggedBeforeStart) {
  PlatformAnalytics analytics(folder_);
  EXPECT_THROW(analytics.Start(), std::logic_error);
  // Capturing begins after the failed Start, so the one warning counted belongs to LogEvent.
  LogCapture log;
  analytics.LogEvent("daily_game_started", {{"day", 812}});
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(folder_.Exists(PlatformAnalytics::kEventsFileName));
}

TEST_F(PlatformAnalyticsTest, AnEventsFileThatCannotBeWrittenMakesTheCheckFail) {
  // A directory that takes the events file's name keeps the file from being opened for writing.
  std::filesystem::create_directory(folder_.PathOf(PlatformAnalytics::kEventsFileName));
  PlatformAnalytics analytics(folder_);
  const auto check = analytics.CheckDependencies();
  analytics.Pump();
  ASSERT_TRUE(check->IsDone());
  EXPECT_EQ(check->Result(), AnalyticsDependencyStatus::UnavailablePermission);
  EXPECT_EQ(ToString(check->Result()), "UnavailablePermission");
  EXPECT_THROW(analytics.Start(), std::logic_error);
}

}  // namespace
}  // namespace glimbo
