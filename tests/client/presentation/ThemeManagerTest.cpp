/*
 * Checks how a colour key is resolved, how the stored name picks the day or night theme, and how a
 * switch repaints components in the scene. The fixture fills a manager with a few colours by hand,
 * so the results do not depend on the game's content. Lookups go to the current theme first and
 * then to the shared defaults, and a key found in neither logs an error.
 */
#include "client/presentation/ThemeManager.h"

#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Image.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

// These three colours differ from each other, so a result shows which table it came from.
const Color kDayWrong = *Color::FromHex("#7A7D84");
const Color kNightWrong = *Color::FromHex("#3F4248");
const Color kDefaultAccent = *Color::FromHex("#3D7BF7");

class ThemeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    themes = &engine.Root().AddChild("Themes").AddComponent<ThemeManager>();
    themes->dayTheme.AddColor("letter_box_wrong_bg", kDayWrong);
    themes->dayTheme.AddColor("only_in_day", Color::Black());
    themes->nightTheme.AddColor("letter_box_wrong_bg", kNightWrong);
    // The same key is black in the day theme, so getting black proves that the theme is asked
    // before the defaults.
    themes->themeElements.colors = {{"only_in_day", kDefaultAccent}};
    ThemeManager::Instance = themes;
  }
  // The manager belongs to the engine and dies with it, so the static pointer must not outlive the
  // test.
  void TearDown() override { ThemeManager::Instance = nullptr; }

  testing::TempPlatform platform;
  Engine engine{std::make_unique<FakeClock>()};
  ThemeManager* themes = nullptr;
};

TEST_F(ThemeManagerTest, LooksKeysUpInTheThemeThenTheDefaults) {
  EXPECT_EQ(themes->GetColor("letter_box_wrong_bg"), kDayWrong);
  EXPECT_EQ(themes->GetColor("only_in_day"), Color::Black());
  LogCapture log;
  // An unknown key still yields a usable colour, white, next to the logged error.
  EXPECT_EQ(themes->GetColor("no_such_key"), Color::White());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find color with name: no_such_key"));
  EXPECT_FALSE(themes->GetSprite("no_such_picture"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find texture2D with name: no_such_picture"));
}

TEST_F(ThemeManagerTest, TheStoredNameChoosesTheThemeInAnyCase) {
  platform.Settings().SetString("currentTheme", "DAY");
  EXPECT_EQ(themes->GetColor("letter_box_wrong_bg"), kDayWrong);
  // A second manager, outside the scene, meets the new name at its own first lookup.
  ThemeManager other;
  other.nightTheme.AddColor("letter_box_wrong_bg", kNightWrong);
  platform.Settings().SetString("currentTheme", "Dusk");
  // "Dusk" names neither theme and is treated as night, which is why the switch below stores
  // "Day".
  EXPECT_EQ(other.GetColor("letter_box_wrong_bg"), kNightWrong);
  other.SwitchTheme();
  EXPECT_EQ(PrefsManager::GetCurrentTheme(), "Day");
}

TEST_F(ThemeManagerTest, ASwitchRepaintsEveryComponentAlsoOnHiddenPanels) {
  SceneObject& panel = engine.Root().AddChild("Panel");
  panel.Hide();
  SceneObject& cell = panel.AddChild("Cell");
  Image& image = cell.AddComponent<Image>();
  cell.AddComponent<ThemeImageColor>("only_in_day");
  engine.Start();
  EXPECT_EQ(image.color(), Color::Black());
  // A new key repaints the image at once, without a theme switch.
  cell.GetComponent<ThemeImageColor>()->UpdateComponentWithDataKey("letter_box_wrong_bg");
  EXPECT_EQ(image.color(), kDayWrong);

  themes->SwitchTheme();
  EXPECT_EQ(PrefsManager::GetCurrentTheme(), "Night");
  EXPECT_EQ(image.color(), kNightWrong);
}

// Among the names added and one appended to the list directly, after its map was last built.
TEST_F(ThemeManagerTest, ADuplicateNameIsRefused) {
  ThemeData& day = themes->dayTheme;
  // This lookup builds the name map, so the entry pushed next is not in it yet.
  ASSERT_NE(day.GetColor("only_in_day", false), nullptr);
  day.colors.push_back({"appended", Color::Black()});
  for (const char* name : {"letter_box_wrong_bg", "appended"}) {
    LogCapture log;
    day.AddColor(name, Color::Black());
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("There is already color with name: ") + name));
    // Two colours from SetUp and the appended one make three; a refused name adds nothing.
    EXPECT_EQ(day.colors.size(), 3u) << name;
  }
  day.AddColor("added", Color::Black());
  // The pointer is the address of the list entry itself, not of a copy.
  EXPECT_EQ(day.GetColor("added", false), &day.colors.back());
}

}  // namespace
}  // namespace glimbo
