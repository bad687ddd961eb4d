#pragma once
// The rule of a player's nickname, the same for the game's own check and for the service,
// which has the last word. A nickname is the typed text with white space trimmed from both
// ends. It is taken when, trimmed,
//   - it is 6 to 15 UTF-16 code units long (as the game counts letters), both ends included;
//   - it holds at least one letter or digit;
//   - it holds nothing that shows as nothing or lets one name pass for another: no control,
//     format or line characters, no space but the plain one, no unassigned or private-use
//     character, no filler (Hangul fillers, the braille blank, variation selectors and the
//     other characters drawn as nothing), and at most kMostMarksPerLetter combining marks on
//     one letter;
//   - it is not of the bots' form, "Bot " and a name in any case: a bot is known by it.
// Malformed UTF-8 is invalid.
#include <optional>
#include <string>
#include <string_view>

namespace glimbo {

enum class NicknameProblem { Empty, TooShort, TooLong, Invalid, Reserved };

class NicknameRule {
 public:
  static constexpr int kShortest = 6;
  static constexpr int kLongest = 15;
  static constexpr int kMostMarksPerLetter = 3;

  // The nickname a typed text stands for: white space trimmed from both ends.
  static std::string Trimmed(std::string_view typed);
  // Why the typed text is no nickname, or nothing when its trimmed form is one.
  static std::optional<NicknameProblem> Check(std::string_view typed);

  // The service's "error" of a refused nickname: "nickname_empty", "nickname_too_short",
  // "nickname_too_long", "nickname_invalid", "nickname_reserved".
  static const char* ErrorCode(NicknameProblem problem);
  // The problem of an "error" the service sent; an unknown one reads as Invalid.
  static NicknameProblem FromErrorCode(std::string_view code);
};

}  // namespace glimbo
