#pragma once
// Builds the panel that asks to allow notifications: header, text, OK and a close control.
namespace glimbo {

class NotificationRequestPanel;
class SceneObject;

class NotificationPanelView {
 public:
  // Built hidden.
  static NotificationRequestPanel& Build(SceneObject& root);
};

}  // namespace glimbo
