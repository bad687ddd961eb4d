#pragma once
// An on/off switch: a rounded track in the theme's "on" or "off" colour and a knob at its right
// (on) or left (off) end. It only shows a state; the button on the same object tells its owner,
// which decides the new state and sets it.
#include "engine/core/Component.h"

namespace glimbo {

class SceneObject;
class ThemeComponentBase;

class ToggleSwitch : public Component {
 public:
  static constexpr const char* kOnKey = "switch_on_bg";
  static constexpr const char* kOffKey = "switch_off_bg";

  ThemeComponentBase* track = nullptr;
  SceneObject* knob = nullptr;
  // Between the knob and the track's ends.
  float knobInset = 2;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

 private:
  bool isOn = false;
};

}  // namespace glimbo
