#pragma once
// A component the pointer can hit. The engine finds the top-most shown target under the
// pointer that blocks it; the nearest reacting target from there up the parents gets the press.
#include <string>

#include "engine/core/Math.h"

namespace glimbo {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // Whether a pointer over this object stops here (a panel's background does, a label not).
  virtual bool BlocksPointer() const = 0;
  // Whether this target takes presses now (a button that can be clicked).
  virtual bool ReactsToPointer() const = 0;
  virtual void PointerDown(Vec2 /*canvasPoint*/) {}
  virtual void PointerDrag(Vec2 /*canvasPoint*/) {}
  // `inside` tells whether the pointer was released over this target: a click.
  virtual void PointerUp(Vec2 /*canvasPoint*/, bool /*inside*/) {}
  // Text offered here by the pointer (the middle button's paste); most targets take none.
  virtual void PointerPaste(Vec2 /*canvasPoint*/, const std::string& /*utf8*/) {}
};

}  // namespace glimbo
