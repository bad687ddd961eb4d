// The offline queue file and the two timers, with no service answering: every request fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "client/analytics/Analytics.h"
#include "client/analytics/AnalyticsFileHelper.h"
#include "client/analytics/PlayTimeTracker.h"
#include "engine/core/Log.h"
#include "tests/client/analytics/AnalyticsWorld.h"

namespace BorvikAnalytics {
namespace {

using Core::AnalyticsEvent;
using glimbo::LogCapture;
using glimbo::LogLevel;
using glimbo::testing::AnalyticsWorld;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

std::string JsonOf(const AnalyticsEvent& event) { return AnalyticsEvent::ConvertToJson(event); }

std::vector<std::string> IdsOf(const std::vector<AnalyticsEvent>& events) {
  std::vector<std::string> ids;
  for (const AnalyticsEvent& event : events) ids.push_back(event.GetEventId());
  return ids;
}

TEST(AnalyticsQueue, ReadsPastATornLastLineAndKeepsEveryWholeEvent) {
  AnalyticsWorld world(AnalyticsWorld::kNoService);
  Analytics::Initialize();
  const AnalyticsEvent first = *Analytics::CreateEvent("first");
  const std::string withoutId = R"({"event":"old","device_ts":1700000000,"session_id":"s0","offline_session_id":"x"})";
  const std::string torn = JsonOf(first).substr(0, 30);
  // A crash while the last line was being appended left it cut short, with no line end.
  world.Data().WriteTextAtomically(AnalyticsFileHelper::FAILED_REQUESTS_FILE_NAME,
                                   "\n" + JsonOf(first) + "\n" + withoutId + "\n" + torn);
  const AnalyticsEvent second = *Analytics::CreateEvent("second");
  ASSERT_TRUE(AnalyticsFileHelper::AppendFailedEvent(second));
  EXPECT_THAT(world.QueueLines(), ElementsAre("", JsonOf(first), withoutId, torn, JsonOf(second)));

  LogCapture log;
  const std::vector<AnalyticsEvent> queued = AnalyticsFileHelper::GetFailedEvents();
  ASSERT_THAT(queued, SizeIs(3));
  EXPECT_EQ(JsonOf(queued[0]), JsonOf(first));
  EXPECT_EQ(queued[1].GetEventName(), "old");
  EXPECT_EQ(JsonOf(queued[2]), JsonOf(second));
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_THAT(log.Lines().back().text,
              StartsWith("Read Error! Path: " + world.Data().PathOf("analytics_queue.txt").string() + "\n\n"));
  ASSERT_THAT(world.ErrorLines(), SizeIs(1));
  EXPECT_THAT(world.ErrorLines()[0], HasSubstr(torn));

  // The torn line now lives only in the error file, and the line that lacked its id keeps the
  // one it was given, so the next read gives the same events.
  EXPECT_THAT(world.QueueLines(), ElementsAre("", JsonOf(first), JsonOf(queued[1]), JsonOf(second)));
  EXPECT_EQ(IdsOf(AnalyticsFileHelper::GetFailedEvents()), IdsOf(queued));
  EXPECT_THAT(world.ErrorLines(), SizeIs(1));

  ASSERT_TRUE(AnalyticsFileHelper::WriteFailedEvents({first, second}));
  EXPECT_EQ(world.Data().ReadText("analytics_queue.txt"), "\n" + JsonOf(first) + "\n" + JsonOf(second) + "\n");
}

TEST(AnalyticsQueue, TimersFireOnTheirGridAndOnceAfterALongFrame) {
  AnalyticsWorld world(AnalyticsWorld::kNoService);
  Analytics::Initialize();
  // Play time goes to the queue (no session id ever comes); each failed re-send of the queue
  // writes one error line, and the session retries write none.
  glimbo::SceneObject* object = world.GetEngine().Root().Find("Analytics");
  ASSERT_NE(object, nullptr);
  object->AddComponent<Core::PlayTimeTracker>();
  const auto playTimeEvents = [&world] { return static_cast<int>(world.QueueLines().size()); };
  const auto resends = [&world] { return static_cast<int>(world.ErrorLines().size()); };

  world.Run(2.9);
  EXPECT_EQ(playTimeEvents(), 0);
  world.Run(0.2);
  EXPECT_EQ(playTimeEvents(), 1);
  world.Run(24.9 - world.Now());
  EXPECT_EQ(resends(), 0);
  EXPECT_EQ(playTimeEvents(), 8);
  world.Run(0.2);
  EXPECT_EQ(resends(), 1);
  world.Run(40.1 - world.Now());
  EXPECT_EQ(resends(), 2);
  EXPECT_EQ(playTimeEvents(), 13);

  // A frame of a hundred seconds (a stalled machine) sends once, not once per missed period.
  world.GetEngine().Step(100);
  world.Run(0.5);
  EXPECT_EQ(resends(), 3);
  EXPECT_EQ(playTimeEvents(), 14);
  world.Run(15);
  EXPECT_EQ(resends(), 4);

  const AnalyticsEvent last = AnalyticsEvent::ConvertToAnalyticsEvent(world.QueueLines().back());
  EXPECT_EQ(last.GetEventName(), "play_time");
  EXPECT_TRUE(std::holds_alternative<double>(*last.Params().Find("time_since_startup")));
  EXPECT_THAT(world.ErrorLines().back(), HasSubstr("127.0.0.1"));
}

}  // namespace
}  // namespace BorvikAnalytics
