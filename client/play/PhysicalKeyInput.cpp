#include "client/play/PhysicalKeyInput.h"

#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/words/StringExtensions.h"
#include "common/Utf16.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace glimbo {
namespace {

Vec2 CentreOf(SceneObject& object) {
  return object.Rect().WorldMatrix().Apply(object.Rect().LocalRect().Center());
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
  for (const std::string& typed : input.TextThisFrame()) {
    for (const std::string& letter : Utf16Letters(typed)) {
      const auto found = keyboard->letterKeyPairs.find(StringExtensions::ToUpperLocalized(letter));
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
