// The system back key (Escape on the desktop) against the stack of panels: it closes what is
// on top, leaves a text field before anything else, and offers to leave the game only from the
// bare main menu.
#include <gtest/gtest.h>

#include <functional>

#include "client/persistence/DailyCalendar.h"
#include "client/persistence/PrefsManager.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/HelpPanelManager.h"
#include "client/presentation/RateUsPanelManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

class BackKeyTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    StartWithLanguage();
    PrefsManager::MakeHelpPopUpShown();
  }
  void PressBack() {
    Host().GetEngine().GetInput().QueueKey(Key::Escape);
    Host().GetEngine().Step(1.0 / 60);
  }
  bool Quit() { return Host().GetEngine().QuitRequested(); }
};

TEST_F(BackKeyTest, ClosesTheTopmostPanelAndLeavesTheGameOnlyFromTheBareMenu) {
  struct Case {
    const char* panel;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"DailyCalendar", [this] { Player().Tap("MainMenu/DailyCard/Buttons/CalendarButton"); }},
      {"StatsPanel", [] { StatsPanelManager::Instance->OpenPanel(); }},
      {"RateUsPanel", [] { RateUsPanelManager::Instance->OpenPanel(); }},
      {"HelpPanel", [] { HelpPanelManager::Instance->OpenHelpPanel(); }},
      {"FullscreenPopUp",
       [] { FullscreenPopUpManager::Instance->Build().SetText("Connection Error").SetOkButton().Show(); }},
      {"LanguageSelection", [this] { Player().Tap("MainMenu/LanguageButton"); }},
      {"LevelMenu", [this] { Player().Tap("MainMenu/SingleplayerButton"); }},
  };
  for (const Case& c : cases) {
    c.open();
    ASSERT_TRUE(IsShown(c.panel)) << c.panel;
    PressBack();
    EXPECT_FALSE(IsShown(c.panel)) << c.panel;
    EXPECT_TRUE(IsShown("MainMenu")) << c.panel;
    EXPECT_FALSE(Quit()) << c.panel;
  }

  // A pop-up over the calendar: one press each, top first.
  Player().Tap("MainMenu/DailyCard/Buttons/CalendarButton");
  FullscreenPopUpManager::Instance->Build().SetText("Connection Error").SetOkButton().Show();
  PressBack();
  EXPECT_FALSE(IsShown("FullscreenPopUp"));
  EXPECT_TRUE(IsShown("DailyCalendar"));
  PressBack();
  EXPECT_FALSE(IsShown("DailyCalendar"));
  EXPECT_FALSE(Quit());

  // While typing a review, the first press leaves the field and keeps the text.
  RateUsPanelManager::Instance->OpenPanel();
  InputField& review = *RateUsPanelManager::Instance->reviewInput;
  review.Focus();
  Player().Type("nice");
  PressBack();
  EXPECT_FALSE(review.IsFocused());
  EXPECT_EQ(review.text(), "nice");
  EXPECT_TRUE(IsShown("RateUsPanel"));
  PressBack();
  EXPECT_FALSE(IsShown("RateUsPanel"));
  EXPECT_FALSE(Quit());

  // From the bare menu the game asks first; Close keeps it open.
  PressBack();
  EXPECT_TRUE(IsShown("FullscreenPopUp"));
  EXPECT_EQ(LabelAt("FullscreenPopUp/Card/Message"), "Quit Glimbo?");
  EXPECT_FALSE(Quit());
  ASSERT_TRUE(Player().Tap("FullscreenPopUp/Card/Buttons/Close"));
  EXPECT_FALSE(Quit());
  PressBack();
  EXPECT_EQ(LabelAt("FullscreenPopUp/Card/Buttons/Confirm/Label"), "QUIT");
  ASSERT_TRUE(Player().Tap("FullscreenPopUp/Card/Buttons/Confirm"));
  EXPECT_TRUE(Quit());
}

TEST_F(BackKeyTest, DuringAGameItDoesNotLeave) {
  ASSERT_TRUE(Player().Tap("MainMenu/SingleplayerButton"));
  ASSERT_TRUE(Player().Tap("LevelMenu/Button_5"));
  Player().Wait(0.8);
  PressBack();
  EXPECT_TRUE(IsShown("Game"));
  EXPECT_FALSE(Quit());
}

}  // namespace
}  // namespace glimbo
