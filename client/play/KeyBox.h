#pragma once
// One key of the on-screen keyboard. A press goes to the board; after each evaluated guess
// the key takes the colour of the best mark its letter has had in this game: Correct over
// AnotherSpot over NoOccurance, never falling back to a weaker one.
#include <string>

#include "client/play/KeyType.h"
#include "client/words/WordSubmitResult.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimbo {

class Image;
class Text;
class ThemeImageColor;
class ThemeTextColor;

class KeyBox : public Component {
 public:
  using KeyType = glimbo::KeyType;

  KeyType keyType = KeyType::Letter;
  Image* background = nullptr;
  Text* letterText = nullptr;
  // On the Enter key it marks a guess waiting for the game service.
  Image* iconImage = nullptr;
  ThemeImageColor* backgroundThemeImageColor = nullptr;
  ThemeTextColor* letterThemeImageColor = nullptr;
  bool isResultBound = false;
  WordSubmitResult::Result lastBoundResult = WordSubmitResult::Result::NoOccurance;

  // The press handler: sends the key to the board unless the keyboard takes no input now.
  void OnClick();
  void SetResult(WordSubmitResult::Result result);
  // Back to the neutral colours.
  void ClearResult();
  // The local scale of the caption (and of the icon, so it keeps its shape too).
  void SetScaleOfLetter(Vec3 scale);
  // While a guess waits for the game service the Enter key shows its icon instead of its
  // caption; each part is switched only when it differs.
  void ShowWaitingForService(bool waiting);

  const std::string& Letter() const { return letter; }

 protected:
  // Reads the caption once: it is the text the key types.
  void Awake() override;
  // The Enter key follows the running game: waiting while a guess is with the service.
  void Update() override;

 private:
  void ApplyColours(const char* faceKey, const char* captionKey);

  std::string letter;
};

}  // namespace glimbo
