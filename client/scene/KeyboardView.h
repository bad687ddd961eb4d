#pragma once
// Makes the on-screen keyboard's objects: one layout per language from the content's key rows
// (content/keyboards/<Language>.txt), sized and styled by content/ui/keyboard.json. The
// keyboard sits at the bottom of its parent inside an area whose layout element reserves its
// height, so the scaler can squeeze it on short screens.
//   KeyboardArea/Keyboard/<Language>/Row<r>/<caption>   (ENTER, BACKSPACE for the special keys)
namespace glimbo {

class KeyboardManager;
class SceneObject;

class KeyboardView {
 public:
  // Throws std::runtime_error when a layout or the design values cannot be read.
  static KeyboardManager& Build(SceneObject& parent);
};

}  // namespace glimbo
