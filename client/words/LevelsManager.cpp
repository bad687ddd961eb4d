/*
 * Keeps a set of ladders for each of four languages, found by exact language name. LoadLadders
 * reads the files and hands the lists to SetLevels, which moves the shared pointer down into the
 * slot of the word length. Reading goes back through Find and returns a copy, so callers cannot
 * alter a ladder. An unknown language reads as an empty list, while setting one is logged and
 * ignored.
 */
#include "client/words/LevelsManager.h"

#include <utility>

#include "common/ContentFiles.h"
#include "engine/core/Log.h"

namespace glimbo {

LevelsManager::LanguageLevels::LevelsList LevelsManager::LanguageLevels::LevelsList::ConvertStringListToLevelsList(
    std::shared_ptr<std::vector<std::string>> levels) {
  LevelsList list;
  list.levels = std::move(levels);
  return list;
}

std::vector<std::string> LevelsManager::LanguageLevels::GetLevels(int letterCount) const {
  // The slots grow only as far as the longest length set so far, so anything beyond them gives an
  // empty list.
  if (letterCount < 0 || letterCount >= static_cast<int>(levelsListByLetters.size())) return {};
  return *levelsListByLetters[letterCount].levels;
}

void LevelsManager::LanguageLevels::SetLevels(int letterCount, std::shared_ptr<std::vector<std::string>> levels) {
  if (letterCount < 0) return;
  while (static_cast<int>(levelsListByLetters.size()) <= letterCount) levelsListByLetters.emplace_back();
  // Replaces the ladder the slot held before. The pointer must not be null, because GetLevels
  // dereferences it unchecked.
  levelsListByLetters[letterCount] = LevelsList::ConvertStringListToLevelsList(std::move(levels));
}

LevelsManager::LanguageLevels* LevelsManager::Find(const std::string& language) {
  // The name matching lives in the const overload; casting const away is valid here because this
  // overload runs on a non-const object.
  return const_cast<LanguageLevels*>(std::as_const(*this).Find(language));
}

const LevelsManager::LanguageLevels* LevelsManager::Find(const std::string& language) const {
  if (language == "Turkish") return &turkishLevels;
  if (language == "English") return &englishLevels;
  if (language == "German") return &germanLevels;
  if (language == "Spanish") return &spanishLevels;
  return nullptr;
}

std::vector<std::string> LevelsManager::GetLevelsOfLanguage(const std::string& language, int wordLength) const {
  const LanguageLevels* levels = Find(language);
  return levels == nullptr ? std::vector<std::string>{} : levels->GetLevels(wordLength);
}

void LevelsManager::SetLevels(const std::string& language, int wordLength,
                              std::shared_ptr<std::vector<std::string>> levels) {
  LanguageLevels* found = Find(language);
  if (found == nullptr) {
    Log::Error("Unknown language: " + language);
    return;
  }
  found->SetLevels(wordLength, std::move(levels));
}

void LevelsManager::LoadLadders(const std::filesystem::path& contentRoot) {
  for (std::string_view language : kLanguageNames) {
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      const auto file = content::LevelsFile(contentRoot, language, length);
      // ReadLines drops empty lines, so a blank line in the file does not use up a level number.
      auto levels = std::make_shared<std::vector<std::string>>(ReadLines(file));
      // Tested before the placeholder goes in, since the list is never empty afterwards.
      if (levels->empty()) Log::Warning("No levels in " + file.string() + "; that ladder is not offered");
      // Index 0 is not a level: level n is at index n.
      levels->insert(levels->begin(), std::string());
      SetLevels(std::string(language), length, std::move(levels));
    }
  }
}

}  // namespace glimbo
