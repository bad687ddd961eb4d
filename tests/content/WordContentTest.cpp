// The shipped word content: every answer can be guessed, every word can be typed on its
// language's keyboard, and the lists are lower case and free of duplicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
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
  const auto match = ReadLines(content::MatchFile(kContent, GetParam()));
  EXPECT_GE(levels.size(), 500u);
  EXPECT_GE(daily.size(), 731u) << "two years, a leap day included";
  EXPECT_FALSE(match.empty());
  expectAnswers(daily, 5, "daily");
  expectAnswers(match, 5, "match");

  // A player who climbed the ladder or played every daily word still meets new match words.
  const std::unordered_set<std::string> levelWords(levels.begin(), levels.end());
  const std::unordered_set<std::string> dailyWords(daily.begin(), daily.end());
  for (const auto& word : daily) EXPECT_FALSE(levelWords.count(word)) << "daily word is also a level: " << word;
  for (const auto& word : match) {
    EXPECT_FALSE(levelWords.count(word)) << "match word is also a level: " << word;
    EXPECT_FALSE(dailyWords.count(word)) << "match word is also a daily word: " << word;
  }
}

// Every answer of a language: ladders of every length, daily and match words.
std::vector<std::string> Answers(std::string_view language) {
  std::vector<std::string> answers = ReadLines(content::DailyFile(kContent, language));
  for (auto& word : ReadLines(content::MatchFile(kContent, language))) answers.push_back(std::move(word));
  for (int length = kShortestWordLength; length <= kLongestWordLength; ++length)
    for (auto& word : ReadLines(content::LevelsFile(kContent, language, length))) answers.push_back(std::move(word));
  return answers;
}

// Words of a reader's list in tools/content/wordlists; # starts a comment.
std::vector<std::string> ReaderList(std::string_view language, const std::string& name) {
  std::vector<std::string> words;
  const auto rules = CasingRulesForLanguage(language);
  for (auto line : ReadLines(std::filesystem::path(GLIMBO_SOURCE_DIR) / "tools/content/wordlists" / language / name)) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(ToLowerWithRules(word, rules));
  }
  return words;
}

TEST_P(LanguageContent, NoAnswerIsBlockedOrALeftOutWord) {
  std::vector<std::string> stems;
  std::unordered_set<std::string> refused;
  for (const auto& entry : ReaderList(GetParam(), "offensive.txt")) {
    if (entry.ends_with('*'))
      stems.push_back(entry.substr(0, entry.size() - 1));
    else
      refused.insert(entry);
  }
  ASSERT_FALSE(stems.empty() && refused.empty());
  for (const auto& list : {"rejected.txt", "clipped.txt"})
    for (auto& word : ReaderList(GetParam(), list)) refused.insert(std::move(word));
  for (const auto& answer : Answers(GetParam())) {
    EXPECT_FALSE(refused.count(answer)) << answer;
    for (const auto& stem : stems) EXPECT_FALSE(answer.starts_with(stem)) << answer << " begins with " << stem;
  }
}

bool IsAcceptedGuess(std::string_view language, const std::string& word) {
  const auto words = ReadLines(content::WordsFile(kContent, language, Utf16Length(word)));
  return std::binary_search(words.begin(), words.end(), word,
                            [](const std::string& a, const std::string& b) { return ToUtf16(a) < ToUtf16(b); });
}

// Players type inflected forms, and those count; abbreviations, jargon and names do not.
TEST(AcceptedGuesses, TakeInflectedFormsAndRefuseAbbreviationsAndNames) {
  struct Case {
    std::string_view language;
    std::vector<std::string> accepted, refused;
  };
  const std::vector<Case> cases = {{"English",
                                    {"dogs", "walked", "taking"},
                                    {"asap", "govt", "dept", "ibid", "info", "promo", "gonna", "paris", "google",
                                     "admin", "dded", "deriv", "navig"}},
                                   {"German",
                                    {"katzen", "ging", "gesagt", "bunte", "polen", "essen", "müller"},
                                    {"inkl", "evtl", "bspw", "berlin", "goethe", "münchen", "hamburg", "köln",
                                     "dresden", "bremen", "europa", "amerika", "china", "japan"}},
                                   {"Spanish",
                                    {"dije", "mala", "perros", "dejado", "rosa", "pilar", "cuba"},
                                    {"srta", "avda", "sres", "españa", "carlos", "pedro", "juan", "garcia", "diego",
                                     "dcha", "admon", "depto", "pags"}},
                                   {"Turkish", {"evler", "geldi", "kitabı"}, {"ankara"}}};
  for (const auto& c : cases) {
    for (const auto& word : c.accepted) EXPECT_TRUE(IsAcceptedGuess(c.language, word)) << c.language << " " << word;
    for (const auto& word : c.refused) EXPECT_FALSE(IsAcceptedGuess(c.language, word)) << c.language << " " << word;
  }
}

// Refusing names and abbreviations never refuses the words players type every day: common
// words of every length, base and inflected forms alike.
TEST(AcceptedGuesses, CommonWordsOfEveryLengthStayAccepted) {
  const std::vector<std::pair<std::string_view, std::string>> samples = {
      {"English", "time word goes cats told blue fish rain math memo exam"},
      {"English", "house water plays tried light heart apple dream stats"},
      {"English", "garden people walked better school tables friend silver"},
      {"English", "kitchen running against stories blanket morning weather teacher"},
      {"German", "haus baum ging kind hand tier weit auto bach halle"},
      {"German", "katze blume sonne gehen kamen liebe brief stadt bayer"},
      {"German", "wasser kinder fahren schule garten besser freund häuser bayern sachsen"},
      {"German", "familie fenster gesicht spielen zeitung kirchen einfach"},
      {"German", "ahorn efeu demut fieber hirse kaviar lotto"},
      {"Spanish", "casa mesa agua vino cama gato sola dijo iran roma"},
      {"Spanish", "perro arbol libro calle mujer noche playa comer marta tomas corea"},
      {"Spanish", "ciudad camino puerta semana comida amigos bonito cuando brasil"},
      {"Spanish", "familia ventana escuela caminar hermano pequeño nuestro navarro"},
      {"Turkish", "kedi masa elma kuzu yüzü"},
      {"Turkish", "kitap araba çiçek evler geldi kalem deniz"},
      {"Turkish", "gelmek okumak yıldız bayram kardeş hayvan"},
      {"Turkish", "öğrenci telefon kelebek arkadaş kitapta"}};
  for (const auto& [language, words] : samples) {
    std::istringstream in(words);
    for (std::string word; in >> word;) EXPECT_TRUE(IsAcceptedGuess(language, word)) << language << " " << word;
  }
}

// The answers' spelling of a dictionary entry: lower case, and for Spanish without accents.
std::string AnswerSpelling(const std::string& entry, std::string_view language) {
  std::string word = ToLowerWithRules(entry, CasingRulesForLanguage(language));
  if (language != "Spanish") return word;
  for (const auto& [accented, plain] : std::vector<std::pair<std::string, std::string>>{
           {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ü", "u"}})
    for (size_t at; (at = word.find(accented)) != std::string::npos;) word.replace(at, accented.size(), plain);
  return word;
}

// The match words are made from the reader's picks (match.txt): a pick that is no five-letter
// answer was misspelt, or the lists were not made again after the picks changed.
TEST_P(LanguageContent, EveryReadersMatchPickIsAFiveLetterAnswer) {
  std::unordered_set<std::string> answers;
  for (const auto& file : {content::MatchFile(kContent, GetParam()), content::DailyFile(kContent, GetParam()),
                           content::LevelsFile(kContent, GetParam(), 5)})
    for (auto& word : ReadLines(file)) answers.insert(std::move(word));
  for (const auto& pick : ReaderList(GetParam(), "match.txt"))
    EXPECT_TRUE(answers.count(AnswerSpelling(pick, GetParam()))) << pick;
}

// A written form is how the language writes an answer that the keyboard types otherwise: it
// folds back to its answer and differs from it (Spanish camion, written camión).
TEST_P(LanguageContent, EveryWrittenFormSpellsItsAnswer) {
  const auto answers = Answers(GetParam());
  const std::unordered_set<std::string> known(answers.begin(), answers.end());
  for (const auto& line : ReadLines(content::WrittenFile(kContent, GetParam()))) {
    const auto blank = line.find(' ');
    ASSERT_NE(blank, std::string::npos) << line;
    const std::string answer = line.substr(0, blank), written = line.substr(blank + 1);
    EXPECT_TRUE(known.count(answer)) << line;
    EXPECT_EQ(AnswerSpelling(written, GetParam()), answer) << line;
    EXPECT_NE(written, answer) << line;
  }
}

// Where the dictionaries spell names with a capital, no answer is a word they know only with
// a capital (Paris, Carter, Ankara). German spells every noun with a capital, so its names are
// left to the generator.
TEST_P(LanguageContent, NoAnswerIsAWordTheDictionaryOnlyCapitalises) {
  const std::map<std::string_view, std::vector<std::filesystem::path>> dictionaries = {
      {"English", {"/usr/share/dict/american-english"}},
      {"Spanish", {"/usr/share/dict/spanish", "/usr/share/hunspell/es_ES.dic"}},
      {"Turkish", {"/usr/share/hunspell/tr_TR.dic"}}};
  if (!dictionaries.contains(GetParam())) GTEST_SKIP() << "every German noun has a capital";
  std::unordered_set<std::string> lower, capitalised;
  for (const auto& path : dictionaries.at(GetParam())) {
    const auto lines = ReadLines(path);
    ASSERT_FALSE(lines.empty()) << path;
    for (const auto& line : lines) {
      const std::string entry = line.substr(0, line.find('/'));
      const std::string spelt = AnswerSpelling(entry, GetParam());
      (ToLowerWithRules(entry, CasingRulesForLanguage(GetParam())) == entry ? lower : capitalised).insert(spelt);
    }
  }
  for (const auto& answer : Answers(GetParam()))
    EXPECT_FALSE(capitalised.count(answer) && !lower.count(answer)) << answer;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageContent, ::testing::ValuesIn(kLanguageNames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace glimbo
