#pragma once
#include "client/presentation/ThemeComponentBase.h"

namespace glimbo {

class Text;

// Colours the text label of its object with the theme colour of its key.
class ThemeTextColor : public ThemeComponentBase {
 public:
  using ThemeComponentBase::ThemeComponentBase;
  void UpdateComponent() override;

 private:
  Text* text_ = nullptr;
};

}  // namespace glimbo
