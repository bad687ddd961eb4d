#pragma once
// Builds the avatar editor of the lobby (content/ui/profile.json): the preview with the dice
// that rolls a random avatar, one row per part and the background row, each a caption
// between previous and next arrows, the error line and the apply button. It starts hidden.
//   Lobby/AvatarEditor/Card/{Preview,RandomButton,Row_Bodies,...,Row_Background,Error,ApplyButton,Loading}
//   each row: {PrevButton,Caption,NextButton}
namespace glimbo {

class AvatarConfigurePanel;
class SceneObject;

class AvatarEditorView {
 public:
  static AvatarConfigurePanel& Build(SceneObject& lobby);
};

}  // namespace glimbo
