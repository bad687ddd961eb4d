// The shipped texts, themes, avatar parts and sounds: everything the game looks up by key
// or path is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = GLIMBO_CONTENT_DIR;

// A file that can't be opened is recorded as a failure with its path, but the function still goes
// on to parse. With exceptions turned off, malformed text comes back as a discarded value, which
// is neither array nor object, so a caller that depends on the shape has to check it, as the
// statements test does with is_array().
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Counts the markers by resuming the search three bytes after each hit, which is the marker's own
// length. "{X}/{X} ({X} % completado)" gives 3, and a text without a marker gives 0.
int CountPlaceholders(const std::string& text) {
  int count = 0;
  for (size_t at = text.find("{X}"); at != std::string::npos; at = text.find("{X}", at + 3)) ++count;
  return count;
}

// Every statement of the interface, in table order.
const std::vector<std::string> kStatements = {
    "Taslak",
    "DailyChallenge",
    "PlayUppercase",
    "UntilNewChallengeLowercase",
    "LoadingDailyChallenge",
    "DailyOfDay_X",
    "Multiplayer",
    "SinglePlayer",
    "Level_X",
    "NewLevelsVerySoon",
    "ContinueUppercase",
    "Daily_NewLine_Challenge",
    "Level_X_Uppercase",
    "WordNotFound",
    "Daily_Challenge_NewLine_Completed",
    "Daily_Challenge_NewLine_Failed",
    "Level_X_NewLine_Completed",
    "Level_X_NewLine_Failed",
    "AnswerIs_X",
    "X_WonTheGame_NewLine_ReasonX",
    "Draw_NewLine_ReasonX",
    "YouWon_NewLine_ReasonX",
    "YouLost_NewLine_ReasonX",
    "ReasonFoundAnswer",
    "ReasonOpponentIsOutOfGuess",
    "ReasonOpponentIsDisconnected",
    "ReasonTimeIsUp",
    "ReasonYouFoundAnswer",
    "ReasonOpponentFoundAnswer",
    "ReasonYouAreOutOfGuess",
    "ReasonYouAreDisconnected",
    "ReasonOpponentLeft",
    "WelcomeUppercase",
    "QuickMatchUppercase",
    "CreateRoomUppercase",
    "JoinRoomUppercase",
    "MainMenuUppercase",
    "MyStatsUppercase",
    "TypeYourNickname",
    "EnterNicknameHelperText",
    "CloseUppercase",
    "OkUppercase",
    "UpdateUppercase",
    "ConnectionError",
    "ErrorPleaseEnterNickname",
    "ErrorNicknameMustHaveMoreCharacters",
    "ErrorNicknameMustHaveLessCharacters",
    "ErrorNicknameInvalid",
    "ErrorNicknameReserved",
    "SearchingOpponent",
    "WaitingForOpponent",
    "YourRoomCodeIs",
    "ShareThisCodeWithYourFriend",
    "RoomCodeHelperText",
    "SearchUppercase",
    "StopUppercase",
    "SearchingRoomWithCode",
    "JoinNoRoomFound",
    "JoinNoRoomWithCode",
    "MatchLanguage",
    "GameVersionIsOld",
    "ServerIsInMaintenance",
    "OnlinePlayIsUnavailable",
    "LeaveMatchQuestion",
    "LeaveUppercase",
    "QuitGameQuestion",
    "QuitUppercase",
    "RateUsHeaderText",
    "RateUsLikeThisGame_PleaseRateUs",
    "RateUsCloseUppercase",
    "RateUsRateUppercase",
    "RateUsReviewHowCanWeImprove",
    "RateUsReviewSendUppercase",
    "ShareTheAppText",
    "ShareDaily_X_Score_X",
    "ShareLevel_X_Letters_X_Score_X",
    "ShareMatch_Score_X",
    "StatsStatisticsUppercase",
    "StatsTotalPlayedUppercase",
    "StatsWinPercentageUppercase",
    "StatsCurrentStreakUppercase",
    "StatsMaxStreakUppercase",
    "StatsHardModeGames_X",
    "StatsDistributionUppercase",
    "NotifDailyChallengeTitle",
    "NotifDailyChallengeText",
    "NotifInactivityTitle",
    "NotifInactivityText",
    "NotificationPanelHeader",
    "NotificationPanelText",
    "SingleplayerHeaderUppercase",
    "SingleplayerButtonUppercase",
    "SingleplayerButtonSliderText",
    "SingleplayerButtonLockedText",
    "SingleplayerButtonNotAvailableText",
    "AvatarConfigHair",
    "AvatarConfigaFace",
    "AvatarConfigBody",
    "AvatarConfigCloth",
    "AvatarConfigBackground",
    "AvatarConfigApply",
    "AvatarConfigSomethingWentWrong",
    "VersusStatsHeader",
    "VersusStatsWinUppercase",
    "VersusStatsTieUppercase",
    "VersusStatsLossUppercase",
    "MultiStatsHeader",
    "MultiStatsWins",
    "MultiStatsLosses",
    "MultiStatsDraw",
    "MultiStatsGamesInTotal",
    "MultiStatsHistoryHeader",
    "MultiStatsMatchWin",
    "MultiStatsMatchTie",
    "MultiStatsMatchLoss",
    "MultiStatsHistoryDescription",
    "RematchPlayAgain",
    "RematchWaitingFor_X",
    "Rematch_X_WantsToPlayAgain",
    "Rematch_X_HasLeft",
    "RematchOfferEnded",
    "DailyCalendarNotRecordedBeforeText",
    "DailyCalendarArchiveHint",
    "SettingsHeaderUppercase",
    "SettingsSound",
    "SettingsNightTheme",
    "SettingsHighContrastMarks",
    "SettingsHighContrastMarksHint",
    "SettingsLanguage",
    "SettingsHardMode",
    "SettingsHardModeHint",
    "SettingsHardModeLocked",
    "NotEnoughLetters",
    "CopiedToClipboard",
    "HardMode_X_LetterMustBe_X",
    "HardModeGuessMustContain_X",
    "HardModeUppercase",
    "DayOfTheWeekInitial1",
    "DayOfTheWeekInitial2",
    "DayOfTheWeekInitial3",
    "DayOfTheWeekInitial4",
    "DayOfTheWeekInitial5",
    "DayOfTheWeekInitial6",
    "DayOfTheWeekInitial7",
    "Ordinal1",
    "Ordinal2",
    "Ordinal3",
    "Ordinal4",
    "Ordinal5",
    "Ordinal6",
    "Ordinal7",
    "MonthUppercase1",
    "MonthUppercase2",
    "MonthUppercase3",
    "MonthUppercase4",
    "MonthUppercase5",
    "MonthUppercase6",
    "MonthUppercase7",
    "MonthUppercase8",
    "MonthUppercase9",
    "MonthUppercase10",
    "MonthUppercase11",
    "MonthUppercase12",
};

// A language's text of a row: one text, or the "one" and "other" forms of a count.
std::vector<std::string> Forms(const nlohmann::json& text) {
  if (text.is_string()) return {text.get<std::string>()};
  // The size check makes the two forms exact: an object with a third key is refused even when
  // "one" and "other" are both there. The order returned matters, since callers take the last
  // element as the "other" form.
  if (text.is_object() && text.size() == 2 && text.contains("one") && text["one"].is_string() &&
      text.contains("other") && text["other"].is_string())
    return {text["one"].get<std::string>(), text["other"].get<std::string>()};
  // A missing text, which callers pass in as null, ends here too, as does any other shape. An
  // empty list therefore means "no usable text", and callers must test for it before reading an
  // element.
  return {};
}

// Rows are matched to kStatements by position as well as by key. A new statement must be added at
// the same place in both, because a row inserted in the table alone fails the size check, and two
// swapped rows fail at both positions.
TEST(Statements, TableHoldsEveryStatementInOrderWithFourTextsOfEqualPlaceholders) {
  const auto table = ReadJson(kContent / "localization" / "statements.json");
  ASSERT_TRUE(table.is_array());
  // This has to stop the test, since the loop below indexes the table by positions of kStatements.
  ASSERT_EQ(table.size(), kStatements.size());
  for (size_t i = 0; i < kStatements.size(); ++i) {
    const auto& row = table[i];
    EXPECT_EQ(row.value("key", ""), kStatements[i]);
    const auto english = Forms(row.value("English", nlohmann::json()));
    // Fatal because english.back() is read below, which is undefined on an empty vector.
    ASSERT_FALSE(english.empty()) << kStatements[i];
    for (auto language : kLanguageNames) {
      const auto forms = Forms(row.value(std::string(language), nlohmann::json()));
      ASSERT_FALSE(forms.empty()) << kStatements[i] << " " << language;
      // Turkish keeps a noun after a number in the singular: it has one form for every count.
      if (language == std::string_view("Turkish")) {
        // A Turkish text given as a "one"/"other" object fails here even if both forms read the
        // same; it has to be a plain string.
        EXPECT_EQ(forms.size(), 1u) << kStatements[i];
      }
      // Both forms of a count are held to the English "other" form, so a singular can't spell out
      // its number and drop the marker. English "{X} GAMES IN TOTAL" has one marker, so "{X}
      // PARTIDA EN TOTAL" and "{X} PARTIDAS EN TOTAL" must have one each.
      for (const auto& form : forms)
        EXPECT_EQ(CountPlaceholders(form), CountPlaceholders(english.back())) << kStatements[i] << " " << language;
    }
  }
}

// The text of a row in a language; of a count's two forms, "one" and "other" joined by " | ".
std::string Text(const nlohmann::json& table, const std::string& key, const std::string& language) {
  // The first row with the key decides, and the search ends there even when that row has no text
  // in the language.
  for (const auto& row : table) {
    if (row.value("key", "") != key) continue;
    const auto forms = Forms(row.value(language, nlohmann::json()));
    return forms.size() == 2 ? forms[0] + " | " + forms[1] : forms.empty() ? "(no text)" : forms[0];
  }
  return "(no row " + key + ")";
}

// Texts a native speaker reads as the player's own language: every letter in place, one name
// per feature, one form of address (du / tú / sen), the right word for each thing.
TEST(Statements, TextsReadAsTheLanguageWritesThem) {
  const auto table = ReadJson(kContent / "localization" / "statements.json");
  // The text is compared whole and unfilled: {X} markers, line breaks and trailing spaces count,
  // and a row with two count forms is written with the " | " that Text puts between them. Changing
  // such a statement in the table means changing it here as well.
  struct Row {
    std::string key, language, text;
  };
  const std::vector<Row> rows = {
      {"DailyChallenge", "Turkish", "Günlük Bulmaca"},
      {"DailyChallenge", "German", "Tägliches Rätsel"},
      {"Daily_NewLine_Challenge", "Turkish", "Günlük\nBulmaca"},
      {"Daily_NewLine_Challenge", "German", "Tägliches\nRätsel"},
      {"Daily_Challenge_NewLine_Completed", "Turkish", "Günlük Bulmaca\nTamamlandı"},
      {"Daily_Challenge_NewLine_Completed", "German", "Tägliches Rätsel\ngelöst"},
      {"Daily_Challenge_NewLine_Completed", "Spanish", "Reto diario\ncompletado"},
      {"Level_X_NewLine_Failed", "Spanish", "Nivel {X}\nno superado"},
      {"SearchingRoomWithCode", "German", "Raum mit diesem Code wird gesucht:"},
      {"AnswerIs_X", "German", "Die Antwort war {X}"},
      {"X_WonTheGame_NewLine_ReasonX", "Turkish", "{X} oyunu kazandı!\n{X}"},
      {"X_WonTheGame_NewLine_ReasonX", "German", "{X} hat das Spiel gewonnen!\n{X}"},
      {"ReasonOpponentFoundAnswer", "Turkish", "{X} cevabı buldu."},
      {"JoinNoRoomFound", "Turkish", "Oda bulunamadı! Arkadaşınla aynı\ndili seçtiğinden emin ol."},
      {"JoinNoRoomFound", "German", "Kein Raum gefunden! Achte darauf, dieselbe\nSprache wie dein Freund zu wählen."},
      {"JoinNoRoomFound", "Spanish",
       "¡No se encontró ninguna sala!\nAsegúrate de elegir el mismo idioma que tu rival."},
      {"ShareTheAppText", "Turkish",
       "Glimbo'yu tek oyunculu sonsuz modda ya da arkadaşlarınla çok oyunculu oyna!\n\n "},
      {"ShareTheAppText", "German",
       "Spiel Glimbo im endlosen Einzelspielermodus oder im Mehrspielermodus mit deinen Freunden!\n\n "},
      {"StatsStatisticsUppercase", "German", "TÄGLICHES RÄTSEL\nSTATISTIK"},
      {"StatsStatisticsUppercase", "Spanish", "RETO DIARIO\nESTADÍSTICAS"},
      {"StatsTotalPlayedUppercase", "Spanish", "{X}\nPARTIDA\nJUGADA | {X}\nPARTIDAS\nJUGADAS"},
      {"StatsWinPercentageUppercase", "German", "{X}\nGEWINN-\nQUOTE"},
      {"StatsWinPercentageUppercase", "Spanish", "{X}\nTASA DE\nVICTORIAS"},
      {"NotifInactivityTitle", "Spanish", "¡Glimbo te echa de menos!"},
      {"SingleplayerButtonUppercase", "Turkish", "{X} HARFLİ KELİMELER"},
      {"SingleplayerButtonUppercase", "German", "WÖRTER MIT {X} BUCHSTABEN"},
      {"SingleplayerButtonLockedText", "Turkish", "Açmak için 5 harfli seviyeleri oyna ({X} seviye kaldı)."},
      {"SingleplayerButtonLockedText", "German",
       "Spiel Wörter mit 5 Buchstaben, um diese Stufe freizuschalten (noch {X} Level)."},
      {"SingleplayerButtonLockedText", "Spanish",
       "Juega con palabras de 5 letras para desbloquearlo (queda {X} nivel). | "
       "Juega con palabras de 5 letras para desbloquearlo (quedan {X} niveles)."},
      {"SingleplayerButtonLockedText", "English",
       "Play 5 Letter Words to Unlock ({X} Level Remaining). | Play 5 Letter Words to Unlock ({X} Levels Remaining)."},
      {"SingleplayerButtonSliderText", "German", "{X}/{X} ({X} % abgeschlossen)"},
      {"SingleplayerButtonSliderText", "Spanish", "{X}/{X} ({X} % completado)"},
      {"AnswerIs_X", "Spanish", "La respuesta era {X}"},
      {"MultiStatsGamesInTotal", "Spanish", "{X} PARTIDA EN TOTAL | {X} PARTIDAS EN TOTAL"},
      {"MultiStatsGamesInTotal", "English", "{X} GAME IN TOTAL | {X} GAMES IN TOTAL"},
      {"VersusStatsWinUppercase", "German", "{X} SIEG | {X} SIEGE"},
      {"VersusStatsLossUppercase", "German", "{X} NIEDERLAGE | {X} NIEDERLAGEN"},
      {"VersusStatsTieUppercase", "Spanish", "{X} EMPATE | {X} EMPATES"},
      {"VersusStatsTieUppercase", "German", "{X} UNENTSCHIEDEN"},
      {"DailyCalendarNotRecordedBeforeText", "Turkish", "{X} tarihinden önceki günler kaydedilmedi."},
      // Six and fifteen characters are allowed, so the limits read "at least" and "at most".
      {"ErrorNicknameMustHaveMoreCharacters", "English", "Nickname must have at least 6 characters"},
      {"ErrorNicknameMustHaveMoreCharacters", "Turkish", "Takma ad en az 6 karakter olmalı"},
      {"ErrorNicknameMustHaveMoreCharacters", "German", "Der Spitzname muss mindestens 6 Zeichen haben"},
      {"ErrorNicknameMustHaveMoreCharacters", "Spanish", "El apodo debe tener al menos 6 caracteres"},
      {"ErrorNicknameMustHaveLessCharacters", "English", "Nickname must have at most 15 characters"},
      {"ErrorNicknameMustHaveLessCharacters", "Turkish", "Takma ad en fazla 15 karakter olmalı"},
      {"ErrorNicknameMustHaveLessCharacters", "German", "Der Spitzname darf höchstens 15 Zeichen haben"},
      {"ErrorNicknameMustHaveLessCharacters", "Spanish", "El apodo debe tener como máximo 15 caracteres"},
      // Spanish speaks to every player alike, whoever they are.
      {"WelcomeUppercase", "Spanish", "¡HOLA!"},
      {"ShareThisCodeWithYourFriend", "Spanish", "Comparte este código con tu rival."},
      {"ReasonYouAreDisconnected", "Spanish", "Se perdió la conexión."},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Text(table, row.key, row.language), row.text) << row.key << " " << row.language;

  // A drawn match has one name in each language, in the history row and in both counts of draws.
  for (auto language : kLanguageNames) {
    // The history row's word must appear inside both counts, letter for letter and in the same
    // case. In Spanish, for example, the versus count is "{X} EMPATE | {X} EMPATES", so "EMPATE"
    // is found there while "Empate" would not be.
    const auto draw = Text(table, "MultiStatsMatchTie", std::string(language));
    for (const char* count : {"MultiStatsDraw", "VersusStatsTieUppercase"})
      EXPECT_NE(Text(table, count, std::string(language)).find(draw), std::string::npos) << language << " " << count;
  }

  // Month names and weekday initials (Sunday first, as the statements are numbered).
  const std::vector<std::pair<std::string, std::string>> calendars = {
      {"English",
       "S M T W T F S JANUARY FEBRUARY MARCH APRIL MAY JUNE JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER"},
      {"Turkish", "P P S Ç P C C OCAK ŞUBAT MART NİSAN MAYIS HAZİRAN TEMMUZ AĞUSTOS EYLÜL EKİM KASIM ARALIK"},
      {"German", "S M D M D F S JANUAR FEBRUAR MÄRZ APRIL MAI JUNI JULI AUGUST SEPTEMBER OKTOBER NOVEMBER DEZEMBER"},
      {"Spanish",
       "D L M X J V S ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE OCTUBRE NOVIEMBRE DICIEMBRE"}};
  // The seven initials and twelve month names are joined into one line per language, so a single
  // comparison checks the spelling and the order together. Two months that changed places would
  // fail even though each name is right.
  for (const auto& [language, expected] : calendars) {
    std::string shown;
    for (int day = 1; day <= 7; ++day)
      shown += Text(table, "DayOfTheWeekInitial" + std::to_string(day), language) + " ";
    for (int month = 1; month <= 12; ++month)
      shown += Text(table, "MonthUppercase" + std::to_string(month), language) + (month < 12 ? " " : "");
    // Every text but December's is followed by a space, so the built line ends without one, like
    // the expected literals.
    EXPECT_EQ(shown, expected) << language;
  }
}

TEST(Themes, EveryKeyTheCodeSetsResolvesInBothThemes) {
  // This list is kept by hand: a colour key newly set by the code is checked only once it is added
  // here.
  const std::vector<std::string> codeKeys = {"letter_box_empty_bg",          "letter_box_correct_spot_bg",
                                             "letter_box_correct_spot_text", "letter_box_another_spot_bg",
                                             "letter_box_another_spot_text", "letter_box_wrong_bg",
                                             "letter_box_wrong_text",        "keyboard_empty_bg",
                                             "keyboard_empty_text",          "keyboard_correct_spot_bg",
                                             "keyboard_correct_spot_text",   "keyboard_another_spot_bg",
                                             "keyboard_another_spot_text",   "keyboard_wrong_bg",
                                             "keyboard_wrong_text"};
  const auto defaults = ReadJson(kContent / "themes" / "ThemeElements.json");
  for (const char* theme : {"Day", "Night"}) {
    const auto data = ReadJson(kContent / "themes" / (std::string(theme) + ".json"));
    // A key may come from the theme itself or from the shared defaults, so a theme can leave out
    // colours it does not change. A key found in neither fails, once for each theme that lacks it.
    for (const auto& key : codeKeys)
      EXPECT_TRUE(data["colors"].contains(key) || defaults["colors"].contains(key)) << theme << " " << key;
    for (const auto& [key, colour] : data["colors"].items()) {
      const std::string text = colour;
      // Seven characters are a hash sign and six hex digits, and nine are the same with two digits
      // more. A short form such as "#FFF" has four and fails.
      EXPECT_TRUE(text.size() == 7 || text.size() == 9) << key << " " << text;
      // Digits must be in upper case: "#ffaa00" has the right length but fails at its first "f".
      // The hash sign is accepted at any position by this check, which looks at the character set
      // alone.
      EXPECT_EQ(text.find_first_not_of("#0123456789ABCDEF"), std::string::npos) << key << " " << text;
    }
  }
  // Picture paths are stored relative to the content directory and without their extension, so
  // ".svg" is added before looking for the file.
  for (const auto& [key, path] : defaults["pictures"].items())
    EXPECT_TRUE(fs::exists(kContent / (std::string(path) + ".svg"))) << key;
}

TEST(Avatar, EveryPartOfTheFirstVersionExists) {
  // Each entry gives a folder, a file prefix and how many numbered pictures it holds. Numbers
  // start at 1, so Kits covers Kit_1.svg to Kit_17.svg, and the four folders make 3 + 17 + 14 + 3
  // = 37 pictures.
  const std::vector<std::pair<std::string, std::pair<std::string, int>>> parts = {
      {"Bodies", {"Body_", 3}}, {"Kits", {"Kit_", 17}}, {"Hairs", {"Hair_", 14}}, {"Faces", {"Face_", 3}}};
  for (const auto& [folder, item] : parts)
    for (int n = 1; n <= item.second; ++n)
      EXPECT_TRUE(fs::exists(kContent / "AvatarV1" / folder / (item.first + std::to_string(n) + ".svg")))
          << folder << "/" << item.first << n;
  // The default picture has no number and lies beside the part folders, so the loop above does not
  // reach it.
  EXPECT_TRUE(fs::exists(kContent / "AvatarV1" / "Default.svg"));
}

TEST(Sounds, EveryNamedSoundIsAMonoPcmWave) {
  for (const char* name : {"button_tap", "key_click", "board_ready", "win", "lose", "word_refused", "tile_flip"}) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text mode,
    // which would shift the header offsets read below.
    std::ifstream in(kContent / "sounds" / (std::string(name) + ".wav"), std::ios::binary);
    ASSERT_TRUE(in) << name;
    // 44 bytes are the header of a plain PCM wave whose format chunk comes first. The buffer
    // starts zeroed, so a file cut short leaves zeros that fail the checks instead of leftover
    // memory.
    char header[44] = {};
    in.read(header, sizeof header);
    // "RIFF" fills bytes 0 to 3 and "WAVE" bytes 8 to 11, with the file's size between them. The
    // explicit length of 4 is needed because the tags have no terminating zero.
    EXPECT_EQ(std::string(header, 4), "RIFF") << name;
    EXPECT_EQ(std::string(header + 8, 4), "WAVE") << name;
    // The channel count is a little-endian 16-bit number at offset 22 and the sample width another
    // at offset 34, so the low byte comes first and is the one compared: 1 for mono, 16 for the
    // width.
    EXPECT_EQ(header[22], 1) << name << " channels";
    EXPECT_EQ(header[34], 16) << name << " bits";
  }
}

TEST(HelpCards, EveryLanguageHasRulesAndThreeMarkedExamples) {
  for (auto language : kLanguageNames) {
    // The card's file is named after the language exactly as kLanguageNames spells it, so a
    // language added there needs a file of the same name under "help".
    const auto card = ReadJson(kContent / "help" / (std::string(language) + ".json"));
    EXPECT_FALSE(card.value("title", "").empty()) << language;
    EXPECT_FALSE(card["rules"].empty()) << language;
    ASSERT_EQ(card["examples"].size(), 3u) << language;
    for (const auto& example : card["examples"]) {
      const std::string word = example.value("word", ""), marks = example.value("marks", "");
      // Marks are one byte each, but a letter may take more, so the word is measured in UTF-16
      // units. "straße" has 6 letters in 7 bytes and needs 6 marks; comparing byte sizes would
      // refuse a correct example.
      EXPECT_EQ(Utf16Length(word), static_cast<int>(marks.size())) << language << " " << word;
      // The digits are those of the guess marks: 2 for a letter in its place, 1 for one that
      // belongs elsewhere, 0 for one that is not in the answer.
      EXPECT_EQ(marks.find_first_not_of("012"), std::string::npos) << language << " " << marks;
      // Every letter occurs once, so each mark is the whole story of its letter.
      const auto letters = Utf16Letters(word);
      // Both bounds are needed because the length check above records a mismatch without ending
      // the test.
      for (size_t i = 0; i < marks.size() && i < letters.size(); ++i) {
        // Counts whole letters rather than bytes, since two different accented letters can share
        // their first byte. The comparison is exact, so an upper-case and a lower-case form count
        // as different letters.
        EXPECT_EQ(std::count(letters.begin(), letters.end(), letters[i]), 1) << language << " " << word;
        if (marks[i] != '0') {
          // rfind with position 0 can match only at the very start, so this asks whether the
          // explanation begins with the marked letter, in the same case as in the word. As the
          // letters of a word all differ and a text has one beginning, an example passes only if
          // at most one of its letters is marked 1 or 2; marks such as "01020" would fail for one
          // of the two.
          EXPECT_EQ(example.value("text", "").rfind(letters[i], 0), 0u) << language << " " << word;
        }
      }
    }
  }
}

}  // namespace
}  // namespace glimbo
