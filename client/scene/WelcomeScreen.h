#pragma once
// A small screen of scene objects that proves the window, input, drawing and screenshots
// end to end: a title, a line of text and a button whose taps the line counts.
namespace glimbo {

class SceneObject;

class WelcomeScreen {
 public:
  static void Build(SceneObject& root);
};

}  // namespace glimbo
