#pragma once
// The one full-screen message panel (connection errors, an outdated client, maintenance) and
// the game's questions (leaving a match, quitting). Callers configure it in a chain and show it:
//   FullscreenPopUpManager::Instance->Build().SetIcon(IconType::WifiOff).SetText(text).SetOkButton().Show();
// A question offers its answer as the confirm button, beside Close, which leaves things as they
// are. There is no queue: building while it is shown reconfigures the same panel.
#include <functional>
#include <string>

#include "client/presentation/TranslatedStatement.h"
#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Localization;
class SceneObject;
class Text;

class FullscreenPopUpManager : public Component {
 public:
  static inline FullscreenPopUpManager* Instance = nullptr;

  enum class IconType { None = 0, WifiOff = 1, Update = 2 };

  SceneObject* iconContainer = nullptr;
  Image* icon = nullptr;
  Text* messageText = nullptr;
  SceneObject* closeButton = nullptr;
  SceneObject* okButton = nullptr;
  SceneObject* updateButton = nullptr;
  SceneObject* confirmButton = nullptr;
  Localization* confirmCaption = nullptr;
  std::string wifiOffSprite;
  std::string updateSprite;
  // The message's insets in the card. Under a picture it starts lower; without one (a
  // question) it takes the picture's room, so no blank band sits over it.
  float messageSideInset = 0;
  float messageBottomInset = 0;
  float messageTopAlone = 0;
  float messageTopUnderIcon = 0;

  ~FullscreenPopUpManager() override;

  // Hides the icon and every button and empties the text.
  FullscreenPopUpManager& Build();
  FullscreenPopUpManager& SetIcon(IconType iconType);
  // The text as shown: callers localize it first.
  FullscreenPopUpManager& SetText(const std::string& text);
  FullscreenPopUpManager& SetOkButton();
  FullscreenPopUpManager& SetCloseButton();
  FullscreenPopUpManager& SetUpdateButton();
  // The button that answers a question with `caption`; its click closes the panel, then runs
  // `onConfirm`.
  FullscreenPopUpManager& SetConfirmButton(TranslatedStatement caption, std::function<void()> onConfirm);
  void Show();

  void OkClicked();
  void CloseClicked();
  // Closes the panel and opens the game's store page.
  void UpdateClicked();
  void ConfirmClicked();

 private:
  void TapAndHide();
  void PlaceMessage(float top);

  std::function<void()> onConfirm_;
};

}  // namespace glimbo
