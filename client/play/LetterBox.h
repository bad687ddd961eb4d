#pragma once
// One two-sided letter tile: the front shows the typed letter on the neutral face, the back
// the letter on the colour of its mark. A flip about the vertical axis turns it over; which
// side shows follows the tile's rotation, checked after layout every frame.
#include <string>

#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class AnimationPlayer;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
class ThemeImageColor;
class ThemeTextColor;

class LetterBox : public Component {
 public:
  std::string currentLetter;
  bool isVisible = true;
  CanvasGroup* canvasGroup = nullptr;
  AnimationPlayer* anim = nullptr;
  SceneObject* frontContainer = nullptr;
  SceneObject* backContainer = nullptr;
  Text* frontLetter = nullptr;
  Text* backLetter = nullptr;
  Image* frontBackgroundImage = nullptr;
  Image* backBackgroundImage = nullptr;
  ThemeImageColor* frontThemeImageColor = nullptr;
  ThemeImageColor* backThemeImageColor = nullptr;
  ThemeTextColor* frontLetterThemeText = nullptr;
  ThemeTextColor* backLetterThemeText = nullptr;

  void SetVisibility(bool visible);
  void PlayStartAnimation();
  void SetScaleOfFrontAndBack(float scale);
  void BindLetter(const std::string& letter);
  void BindResult(WordSubmitResult::Result result, bool playAnim);
  // The letter shown, or empty for an empty cell.
  const std::string& GetBoundLetter() const { return currentLetter; }
  void UnbindLetter();

  // Shows the side that faces the player at the cell's present rotation.
  void UpdateVisibleSide();

 protected:
  void LateUpdate() override { UpdateVisibleSide(); }
};

}  // namespace glimbo
