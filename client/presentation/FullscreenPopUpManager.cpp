/*
 * Assembles a message panel from chained calls and answers its buttons. Build starts a chain: it
 * hides the icon and the buttons, empties the text and drops the old confirm action, so nothing
 * carries over from the message before. Each setter then adds its part and returns the panel, and
 * Show brings it up. The click handlers share TapAndHide, after which Update opens the store page
 * and Confirm runs its stored action.
 */
#include "client/presentation/FullscreenPopUpManager.h"

#include "client/game/StoreHelper.h"
#include "client/presentation/Localization.h"
#include "client/ui/SoundManager.h"
#include "client/ui/SoundNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {

FullscreenPopUpManager::~FullscreenPopUpManager() {
  if (Instance == this) Instance = nullptr;
}

FullscreenPopUpManager& FullscreenPopUpManager::Build() {
  iconContainer->Hide();
  closeButton->Hide();
  okButton->Hide();
  updateButton->Hide();
  confirmButton->Hide();
  onConfirm_ = nullptr;
  messageText->SetText("");
  PlaceMessage(messageTopAlone);
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetIcon(IconType iconType) {
  iconContainer->Show();
  switch (iconType) {
    case IconType::Update:
      icon->SetPicture(updateSprite);
      break;
    case IconType::WifiOff:
      icon->SetPicture(wifiOffSprite);
      break;
    case IconType::None:
      icon->SetPicture("");
      break;
  }
  // An image without a picture would draw a plain filled box, so "no picture" hides it.
  icon->Object().SetShown(!icon->picture().empty());
  // Follows the picture actually set, not the icon type: a type whose sprite name is empty is laid
  // out like None.
  PlaceMessage(icon->Object().IsShown() ? messageTopUnderIcon : messageTopAlone);
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetText(const std::string& text) {
  messageText->SetText(text);
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetOkButton() {
  okButton->Show();
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetCloseButton() {
  closeButton->Show();
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetUpdateButton() {
  updateButton->Show();
  return *this;
}

FullscreenPopUpManager& FullscreenPopUpManager::SetConfirmButton(TranslatedStatement caption,
                                                                 std::function<void()> onConfirm) {
  confirmCaption->translatedStatement = caption;
  confirmCaption->UpdateText();
  // Kept until the click or the next Build. An empty function is allowed: the button then only
  // hides the panel.
  onConfirm_ = std::move(onConfirm);
  confirmButton->Show();
  return *this;
}

void FullscreenPopUpManager::PlaceMessage(float top) {
  messageText->Object().Rect().StretchToParent(messageSideInset, top, messageSideInset, messageBottomInset);
}

void FullscreenPopUpManager::Show() { Object().Show(); }

void FullscreenPopUpManager::TapAndHide() {
  SoundManager::Instance->Play(SoundNames::kButtonTap);
  Object().Hide();
}

void FullscreenPopUpManager::OkClicked() { TapAndHide(); }

void FullscreenPopUpManager::CloseClicked() { TapAndHide(); }

void FullscreenPopUpManager::UpdateClicked() {
  TapAndHide();
  StoreHelper::GoToStorePage();
}

void FullscreenPopUpManager::ConfirmClicked() {
  // Taken first: the answer may build the panel again for a message of its own.
  const auto onConfirm = std::move(onConfirm_);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly.
  onConfirm_ = nullptr;
  TapAndHide();
  // Runs after the hide; the other way round, a message shown by the action would be hidden again
  // at once.
  if (onConfirm) onConfirm();
}

}  // namespace glimbo
