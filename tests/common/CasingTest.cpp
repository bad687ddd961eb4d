/*
 * Checks upper- and lower-casing under each language's rules: whole alphabets first, then the
 * letters on which languages differ, then the promise that casing maps one letter to one letter.
 * Languages are turned into rules by name, and an unknown name gets the default rules.
 */
#include "common/Casing.h"

#include <gtest/gtest.h>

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

// Every letter of the four keyboards, in both directions.
const Alphabet kAlphabets[] = {
    {"English", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
    {"Turkish", "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ", "abcçdefgğhıijklmnoöprsştuüvyz"},
    {"German", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ", "abcdefghijklmnopqrstuvwxyzäöü"},
    {"Spanish", "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", "abcdefghijklmnñopqrstuvwxyz"},
};

TEST(Casing, MapsEveryLetterOfEachAlphabetBothWays) {
  for (const Alphabet& a : kAlphabets) {
    const CasingRules rules = CasingRulesForLanguage(a.language);
    EXPECT_EQ(ToLowerWithRules(a.upper, rules), a.lower) << a.language;
    EXPECT_EQ(ToUpperWithRules(a.lower, rules), a.upper) << a.language;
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
