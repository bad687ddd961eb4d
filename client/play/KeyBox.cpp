/*
 * Turns presses into board input, shows the result colours and, on the Enter key, swaps caption
 * and icon. Awake copies the caption into letter, and OnClick later passes that copy with the key
 * type to the board. Colours go through two theme components by data key, while isResultBound and
 * lastBoundResult together decide whether a new mark may repaint them.
 */
#include "client/play/KeyBox.h"

#include "client/game/ModeManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

void ShowIfDifferent(SceneObject& part, bool shown) {
  if (part.IsShown() != shown) part.SetShown(shown);
}

}  // namespace

void KeyBox::Awake() { letter = letterText != nullptr ? letterText->text() : ""; }

void KeyBox::Update() {
  // Runs every frame, so keys of other kinds, and an Enter key without an icon, leave here at
  // once.
  if (keyType != KeyType::Enter || iconImage == nullptr) return;
  ShowWaitingForService(ModeManager::Current != nullptr && ModeManager::Current->IsWaitingForService());
}

void KeyBox::OnClick() {
  // Checked before the sound, so an ignored press is silent as well.
  if (!KeyboardManager::Instance->inputEnabled) return;
  SoundManager::Instance->Play(SoundNames::kKeyClick);
  BoardManager::Instance->KeyPressed(keyType, letter);
}

void KeyBox::SetResult(WordSubmitResult::Result result) {
  // The marks are ordered NoOccurance < AnotherSpot < Correct: a mark at least as strong as
  // the shown one is applied, a weaker one changes nothing.
  if (isResultBound && result < lastBoundResult) return;
  switch (result) {
    case Mark::Correct:
      ApplyColours("keyboard_correct_spot_bg", "keyboard_correct_spot_text");
      break;
    case Mark::AnotherSpot:
      ApplyColours("keyboard_another_spot_bg", "keyboard_another_spot_text");
      break;
    case Mark::NoOccurance:
      ApplyColours("keyboard_wrong_bg", "keyboard_wrong_text");
      break;
  }
  lastBoundResult = result;
  isResultBound = true;
}

void KeyBox::ClearResult() {
  ApplyColours("keyboard_empty_bg", "keyboard_empty_text");
  // lastBoundResult keeps its old value. With the flag off SetResult does not compare against it,
  // so a key that was Correct can take NoOccurance in the next game.
  isResultBound = false;
}

void KeyBox::ApplyColours(const char* faceKey, const char* captionKey) {
  backgroundThemeImageColor->UpdateComponentWithDataKey(faceKey);
  letterThemeImageColor->UpdateComponentWithDataKey(captionKey);
}

// The icon keeps its shape with the caption when the keyboard is squeezed.
void KeyBox::SetScaleOfLetter(Vec3 scale) {
  if (letterText != nullptr) letterText->Rect().SetLocalScale(scale);
  if (iconImage != nullptr) iconImage->Rect().SetLocalScale(scale);
}

void KeyBox::ShowWaitingForService(bool waiting) {
  if (iconImage != nullptr) ShowIfDifferent(iconImage->Object(), waiting);
  if (letterText != nullptr) ShowIfDifferent(letterText->Object(), !waiting);
}

}  // namespace glimbo
