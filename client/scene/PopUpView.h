#pragma once
// Makes the full-screen message panel (content/ui/popup.json): a card over a dimmed screen
// with an icon, the message and the Close, OK and Update buttons, whichever the caller asks
// for, centred in a row. Build it after the screens it must cover; it starts hidden.
//   FullscreenPopUp/Card/IconContainer/Icon, .../Message, .../Buttons/{Close,Ok,Update}
namespace glimbo {

class FullscreenPopUpManager;
class SceneObject;

class PopUpView {
 public:
  // Throws std::runtime_error when the design values cannot be read.
  static FullscreenPopUpManager& Build(SceneObject& parent);
};

}  // namespace glimbo
