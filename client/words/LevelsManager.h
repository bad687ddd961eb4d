#pragma once
// The level ladders: per language and word length, the answers of the levels in order. Level n
// has its answer at index n; index 0 is not a level.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class LevelsManager : public Component {
 public:
  static inline LevelsManager* Instance = nullptr;

  struct LanguageLevels {
    struct LevelsList {
      std::shared_ptr<std::vector<std::string>> levels = std::make_shared<std::vector<std::string>>();
      static LevelsList ConvertStringListToLevelsList(std::shared_ptr<std::vector<std::string>> levels);
    };

    std::string language;
    // Indexed by word length.
    std::vector<LevelsList> levelsListByLetters;

    std::vector<std::string> GetLevels(int letterCount) const;
    void SetLevels(int letterCount, std::shared_ptr<std::vector<std::string>> levels);
  };

  std::vector<std::string> GetLevelsOfLanguage(const std::string& language, int wordLength) const;
  void SetLevels(const std::string& language, int wordLength, std::shared_ptr<std::vector<std::string>> levels);

  // Reads every ladder of the four languages from the content folder.
  void LoadLadders(const std::filesystem::path& contentRoot);

 private:
  LanguageLevels* Find(const std::string& language);
  const LanguageLevels* Find(const std::string& language) const;

  LanguageLevels turkishLevels{"Turkish", {}};
  LanguageLevels englishLevels{"English", {}};
  LanguageLevels germanLevels{"German", {}};
  LanguageLevels spanishLevels{"Spanish", {}};
};

}  // namespace glimbo
