#include "engine/core/Redraw.h"

namespace glimbo::Redraw {
namespace {
bool requested = true;
}

void Request() { requested = true; }

bool Take() {
  const bool was = requested;
  requested = false;
  return was;
}

}  // namespace glimbo::Redraw
