#pragma once
#include "client/presentation/ThemeComponentBase.h"

namespace glimbo {

class Image;

// Sets the picture of its object's image from the theme picture of its key.
class ThemeImageSprite : public ThemeComponentBase {
 public:
  using ThemeComponentBase::ThemeComponentBase;
  void UpdateComponent() override;

 private:
  Image* image_ = nullptr;
};

}  // namespace glimbo
