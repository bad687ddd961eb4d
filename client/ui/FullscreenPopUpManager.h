#pragma once
// The one full-screen message panel (connection errors, an outdated client, maintenance).
// Callers configure it in a chain and show it:
//   FullscreenPopUpManager::Instance->Build().SetIcon(IconType::WifiOff).SetText(text).SetOkButton().Show();
// There is no queue: building while it is shown reconfigures the same panel.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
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
  std::string wifiOffSprite;
  std::string updateSprite;

  ~FullscreenPopUpManager() override;

  // Hides the icon and every button and empties the text.
  FullscreenPopUpManager& Build();
  FullscreenPopUpManager& SetIcon(IconType iconType);
  // The text as shown: callers localize it first.
  FullscreenPopUpManager& SetText(const std::string& text);
  FullscreenPopUpManager& SetOkButton();
  FullscreenPopUpManager& SetCloseButton();
  FullscreenPopUpManager& SetUpdateButton();
  void Show();

  void OkClicked();
  void CloseClicked();
  // Closes the panel and opens the game's store page.
  void UpdateClicked();

 private:
  void TapAndHide();
};

}  // namespace glimbo
