/*
 * Turns submitted-word events into result records for the game and to and from JSON. The marks are
 * an enum in memory and plain integers in JSON, so both directions convert them by hand.
 */
#include "client/service/WordSubmitEventDetails.h"

#include "common/json/JsonRecord.h"

namespace glimbo {

WordSubmitResult WordSubmitEventDetails::ConvertToWordSubmitResult() const {
  return WordSubmitResult(results, submitted, wordExists, isCorrectAnswer);
}

std::vector<WordSubmitResult> WordSubmitEventDetails::ConvertToWordSubmitResult(
    const std::vector<WordSubmitEventDetails>& events) {
  std::vector<WordSubmitResult> converted;
  converted.reserve(events.size());
  for (const auto& event : events) converted.push_back(event.ConvertToWordSubmitResult());
  return converted;
}

void to_json(nlohmann::ordered_json& json, const WordSubmitEventDetails& event) {
  std::vector<int> marks;
  // The enum's numeric values are what gets written, so renumbering Result would change the
  // format.
  for (const auto mark : event.results) marks.push_back(static_cast<int>(mark));
  json = nlohmann::ordered_json::object();
  json["results"] = marks;
  json["letters"] = event.letters;
  json["wordExists"] = event.wordExists;
  json["submitted"] = event.submitted;
  json["isCorrectAnswer"] = event.isCorrectAnswer;
}

void from_json(const nlohmann::ordered_json& json, WordSubmitEventDetails& event) {
  json_fields::RequireObject(json, "WordSubmitEventDetails");
  std::vector<int> marks;
  json_fields::Read(json, "results", marks);
  // An event that is read into twice must not keep the marks of the first reading.
  event.results.clear();
  for (const int mark : marks) {
    // Checked before the cast, so no value outside the three marks enters the enum. For [2, 3] the
    // 3 throws when the 2 is already stored, leaving the event partly filled.
    if (mark < 0 || mark > 2) throw JsonRecordError("field \"results\": no mark " + std::to_string(mark));
    event.results.push_back(static_cast<WordSubmitResult::Result>(mark));
  }
  json_fields::Read(json, "letters", event.letters);
  json_fields::Read(json, "wordExists", event.wordExists);
  json_fields::Read(json, "submitted", event.submitted);
  json_fields::Read(json, "isCorrectAnswer", event.isCorrectAnswer);
}

}  // namespace glimbo
