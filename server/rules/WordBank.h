#pragma once
// The word content the service plays with, per language: the accepted five-letter guesses,
// the answers of online matches and the daily words. Read once at start from the content
// folder (the same files the game reads), then only looked up.
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace glimbo::service {

inline constexpr int kMatchWordLength = 5;

class WordBank {
 public:
  explicit WordBank(const std::filesystem::path& contentDir);

  // True when the lower-cased guess is an accepted word of the language.
  bool IsWord(const std::string& language, const std::string& word) const;
  // Every accepted guess of the language, in the content's order.
  const std::vector<std::string>& AcceptedWords(const std::string& language) const;
  const std::vector<std::string>& MatchWords(const std::string& language) const;
  const std::vector<std::string>& DailyWords(const std::string& language) const;

  // A language can host matches when it has answers and a dictionary to check guesses.
  bool CanHostMatches(const std::string& language) const;

 private:
  struct LanguageWords {
    std::vector<std::string> accepted;
    std::unordered_set<std::string> dictionary;
    std::vector<std::string> matchWords;
    std::vector<std::string> dailyWords;
  };
  const LanguageWords* Find(const std::string& language) const;

  std::map<std::string, LanguageWords, std::less<>> languages_;
};

}  // namespace glimbo::service
