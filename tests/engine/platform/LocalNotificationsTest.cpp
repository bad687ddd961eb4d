#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/LibnotifyPresenter.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Stands in for the desktop's notification service and remembers what it was asked.
class RecordingPresenter : public NotificationPresenter {
 public:
  explicit RecordingPresenter(std::vector<std::string>& shownTitles, int& closeAllCalls)
      : shownTitles_(shownTitles), closeAllCalls_(closeAllCalls) {}
  bool Show(const LocalNotification& notification) override {
    shownTitles_.push_back(notification.title);
    return true;
  }
  void CloseAll() override { ++closeAllCalls_; }

 private:
  std::vector<std::string>& shownTitles_;
  int& closeAllCalls_;
};

class LocalNotificationsTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalNotifications> Open() {
    auto notifications =
        std::make_unique<LocalNotifications>(folder_, std::make_unique<RecordingPresenter>(shown_, closeAllCalls_));
    notifications->RegisterChannel({"daily_challenge", "Daily Challenge", "Used for daily challenges"});
    notifications->RegisterChannel({"inactivity", "Missed You", "Used for inactivity notifications"});
    return notifications;
  }

  static LocalNotification At(Clock::time_point fireTime, std::string channel = "daily_challenge",
                              std::string title = "Neues Tageswort") {
    return {std::move(channel), std::move(title), "Spiel jetzt!", "icon_small", "icon_large", fireTime};
  }

  testing::TempFolder temp_;
  DataFolder folder_{temp_.Path()};
  std::vector<std::string> shown_;
  int closeAllCalls_ = 0;
  // Whole milliseconds: the schedule file keeps that precision.
  const Clock::time_point now_ = std::chrono::floor<std::chrono::milliseconds>(Clock::now());
};

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndFiresAtItsTime) {
  Open()->Send(At(now_ + 1h));
  auto notifications = Open();
  ASSERT_EQ(notifications->Scheduled().size(), 1u);
  const LocalNotification& kept = notifications->Scheduled()[0];
  EXPECT_EQ(kept.channelId, "daily_challenge");
  EXPECT_EQ(kept.title, "Neues Tageswort");
  EXPECT_EQ(kept.largeIcon, "icon_large");
  EXPECT_EQ(kept.fireTime, now_ + 1h);

  notifications->Pump(now_ + 59min);
  EXPECT_TRUE(shown_.empty());
  notifications->Pump(now_ + 1h);
  EXPECT_EQ(shown_, std::vector<std::string>{"Neues Tageswort"});
}

TEST_F(LocalNotificationsTest, APastDueNotificationIsShownOnceEvenAcrossRestarts) {
  auto notifications = Open();
  notifications->Send(At(now_ - 1s));
  notifications->Send(At(now_ + 72h, "inactivity", "We miss you"));
  notifications->Pump(now_);
  notifications->Pump(now_ + 1s);
  EXPECT_EQ(shown_, std::vector<std::string>{"Neues Tageswort"});
  Open()->Pump(now_ + 2s);
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, CancelAllLeavesNoneScheduledOrShown) {
  auto notifications = Open();
  notifications->Send(At(now_ + 10s));
  notifications->Send(At(now_ + 72h, "inactivity"));
  notifications->CancelAll();
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(closeAllCalls_, 1);
  Open()->Pump(now_ + 100h);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(LocalNotificationsTest, ANotificationOnAnUnknownChannelIsDroppedWithAWarning) {
  LogCapture log;
  auto notifications = Open();
  notifications->Send(At(now_, "promotions"));
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LocalNotificationsTest, PermissionIsPendingUntilALaterPumpGrantsIt) {
  auto notifications = Open();
  const auto request = notifications->RequestPermission();
  EXPECT_EQ(request->Status(), NotificationPermissionStatus::Pending);
  notifications->Pump(now_);
  EXPECT_EQ(request->Status(), NotificationPermissionStatus::Granted);
}

TEST_F(LocalNotificationsTest, AnUnreadableScheduleIsLoggedAndStartsEmpty) {
  folder_.WriteTextAtomically(LocalNotifications::kScheduleFileName, "{\"notifications\":[{");
  LogCapture log;
  auto notifications = Open();
  EXPECT_TRUE(notifications->Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  notifications->Send(At(now_ + 1h));
  EXPECT_EQ(Open()->Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, WithoutANotificationServiceDueOnesAreConsumedWithOneWarning) {
  const ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (temp_.Path() / "no-bus").string()).c_str());
  LogCapture log;
  LocalNotifications notifications(folder_, std::make_unique<LibnotifyPresenter>("Glimbo", temp_.Path()));
  notifications.RegisterChannel({"daily_challenge", "Daily Challenge", "Used for daily challenges"});
  notifications.Send(At(now_ - 2s));
  notifications.Send(At(now_ - 1s));
  notifications.Pump(now_);
  notifications.Pump(now_);
  EXPECT_TRUE(notifications.Scheduled().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace glimbo
