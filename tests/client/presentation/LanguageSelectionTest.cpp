/*
 * Plays the language choice as a user meets it: the game starts, taps go to the selection panel,
 * and the tests read back panel visibility, label texts, the icon's picture name and the stored
 * preferences. Expected wording is taken from the translation table itself, so rewording a
 * translation does not break a test. Both tests begin without a stored language, which is why the
 * panel opens before the main menu.
 */
#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/presentation/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/client/support/GameFixture.h"

namespace glimbo {
namespace {

class LanguageSelectionTest : public testing::GameFixture {
 protected:
  // The two at() calls throw for a statement or language the table lacks, so a hole fails the test
  // instead of comparing empty texts. Placeholders stay unfilled, so this suits only statements
  // without them.
  static std::string Text(TranslatedStatement statement, const std::string& language) {
    return LocalizationManager::translations().at(statement).at(language).other;
  }
  std::string MenuBadge() {
    return Host().GetEngine().Root().Find("MainMenu/LanguageButton/Icon")->GetComponent<Image>()->picture();
  }
};

TEST_F(LanguageSelectionTest, AChoiceSetsBothLanguagesAndRepaintsEveryLabel) {
  StartGame();
  EXPECT_TRUE(IsShown("LanguageSelection"));
  EXPECT_FALSE(IsShown("MainMenu"));
  // Before a choice is made the labels already speak English.
  EXPECT_EQ(LabelAt("LevelMenu/Title"), Text(TranslatedStatement::SingleplayerHeaderUppercase, "English"));

  ASSERT_TRUE(Player().Tap("LanguageSelection/Buttons/German"));
  EXPECT_EQ(PrefsManager::GetSelectedLanguage(), "German");
  EXPECT_EQ(PrefsManager::GetDisplayLanguage(), "German");
  EXPECT_FALSE(IsShown("LanguageSelection"));
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_EQ(MenuBadge(), "pictures/languages/German");
  // The level menu is hidden, and its title speaks German all the same.
  EXPECT_FALSE(IsShown("LevelMenu"));
  EXPECT_EQ(LabelAt("LevelMenu/Title"), Text(TranslatedStatement::SingleplayerHeaderUppercase, "German"));

  // The menu's language button opens the choice again.
  ASSERT_TRUE(Player().Tap("MainMenu/LanguageButton"));
  EXPECT_TRUE(IsShown("LanguageSelection"));
  EXPECT_FALSE(IsShown("MainMenu"));
  ASSERT_TRUE(Player().Tap("LanguageSelection/Buttons/Turkish"));
  // The icon and the labels must follow a second choice too, not just the one made at the first
  // start.
  EXPECT_EQ(MenuBadge(), "pictures/languages/Turkish");
  EXPECT_EQ(LabelAt("MainMenu/SingleplayerButton/Label"), Text(TranslatedStatement::SinglePlayer, "Turkish"));

  // A later start remembers the choice: the menu opens in Turkish, without asking again.
  Restart();
  EXPECT_FALSE(IsShown("LanguageSelection"));
  EXPECT_TRUE(IsShown("MainMenu"));
  EXPECT_EQ(LabelAt("MainMenu/SingleplayerButton/Label"), Text(TranslatedStatement::SinglePlayer, "Turkish"));
}

TEST_F(LanguageSelectionTest, OnceChosenThePanelMarksTheLanguageAndClosesWithoutAChange) {
  StartGame();
  EXPECT_FALSE(IsShown("LanguageSelection/CloseButton"));  // the first start must choose
  ASSERT_TRUE(Player().Tap("LanguageSelection/Buttons/Spanish"));

  ASSERT_TRUE(Player().Tap("MainMenu/LanguageButton"));
  // Exactly one marker may be shown: the expected value is true for Spanish and false for the
  // other three.
  for (const char* language : {"English", "Turkish", "German", "Spanish"}) {
    EXPECT_EQ(IsShown(std::string("LanguageSelection/Buttons/") + language + "/Current"),
              language == std::string("Spanish"))
        << language;
  }
  ASSERT_TRUE(Player().Tap("LanguageSelection/CloseButton"));
  EXPECT_FALSE(IsShown("LanguageSelection"));
  EXPECT_TRUE(IsShown("MainMenu"));
  // Closing with the button leaves the stored choice as it was.
  EXPECT_EQ(PrefsManager::GetSelectedLanguage(), "Spanish");
}

}  // namespace
}  // namespace glimbo
