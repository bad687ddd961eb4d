/*
 * Checks how statements become text in the chosen language, first through the static
 * GetLocalizedText and then through labels placed in a scene. The fixture builds an engine on the
 * game's real content, and a test adds its labels, calls Start, then changes the language and
 * calls UpdateAllTexts to repaint them. The stored display language and the manager's
 * selectedLanguage are separate: the manager takes over the stored one at start and on
 * UpdateAllTexts. A last test, without an engine, compares the table in the content with the enum.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/persistence/PrefsManager.h"
#include "client/presentation/Localization.h"
#include "client/presentation/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

using Values = LocalizationManager::Values;

// Tests add their labels first and call Start afterwards, so the labels get their first text in
// the engine's creation step. A text can be asked for only after Start, which sets the manager's
// Instance.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() { Resources::SetRoot(GLIMBO_CONTENT_DIR); }

  // A label that follows the language, created with the scene.
  Localization& AddLabel(SceneObject& parent, TranslatedStatement statement) {
    // The child count keeps sibling names apart: an empty parent gets Label0, then Label1.
    SceneObject& object = parent.AddChild("Label" + std::to_string(parent.ChildCount()));
    object.AddComponent<Text>();
    return object.AddComponent<Localization>(statement);
  }
  static std::string Shown(const Localization& label) { return label.label()->text(); }

  // The manager goes last in the scene: its creation step still runs before the labels'.
  void Start() {
    LocalizationManager::Instance = &engine.Root().AddChild("Localization").AddComponent<LocalizationManager>();
    engine.Start();
  }

  // Declared before the engine, so it is built first and destroyed last: the engine lives entirely
  // within the temporary platform.
  testing::TempPlatform platform;
  Engine engine{std::make_unique<FakeClock>()};
};

TEST_F(LocalizationTest, TextsAreMadeInTheDisplayLanguageWithTheirPlaceholdersFilled) {
  Start();
  struct Case {
    const char* language;
    TranslatedStatement statement;
    Values values;
    const char* expected;
  };
  // Besides plain filling, the rows pin the edge cases. An empty value list or a nullopt leaves
  // the placeholder blank, a surplus value is ignored, and an unknown or empty language name falls
  // back to English. For counts, 21 takes the plural although it ends in 1, and a count without a
  // value takes the plural as well.
  const Case cases[] = {
      {"German", TranslatedStatement::Level_X, {"7"}, "Level 7"},
      {"German", TranslatedStatement::Level_X, {}, "Level "},
      {"Spanish", TranslatedStatement::Level_X, {"7"}, "Nivel 7"},
      {"English", TranslatedStatement::SingleplayerButtonSliderText, {"3", "10", "30"}, "3/10 (30% Completed)"},
      {"Turkish", TranslatedStatement::SingleplayerButtonSliderText, {"3", "10", "30"}, "3/10 (%30 Tamamlandı)"},
      {"English", TranslatedStatement::StatsTotalPlayedUppercase, {"12"}, "12\nTOTAL\nPLAYED"},
      {"English", TranslatedStatement::Level_X, {"1", "2"}, "Level 1"},
      {"English", TranslatedStatement::AnswerIs_X, {std::nullopt}, "Answer was "},
      {"Turkish",
       TranslatedStatement::X_WonTheGame_NewLine_ReasonX,
       {"Ada", "Time is up!"},
       "Ada oyunu kazandı!\nTime is up!"},
      {"Klingon", TranslatedStatement::Level_X, {"2"}, "Level 2"},
      // A count's first value picks its form: one for 1 alone, where the language has it.
      {"English", TranslatedStatement::VersusStatsWinUppercase, {"1"}, "1 WIN"},
      {"English", TranslatedStatement::VersusStatsWinUppercase, {"0"}, "0 WINS"},
      {"English", TranslatedStatement::VersusStatsWinUppercase, {"21"}, "21 WINS"},
      {"English",
       TranslatedStatement::SingleplayerButtonLockedText,
       {"1"},
       "Play 5 Letter Words to Unlock (1 Level Remaining)."},
      {"German", TranslatedStatement::VersusStatsLossUppercase, {"1"}, "1 NIEDERLAGE"},
      {"German", TranslatedStatement::VersusStatsLossUppercase, {"3"}, "3 NIEDERLAGEN"},
      {"Spanish", TranslatedStatement::VersusStatsTieUppercase, {"1"}, "1 EMPATE"},
      {"Spanish", TranslatedStatement::MultiStatsGamesInTotal, {"2"}, "2 PARTIDAS EN TOTAL"},
      {"Turkish", TranslatedStatement::VersusStatsWinUppercase, {"1"}, "1 GALİBİYET"},
      {"Turkish", TranslatedStatement::VersusStatsWinUppercase, {"7"}, "7 GALİBİYET"},
      {"English", TranslatedStatement::VersusStatsWinUppercase, {}, " WINS"},
      {"", TranslatedStatement::OkUppercase, {}, "OK"},
  };
  // One capture spans all cases, so none of them may log, not even those with an empty list, a
  // nullopt or an unknown language.
  LogCapture log;
  for (const Case& c : cases) {
    // Setting the field is enough for GetLocalizedText, which reads the language at each call;
    // labels would need UpdateAllTexts as well.
    LocalizationManager::Instance->selectedLanguage = c.language;
    EXPECT_EQ(LocalizationManager::GetLocalizedText(c.statement, c.values), c.expected)
        << c.language << " " << TranslatedStatementName(c.statement);
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTest, AValueMissingForAPlaceholderIsLoggedAndLeftEmpty) {
  Start();
  LogCapture log;
  // The statement has three placeholders. The 3 fills the first and the other two stay blank, with
  // one error each, hence the count of two. Only a list that is begun but too short is logged.
  EXPECT_EQ(LocalizationManager::GetLocalizedText(TranslatedStatement::SingleplayerButtonSliderText, {"3"}),
            "3/ (% Completed)");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(LocalizationTest, ALabelKeepsItsValuesThroughALanguageChangeAlsoOnAHiddenPanel) {
  SceneObject& panel = engine.Root().AddChild("Panel");
  panel.Hide();
  Localization& level = AddLabel(panel, TranslatedStatement::Level_X);
  Localization& words = AddLabel(panel, TranslatedStatement::SingleplayerButtonUppercase);
  Start();
  // The creation step reaches the label although its panel is hidden.
  EXPECT_EQ(Shown(level), "Level ");

  level.UpdateText({"4"});
  EXPECT_EQ(Shown(level), "Level 4");
  PrefsManager::SetDisplayLanguage("Turkish");
  // No values are passed here, so the 4 in the Turkish text can only come from what the label
  // kept.
  LocalizationManager::Instance->UpdateAllTexts();
  EXPECT_EQ(Shown(level), "Seviye 4");
  // "{X} HARFLİ KELİMELER" never given a value: nothing comes before its placeholder.
  EXPECT_EQ(Shown(words), "");

  PrefsManager::SetDisplayLanguage("German");
  LocalizationManager::Instance->UpdateAllTexts();
  // A label that never got a value shows only the words before its placeholder, here the German
  // opening. GetLocalizedText with an empty list differs: it keeps the words after the
  // placeholder, as in " WINS".
  EXPECT_EQ(Shown(words), "WÖRTER MIT ");
}

TEST_F(LocalizationTest, ALabelOfACountKeepsTheFormOfItsCountInEveryLanguage) {
  Localization& losses = AddLabel(engine.Root(), TranslatedStatement::VersusStatsLossUppercase);
  Start();
  losses.UpdateText({"1"});
  EXPECT_EQ(Shown(losses), "1 LOSS");
  PrefsManager::SetDisplayLanguage("Spanish");
  // The form is chosen anew from the kept value: 1 gives the Spanish singular, and the later 4 its
  // plural.
  LocalizationManager::Instance->UpdateAllTexts();
  EXPECT_EQ(Shown(losses), "1 DERROTA");
  losses.UpdateText({"4"});
  EXPECT_EQ(Shown(losses), "4 DERROTAS");
}

TEST_F(LocalizationTest, LabelsMadeAtStartSpeakTheStoredDisplayLanguage) {
  // Stored before Start, because the manager reads the preference while it starts and the labels
  // are then made in that language.
  PrefsManager::SetDisplayLanguage("Spanish");
  Localization& ok = AddLabel(engine.Root(), TranslatedStatement::DailyChallenge);
  Start();
  EXPECT_EQ(LocalizationManager::Instance->selectedLanguage, "Spanish");
  EXPECT_EQ(Shown(ok), "Reto diario");
}

TEST_F(LocalizationTest, ADestroyedLabelLeavesTheListAndALanguageChangeGoesOn) {
  SceneObject& row = engine.Root().AddChild("Row");
  AddLabel(row, TranslatedStatement::MultiStatsMatchWin);
  Localization& kept = AddLabel(engine.Root(), TranslatedStatement::Level_X);
  Start();
  row.Destroy();
  // The list is checked after one frame has run, once the destroyed row and its label are gone.
  engine.Step(0.016);
  // Comparing the whole list proves that only the kept label remains; a leftover pointer would
  // make UpdateAllTexts reach a destroyed label.
  EXPECT_EQ(LocalizationManager::Instance->localizations, std::vector<Localization*>{&kept});
  PrefsManager::SetDisplayLanguage("Spanish");
  LocalizationManager::Instance->UpdateAllTexts();
  EXPECT_EQ(Shown(kept), "Nivel ");
}

// The table in the content names exactly the statements of the game, in their order.
TEST(StatementTableTest, NamesEveryStatementInTableOrder) {
  // This test has no fixture, so it sets the content root itself.
  Resources::SetRoot(GLIMBO_CONTENT_DIR);
  const auto rows = nlohmann::json::parse(*Resources::ReadText("localization/statements", {".json"}));
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(row.at("key").get<std::string>());
  std::vector<std::string> members;
  for (TranslatedStatement s : AllTranslatedStatements()) members.emplace_back(TranslatedStatementName(s));
  // Comparing the vectors catches a missing, surplus, renamed or misplaced statement alike.
  EXPECT_EQ(keys, members);

  // The calendar finds the month of m as 9200 + m.
  for (int m = 1; m <= 12; ++m) {
    // For m = 1 the value 9201 must be named MonthUppercase1, and for m = 12 the value 9212
    // MonthUppercase12. Renumbering these members would break the cast.
    EXPECT_EQ(TranslatedStatementName(static_cast<TranslatedStatement>(9200 + m)),
              "MonthUppercase" + std::to_string(m));
  }
}

}  // namespace
}  // namespace glimbo
