#pragma once
// The avatar editor's row of one part (body, kit, hair or face).
#include <string>

#include "client/profile/AvatarValueControl.h"

namespace glimbo {

class AvatarConfigureControl : public AvatarValueControl {
 public:
  // "Bodies", "Kits", "Hairs" or "Faces".
  std::string propertyKey;

 protected:
  const std::string* ShownValue() override;
  std::string* EditedValue() override;
};

}  // namespace glimbo
