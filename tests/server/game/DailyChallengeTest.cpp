// The daily word follows the player's local midnight, whatever the device's time zone.
#include <chrono>
#include <set>

#include "server/game/DailySchedule.h"
#include "server/game/DailyWordOrder.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3'600;

std::int64_t UtcNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json Daily(const ServiceProcess& service, std::int64_t deviceTs) {
  auto answer = ServiceTest::Call(service, "get_daily_challenge.php",
                                  {{"lang", "English"}, {"device_ts", std::to_string(deviceTs)}});
  EXPECT_TRUE(answer["succeed"].get<bool>()) << answer.dump();
  return answer["data"];
}

std::string LocalDate(std::int64_t deviceTs) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{deviceTs / kDay}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

TEST_P(ServiceTest, TheDailyWordChangesAtTheLocalMidnightOfEachOffset) {
  auto& service = StartService({"--launch-date", "2024-01-01"});
  const std::int64_t launchDay = *ParseCivilDate("2024-01-01");
  const std::vector<std::string> dailyList = {"apple", "berry", "cargo", "delta", "eagle",
                                              "fable", "grape", "house", "irony", "joker"};
  for (const std::int64_t offset : {-5 * kHour, std::int64_t{0}, 3 * kHour}) {
    SCOPED_TRACE("offset " + std::to_string(offset / kHour) + " h");
    // The device timestamp is local wall-clock time read as UTC.
    const std::int64_t deviceTs = UtcNow() + offset;
    const auto today = Daily(service, deviceTs);
    const std::int64_t secondsToMidnight = kDay - deviceTs % kDay;
    EXPECT_NEAR(today["current_ts"].get<double>(), static_cast<double>(deviceTs), 2);
    EXPECT_NEAR((today["next_word_ts"].get<std::int64_t>() - today["current_ts"].get<std::int64_t>()),
                static_cast<double>(secondsToMidnight), 2);
    EXPECT_EQ(today["next_word_ts"].get<std::int64_t>() % kDay, 0) << "midnight on the device's own scale";
    EXPECT_EQ(today["activate_ts"].get<std::int64_t>(), today["next_word_ts"].get<std::int64_t>() - kDay);
    EXPECT_EQ(today["day_no"].get<std::int64_t>(), deviceTs / kDay - launchDay + 1);
    EXPECT_EQ(today["dt"].get<std::string>().substr(0, 10), LocalDate(deviceTs));
    EXPECT_NE(std::find(dailyList.begin(), dailyList.end(), today["word"].get<std::string>()), dailyList.end());

    // Another moment of the same local day (the zone shifted by an hour, toward noon) keeps
    // the word; the next local day gets the next number.
    const std::int64_t sameDay = deviceTs + (deviceTs % kDay < kDay / 2 ? kHour : -kHour);
    const auto later = Daily(service, sameDay);
    EXPECT_EQ(later["word"], today["word"]);
    EXPECT_EQ(later["day_no"], today["day_no"]);
    // Crossing a local midnight (by a zone still within 14 hours) changes the number by one.
    const std::int64_t nextDay = deviceTs + secondsToMidnight + 60;
    const bool forwardFits = nextDay - UtcNow() <= 14 * kHour;
    const auto neighbour = Daily(service, forwardFits ? nextDay : deviceTs - deviceTs % kDay - 60);
    EXPECT_EQ(neighbour["day_no"].get<std::int64_t>(), today["day_no"].get<std::int64_t>() + (forwardFits ? 1 : -1));
  }
}

TEST_P(ServiceTest, ADeviceClockFarFromAnyTimeZoneIsTakenAsUtc) {
  auto& service = StartService();
  const std::int64_t deviceTs = UtcNow() + 20 * kHour;
  const auto challenge = Daily(service, deviceTs);
  const std::int64_t utcNow = UtcNow();
  EXPECT_NEAR(challenge["current_ts"].get<double>(), static_cast<double>(deviceTs), 2);
  EXPECT_NEAR(challenge["next_word_ts"].get<double>() - challenge["current_ts"].get<double>(),
              static_cast<double>(kDay - utcNow % kDay), 2)
      << "the count-down runs to midnight UTC";
  EXPECT_EQ(challenge["dt"].get<std::string>().substr(0, 10), LocalDate(utcNow));
}

TEST_P(ServiceTest, EveryInstanceHandsOutTheSameDailyWord) {
  auto& first = StartService();
  const std::int64_t now = UtcNow();
  const auto firstWord = Daily(first, now)["word"];
  // A SQLite store has one writer: the later instance follows the first; on PostgreSQL both run.
  if (GetParam() == Backend::Sqlite) first.Stop();
  auto& second = StartService({"--daily-key", "another-key"});
  // The word of a day is fixed once it was handed out, whatever key a later instance holds.
  EXPECT_EQ(firstWord, Daily(second, now)["word"]);
  if (GetParam() == Backend::Postgres) {
    EXPECT_EQ(Daily(first, now)["word"], firstWord);
  }
  EXPECT_EQ(CountRows("daily_words"), 1);
}

TEST_P(ServiceTest, TheArchiveGivesAPastDaysWordInTheDailyOrderAndTodaysAsTheDailyDoes) {
  auto& service = StartService({"--launch-date", "2024-01-01", "--daily-key", "archive-key"});
  const std::vector<std::string> dailyList = {"apple", "berry", "cargo", "delta", "eagle",
                                              "fable", "grape", "house", "irony", "joker"};
  const auto archive = [&](const std::string& date, std::int64_t deviceTs) {
    auto answer = Call(service, "get_daily_archive.php",
                       {{"lang", "English"}, {"device_ts", std::to_string(deviceTs)}, {"date", date}});
    EXPECT_TRUE(answer["succeed"].get<bool>()) << answer.dump();
    return answer["data"];
  };
  // A day nobody was given: the word the key's order puts there.
  const std::int64_t deviceTs = UtcNow() - 5 * kHour;
  const auto third = archive("2024-01-03", deviceTs);
  EXPECT_EQ(third["day_no"], 3);
  EXPECT_EQ(third["dt"], "2024-01-03 00:00:00");
  EXPECT_EQ(third["word"], dailyList[DailyWordOrder("archive-key").IndexForDay("English", 3, dailyList.size())]);
  EXPECT_EQ(third["next_word_ts"].get<std::int64_t>() - third["activate_ts"].get<std::int64_t>(), kDay);
  // Today, as the daily challenge gives it; and a day handed out keeps its word.
  const auto today = Daily(service, deviceTs);
  const auto todayAgain = archive(LocalDate(deviceTs), deviceTs);
  EXPECT_EQ(todayAgain["word"], today["word"]);
  EXPECT_EQ(todayAgain["day_no"], today["day_no"]);
  EXPECT_EQ(archive("2024-01-03", deviceTs)["word"], third["word"]);
}

TEST_P(ServiceTest, NoDailyChallengeBeforeTheLaunchDate) {
  auto& service = StartService({"--launch-date", "2999-01-01"});
  const auto answer =
      Call(service, "get_daily_challenge.php", {{"lang", "English"}, {"device_ts", std::to_string(UtcNow())}});
  EXPECT_FALSE(answer["succeed"].get<bool>());
  EXPECT_EQ(answer["error"], "not_started");
}

}  // namespace
}  // namespace glimbo::service::testing
