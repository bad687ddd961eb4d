#pragma once
// Where the authored word content lives under the content folder, and how it is read.
//   words/<Language>/<n>.txt    accepted guesses of n letters, one per line, lower case,
//                               sorted so that words with one first letter stand together
//   levels/<Language>/<n>.txt   the level ladder of n letters: line k is the answer of level k
//   daily/<Language>.txt        the daily words, five letters
//   match/<Language>.txt        the answers of online matches, five letters
//   written/<Language>.txt      "answer written" for each answer the language writes otherwise
//                               than the keyboard types it (Spanish: "camion camión"); a
//                               language whose answers are written as typed has no file
//   keyboards/<Language>.txt    one key row per line, captions separated by spaces;
//                               ENTER and BACKSPACE stand for the two special keys
// Every file is UTF-8 with LF line ends.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glimbo {

// The four languages, by the English name the game uses everywhere.
inline constexpr std::string_view kLanguageNames[] = {"English", "Turkish", "German", "Spanish"};
bool IsKnownLanguage(std::string_view name);

inline constexpr int kShortestWordLength = 4;
inline constexpr int kLongestWordLength = 7;

namespace content {
std::filesystem::path WordsFile(const std::filesystem::path& root, std::string_view language, int length);
std::filesystem::path LevelsFile(const std::filesystem::path& root, std::string_view language, int length);
std::filesystem::path DailyFile(const std::filesystem::path& root, std::string_view language);
std::filesystem::path MatchFile(const std::filesystem::path& root, std::string_view language);
std::filesystem::path WrittenFile(const std::filesystem::path& root, std::string_view language);
std::filesystem::path KeyboardFile(const std::filesystem::path& root, std::string_view language);
}  // namespace content

// A whole file as it is stored; a missing or unreadable file gives an empty text.
std::string ReadText(const std::filesystem::path& path);

// The non-empty lines of a text file, without their line ends (a CR before LF is dropped too).
// A missing or unreadable file gives an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

}  // namespace glimbo
