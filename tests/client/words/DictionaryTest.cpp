/*
 * Checks that a word typed in capitals is lower-cased by the selected language's rules and then
 * found, or not, in that language's word lists. The fixture builds small lists for four languages
 * and publishes them through the static instance that the lookup reads. Tests switch language
 * through PrefsManager, which steers both the casing and the lookup, so the language has to be set
 * before a word is tried.
 */
#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/words/StringExtensions.h"
#include "client/words/WordReferences.h"
#include "engine/core/Log.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The words are in lower case, so typed capitals match only after the right casing.
    references.wordList.languages = {
        WordList::BuildLanguage("Turkish", {"kıyı", "ikiz", "elma", "ışık", "iğne", "çiçek", "öğle"}),
        WordList::BuildLanguage("English", {"kiwi", "hello"}),
        WordList::BuildLanguage("German", {"straße", "grüße", "äpfel", "über"}),
        WordList::BuildLanguage("Spanish", {"ñandú", "árbol", "niño"})};
    references.oldLanguageNames = {"Turkish", "English", "German", "Spanish"};
    WordReferences::Instance = &references;
  }
  // The instance points at a member of the fixture and must not outlive it.
  void TearDown() override { WordReferences::Instance = nullptr; }

  bool IsWordTyped(const std::string& typed) {
    // The same selected language decides both steps; a wrong casing rule shows up as a word not
    // found.
    return WordReferences::IsWordInSelectedLanguage(StringExtensions::ToLowerLocalized(typed));
  }

  testing::TempPlatform platform;
  WordReferences references;
};

TEST_F(DictionaryTest, TypedWordsAreLowerCasedWithTheSelectedLanguagesRules) {
  PrefsManager::SetSelectedLanguage("Turkish");
  EXPECT_EQ(StringExtensions::ToLowerLocalized("KIYI"), "kıyı");
  EXPECT_TRUE(IsWordTyped("KIYI"));
  EXPECT_TRUE(IsWordTyped("İKİZ"));
  PrefsManager::SetSelectedLanguage("English");
  EXPECT_EQ(StringExtensions::ToLowerLocalized("KIYI"), "kiyi");
  EXPECT_TRUE(IsWordTyped("KIWI"));
}

TEST_F(DictionaryTest, TypedWordsWithLettersBeyondAsciiAreFoundInTheirLanguageOnly) {
  struct Case {
    const char* language;
    const char* typed;
    bool found;
  };
  // The false rows are near misses. ISIK becomes ısık, not ışık; STRASSE keeps its two s and does
  // not match straße; äpfel is listed, but only for German.
  const Case cases[] = {
      {"Turkish", "IŞIK", true},  {"Turkish", "İĞNE", true},  {"Turkish", "ÇİÇEK", true},   {"Turkish", "ÖĞLE", true},
      {"Turkish", "ISIK", false}, {"Turkish", "İŞİK", false}, {"German", "STRAßE", true},   {"German", "GRÜßE", true},
      {"German", "ÄPFEL", true},  {"German", "ÜBER", true},   {"German", "STRASSE", false}, {"Spanish", "ÑANDÚ", true},
      {"Spanish", "ÁRBOL", true}, {"Spanish", "NIÑO", true},  {"Spanish", "NANDU", false},  {"English", "ÄPFEL", false},
  };
  LogCapture log;  // a word with no list of its first letter is logged, not found
  for (const Case& c : cases) {
    PrefsManager::SetSelectedLanguage(c.language);
    EXPECT_EQ(IsWordTyped(c.typed), c.found) << c.language << " " << c.typed;
  }
}

TEST_F(DictionaryTest, CasingWithoutAChosenLanguage) {
  // Upper-casing falls back to the Turkish rules, lower-casing to the platform's default.
  EXPECT_EQ(StringExtensions::ToUpperLocalized("iki"), "İKİ");
  EXPECT_EQ(StringExtensions::ToLowerLocalized("KIYI"), "kiyi");
}

TEST_F(DictionaryTest, MissingWordDataCountsAsNotAWordAndIsLogged) {
  PrefsManager::SetSelectedLanguage("English");
  LogCapture log;
  EXPECT_FALSE(WordReferences::IsWordInSelectedLanguage("zebra"));      // no list for z
  EXPECT_FALSE(WordReferences::IsWordInSelectedLanguage("hellooooo"));  // no length 9
  EXPECT_FALSE(WordReferences::IsWordInSelectedLanguage("hellp"));      // a list, not in it: not an error
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  PrefsManager::SetSelectedLanguage("Klingon");
  // "hello" is in the English list, so only the unknown language can make this fail. The same
  // capture is still counting, hence three errors in all.
  EXPECT_FALSE(WordReferences::IsWordInSelectedLanguage("hello"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(LetterWordsList, AnEmptyListHasNoWordsAndDescribesItself) {
  // Filled by hand, so the labels do not depend on the words: wordsLength is already 5 while the
  // list is empty.
  LetterWordsList list;
  list.lang = "English";
  list.letter = "a";
  list.wordsLength = 5;
  EXPECT_FALSE(list.DoesWordExist("about"));
  list.words = {"about", "above"};
  EXPECT_EQ(list.ToString(), "Lang: English a[5] -> 2 words");
}

}  // namespace
}  // namespace glimbo
