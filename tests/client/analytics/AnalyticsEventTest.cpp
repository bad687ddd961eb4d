// Analytics events on their own: the keys a caller may add, the exact JSON text, and events
// read back from JSON. No service answers here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/analytics/Analytics.h"
#include "client/analytics/AnalyticsEvent.h"
#include "engine/core/Log.h"
#include "common/json/JsonRecord.h"
#include "tests/client/analytics/AnalyticsWorld.h"

namespace BorvikAnalytics {
namespace {

using Core::AnalyticsEvent;
using glimbo::LogCapture;
using glimbo::LogLevel;
using glimbo::testing::AnalyticsWorld;
using ::testing::MatchesRegex;

// The fake clock's wall time at its start, as whole seconds since 1970.
constexpr const char* kStartTimestamp = "1728000000";

// Each test gets a fresh world with no service behind it and calls Initialize itself, because the
// misuse test must also see the state before that call. No test here runs the world, so the fake
// clock stays at its start and timestamps can be compared exactly.
class AnalyticsEventTest : public ::testing::Test {
 protected:
  AnalyticsWorld world{AnalyticsWorld::kNoService};
};

// Takes the event's JSON before the refused calls and compares it after each case, so a changed
// value, an extra key or a new order would all show.
TEST_F(AnalyticsEventTest, ReservedAndRepeatedKeysAreRefusedByEveryOverload) {
  Analytics::Initialize();
  AnalyticsEvent event = *Analytics::CreateEvent("Test");
  event.AddParameter("level", 1);
  const std::string before = AnalyticsEvent::ConvertToJson(event);

  // One key that must be refused and the exact warning expected for it; the key is optional
  // because that is how the reserved list holds its entries.
  struct Refused {
    std::optional<std::string_view> key;
    std::string warning;
  };
  std::vector<Refused> cases;
  for (const auto& reserved : AnalyticsEvent::reservedParameterKeys) {
    cases.push_back({reserved, "Invalid Parameter Key: " + std::string(reserved.value_or(""))});
  }
  // These two are refused as duplicates, not as reserved keys: the event got its event_id on
  // creation and level was added above.
  cases.push_back({"event_id", "Parameter already exsists: event_id"});
  cases.push_back({"level", "Parameter already exsists: level"});
  // Eight reserved keys plus the two duplicates. A change to the reserved list stops the test
  // here, so the loop can't pass by checking fewer keys.
  ASSERT_EQ(cases.size(), 10u);

  for (const Refused& refused : cases) {
    // A new capture for each case, so the count of five below covers this key's calls alone.
    LogCapture log;
    // One call per value type: text, int, 64-bit integer, float and bool. A refused call must
    // still return the same event, or the chain would go on with another object.
    AnalyticsEvent& chained = event.AddParameter(refused.key, std::string("text"))
                                  .AddParameter(refused.key, 2)
                                  .AddParameter(refused.key, std::int64_t{3})
                                  .AddParameter(refused.key, 4.5f)
                                  .AddParameter(refused.key, true);
    EXPECT_EQ(&chained, &event);
    EXPECT_EQ(AnalyticsEvent::ConvertToJson(event), before) << refused.warning;
    ASSERT_EQ(log.Lines().size(), 5u) << refused.warning;
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.level, LogLevel::Warning);
      EXPECT_EQ(line.text, refused.warning);
    }
  }
}

// 9007199254740993 is 2^53 + 1, which a double can't hold, so its exact digits show that large
// integers don't pass through floating point. The whole float must stay 2.0, not 2, to be read
// back as a double.
TEST_F(AnalyticsEventTest, JsonHasNoWhitespaceKeepsOrderAndWholeFloats) {
  Analytics::Initialize();
  AnalyticsEvent event = *Analytics::CreateEvent("Test");
  event.AddParameter("level", 1)
      .AddParameter("big", std::int64_t{9007199254740993})
      .AddParameter("points", 15.5f)
      .AddParameter("whole", 2.0f)
      .AddParameter("won", true)
      .AddParameter("lost", false)
      .AddParameter("date", "Çay \"sıcak\"");

  const std::string offlineId = *Analytics::GetOfflineSessionId();
  EXPECT_THAT(offlineId, MatchesRegex("[a-zA-Z0-9]{16}"));
  EXPECT_THAT(event.GetEventId(), MatchesRegex("[a-zA-Z0-9]{8}" + std::string(kStartTimestamp) + offlineId));
  // 8 random characters + 10 timestamp digits + 16 characters of the offline session id = 34.
  EXPECT_EQ(event.GetEventId().size(), 34u);
  EXPECT_EQ(AnalyticsEvent::ConvertToJson(event),
            R"({"event":"Test","device_ts":)" + std::string(kStartTimestamp) +
                R"(,"session_id":null,"offline_session_id":")" + offlineId + R"(","event_id":")" + event.GetEventId() +
                R"(","level":1,"big":9007199254740993,"points":15.5,"whole":2.0,"won":true,"lost":false,)"
                R"("date":"Çay \"sıcak\""})");
  // Both events share the name, the second and the offline session, so only the eight random
  // characters can tell them apart.
  EXPECT_NE(Analytics::CreateEvent("Test")->GetEventId(), event.GetEventId());
}

TEST_F(AnalyticsEventTest, ARebuiltEventKeepsItsTimeAndIdsAndGetsOnlyWhatItLacks) {
  Analytics::Initialize();
  const std::string offlineId = *Analytics::GetOfflineSessionId();
  const std::string earlier =
      R"({"event":"level_end","device_ts":1700000000,"session_id":"s-earlier","offline_session_id":"EarlierRun000001",)"
      R"("event_id":"Ab3dEf9h1700000000EarlierRun000001","level":3,"points":15.5,"whole":2.0,"won":true})";
  // Every key is present in this text, so nothing is filled in and the output must equal the
  // input, earlier session ids included.
  const AnalyticsEvent rebuilt = AnalyticsEvent::ConvertToAnalyticsEvent(earlier);
  EXPECT_EQ(AnalyticsEvent::ConvertToJson(rebuilt), earlier);
  EXPECT_EQ(rebuilt.GetEventName(), "level_end");
  EXPECT_EQ(rebuilt.GetEventId(), "Ab3dEf9h1700000000EarlierRun000001");
  EXPECT_EQ(rebuilt.GetOfflineSessionId(), "EarlierRun000001");
  // std::get throws when the variant holds another type, so these two lines check the stored type
  // as well as the value.
  EXPECT_EQ(std::get<std::int64_t>(*rebuilt.Params().Find("level")), 3);
  EXPECT_EQ(std::get<double>(*rebuilt.Params().Find("whole")), 2.0);

  // Only the missing keys are filled in, after the ones the event has.
  const AnalyticsEvent withoutId =
      AnalyticsEvent::ConvertToAnalyticsEvent(R"({"event":"Test","device_ts":1700000000,"level":1})");
  // The new event_id carries the clock's current time, 1728000000, while device_ts keeps the
  // event's own 1700000000.
  EXPECT_THAT(AnalyticsEvent::ConvertToJson(withoutId),
              MatchesRegex(R"(\{"event":"Test","device_ts":1700000000,"level":1,"session_id":null,)"
                           R"("offline_session_id":")" +
                           offlineId + R"(","event_id":"[a-zA-Z0-9]{8})" + kStartTimestamp + offlineId + R"("\})"));

  const AnalyticsEvent nameless = AnalyticsEvent::ConvertToAnalyticsEvent(R"({"level":1})");
  EXPECT_EQ(nameless.GetEventName(), "Undefined");
  EXPECT_EQ(nameless.GetOfflineSessionId(), offlineId);

  // Cut-off text fails in the parser itself; well-formed JSON of the wrong shape, such as an array
  // at the top or as a value, gives the record error instead.
  EXPECT_THROW(AnalyticsEvent::ConvertToAnalyticsEvent(R"({"event":"Te)"), nlohmann::ordered_json::parse_error);
  EXPECT_THROW(AnalyticsEvent::ConvertToAnalyticsEvent("[1]"), glimbo::JsonRecordError);
  EXPECT_THROW(AnalyticsEvent::ConvertToAnalyticsEvent(R"({"tags":["a"]})"), glimbo::JsonRecordError);
}

TEST_F(AnalyticsEventTest, ArraysKeepTheirOrder) {
  Analytics::Initialize();
  EXPECT_EQ(AnalyticsEvent::ConvertToJsonArray({}), "[]");
  std::vector<AnalyticsEvent> events;
  for (const char* name : {"first", "second", "third"}) events.push_back(*Analytics::CreateEvent(name));
  const std::string text = AnalyticsEvent::ConvertToJsonArray(events);
  EXPECT_EQ(text, "[" + AnalyticsEvent::ConvertToJson(events[0]) + "," + AnalyticsEvent::ConvertToJson(events[1]) +
                      "," + AnalyticsEvent::ConvertToJson(events[2]) + "]");
  // Reads the array back and compares events by their JSON text, which covers keys, values and
  // order at once.
  const std::vector<AnalyticsEvent> back = AnalyticsEvent::ConvertToAnalyticsEvents(text);
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(AnalyticsEvent::ConvertToJson(back[i]), AnalyticsEvent::ConvertToJson(events[i]));
  }
  EXPECT_THROW(AnalyticsEvent::ConvertToAnalyticsEvents(R"({"event":"Test"})"), glimbo::JsonRecordError);
}

// The order matters: everything down to the queue check needs Analytics uninitialized, and the
// rest needs it running.
TEST_F(AnalyticsEventTest, MisuseIsRefusedWithItsLogLine) {
  LogCapture log;
  EXPECT_FALSE(Analytics::CreateEvent("Test"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Please initialize BorvikAnalytics before using it"));
  EXPECT_FALSE(Analytics::IsSessionIdRetrieved());
  EXPECT_FALSE(Analytics::GetOfflineSessionId());

  log.Clear();
  // An event can still be rebuilt without Analytics, but with an error logged and no offline
  // session id to give it.
  const AnalyticsEvent orphan = AnalyticsEvent::ConvertToAnalyticsEvent(R"({"event":"Test"})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Analytics is not initialized"));
  EXPECT_FALSE(orphan.Params().Contains("offline_session_id"));
  // Rebuilding logged the same text that Send is expected to log, so without this clear the next
  // check would pass on the old line.
  log.Clear();
  orphan.Send();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Analytics is not initialized"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Initialize BorvikAnalytics before using it"));
  Analytics::CheckAndResendFailedEvents();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Initialize Analytics before using it"));
  // Neither the refused send nor the refused re-send may leave anything in the queue file.
  EXPECT_TRUE(world.QueueLines().empty());

  Analytics::Initialize();
  const Analytics* first = Analytics::Instance.get();
  const std::string offlineId = *Analytics::GetOfflineSessionId();
  log.Clear();
  Analytics::Initialize();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Analytics is already initialized"));
  // A second Initialize only warns: the instance and its offline session id must survive, or later
  // events would carry a different id from earlier ones of the same run.
  EXPECT_EQ(Analytics::Instance.get(), first);
  EXPECT_EQ(*Analytics::GetOfflineSessionId(), offlineId);

  log.Clear();
  EXPECT_FALSE(Analytics::CreateEvent(""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid Event Name: "));
}

}  // namespace
}  // namespace BorvikAnalytics
