#include "server/rules/WordBank.h"

#include "common/ContentFiles.h"
#include "common/Utf16.h"

namespace glimbo::service {
namespace {

// Only words the match can use: five letters, and no comma, which separates the guesses of
// a match state on the wire.
std::vector<std::string> FiveLetterLines(const std::filesystem::path& file) {
  std::vector<std::string> words;
  for (std::string& line : ReadLines(file)) {
    if (Utf16Length(line) == kMatchWordLength && line.find(',') == std::string::npos) words.push_back(std::move(line));
  }
  return words;
}

const std::vector<std::string> kNoWords;

}  // namespace

WordBank::WordBank(const std::filesystem::path& contentDir) {
  for (std::string_view name : kLanguageNames) {
    const std::string language(name);
    LanguageWords words;
    words.accepted = FiveLetterLines(content::WordsFile(contentDir, language, kMatchWordLength));
    words.dictionary.insert(words.accepted.begin(), words.accepted.end());
    words.matchWords = FiveLetterLines(content::MatchFile(contentDir, language));
    words.dailyWords = FiveLetterLines(content::DailyFile(contentDir, language));
    languages_.emplace(language, std::move(words));
  }
}

const WordBank::LanguageWords* WordBank::Find(const std::string& language) const {
  const auto found = languages_.find(language);
  return found == languages_.end() ? nullptr : &found->second;
}

bool WordBank::IsWord(const std::string& language, const std::string& word) const {
  const LanguageWords* words = Find(language);
  return words && words->dictionary.count(word) > 0;
}

const std::vector<std::string>& WordBank::AcceptedWords(const std::string& language) const {
  const LanguageWords* words = Find(language);
  return words ? words->accepted : kNoWords;
}

const std::vector<std::string>& WordBank::MatchWords(const std::string& language) const {
  const LanguageWords* words = Find(language);
  return words ? words->matchWords : kNoWords;
}

const std::vector<std::string>& WordBank::DailyWords(const std::string& language) const {
  const LanguageWords* words = Find(language);
  return words ? words->dailyWords : kNoWords;
}

bool WordBank::CanHostMatches(const std::string& language) const {
  const LanguageWords* words = Find(language);
  return words && !words->matchWords.empty() && !words->dictionary.empty();
}

}  // namespace glimbo::service
