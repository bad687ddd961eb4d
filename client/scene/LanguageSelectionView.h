#pragma once
// Makes the language choice (content/ui/language.json): the jumping logo over one button per
// language, each with the language's badge and its own name for itself, and the badge
// pictures of LanguageReferences. The panel starts hidden.
//   LanguageSelection/Logo, LanguageSelection/Buttons/<Language>/{Badge,Label}
namespace glimbo {

class LanguageSelectionManager;
class SceneObject;

class LanguageSelectionView {
 public:
  // Throws std::runtime_error when the design values cannot be read.
  static LanguageSelectionManager& Build(SceneObject& parent);
};

}  // namespace glimbo
