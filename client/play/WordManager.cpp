/*
 * Drives one row from typed letters to revealed marks. The word is held only in the cells:
 * KeyboardType fills and empties them, GetWord joins them, and Enter on a full row hands the row
 * to the running mode. SetResult takes the evaluation and either refuses the word, leaving the row
 * open, or closes the row and starts SetResultRoutine, which turns the tiles, colours the keyboard
 * and reports a win. SetWordLength has to come before typing, because ActiveBoxes goes by the
 * cells it leaves shown.
 */
#include "client/play/WordManager.h"

#include "client/game/InGameMessageManager.h"
#include "client/game/ModeManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyboardManager.h"
#include "client/play/LetterBox.h"
#include "client/play/LetterBoxReferences.h"
#include "client/presentation/LocalizationManager.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "common/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"

namespace glimbo {

void WordManager::SetWordLength(int length) {
  wordLength = length;
  for (size_t i = 0; i < letterBoxes.size(); ++i) letterBoxes[i]->Object().SetShown(static_cast<int>(i) < length);
}

// Empties every cell as well, whichever value is passed.
void WordManager::SetVisibilityOfLetters(bool visible) {
  for (LetterBox* box : letterBoxes) {
    box->SetVisibility(visible);
    box->UnbindLetter();
  }
}

void WordManager::ClearResult() {
  result.reset();
  isClosed = false;
}

void WordManager::SettleCells() {
  for (LetterBox* box : letterBoxes) box->anim->Finish();
}

std::vector<LetterBox*> WordManager::ActiveBoxes() const {
  std::vector<LetterBox*> active;
  for (LetterBox* box : letterBoxes) {
    if (box->Object().IsShown()) active.push_back(box);
  }
  return active;
}

Routine WordManager::GameStart() {
  for (LetterBox* box : ActiveBoxes()) {
    box->PlayStartAnimation();
    co_await WaitSeconds(LetterBoxReferences::Instance->appearAnimationLetterInterval);
  }
}

void WordManager::KeyboardType(KeyType keyType, const std::string& letter) {
  if (isClosed) return;
  const auto boxes = ActiveBoxes();
  switch (keyType) {
    case KeyType::Letter:
      // The first empty cell takes the letter, and Backspace below clears the last filled one. In
      // a five-cell row holding C, A, T a new letter goes into the fourth cell, while Backspace
      // removes the T. A letter typed into a full row is dropped.
      for (LetterBox* box : boxes) {
        if (box->GetBoundLetter().empty()) {
          box->BindLetter(letter);
          return;
        }
      }
      return;
    case KeyType::Backspace:
      for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if (!(*it)->GetBoundLetter().empty()) {
          (*it)->UnbindLetter();
          return;
        }
      }
      return;
    case KeyType::Enter:
      for (LetterBox* box : boxes) {
        if (box->GetBoundLetter().empty()) {
          Refuse(LocalizationManager::GetLocalizedText(TranslatedStatement::NotEnoughLetters));
          return;
        }
      }
      ModeManager::Current->WordSubmitted(*this);
      return;
  }
}

std::string WordManager::GetWord() const {
  std::string word;
  for (LetterBox* box : ActiveBoxes()) word += box->GetBoundLetter();
  return word;
}

void WordManager::ShowLetters(const std::string& word) {
  const auto boxes = ActiveBoxes();
  const auto letters = Utf16Letters(word);
  // Cells beyond the end of a short word are left empty, and letters beyond the last cell are
  // ignored.
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->UnbindLetter();
    if (i < letters.size()) boxes[i]->BindLetter(letters[i]);
  }
}

void WordManager::SetResult(const WordSubmitResult& evaluation) {
  // Stored for a refused word too, so a row that has a result is not necessarily closed.
  result = evaluation;
  if (evaluation.wordExists) {
    // Closed before the reveal begins, so that no key can change the letters while the tiles turn.
    isClosed = true;
    revealRoutine = StartRoutine(SetResultRoutine(evaluation));
    return;
  }
  Refuse(LocalizationManager::GetLocalizedText(TranslatedStatement::WordNotFound));
}

void WordManager::Refuse(const std::string& message) {
  SoundManager::Instance->Play(SoundNames::kWordRefused);
  InGameMessageManager::Instance->ShowMessage(message, kRefusalMessageSeconds);
  for (LetterBox* box : ActiveBoxes()) box->anim->Play(LetterBoxReferences::Instance->shakeAnimation);
}

bool WordManager::IsRevealing() const { return Engine::Current().Routines().IsRunning(revealRoutine); }

// The evaluation is copied into the coroutine, which goes on after SetResult has returned.
Routine WordManager::SetResultRoutine(WordSubmitResult evaluation) {
  const auto boxes = ActiveBoxes();
  // The rows of a resumed game turn all at once while the board is set up: quietly.
  const bool quiet = !BoardManager::Instance->isBoardReady;
  for (size_t i = 0; i < boxes.size() && i < evaluation.results.size(); ++i) {
    boxes[i]->BindResult(evaluation.results[i], true);
    if (!quiet) SoundManager::Instance->Play(SoundNames::kTileFlip);
    co_await WaitSeconds(kRevealInterval);
  }
  KeyboardManager::Instance->AddResult(evaluation);
  // The game is decided only once the last tile has turned all the way.
  const ClipRef& flip = LetterBoxReferences::Instance->rotateAnimation;
  // The loop has already waited one interval after the last tile started. Five tiles start at 0 to
  // 0.4 s and the loop ends at 0.5 s; a flip of 0.5 s would need 0.4 s more, ending at 0.9 s.
  if (flip && flip->length > kRevealInterval) co_await WaitSeconds(flip->length - kRevealInterval);
  // Reset while this routine is still running, so that IsRevealing no longer counts the row as
  // turning when GameWon is called from inside it.
  revealRoutine.Reset();
  if (evaluation.isCorrectAnswer) ModeManager::Current->GameWon();
}

}  // namespace glimbo
