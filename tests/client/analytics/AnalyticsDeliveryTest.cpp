// The analytics client against a real glimbo-service on loopback: what reaches the service's
// store, and how many events the client posted in all (the service's log line of every
// analytics request counts the events it received), so an event sent twice shows even though
// the service keeps only one of each id.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "client/analytics/Analytics.h"
#include "client/analytics/AnalyticsFileHelper.h"
#include "client/analytics/Example.h"
#include "tests/client/analytics/AnalyticsWorld.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/TempFolder.h"

namespace BorvikAnalytics {
namespace {

using Core::AnalyticsEvent;
using glimbo::testing::AnalyticsWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

// A real glimbo-service on a throw-away folder that logs every analytics request as a JSON line. It can be
// stopped and started again on the same port with the same store, as an outage would.
class LocalService {
 public:
  LocalService() { Start(); }

  void Stop() { process_.reset(); }
  void Start() {
    process_.emplace(glimbo::testing::ServiceProcess::Options{
        .arguments = {"--data-dir", folder_.Path().string(), "--content-dir", GLIMBO_CONTENT_DIR, "--log-level",
                      "debug", "--log-format", "json"},
        .logFile = LogFile(),
        .port = port_});
    port_ = process_->Port();
  }

  std::string AnalyticsUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pemble-app/analytics/"; }
  std::filesystem::path LogFile() const { return folder_.Path() / "service.log"; }
  std::filesystem::path StoreFile() const { return folder_.Path() / "glimbo-service.db"; }

 private:
  glimbo::testing::TempFolder folder_;
  int port_ = 0;
  std::optional<glimbo::testing::ServiceProcess> process_;
};

struct StoredEvent {
  std::string name;
  std::string eventId;
  std::optional<std::string> sessionId;
  std::string offlineSessionId;
  nlohmann::ordered_json json;
};

std::vector<std::vector<std::optional<std::string>>> Query(const LocalService& service, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(service.StoreFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open the service's store");
  }
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* statement = nullptr;
  std::vector<std::vector<std::optional<std::string>>> rows;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = sqlite3_column_text(statement, i);
        row.push_back(text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt);
      }
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::vector<StoredEvent> StoredEvents(const LocalService& service) {
  std::vector<StoredEvent> events;
  for (const auto& row : Query(service,
                               "SELECT event_name, event_id, session_id, offline_session_id, raw_json "
                               "FROM analytics_events ORDER BY row_id")) {
    events.push_back(
        {*row[0], row[1].value_or(""), row[2], row[3].value_or(""), nlohmann::ordered_json::parse(*row[4])});
  }
  return events;
}

std::vector<std::string> StoredSessions(const LocalService& service) {
  std::vector<std::string> sessions;
  for (const auto& row : Query(service, "SELECT session_id FROM analytics_sessions")) sessions.push_back(*row[0]);
  return sessions;
}

// Every event the service was posted, repeats included.
int ReceivedEvents(const LocalService& service) {
  std::ifstream log(service.LogFile());
  int received = 0;
  for (std::string line; std::getline(log, line);) {
    const auto entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_object() && entry.value("event", "") == "analytics_events") received += entry.value("received", 0);
  }
  return received;
}

std::vector<std::string> NamesOf(const std::vector<StoredEvent>& events) {
  std::vector<std::string> names;
  for (const StoredEvent& event : events) names.push_back(event.name);
  return names;
}

std::vector<std::string> KeysOf(const nlohmann::ordered_json& json) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

// The queue's events, without the empty lines.
std::vector<std::string> QueuedNames(const AnalyticsWorld& world) {
  std::vector<std::string> names;
  for (const std::string& line : world.QueueLines()) {
    if (!line.empty()) names.push_back(AnalyticsEvent::ConvertToAnalyticsEvent(line).GetEventName());
  }
  return names;
}

void Send(const std::string& name, int level) { Analytics::CreateEvent(name)->AddParameter("level", level).Send(); }

class AnalyticsDeliveryTest : public ::testing::Test {
 protected:
  LocalService service;
  AnalyticsWorld world{service.AnalyticsUrl()};
};

TEST_F(AnalyticsDeliveryTest, TheSampleGetsASessionThenSendsThreeTestEvents) {
  world.GetEngine().Root().AddChild("AnalyticsSample").AddComponent<Example::Example>();
  world.Run(0.5);
  ASSERT_THAT(StoredSessions(service), SizeIs(1));
  EXPECT_EQ(Analytics::GetSessionId(), StoredSessions(service)[0]);
  EXPECT_THAT(StoredEvents(service), IsEmpty());

  // One event each at 2, 5 and 10 s.
  for (const auto& [time, count] : {std::pair{1.9, 0u}, {2.1, 1u}, {4.9, 1u}, {5.1, 2u}, {9.9, 2u}}) {
    world.Run(time - world.Now());
    EXPECT_THAT(StoredEvents(service), SizeIs(count)) << "at " << time << " s";
  }
  world.Run(10.1 - world.Now());
  const auto events = StoredEvents(service);
  ASSERT_THAT(events, SizeIs(3));
  for (const StoredEvent& event : events) {
    EXPECT_EQ(event.name, "Test");
    EXPECT_EQ(event.sessionId, StoredSessions(service)[0]);
    EXPECT_EQ(event.offlineSessionId, *Analytics::GetOfflineSessionId());
    EXPECT_THAT(KeysOf(event.json), ElementsAre("event", "device_ts", "session_id", "offline_session_id", "event_id",
                                                "level", "points", "date"));
    EXPECT_EQ(event.json["level"], 1);
    EXPECT_EQ(event.json["points"], 15.5);
    EXPECT_THAT(event.json["date"].get<std::string>(),
                MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2}"));
  }
  EXPECT_EQ(ReceivedEvents(service), 3);
  EXPECT_THAT(QueuedNames(world), IsEmpty());
}

TEST_F(AnalyticsDeliveryTest, AnOutageQueuesEventsAndTheNextResendDeliversEachOnce) {
  Analytics::Initialize();
  world.Run(0.5);
  ASSERT_TRUE(Analytics::IsSessionIdRetrieved());
  Send("before", 1);
  world.Run(0.5);

  service.Stop();
  Send("during", 2);
  world.Run(30);
  Send("during", 3);
  world.Run(30);
  // Each failed send and each failed re-send of the queue (at 25, 40 and 55 s) left its error.
  EXPECT_THAT(QueuedNames(world), ElementsAre("during", "during"));
  EXPECT_THAT(world.ErrorLines(), SizeIs(5));

  service.Start();
  world.Run(70.1 - world.Now());
  const auto events = StoredEvents(service);
  EXPECT_THAT(NamesOf(events), ElementsAre("before", "during", "during"));
  for (const StoredEvent& event : events) EXPECT_EQ(event.sessionId, Analytics::GetSessionId());
  EXPECT_EQ(events[1].json["level"], 2);
  EXPECT_EQ(events[2].json["level"], 3);
  EXPECT_EQ(ReceivedEvents(service), 3);
  EXPECT_THAT(QueuedNames(world), IsEmpty());
}

TEST_F(AnalyticsDeliveryTest, EventsBeforeTheSessionGetItAndEarlierRunsKeepTheirs) {
  // A line an earlier run of the game queued, with that run's session.
  const std::string earlier =
      R"({"event":"earlier","device_ts":1700000000,"session_id":"earlier-session",)"
      R"("offline_session_id":"EarlierRun000001","event_id":"Ab3dEf9h1700000000EarlierRun000001"})";
  world.Data().WriteTextAtomically(AnalyticsFileHelper::FAILED_REQUESTS_FILE_NAME, "\n" + earlier + "\n");
  service.Stop();
  Analytics::Initialize();
  world.Run(1);
  Send("early", 1);
  EXPECT_THAT(QueuedNames(world), ElementsAre("earlier", "early"));

  service.Start();
  world.Run(4);  // the session request is asked again every 3 s
  ASSERT_TRUE(Analytics::IsSessionIdRetrieved());
  const auto events = StoredEvents(service);
  ASSERT_THAT(NamesOf(events), ElementsAre("earlier", "early"));
  EXPECT_EQ(events[0].sessionId, "earlier-session");
  EXPECT_EQ(events[0].json, nlohmann::ordered_json::parse(earlier));
  EXPECT_EQ(events[1].sessionId, Analytics::GetSessionId());
  EXPECT_EQ(ReceivedEvents(service), 2);
  EXPECT_THAT(QueuedNames(world), IsEmpty());
}

TEST_F(AnalyticsDeliveryTest, AnEventQueuedWhileABatchIsInFlightSurvivesTheRewrite) {
  Analytics::Initialize();
  world.Run(0.5);
  for (const char* name : {"queued", "queued"}) AnalyticsFileHelper::AppendFailedEvent(*Analytics::CreateEvent(name));

  Analytics::CheckAndResendFailedEvents();
  // While that batch is on its way, a single send fails and queues its event.
  const AnalyticsEvent late = *Analytics::CreateEvent("late");
  Analytics::Instance->OnEventSendFailed(late, "Operation timed out after 5000 milliseconds with 0 bytes received");
  world.Settle();
  EXPECT_THAT(NamesOf(StoredEvents(service)), ElementsAre("queued", "queued"));
  EXPECT_THAT(world.QueueLines(), ElementsAre("", AnalyticsEvent::ConvertToJson(late)));

  // A re-send asked for while another is in flight waits for it, so nothing goes out twice.
  Analytics::CheckAndResendFailedEvents();
  Analytics::CheckAndResendFailedEvents();
  world.Settle();
  EXPECT_THAT(NamesOf(StoredEvents(service)), ElementsAre("queued", "queued", "late"));
  EXPECT_EQ(ReceivedEvents(service), 3);
  EXPECT_THAT(QueuedNames(world), IsEmpty());
}

}  // namespace
}  // namespace BorvikAnalytics
