#pragma once
// A diagnostic that posts the current UTC time to testUri again and again, for as long as it
// exists, and logs each answer or error. No game flow uses it.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class WebRequestTest : public Component {
 public:
  std::string testUri;  // designer-set

 protected:
  void Update() override;

 private:
  Routine PostRoutine();
  bool started_ = false;
};

}  // namespace glimbo
