#pragma once
// The opening of a match: the seconds before it takes guesses, the same moment on both
// players' screens (the service says when). Over the board it shows the language the match's
// words are in, its badge, and counts 3, 2, 1; then it goes and the match opens.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Text;

class MatchOpeningManager : public Component {
 public:
  Image* languageBadge = nullptr;
  Text* countText = nullptr;
  // The opening shows no more than this many seconds, however long it has.
  int longestCount = 3;

  // Shows the opening of a match in `language` for `seconds`, then hides and runs `opened`;
  // at 0 seconds or less, runs it at once. Hiding the screen first ends it without `opened`.
  void Open(const std::string& language, float seconds, std::function<void()> opened);
  bool IsOpening() const;

 private:
  Routine CountRoutine(float seconds, std::function<void()> opened);
  void ShowCount(float secondsLeft);

  RoutineHandle counting;
};

}  // namespace glimbo
