#pragma once
#include <utility>

// Anything that changes what the screen shows asks for a redraw; the frame loop draws only
// when one was asked for, so an idle game costs next to nothing.
namespace glimbo::Redraw {

void Request();
// True when a redraw was asked for since the last call; clears the request.
bool Take();

// Sets a drawn property and asks for a redraw when the value really changed.
template <typename T, typename V>
bool Assign(T& field, V&& value) {
  if (field == value) return false;
  field = std::forward<V>(value);
  Request();
  return true;
}

}  // namespace glimbo::Redraw
