#pragma once
// Keeps its object's rectangle the size its text label needs for the current text, so a
// background behind a changing text always fits it.
#include "engine/core/Component.h"

namespace glimbo {

class RectTransform;
class Text;

class AutoResizeText : public Component {
 public:
  Text* text = nullptr;
  RectTransform* rectTransform = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace glimbo
