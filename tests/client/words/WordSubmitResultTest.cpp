/*
 * Checks how a guess is judged against the answer, and how stored judgements are turned back into
 * records. Comparing needs a word list and a selected language, so those tests share a fixture
 * that publishes both. Rebuilding and describing work from the given marks alone and run without
 * it. Marks are compared as digit texts: 0 for a letter that gets nothing, 1 for one that belongs
 * in another spot, 2 for one in place.
 */
#include "client/words/WordSubmitResult.h"

#include <gtest/gtest.h>

#include "client/persistence/PrefsManager.h"
#include "client/words/WordReferences.h"
#include "engine/core/Log.h"
#include "tests/client/support/TempPlatform.h"

namespace glimbo {
namespace {

class CompareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each guess below that is expected to exist must be listed here, or its marks turn to zeros.
    references.wordList.languages = {WordList::BuildLanguage(
        "English",
        {"hello", "level", "lllll", "ollie", "these", "geese", "adddd", "dddda", "kazak", "kayak", "abbey"})};
    references.oldLanguageNames = {"English"};
    WordReferences::Instance = &references;
    PrefsManager::SetSelectedLanguage("English");
  }
  void TearDown() override { WordReferences::Instance = nullptr; }

  testing::TempPlatform platform;
  WordReferences references;
};

TEST_F(CompareTest, MarksEveryGuessAgainstTheAnswer) {
  struct Case {
    const char* answer;
    const char* guess;
    const char* marks;
    bool exists;
    bool correct;
  };
  // Exact matches claim their letters first, then the rest are served from the left. For "level"
  // against "hello" the e in second place is exact, so the other e gets 0, while the two l each
  // find a copy and get 1.
  const Case cases[] = {
      {"hello", "level", "12001", true, false},
      {"hello", "lllll", "00220", true, false},
      {"hello", "ollie", "11201", true, false},
      {"these", "geese", "00222", true, false},
      {"adddd", "dddda", "12221", true, false},
      {"kazak", "kayak", "22022", true, false},
      {"hello", "hello", "22222", true, true},
      // Not in the dictionary: no marks, even for the answer itself.
      {"hellx", "hellx", "00000", false, true},
      // Upper and lower case are different letters, and HELLO is no dictionary word.
      {"hello", "HELLO", "00000", false, false},
  };
  for (const Case& c : cases) {
    // Existing and being correct are judged apart: "hellx" equals its answer yet is no dictionary
    // word.
    const auto result = WordSubmitResult::Compare(c.guess, c.answer);
    // The result is empty when the lengths differ, so it is checked before it is read.
    ASSERT_TRUE(result) << c.guess;
    EXPECT_EQ(result->ConvertResultsToString(), c.marks) << c.answer << " / " << c.guess;
    EXPECT_EQ(result->wordExists, c.exists) << c.guess;
    EXPECT_EQ(result->isCorrectAnswer, c.correct) << c.guess;
    EXPECT_EQ(result->submitted, c.guess);
  }
}

TEST_F(CompareTest, DifferentLengthsGiveNothingAndAreLogged) {
  LogCapture log;
  EXPECT_FALSE(WordSubmitResult::Compare("hell", "hello"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Hocam ağır sıkıntı var! submitted: hell[4], correctAnswer: hello[5]"));
}

TEST(WordSubmitResult, RebuildsRecordsFromDigitTexts) {
  LogCapture log;
  const auto records =
      WordSubmitResult::ConvertStringArrayToWordSubmitResult({"LEVEL"}, {"", "22222", "22a22", "12001"});
  ASSERT_EQ(records.size(), 4u);
  EXPECT_TRUE(records[0].results.empty());
  // With no mark short of Correct the record counts as correct, and that includes an empty text.
  EXPECT_TRUE(records[0].isCorrectAnswer);
  EXPECT_EQ(records[0].submitted, "LEVEL");
  EXPECT_EQ(records[1].ConvertResultsToString(), "22222");
  EXPECT_TRUE(records[1].isCorrectAnswer);
  // The unknown digit is logged and dropped, leaving four marks, all of them 2.
  EXPECT_EQ(records[2].ConvertResultsToString(), "2222");
  EXPECT_TRUE(records[2].isCorrectAnswer);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown letter result: a"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(records[3].isCorrectAnswer);
  EXPECT_TRUE(records[3].submitted.empty());
  // No dictionary is set up in this test; rebuilt words are taken to exist.
  for (const auto& record : records) EXPECT_TRUE(record.wordExists);
}

TEST(WordSubmitResult, DescribesItselfOnOneLine) {
  const WordSubmitResult result(
      {Mark::AnotherSpot, Mark::Correct, Mark::NoOccurance, Mark::NoOccurance, Mark::AnotherSpot}, "level", true,
      false);
  EXPECT_EQ(result.ToString(),
            "{WordExists: True, Submitted: level, IsCorrectAnswer: False, Result: "
            "[AnotherSpot,Correct,NoOccurance,NoOccurance,AnotherSpot]}");
  EXPECT_EQ(WordSubmitResult().ConvertResultsToString(), "");
}

}  // namespace
}  // namespace glimbo
