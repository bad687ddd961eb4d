#pragma once
// The avatar editor's row of the background colour; its values are HTML colour texts.
#include <string>

#include "client/profile/AvatarValueControl.h"

namespace glimbo {

class AvatarBackgroundControl : public AvatarValueControl {
 protected:
  const std::string* ShownValue() override;
  std::string* EditedValue() override;
};

}  // namespace glimbo
