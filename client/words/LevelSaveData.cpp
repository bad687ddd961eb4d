/*
 * Turns a saved game into JSON text and back through one field list.
 */
#include "client/words/LevelSaveData.h"

#include "common/json/JsonRecord.h"

namespace glimbo {

GLIMBO_JSON_RECORD(LevelSaveData, levelNo, dayNo, word, guesses, results, hardMode)

void LevelSaveData::AddGuessAndResult(const std::string& guess, const std::string& result) {
  // Guess and marks are appended together, so index i means the same guess in both lists.
  guesses.push_back(guess);
  results.push_back(result);
}

std::string LevelSaveData::ConvertToJson(const LevelSaveData& data) { return ToJsonText(data); }

LevelSaveData LevelSaveData::ConvertFromJson(const std::string& json) { return FromJsonText<LevelSaveData>(json); }

}  // namespace glimbo
