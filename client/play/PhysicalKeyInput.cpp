#include "client/play/PhysicalKeyInput.h"

#include <map>

#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace glimbo {
namespace {

Vec2 CentreOf(SceneObject& object) { return object.Rect().WorldMatrix().Apply(object.Rect().LocalRect().Center()); }

// Accented letters a language's words are written without (its keyboard has no key for
// them): typed on a physical keyboard they reach the plain key. Spanish words drop the
// accents of á é í ó ú and the diaeresis of ü, and keep ñ, which has its own key.
const std::map<std::string, std::map<std::string, std::string>>& FoldedLetters() {
  static const std::map<std::string, std::map<std::string, std::string>> folded = {
      {"Spanish", {{"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Ü", "U"}}},
  };
  return folded;
}

// The caption of the key a typed letter stands for in the language.
std::string KeyCaptionOf(const std::string& typed, const std::string& language) {
  const std::string upper = StringExtensions::ToUpperLocalized(typed, language);
  const auto letters = FoldedLetters().find(language);
  if (letters == FoldedLetters().end()) return upper;
  const auto plain = letters->second.find(upper);
  return plain == letters->second.end() ? upper : plain->second;
}

}  // namespace

void PhysicalKeyInput::Update() {
  KeyboardManager* keyboard = KeyboardManager::Instance;
  if (keyboard == nullptr) return;
  const Input& input = Engine::Current().GetInput();
  for (Key key : input.KeysThisFrame()) {
    if (key == Key::Enter) Press(keyboard->FindShownKey(KeyType::Enter));
    if (key == Key::Backspace) Press(keyboard->FindShownKey(KeyType::Backspace));
  }
  if (input.TextThisFrame().empty()) return;
  // Letters are found as the shown keyboard's language writes them.
  const std::string language = keyboard->ShownLanguage();
  for (const std::string& typed : input.TextThisFrame()) {
    for (const std::string& letter : Utf16Letters(typed)) {
      const auto found = keyboard->letterKeyPairs.find(KeyCaptionOf(letter, language));
      if (found != keyboard->letterKeyPairs.end() && found->second->keyType == KeyType::Letter) Press(found->second);
    }
  }
}

void PhysicalKeyInput::Press(KeyBox* key) {
  if (key == nullptr) return;
  auto* button = key->Object().GetComponent<Button>();
  if (button == nullptr || !key->IsShownInHierarchy()) return;
  const Vec2 centre = CentreOf(key->Object());
  if (Engine::Current().HitTest(centre) != button) return;
  button->PointerDown(centre);
  key->OnClick();
  StartRoutine(ReleaseAfterPress(key));
}

Routine PhysicalKeyInput::ReleaseAfterPress(KeyBox* key) {
  co_await WaitSeconds(pressSeconds);
  // Released away from the key: the press has been handled already.
  if (auto* button = key->Object().GetComponent<Button>()) button->PointerUp(CentreOf(key->Object()), false);
}

}  // namespace glimbo
