#pragma once
// One HTTP request and, once IsDone(), its outcome: success (a final status below 400), or an
// error text. The error text is the transport's ("Operation timed out after 5000 milliseconds
// with 0 bytes received") or, for an error status, the status line ("HTTP/1.1 500 Internal
// Server Error"). Status() is 0 when no answer arrived; Body() holds whatever answer body came,
// also with an error status. A stopped exchange never becomes done.
#include <string>

#include "engine/core/AsyncOperation.h"

namespace glimbo {

class HttpExchange : public AsyncOperation {
 public:
  bool Succeeded() const { return IsDone() && error_.empty(); }
  const std::string& Error() const { return error_; }
  long Status() const { return status_; }
  const std::string& Body() const { return body_; }
  bool IsStopped() const { return stopped_; }

 private:
  friend class HttpClient;
  void Finish(long status, std::string body, std::string error);

  long status_ = 0;
  std::string body_;
  std::string error_;
  bool stopped_ = false;
};

}  // namespace glimbo
