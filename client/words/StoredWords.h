#pragma once
// The words of one first-letter list in the form their word file stores them: runs of whole
// lines of the file's text, which every list read from that file shares and keeps alive.
// Loading converts nothing and copies no word; a word is cut out of its line when it is
// asked for. Line ends may be LF or CR LF, and empty lines are no words.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

class StoredWords {
 public:
  StoredWords() = default;
  // Words made in code (tests, small lists): stored as the lines of a text of their own.
  StoredWords(std::initializer_list<std::string_view> words);

  // Adds a run of whole lines of `text` holding `count` words, after the runs already held.
  // Every run of one list comes from the same text.
  void AddRun(std::shared_ptr<const std::string> text, std::string_view lines, size_t count);

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The first word; empty when there is none.
  std::string_view front() const;
  // The text the words are read from (shared with the other lists of its file).
  const std::shared_ptr<const std::string>& Text() const { return text_; }

  // Calls `visit` with every word, in stored order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (std::string_view run : runs_) {
      while (!run.empty()) {
        if (const std::string_view word = TakeLine(run); !word.empty()) visit(word);
      }
    }
  }

 private:
  // Cuts the first line off `lines` and gives it without its line end.
  static std::string_view TakeLine(std::string_view& lines) {
    const size_t end = std::min(lines.find('\n'), lines.size());
    std::string_view line = lines.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.remove_prefix(std::min(end + 1, lines.size()));
    return line;
  }

  std::shared_ptr<const std::string> text_;
  std::vector<std::string_view> runs_;
  size_t count_ = 0;
};

}  // namespace glimbo
