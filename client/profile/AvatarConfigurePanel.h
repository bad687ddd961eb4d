#pragma once
// The avatar editor of the lobby. The player steps through the parts and background colours
// or rolls a random avatar, then applies it: the avatar becomes the player's own only when
// the game service accepts it, and what is kept is the avatar text the service answers.
// Closing the panel throws the edits away; a failed apply keeps them for another try.
#include <vector>

#include "client/profile/PlayerAvatarData.h"
#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class AvatarBackgroundControl;
class AvatarConfigureControl;
class PlayerAvatarBuilder;
class SceneObject;
class Text;

class AvatarConfigurePanel : public Component, public RequestCallback::SetAvatarCallback {
 public:
  std::vector<AvatarConfigureControl*> controls;
  AvatarBackgroundControl* avatarBackgroundControl = nullptr;
  PlayerAvatarBuilder* avatarBuilder = nullptr;
  SceneObject* loadingIndicator = nullptr;
  Text* errorText = nullptr;
  // The record being edited; every row edits it in place.
  PlayerAvatarData playerAvatarData;

  void OpenPanel();
  void Randomize();
  void ApplyClicked();
  // A request in flight goes on: its answer is still stored.
  void ClosePanel();

  void SetAvatarSucceed(const ResponseData::SetAvatarResponseData& data) override;
  void SetAvatarFailed(const std::string& error) override;

 protected:
  void OnShown() override;

 private:
  // Draws the preview and gives every row the record.
  void BindRecord();
  // Shows the error line, or hides it for none.
  void SetError(const std::optional<std::string>& error);
};

}  // namespace glimbo
