#pragma once
// The theme keys a tile takes to show a mark, on its face and on its letter: the board's
// cells, the result grid, the help card's examples and the logo all colour marks alike.
#include "common/GuessMarks.h"

namespace glimbo {

struct MarkThemeKeys {
  const char* face;
  const char* letter;
};

// Null keys for a value that is none of the three marks.
MarkThemeKeys ThemeKeysOfMark(Mark mark);

}  // namespace glimbo
