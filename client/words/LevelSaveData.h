#pragma once
// A singleplayer game in progress, so a level or a daily challenge left half-way resumes with
// its guesses. Stored as {"levelNo":12,"dayNo":-1,"word":"hello","guesses":["LEVEL"],"results":["12001"]},
// with "hardMode":true after them for a game played in hard mode.
#include <optional>
#include <string>
#include <vector>

#include "common/json/JsonRecordDecl.h"

namespace glimbo {

struct LevelSaveData {
  int levelNo = 0;                   // -1 for a daily challenge
  int dayNo = 0;                     // -1 for a level
  std::string word;                  // the answer
  std::vector<std::string> guesses;  // as typed: the keys' upper-case captions
  std::vector<std::string> results;  // the marks of each guess, one digit per letter
  // Written only for a hard-mode game, so every other game keeps the record it always had.
  std::optional<bool> hardMode;

  LevelSaveData() = default;
  LevelSaveData(std::string answer, int level, int day) : levelNo(level), dayNo(day), word(std::move(answer)) {}

  void AddGuessAndResult(const std::string& guess, const std::string& result);
  bool IsHardMode() const { return hardMode.value_or(false); }
  void SetHardMode(bool on) { hardMode = on ? std::optional<bool>(true) : std::nullopt; }

  static std::string ConvertToJson(const LevelSaveData& data);
  // Throws on text that is not a saved game.
  static LevelSaveData ConvertFromJson(const std::string& json);
};

GLIMBO_JSON_RECORD_DECLARE(LevelSaveData)

}  // namespace glimbo
