/*
 * Checks how typed words are lower-cased and looked up in the selected language, and how word
 * lists are loaded from files. The fixture puts small dictionaries behind the static
 * WordReferences instance, and its tests switch language through PrefsManager, which both casing
 * and lookup follow. The last two tests do without the fixture and use a single list and the
 * loader directly, the loader on files written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "client/persistence/PrefsManager.h"
#include "client/words/StringExtensions.h"
#include "client/words/WordReferences.h"
#include "engine/core/Log.h"
#include "common/ContentFiles.h"
#include "tests/client/support/TempPlatform.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    references.wordList.languages = {
        WordList::BuildLanguage("Turkish", {"kıyı", "ikiz", "elma", "ışık", "iğne", "çiçek", "öğle"}),
        WordList::BuildLanguage("English", {"kiwi", "hello"}),
        WordList::BuildLanguage("German", {"straße", "grüße", "äpfel", "über"}),
        WordList::BuildLanguage("Spanish", {"ñandú", "árbol", "niño"})};
    references.oldLanguageNames = {"Turkish", "English", "German", "Spanish"};
    WordReferences::Instance = &references;
  }
  // The instance points into this fixture, so it is cleared before references is destroyed.
  void TearDown() override { WordReferences::Instance = nullptr; }

  // Takes the two steps in order, casing and then lookup, so a wrongly cased letter shows up as a
  // word not found.
  bool IsWordTyped(const std::string& typed) {
    return WordReferences::IsWordInSelectedLanguage(StringExtensions::ToLowerLocalized(typed));
  }

  // Each test gets its own settings, so no language is selected until the test selects one.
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
  // The false rows are near misses: ISIK becomes ısık, with s for ş, and İŞİK becomes işik, with
  // dotted i's. STRASSE does not stand for straße, nor NANDU for ñandú, and ÄPFEL is a word in
  // German only.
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
  EXPECT_FALSE(WordReferences::IsWordInSelectedLanguage("hello"));
  // The unknown language adds the third error, though hello is an English word: the lookup does
  // not fall back to another language.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(LetterWordsList, AnEmptyListHasNoWordsAndDescribesItself) {
  LetterWordsList list;
  list.lang = "English";
  list.letter = "a";
  list.wordsLength = 5;
  EXPECT_FALSE(list.DoesWordExist("about"));
  list.words = {"about", "above"};
  EXPECT_EQ(list.ToString(), "Lang: English a[5] -> 2 words");
}

// The word files are read as they are stored: each line of a length's file is a word, CR LF
// line ends and empty lines included, and a letter whose words do not stand together still
// has one list.
TEST(WordListLoad, FindsEveryStoredWordUnderItsFirstLetter) {
  testing::TempFolder content;
  const auto write = [&](int length, const std::string& text) {
    const auto file = content::WordsFile(content.Path(), "Turkish", length);
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the line ends exactly as given; text mode on Windows would turn each LF
    // into CR LF.
    std::ofstream(file, std::ios::binary) << text;
  };
  // The last word has no line end and must still be read.
  write(4, "ılık\r\nırak\r\n\r\niğne\r\nikiz");
  // Here çiçek splits the k words into two runs, kalem and kitap before it and kuzey after.
  write(5, "kalem\n\nkitap\nçiçek\nkuzey\n");
  write(6, "");  // no words of six letters; seven has no file at all
  const WordList list = WordList::Load(content.Path(), {"Turkish"});
  ASSERT_EQ(list.languages.size(), 1u);
  // A copy, because list is const and the loop below takes non-const references into it.
  WordList::Language language = list.languages[0];
  // Groups are indexed by the word length itself, so there is one slot more than the longest
  // length, for index 0.
  ASSERT_EQ(language.wordLengths.size(), static_cast<size_t>(kLongestWordLength + 1));

  struct Case {
    int length;
    const char* letter;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {4, "ı", {"ılık", "ırak"}},
      {4, "i", {"iğne", "ikiz"}},
      {5, "k", {"kalem", "kitap", "kuzey"}},
      {5, "ç", {"çiçek"}},
  };
  size_t lists = 0;
  for (const Case& c : cases) {
    WordList::WordsWithLength& group = language.wordLengths[c.length];
    EXPECT_EQ(group.length, c.length);
    LetterWordsList* found = nullptr;
    for (LetterWordsList& candidate : group.words) {
      if (candidate.letter == c.letter) found = &candidate;
    }
    ASSERT_NE(found, nullptr) << c.letter;
    std::vector<std::string> stored;
    // The words come as views and are copied into strings, so that content and order can be
    // compared with the expected vector.
    found->words.ForEach([&](std::string_view word) { stored.emplace_back(word); });
    EXPECT_EQ(stored, c.words) << c.letter;
    EXPECT_EQ(found->words.size(), c.words.size()) << c.letter;
    EXPECT_EQ(found->wordsLength, c.length);
    for (const std::string& word : c.words) EXPECT_TRUE(found->DoesWordExist(word)) << word;
    EXPECT_FALSE(found->DoesWordExist(std::string(c.letter) + "xyz")) << c.letter;
  }
  // Counting the lists of all lengths catches what the cases cannot: a second list for k, or one
  // made from an empty line or the empty file. Four cases, so exactly four lists.
  for (const auto& group : language.wordLengths) lists += group.words.size();
  EXPECT_EQ(lists, std::size(cases));
}

}  // namespace
}  // namespace glimbo
