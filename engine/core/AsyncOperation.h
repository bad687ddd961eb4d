#pragma once
// Something that finishes on a later frame (an HTTP exchange, a dependency check). A frame
// routine waits for one with `co_await Await(operation)`; whoever does the work calls
// Complete() on the frame loop, so the routine resumes there too.
#include <memory>

namespace glimbo {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool IsDone() const { return done_; }
  void Complete() { done_ = true; }

 private:
  bool done_ = false;
};

}  // namespace glimbo
