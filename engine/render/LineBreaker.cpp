#include "engine/render/LineBreaker.h"

#include <algorithm>

namespace glimbo {
namespace {

// The length of the UTF-8 sequence that starts with this byte (1 for a stray one).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Whether the character at `at` is a combining accent (U+0300..U+036F), drawn on the letter
// before it.
bool IsCombiningMark(std::string_view text, size_t at) {
  if (at + 1 >= text.size()) return false;
  const auto lead = static_cast<unsigned char>(text[at]), next = static_cast<unsigned char>(text[at + 1]);
  return (lead == 0xCC && next >= 0x80) || (lead == 0xCD && next < 0xB0);
}

// The letters of a word, each with the accents that follow it.
std::vector<std::string_view> Letters(std::string_view word) {
  std::vector<std::string_view> letters;
  size_t start = 0;
  while (start < word.size()) {
    size_t end = std::min(word.size(), start + SequenceLength(static_cast<unsigned char>(word[start])));
    while (end < word.size() && IsCombiningMark(word, end)) end = std::min(word.size(), end + 2);
    letters.push_back(word.substr(start, end - start));
    start = end;
  }
  return letters;
}

// Fills lines word by word; a word wider than a line alone fills lines letter by letter.
void WrapParagraph(std::string_view paragraph, float width, const LineBreaker::WidthOf& widthOf,
                   std::vector<std::string>& lines) {
  const auto fits = [&](const std::string& candidate) { return widthOf(candidate) <= width; };
  std::string line;
  size_t at = 0;
  while (true) {
    const size_t wordStart = std::min(paragraph.size(), paragraph.find_first_not_of(' ', at));
    if (wordStart == paragraph.size()) break;  // spaces at the end are not drawn
    const size_t wordEnd = std::min(paragraph.size(), paragraph.find(' ', wordStart));
    const std::string word(paragraph.substr(wordStart, wordEnd - wordStart));
    const std::string_view spaces = paragraph.substr(at, wordStart - at);
    at = wordEnd;
    if (!line.empty()) {
      std::string longer = line + std::string(spaces) + word;
      if (fits(longer)) {
        line = std::move(longer);
        continue;
      }
      lines.push_back(std::move(line));
      line.clear();
    }
    if (fits(word)) {
      line = word;
      continue;
    }
    for (std::string_view letter : Letters(word)) {
      std::string longer = line + std::string(letter);
      // Every line holds at least one letter, however narrow the width.
      if (!line.empty() && !fits(longer)) {
        lines.push_back(std::move(line));
        longer = std::string(letter);
      }
      line = std::move(longer);
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> LineBreaker::Break(std::string_view text, float wrapWidth, const WidthOf& widthOf) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(text.size(), text.find('\n', start));
    const std::string_view paragraph = text.substr(start, end - start);
    if (wrapWidth > 0) {
      WrapParagraph(paragraph, wrapWidth, widthOf, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (end == text.size()) return lines;
    start = end + 1;
  }
}

}  // namespace glimbo
