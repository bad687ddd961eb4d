#pragma once
// Makes the jumping logo: one tile per letter of the game's name, coloured like marked letters
// of the board and themed with them (content/ui/logo.json). The logo is placed at the top
// centre of its parent; callers move it where their screen wants it.
//   Logo/<index><letter>/Face, Logo/<index><letter>/Letter
namespace glimbo {

class LogoContainerV2;
class SceneObject;

class LogoView {
 public:
  // Throws std::runtime_error when the design values cannot be read.
  static LogoContainerV2& Build(SceneObject& parent);
};

}  // namespace glimbo
