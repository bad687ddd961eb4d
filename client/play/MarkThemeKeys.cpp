/*
 * Maps a mark to the pair of theme keys that colours a tile.
 */
#include "client/play/MarkThemeKeys.h"

namespace glimbo {

MarkThemeKeys ThemeKeysOfMark(Mark mark) {
  switch (mark) {
    case Mark::Correct:
      return {"letter_box_correct_spot_bg", "letter_box_correct_spot_text"};
    case Mark::AnotherSpot:
      return {"letter_box_another_spot_bg", "letter_box_another_spot_text"};
    case Mark::NoOccurance:
      return {"letter_box_wrong_bg", "letter_box_wrong_text"};
  }
  // Reached only by a value that matches no case above.
  return {nullptr, nullptr};
}

}  // namespace glimbo
