// The settings panel as a player uses it, from the main menu and from a game's top bar, and
// its choices after a restart of the app.
#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/presentation/ToggleSwitch.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

// Reaches the panel's switches by row name, so a test speaks of "Sound" or "NightTheme" and not of
// scene paths.
class SettingsPanelTest : public testing::GameFixture {
 protected:
  // A missing row records a failure and then returns false, so EXPECT_FALSE cannot pass unnoticed
  // on a mistyped name. ASSERT_NE is no option here, since it returns without a value.
  bool SwitchOn(const std::string& row) {
    const auto* object = Host().GetEngine().Root().Find("SettingsPanel/Card/" + row + "/Switch");
    EXPECT_NE(object, nullptr) << row;
    return object != nullptr && object->GetComponent<ToggleSwitch>()->IsOn();
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Flip(const std::string& row) { ASSERT_TRUE(Player().Tap("SettingsPanel/Card/" + row + "/Switch")); }
};

TEST_F(SettingsPanelTest, EachSwitchTakesEffectAtOnceAndHoldsAfterARestart) {
  StartWithLanguage();
  ASSERT_TRUE(Player().Tap("MainMenu/SettingsButton"));
  ASSERT_TRUE(IsShown("SettingsPanel"));
  EXPECT_TRUE(SwitchOn("Sound"));
  EXPECT_FALSE(SwitchOn("NightTheme"));
  EXPECT_FALSE(SwitchOn("HighContrastMarks"));
  // Copied before the flips, to compare with the colour the same key gives afterwards.
  const Color dayGreen = ThemeManager::Instance->GetColor("letter_box_correct_spot_bg");

  // Sound starts on and goes off, while the other two start off and go on.
  for (const char* row : {"Sound", "NightTheme", "HighContrastMarks"}) Flip(row);
  EXPECT_EQ(PrefsManager::GetSoundLevel(), 0.0f);
  EXPECT_TRUE(ThemeManager::Instance->IsNight());
  EXPECT_TRUE(ThemeManager::Instance->HighContrastMarks());
  // The mark colours are the night theme's high-contrast twins now.
  EXPECT_NE(ThemeManager::Instance->GetColor("letter_box_correct_spot_bg"), dayGreen);
  // With high contrast on, the plain key must give the same colour as the key with the suffix, so
  // callers need not know the suffix.
  EXPECT_EQ(
      ThemeManager::Instance->GetColor("letter_box_correct_spot_bg"),
      ThemeManager::Instance->GetColor(std::string("letter_box_correct_spot_bg") + ThemeManager::kHighContrastSuffix));

  // The restarted app must restore all three choices from storage; the switches are read again
  // once the panel is open.
  Restart();
  Player().Wait(0.5);
  EXPECT_EQ(PrefsManager::GetSoundLevel(), 0.0f);
  EXPECT_TRUE(ThemeManager::Instance->IsNight());
  EXPECT_TRUE(ThemeManager::Instance->HighContrastMarks());
  ASSERT_TRUE(Player().Tap("MainMenu/SettingsButton"));
  EXPECT_FALSE(SwitchOn("Sound"));
  EXPECT_TRUE(SwitchOn("NightTheme"));
  EXPECT_TRUE(SwitchOn("HighContrastMarks"));
}

TEST_F(SettingsPanelTest, TheGamesTopBarOpensItAndClosingItGoesBackToTheGame) {
  StartWithLanguage("German");
  OpenLevel();
  ASSERT_TRUE(Player().Tap("Game/TopBar/SettingsButton"));
  EXPECT_TRUE(IsShown("SettingsPanel"));
  EXPECT_EQ(LabelAt("SettingsPanel/Card/Sound/Label"), "Ton");
  ASSERT_TRUE(Player().Tap("SettingsPanel/Card/CloseButton"));
  Player().Wait(0.5);
  EXPECT_FALSE(IsShown("SettingsPanel"));
  EXPECT_TRUE(IsShown("Game"));
}

TEST_F(SettingsPanelTest, EscapeClosesAnOpenPanelAndOnlyThenOffersToLeaveTheGame) {
  StartWithLanguage();
  ASSERT_TRUE(Player().Tap("MainMenu/SettingsButton"));
  // The key is only queued here; the frames played by the following Wait handle it.
  Host().GetEngine().GetInput().QueueKey(Key::Escape);
  Player().Wait(0.5);
  EXPECT_FALSE(IsShown("SettingsPanel"));
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_FALSE(IsShown("FullscreenPopUp"));
  EXPECT_FALSE(Host().GetEngine().QuitRequested());

  // With no panel left to close, the same key now brings up the pop-up. It merely asks, so no quit
  // is requested yet.
  Host().GetEngine().GetInput().QueueKey(Key::Escape);
  Player().Wait(1.0 / 30);
  EXPECT_TRUE(IsShown("FullscreenPopUp"));
  EXPECT_FALSE(Host().GetEngine().QuitRequested());
}

}  // namespace
}  // namespace glimbo
