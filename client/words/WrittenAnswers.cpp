/*
 * Looks an answer up in its language's spelling table and falls back to the answer itself. A table
 * is read at the first request and then kept, so later edits of its file are not seen.
 */
#include "client/words/WrittenAnswers.h"

#include <map>
#include <unordered_map>

#include "client/words/SelectedLanguage.h"
#include "client/words/StringExtensions.h"
#include "common/ContentFiles.h"
#include "engine/core/Resources.h"

namespace glimbo {
namespace {

using Spellings = std::unordered_map<std::string, std::string>;

// Read once per content folder and language: a line is the answer, a blank, its written form.
const Spellings& SpellingsOf(const std::string& language) {
  // References into a std::map survive later insertions, so a table handed out stays valid when
  // another language is loaded.
  static std::map<std::pair<std::filesystem::path, std::string>, Spellings> loaded;
  const auto key = std::make_pair(Resources::Root(), language);
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  Spellings spellings;
  for (const std::string& line : ReadLines(content::WrittenFile(Resources::Root(), language))) {
    const auto blank = line.find(' ');
    // Only the first blank splits, so the written form may hold blanks itself; a line without one
    // is skipped, and the first of two equal answers wins.
    if (blank != std::string::npos) spellings.emplace(line.substr(0, blank), line.substr(blank + 1));
  }
  return loaded.emplace(key, std::move(spellings)).first->second;
}

}  // namespace

std::string WrittenAnswers::Of(const std::string& answer, const std::optional<std::string>& lang) {
  const auto& spellings = SpellingsOf(lang ? *lang : SelectedLanguage::Get());
  const auto found = spellings.find(answer);
  return found != spellings.end() ? found->second : answer;
}

std::string WrittenAnswers::Shown(const std::string& answer, const std::optional<std::string>& lang) {
  return StringExtensions::ToUpperLocalized(Of(answer, lang), lang);
}

}  // namespace glimbo
