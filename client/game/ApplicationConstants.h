#pragma once
// Build constants other parts read: the client's version code (sent with the server check)
// and the app's identifier in the platform store.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class ApplicationConstants : public Component {
 public:
  static inline ApplicationConstants* Instance = nullptr;

  int bundleVersionCode = 1;
  std::string packageName;
};

}  // namespace glimbo
