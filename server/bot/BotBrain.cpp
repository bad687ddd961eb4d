/*
 * Picks a bot's next word from a vocabulary prepared once in the constructor. Words are handled as
 * positions into parallel vectors, so words_, units_, letters_ and familiar_ must keep the same
 * length and order. NextGuess filters the vocabulary with Fitting, rates the survivors with
 * Scores, and lets the habits decide between the best, the worst and a random one. Guessing
 * changes no member; the caller supplies the random generator and the history.
 */
#include "server/bot/BotBrain.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "common/GuessMarks.h"
#include "common/Utf16.h"

namespace glimbo::service {
namespace {

constexpr std::size_t kOpenerCount = 15;

bool Chance(double probability, std::mt19937_64& random) {
  // The draw is never below 0, so a probability of 0 never comes true and switches a habit off.
  return std::uniform_real_distribution<double>(0.0, 1.0)(random) < probability;
}

// Marks as digits turned back into marks; nothing for a text that is not one digit per letter.
std::optional<std::vector<Mark>> MarksOf(const std::string& digits, std::size_t length) {
  if (digits.size() != length) return std::nullopt;
  std::vector<Mark> marks;
  for (char digit : digits) {
    if (digit < '0' || digit > '2') return std::nullopt;
    marks.push_back(static_cast<Mark>(digit - '0'));
  }
  return marks;
}

}  // namespace

BotBrain::BotBrain(const std::vector<std::string>& accepted, const std::unordered_set<std::string>& familiar,
                   BotHabits habits)
    : habits_(habits) {
  std::map<char16_t, std::uint8_t> alphabet;
  for (const std::string& word : accepted) {
    std::u16string units = ToUtf16(word);
    // Length is counted in UTF-16 units, so an accented letter that takes two bytes in UTF-8 can
    // still count as one.
    if (units.size() != kMatchWordLength) continue;
    Letters letters{};
    for (std::size_t i = 0; i < units.size(); ++i) {
      // More distinct letters than a byte holds never occur; any beyond share the last number.
      const auto next = static_cast<std::uint8_t>(std::min<std::size_t>(alphabet.size(), 255));
      // emplace keeps the number of a letter already known and returns it: if the first word
      // begins with the letters a, b, a, they become 0, 1, 0.
      letters[i] = alphabet.emplace(units[i], next).first->second;
    }
    // Must run before the word is appended, while words_.size() is still the position the word is
    // about to get.
    if (familiar.count(word) > 0) everyday_.push_back(static_cast<std::uint32_t>(words_.size()));
    familiar_.push_back(familiar.count(word) > 0);
    words_.push_back(word);
    units_.push_back(std::move(units));
    letters_.push_back(letters);
  }
  alphabetSize_ = std::min<std::size_t>(alphabet.size(), 256);

  // Openers: the most telling everyday words with five different letters.
  std::vector<std::uint32_t> all(words_.size());
  std::iota(all.begin(), all.end(), 0u);
  std::vector<std::uint32_t> distinct;
  for (std::uint32_t position : everyday_) {
    // Sorts a copy, because the order in letters_ is the order of places in the word. Once sorted,
    // a repeated letter shows up as two equal neighbours.
    Letters sorted = letters_[position];
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) distinct.push_back(position);
  }
  // Needs letters_ and alphabetSize_ complete. Every candidate here is an everyday word, so the
  // familiar bonus scales all scores alike and does not change their order.
  const std::vector<double> scores = Scores(distinct, all);
  std::vector<std::size_t> order(distinct.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indexes rather than words, since scores[i] belongs to distinct[i] and the pairing would
  // be lost if either were moved alone.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
  for (std::size_t i = 0; i < order.size() && i < kOpenerCount; ++i) openers_.push_back(distinct[order[i]]);
}

std::vector<std::uint32_t> BotBrain::Fitting(const std::vector<SeenGuess>& seen) const {
  std::vector<std::uint32_t> fitting(words_.size());
  std::iota(fitting.begin(), fitting.end(), 0u);
  std::array<Mark, kMatchWordLength> marks{};
  for (const SeenGuess& guess : seen) {
    const std::u16string units = ToUtf16(guess.word);
    const auto wanted = MarksOf(guess.marks, units.size());
    // A guess of another length, or marks that are not marks, say nothing about the answer.
    if (units.size() != kMatchWordLength || !wanted) continue;
    // Each remaining word is tried as the answer to this guess and dropped unless it gives exactly
    // the marks seen. Later guesses test only the survivors, and with no guesses the whole
    // vocabulary fits.
    std::erase_if(fitting, [&](std::uint32_t position) {
      MarkUtf16(units, units_[position], marks);
      return !std::equal(marks.begin(), marks.end(), wanted->begin());
    });
  }
  return fitting;
}

std::vector<double> BotBrain::Scores(const std::vector<std::uint32_t>& candidates,
                                     const std::vector<std::uint32_t>& among) const {
  // A letter tells most when half of the words hold it: n·(N−n) peaks there and is zero for
  // a letter that all or none of them hold.
  std::vector<double> anywhere(alphabetSize_, 0.0);
  std::vector<std::array<double, kMatchWordLength>> placed(alphabetSize_, std::array<double, kMatchWordLength>{});
  for (std::uint32_t position : among) {
    const Letters& letters = letters_[position];
    std::array<bool, 256> counted{};
    for (std::size_t i = 0; i < kMatchWordLength; ++i) {
      placed[letters[i]][i] += 1;
      // A letter counts once per word here, however often the word repeats it, while placed counts
      // each position. A word with the same letter in two places adds 1 to anywhere and 1 to each
      // place.
      if (!counted[letters[i]]) anywhere[letters[i]] += 1;
      counted[letters[i]] = true;
    }
  }
  const double total = static_cast<double>(among.size());
  // With 4 words, a letter held by 2 gives 2·2/4 = 1, one held by 1 or 3 gives 0.75, and one held
  // by all 4 gives 0.
  auto split = [total](double holding) { return holding * (total - holding) / std::max(total, 1.0); };
  std::vector<double> scores;
  scores.reserve(candidates.size());
  for (std::uint32_t position : candidates) {
    const Letters& letters = letters_[position];
    std::array<bool, 256> counted{};
    // Starting at 1 keeps the familiar factor effective even when no letter splits the words and
    // all the sums are 0.
    double score = 1.0;
    for (std::size_t i = 0; i < kMatchWordLength; ++i) {
      score += split(placed[letters[i]][i]);
      if (!counted[letters[i]]) score += split(anywhere[letters[i]]);
      counted[letters[i]] = true;
    }
    if (familiar_[position]) score *= 1.0 + habits_.familiarPull;
    scores.push_back(score);
  }
  return scores;
}

std::uint32_t BotBrain::AnyOf(const std::vector<std::uint32_t>& candidates, std::mt19937_64& random) const {
  // The list must not be empty, as size() - 1 would wrap around. NextGuess calls this only after
  // checking fitting, or when openers_ has entries, which all come from everyday_.
  return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
}

std::optional<std::string> BotBrain::NextGuess(const std::vector<SeenGuess>& seen, std::mt19937_64& random) const {
  if (words_.empty()) return std::nullopt;
  // Without openers the first turn takes the ordinary path below, where every word fits.
  if (seen.empty() && !openers_.empty()) {
    if (Chance(habits_.plainChoice, random)) return words_[AnyOf(everyday_, random)];
    return words_[openers_[std::uniform_int_distribution<std::size_t>(0, openers_.size() - 1)(random)]];
  }
  const std::vector<std::uint32_t> fitting = Fitting(seen);
  if (fitting.empty()) return std::nullopt;
  if (fitting.size() > 1 && Chance(habits_.plainChoice, random)) return words_[AnyOf(fitting, random)];
  const std::vector<double> scores = Scores(fitting, fitting);
  // Drawn only when the plain choice did not happen. With chances of 0.6 and 0.15 and more than
  // two words left, 60% of turns are plain, 0.4·0.15 = 6% wasted and 34% take the best word.
  const bool waste = fitting.size() > 2 && Chance(habits_.wastedGuess, random);
  const double target =
      waste ? *std::min_element(scores.begin(), scores.end()) : *std::max_element(scores.begin(), scores.end());
  std::vector<std::uint32_t> best;
  for (std::size_t i = 0; i < fitting.size(); ++i) {
    // Exact comparison works because target is copied from this same list, so at least one word
    // matches; ties are then broken at random.
    if (scores[i] == target) best.push_back(fitting[i]);
  }
  return words_[best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(random)]];
}

}  // namespace glimbo::service
