#pragma once
// One cell of the opponent's board: a card that shows its plain front while blank and its back,
// in the colour of the opponent's mark, once marked. The letters are never shown. Which face
// shows follows the card's turn about its vertical axis, also while an animation turns it.
#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"

namespace glimbo {

class Image;
class RectTransform;
class ThemeImageColor;

class OpponentLetterBox : public Component {
 public:
  RectTransform* rectTransform = nullptr;
  Image* frontImage = nullptr;
  Image* backImage = nullptr;
  ThemeImageColor* backThemeImageColor = nullptr;

  void SetResult(WordSubmitResult::Result mark);
  void ClearResult();
  // Shows the front while the card faces the viewer (turned less than a quarter either way),
  // else the back.
  void CheckFaces();

 protected:
  void LateUpdate() override { CheckFaces(); }
};

}  // namespace glimbo
