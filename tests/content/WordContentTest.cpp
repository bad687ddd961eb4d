// The shipped word content: every answer can be guessed, every word can be typed on its
// language's keyboard, and the lists are lower case and free of duplicates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/Casing.h"
#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

const std::filesystem::path kContent = GLIMBO_CONTENT_DIR;

// Every key caption of a language's layout, row by row.
std::vector<std::string> Captions(std::string_view language) {
  std::vector<std::string> captions;
  for (const auto& row : ReadLines(content::KeyboardFile(kContent, language))) {
    size_t start = 0;
    for (size_t end; (end = row.find(' ', start)) != std::string::npos; start = end + 1)
      captions.push_back(row.substr(start, end - start));
    captions.push_back(row.substr(start));
  }
  return captions;
}

// Lower-case letters the keyboard of a language types: its letter captions lower-cased.
std::set<std::string> TypableLetters(std::string_view language) {
  std::set<std::string> letters;
  for (const auto& caption : Captions(language))
    if (caption != "ENTER" && caption != "BACKSPACE")
      letters.insert(ToLowerWithRules(caption, CasingRulesForLanguage(language)));
  return letters;
}

class LanguageContent : public ::testing::TestWithParam<std::string_view> {};

TEST_P(LanguageContent, KeyboardHasUniqueSingleLetterCaptionsAndBothSpecialKeys) {
  const auto list = Captions(GetParam());
  const std::multiset<std::string> captions(list.begin(), list.end());
  EXPECT_EQ(captions.count("ENTER"), 1u);
  EXPECT_EQ(captions.count("BACKSPACE"), 1u);
  for (const auto& caption : captions) {
    EXPECT_EQ(captions.count(caption), 1u) << caption;
    if (caption == "ENTER" || caption == "BACKSPACE") continue;
    EXPECT_EQ(Utf16Length(caption), 1) << caption;
    EXPECT_EQ(ToUpperWithRules(caption, CasingRulesForLanguage(GetParam())), caption) << caption;
  }
}

TEST_P(LanguageContent, DictionariesAreSortedLowerCaseTypableAndOfTheirLength) {
  const auto rules = CasingRulesForLanguage(GetParam());
  const auto letters = TypableLetters(GetParam());
  for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
    const auto words = ReadLines(content::WordsFile(kContent, GetParam(), length));
    ASSERT_FALSE(words.empty()) << length;
    for (size_t i = 0; i < words.size(); ++i) {
      const auto& word = words[i];
      ASSERT_EQ(Utf16Length(word), length) << word;
      ASSERT_EQ(ToLowerWithRules(word, rules), word) << word;
      for (const auto& letter : Utf16Letters(word)) ASSERT_TRUE(letters.count(letter)) << word;
      if (i > 0) {
        ASSERT_LT(ToUtf16(words[i - 1]), ToUtf16(word)) << "sorted, no duplicates at " << word;
      }
    }
  }
}

TEST_P(LanguageContent, EveryAnswerIsADistinctDictionaryWord) {
  std::vector<std::unordered_set<std::string>> dictionary(kLongestWordLength + 1);
  for (int length = kShortestWordLength; length <= kLongestWordLength; ++length)
    for (auto& word : ReadLines(content::WordsFile(kContent, GetParam(), length)))
      dictionary[length].insert(std::move(word));

  auto expectAnswers = [&](const std::vector<std::string>& answers, int length, const std::string& list) {
    std::unordered_set<std::string> seen;
    for (const auto& answer : answers) {
      EXPECT_TRUE(dictionary[length].count(answer)) << list << ": " << answer;
      EXPECT_TRUE(seen.insert(answer).second) << list << " repeats " << answer;
    }
  };
  for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
    const auto ladder = ReadLines(content::LevelsFile(kContent, GetParam(), length));
    // A length either has a real ladder or none at all (shown as not available).
    EXPECT_TRUE(ladder.empty() || ladder.size() >= 100) << length;
    expectAnswers(ladder, length, "levels " + std::to_string(length));
  }
  const auto levels = ReadLines(content::LevelsFile(kContent, GetParam(), 5));
  const auto daily = ReadLines(content::DailyFile(kContent, GetParam()));
  EXPECT_GE(levels.size(), 500u);
  EXPECT_GE(daily.size(), 365u);
  expectAnswers(daily, 5, "daily");
  expectAnswers(ReadLines(content::MatchFile(kContent, GetParam())), 5, "match");

  const std::unordered_set<std::string> levelWords(levels.begin(), levels.end());
  for (const auto& word : daily) EXPECT_FALSE(levelWords.count(word)) << "daily word is also a level: " << word;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageContent, ::testing::ValuesIn(kLanguageNames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace glimbo
