#pragma once
// A game screen in the middle of an online match, built from the engine's own elements as the
// game builds its screens: a top bar with pictures, both players' avatars, the board with three
// marked guesses and one being typed, the opponent's small board, a message, the on-screen
// keyboard coloured by the guesses and a bar of picture buttons. About 150 drawn elements,
// the heaviest screen the game shows, for measuring what a frame costs.
namespace glimbo {

class SceneObject;

class SampleMatchScreen {
 public:
  // Adds the screen under the root.
  static void Build(SceneObject& root);
  // The drawn elements (images and text labels) of the shown objects below an object.
  static int CountDrawnElements(SceneObject& root);
};

}  // namespace glimbo
