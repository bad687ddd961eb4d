#pragma once
namespace glimbo {

// What a key press from the keyboard asks of the board.
enum class KeyType { Letter = 0, Enter = 1, Backspace = 2 };

}  // namespace glimbo
