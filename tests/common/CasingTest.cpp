#include "common/Casing.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo {
namespace {

// Both texts list the same letters in the same order, so each can be the expected result of the
// other.
struct Alphabet {
  const char* language;
  const char* upper;
  const char* lower;
};

// Every letter of the four keyboards, in both directions (the sharp s has no capital of its
// own: its key shows it as it is). The same cases run on the desktop and in the browser
// build, whose casing has no ICU behind it.
const Alphabet kAlphabets[] = {
    {"English", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
    {"Turkish", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ", "abcçdefgğhıijklmnoöprsştuüvyz"},
    {"German", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß", "abcdefghijklmnopqrstuvwxyzäöüß"},
    {"Spanish", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", "abcdefghijklmnñopqrstuvwxyz"},
};

TEST(Casing, MapsEveryLetterOfEachAlphabetBothWays) {
  for (const Alphabet& a : kAlphabets) {
    const CasingRules rules = CasingRulesForLanguage(a.language);
    EXPECT_EQ(ToLowerWithRules(a.upper, rules), a.lower) << a.language;
    EXPECT_EQ(ToUpperWithRules(a.lower, rules), a.upper) << a.language;
  }
}

std::set<std::string> LettersOf(std::string_view text) {
  const auto letters = Utf16Letters(text);
  return {letters.begin(), letters.end()};
}

std::set<std::string> KeyboardLetters(std::string_view language) {
  std::set<std::string> letters;
  for (const std::string& row : ReadLines(content::KeyboardFile(GLIMBO_CONTENT_DIR, language))) {
    std::istringstream captions(row);
    for (std::string caption; captions >> caption;) {
      if (caption != "ENTER" && caption != "BACKSPACE") letters.insert(caption);
    }
  }
  return letters;
}

// The table above is what the game meets: the keys of each keyboard, and every letter of the
// accepted guesses (the ladders, daily and match words are among them).
TEST(Casing, TheAlphabetsHoldEveryKeyAndEveryLetterOfTheWordLists) {
  for (const Alphabet& a : kAlphabets) {
    EXPECT_EQ(KeyboardLetters(a.language), LettersOf(a.upper)) << a.language;
    const std::set<std::string> lower = LettersOf(a.lower);
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      const auto words = ReadLines(content::WordsFile(GLIMBO_CONTENT_DIR, a.language, length));
      ASSERT_FALSE(words.empty()) << a.language << " " << length;
      for (const std::string& word : words) {
        for (const std::string& letter : Utf16Letters(word)) {
          ASSERT_TRUE(lower.contains(letter)) << a.language << ": " << word;
        }
      }
    }
  }
}

TEST(Casing, TurkishDotsAndTheSharpS) {
  const auto tr = CasingRules::Turkish;
  const auto en = CasingRules::English;
  EXPECT_EQ(ToLowerWithRules("KIYI", tr), "kıyı");
  EXPECT_EQ(ToLowerWithRules("İKİ", tr), "iki");
  EXPECT_EQ(ToUpperWithRules("iki", tr), "İKİ");
  EXPECT_EQ(ToUpperWithRules("ılık", tr), "ILIK");
  EXPECT_EQ(ToLowerWithRules("KIYI", en), "kiyi");
  EXPECT_EQ(ToUpperWithRules("kiyi", en), "KIYI");
  // The full Unicode mapping would make SS of ß and lengthen the word, so ß stays.
  EXPECT_EQ(ToUpperWithRules("straße", CasingRules::German), "STRAßE");
  EXPECT_EQ(ToUpperWithRules("ı", CasingRules::Default), "I");
  EXPECT_EQ(CasingRulesForLanguage("Klingon"), CasingRules::Default);
}

TEST(Casing, LengthNeverChanges) {
  // Full Unicode upper-casing would lengthen most of these, ﬃ to FFI for one.
  for (const char* text : {"İstanbul", "straße", "ŉ", "ǰ", "ﬃ"}) {
    for (auto rules : {CasingRules::Default, CasingRules::Turkish, CasingRules::German}) {
      // Counted in UTF-16 units, since bytes may change: İ takes two in UTF-8, i only one.
      EXPECT_EQ(Utf16Length(ToUpperWithRules(text, rules)), Utf16Length(text)) << text;
      EXPECT_EQ(Utf16Length(ToLowerWithRules(text, rules)), Utf16Length(text)) << text;
    }
  }
}

}  // namespace
}  // namespace glimbo
