#pragma once
#include "client/presentation/ThemeComponentBase.h"

namespace glimbo {

class Image;

// Tints the image of its object with the theme colour of its key.
class ThemeImageColor : public ThemeComponentBase {
 public:
  using ThemeComponentBase::ThemeComponentBase;
  void UpdateComponent() override;

 private:
  Image* image_ = nullptr;
};

}  // namespace glimbo
