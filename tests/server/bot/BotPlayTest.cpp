// The bots of quick matches, played in-process against the service's own rules on the
// game's real word content, with a clock that jumps from turn to turn instead of waiting.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "common/GuessMarks.h"
#include "common/NicknameRule.h"
#include "server/bot/BotPlayer.h"
#include "server/bot/BotRoster.h"
#include "server/game/AvatarRules.h"
#include "server/game/InputChecks.h"

namespace glimbo::service {
namespace {

constexpr MatchTimings kTimings{180'000, 15'000};

struct Tally {
  int games = 0;
  int solved = 0;
  int solvedInFourOrFive = 0;
  int guessesOfSolved = 0;
  int outOfGuesses = 0;
  int outOfTime = 0;
};

const WordBank& Words() {
  static const WordBank words(GLIMBO_CONTENT_DIR);
  return words;
}

// Plays `games` matches of a bot against a player who polls but never guesses, with answers
// drawn as the lobby draws them, and checks every guess the bot makes on the way.
Tally PlayBotGames(const std::string& language, BotStrength strength, int games, std::uint64_t seed) {
  const WordBank& words = Words();
  const BotPlayer bots(words, strength, MatchReferee(kTimings));
  const auto& answers = words.MatchWords(language);
  std::mt19937_64 random(seed);
  Tally tally;
  for (int game = 0; game < games; ++game) {
    MatchRecord match;
    match.gid = "game" + std::to_string(game);
    match.language = language;
    match.answer = answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(random)];
    match.players[0].uid = "player";
    match.players[1].bot = true;
    const auto seat = bots.SeatFor(language, match.createdMs, random);
    EXPECT_TRUE(seat.has_value()) << language;
    if (!seat) return tally;
    match.players[1].uid = seat->uid;
    EXPECT_GT(seat->firstTurnMs, match.createdMs + 3000) << "a person reads the board first";

    std::optional<std::int64_t> due = seat->firstTurnMs;
    const MatchPlayer& bot = match.players[1];
    while (due) {
      match.players[0].lastPollMs = *due;  // the player is there throughout
      const std::size_t before = bot.guesses.size();
      due = bots.TakeTurn(match, 1, *due, random);
      if (bot.guesses.size() == before) continue;
      const std::string& guess = bot.guesses.back();
      EXPECT_TRUE(words.IsWord(language, guess)) << guess;
      for (std::size_t earlier = 0; earlier < before; ++earlier) {
        // Had the new guess been the answer, each earlier guess would have got its marks.
        EXPECT_EQ(MarksToDigits(*MarkGuess(bot.guesses[earlier], guess)), bot.marks[earlier])
            << match.answer << ": " << bot.guesses[earlier] << " then " << guess;
      }
    }
    EXPECT_EQ(match.status, MatchStatus::Finished) << "the bot played on to an ending";
    ++tally.games;
    const int guesses = static_cast<int>(bot.guesses.size());
    if (match.reason == "correct_answer") {
      ++tally.solved;
      tally.guessesOfSolved += guesses;
      if (guesses == 4 || guesses == 5) ++tally.solvedInFourOrFive;
    } else if (match.reason == "out_of_guess") {
      ++tally.outOfGuesses;
    } else if (match.reason == "out_of_time") {
      ++tally.outOfTime;
    }
  }
  return tally;
}

std::string Describe(const Tally& t) {
  return std::to_string(t.solved) + "/" + std::to_string(t.games) + " solved, " + std::to_string(t.solvedInFourOrFive) +
         " in four or five guesses, " + std::to_string(t.outOfGuesses) + " out of guesses, " +
         std::to_string(t.outOfTime) + " out of time, " +
         std::to_string(t.solved ? static_cast<double>(t.guessesOfSolved) / t.solved : 0.0) + " guesses a solve";
}

TEST(BotPlay, AtNormalStrengthMostWordsFallInFourOrFiveGuessesAndSomeAreMissed) {
  const Tally t = PlayBotGames("English", BotStrength::Normal, 240, 20240101);
  SCOPED_TRACE(Describe(t));
  const double solveRate = static_cast<double>(t.solved) / t.games;
  EXPECT_GE(solveRate, 0.80);
  EXPECT_LE(solveRate, 0.98) << "a bot that never misses is no fun";
  EXPECT_GT(t.solvedInFourOrFive * 2, t.games);
  const double meanGuesses = static_cast<double>(t.guessesOfSolved) / std::max(t.solved, 1);
  EXPECT_GE(meanGuesses, 3.8);
  EXPECT_LE(meanGuesses, 5.0);
  EXPECT_GT(t.outOfTime, 0) << "now and then the clock runs out on a bot, as on a person";
  EXPECT_LE(t.outOfTime * 10, t.games) << "the pace keeps to the match time, mostly";
}

TEST(BotPlay, EveryLanguageHasBotsThatPlayByTheMarks) {
  for (const char* language : {"Turkish", "German", "Spanish"}) {
    const Tally t = PlayBotGames(language, BotStrength::Normal, 40, 7);
    SCOPED_TRACE(std::string(language) + ": " + Describe(t));
    EXPECT_GE(t.solved * 10, t.games * 7);
  }
}

TEST(BotPlay, StrengthChangesHowWellBotsPlay) {
  const Tally easy = PlayBotGames("English", BotStrength::Easy, 120, 99);
  const Tally hard = PlayBotGames("English", BotStrength::Hard, 120, 99);
  SCOPED_TRACE("easy: " + Describe(easy) + "; hard: " + Describe(hard));
  EXPECT_GT(static_cast<double>(easy.guessesOfSolved) / easy.solved,
            static_cast<double>(hard.guessesOfSolved) / hard.solved);
  EXPECT_GE(hard.solved, easy.solved);
}

TEST(BotPlay, ABotStopsAtTheEndOfTheMatchAndNeverPlaysForAnother) {
  const BotPlayer bots(Words(), BotStrength::Normal, MatchReferee(kTimings));
  std::mt19937_64 random(3);
  MatchRecord match;
  match.language = "English";
  match.answer = "crane";
  match.players[1].bot = true;
  // Time is up before the first guess: the match ends as a draw and the bot is done.
  match.players[0].lastPollMs = kTimings.matchMs;
  EXPECT_FALSE(bots.TakeTurn(match, 1, kTimings.matchMs + 1, random).has_value());
  EXPECT_EQ(match.reason, "out_of_time");
  EXPECT_TRUE(match.players[1].guesses.empty());
  // A player who went silent loses to the bot, which never goes silent itself.
  MatchRecord silent;
  silent.language = "English";
  silent.answer = "crane";
  silent.players[1].bot = true;
  EXPECT_FALSE(bots.TakeTurn(silent, 1, kTimings.silenceMs + 1, random).has_value());
  EXPECT_EQ(silent.reason, "disconnected");
  EXPECT_EQ(silent.winner, 1);
  // A language without words has no bot to offer.
  EXPECT_FALSE(bots.SeatFor("Klingon", 0, random).has_value());
}

TEST(BotRoster, BotsHaveHonestNicknamesValidAvatarsAndUidsNoPlayerCanSend) {
  std::set<std::string> uids;
  for (const char* language : {"English", "Turkish", "German", "Spanish"}) {
    const auto& bots = BotsOf(language);
    EXPECT_GE(bots.size(), 2u) << language;
    for (const BotIdentity& bot : bots) {
      EXPECT_EQ(bot.nickname.rfind("Bot ", 0), 0u) << bot.nickname;
      // A fine nickname but for its form, which no player may take.
      EXPECT_EQ(NicknameRule::Check(bot.nickname), NicknameProblem::Reserved) << bot.nickname;
      EXPECT_EQ(NormalizeAvatar(bot.avatar), bot.avatar) << bot.nickname;
      EXPECT_FALSE(IsValidUserId(bot.uid)) << bot.uid;
      EXPECT_TRUE(uids.insert(bot.uid).second) << bot.uid << " twice";
    }
  }
  EXPECT_EQ(AllBots().size(), uids.size());
}

}  // namespace
}  // namespace glimbo::service
