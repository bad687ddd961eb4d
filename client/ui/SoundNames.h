#pragma once
// The names of the game's sound effects, written once: code plays them by these names, and the
// designer's sound list (content/ui/sounds.json) gives each name its clips.
namespace glimbo {

struct SoundNames {
  // Every button of every panel plays it before it acts.
  static constexpr const char* kButtonTap = "button_tap";
  // A key of the on-screen keyboard.
  static constexpr const char* kKeyClick = "key_click";
  // The board has laid out its rows and the game can start.
  static constexpr const char* kBoardReady = "board_ready";
  static constexpr const char* kWin = "win";
  static constexpr const char* kLose = "lose";
  // The board refuses a guess: not a word, or not enough letters.
  static constexpr const char* kWordRefused = "word_refused";
  // A tile of a guess turns to show its mark, softly, once per tile.
  static constexpr const char* kTileFlip = "tile_flip";
};

}  // namespace glimbo
