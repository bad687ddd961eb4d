/*
 * Builds and reads word lists that are views into one shared text.
 */
#include "client/words/StoredWords.h"

namespace glimbo {

StoredWords::StoredWords(std::initializer_list<std::string_view> words) {
  auto text = std::make_shared<std::string>();
  size_t count = 0;
  for (std::string_view word : words) {
    // Reading skips blank lines, so counting an empty word would make size() larger than what
    // ForEach visits.
    if (word.empty()) continue;
    text->append(word).push_back('\n');
    ++count;
  }
  // The view is taken once the text is complete, as appending can move its buffer.
  if (count > 0) AddRun(text, *text, count);
}

void StoredWords::AddRun(std::shared_ptr<const std::string> text, std::string_view lines, size_t count) {
  text_ = std::move(text);
  runs_.push_back(lines);
  count_ += count;
}

std::string_view StoredWords::front() const {
  for (std::string_view run : runs_) {
    while (!run.empty()) {
      if (const std::string_view word = TakeLine(run); !word.empty()) return word;
    }
  }
  return {};
}

}  // namespace glimbo
