// What the game's start pays for its dictionaries: reading the word files of the four
// languages from the content folder, and building the lookup set of every first-letter list
// (which the first dictionary check of a list would otherwise build). The reference is a
// plain program's way with the same files: read each whole, split it into lines and put them
// in one hash set a file.
// A benchmark named ...AtProcessStart is only one when it runs first in its process:
// tools/bench/run-client-benchmarks runs each of the two alone, in processes of their own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "client/words/WordList.h"
#include "common/ContentFiles.h"

namespace glimbo {
namespace {

const std::filesystem::path kContentRoot = GLIMBO_CONTENT_DIR;

std::vector<std::string> FourLanguages() { return {std::begin(kLanguageNames), std::end(kLanguageNames)}; }

struct Totals {
  long words = 0;
  long letterLists = 0;
  int emptyLanguages = 0;
};

Totals Count(const WordList& list) {
  Totals totals;
  for (const WordList::Language& language : list.languages) {
    long inLanguage = 0;
    for (const WordList::WordsWithLength& length : language.wordLengths) {
      totals.letterLists += static_cast<long>(length.words.size());
      for (const LetterWordsList& letter : length.words) inLanguage += static_cast<long>(letter.words.size());
    }
    totals.words += inLanguage;
    if (inLanguage == 0) ++totals.emptyLanguages;
  }
  return totals;
}

// One lookup per first-letter list builds its set; the word looked up is the list's first.
int BuildLookupSets(WordList& list) {
  int found = 0;
  for (WordList::Language& language : list.languages) {
    for (WordList::WordsWithLength& length : language.wordLengths) {
      for (LetterWordsList& letter : length.words) found += letter.DoesWordExist(letter.words.front()) ? 1 : 0;
    }
  }
  return found;
}

// A missing content folder reads as empty word files: refuse to time that.
bool Report(benchmark::State& state, const WordList& list) {
  const Totals totals = Count(list);
  if (totals.emptyLanguages > 0) {
    state.SkipWithError(("no words for a language under " + kContentRoot.string()).c_str());
    return false;
  }
  state.counters["words"] = static_cast<double>(totals.words);
  state.counters["letterLists"] = static_cast<double>(totals.letterLists);
  return true;
}

// Letting go of the previous round's dictionary is no part of a start, so it is not timed.
void Discard(benchmark::State& state, WordList& list) {
  state.PauseTiming();
  list = WordList();
  state.ResumeTiming();
}

void LoadAndBuildLookupSets(benchmark::State& state) {
  WordList list;
  int found = 0;
  for (auto _ : state) {
    Discard(state, list);
    list = WordList::Load(kContentRoot, FourLanguages());
    found = BuildLookupSets(list);
  }
  if (Report(state, list) && found != static_cast<int>(Count(list).letterLists)) {
    state.SkipWithError("a list's own first word was not found in its lookup set");
  }
}

// The game's start: the first load in a fresh process, whose heap still has to grow. It is
// registered first so it runs first, and once (run the program again for another sample).
void BM_LoadAndBuildLookupSetsAtProcessStart(benchmark::State& state) { LoadAndBuildLookupSets(state); }
BENCHMARK(BM_LoadAndBuildLookupSetsAtProcessStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The whole start cost again and again in a warm process: steadier, and a little cheaper.
void BM_LoadFourDictionariesAndBuildLookupSets(benchmark::State& state) { LoadAndBuildLookupSets(state); }
BENCHMARK(BM_LoadFourDictionariesAndBuildLookupSets)->Unit(benchmark::kMillisecond);

// Reading and grouping the words alone, without the lookup sets.
void BM_LoadFourDictionaries(benchmark::State& state) {
  WordList list;
  for (auto _ : state) {
    Discard(state, list);
    list = WordList::Load(kContentRoot, FourLanguages());
  }
  Report(state, list);
}
BENCHMARK(BM_LoadFourDictionaries)->Unit(benchmark::kMillisecond);

// The reference: every word file read whole, split at line ends and hashed, one set a file.
long PlainReadSplitHash(std::vector<std::unordered_set<std::string>>& sets) {
  long words = 0;
  for (std::string_view language : kLanguageNames) {
    for (int length = kShortestWordLength; length <= kLongestWordLength; ++length) {
      std::ifstream in(content::WordsFile(kContentRoot, language, length), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::unordered_set<std::string>& set = sets.emplace_back();
      for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        if (end > from) set.emplace(text, from, end - from);
        from = end + 1;
      }
      words += static_cast<long>(set.size());
    }
  }
  return words;
}

void PlainReadSplitHashOfTheSameFiles(benchmark::State& state) {
  std::vector<std::unordered_set<std::string>> sets;
  long words = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sets.clear();
    state.ResumeTiming();
    words = PlainReadSplitHash(sets);
  }
  if (words == 0) state.SkipWithError(("no word files under " + kContentRoot.string()).c_str());
  state.counters["words"] = static_cast<double>(words);
}
void BM_PlainReadSplitHashAtProcessStart(benchmark::State& state) { PlainReadSplitHashOfTheSameFiles(state); }
BENCHMARK(BM_PlainReadSplitHashAtProcessStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
void BM_PlainReadSplitHash(benchmark::State& state) { PlainReadSplitHashOfTheSameFiles(state); }
BENCHMARK(BM_PlainReadSplitHash)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimbo

BENCHMARK_MAIN();
