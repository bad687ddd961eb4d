#pragma once
// Words of the shipped ladders for tests that play levels: the answer of a level and other
// dictionary words to guess wrong with.
#include <string>
#include <vector>

namespace glimbo::testing {

// Upper case, as typed on the keyboard.
std::string AnswerOfLevel(int level, int length = 5, const std::string& language = "English");
// `count` dictionary words that are not the answer of `level`, sharing none of its letters
// where the ladder has such words, so their marks are all wrong.
std::vector<std::string> WrongGuesses(int level, int count, int length = 5, const std::string& language = "English");

}  // namespace glimbo::testing
