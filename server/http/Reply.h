#pragma once
// What an endpoint answers, independent of the HTTP library: a status, a content type and
// a body. Refusals carry a stable error code that clients and tests can match on.
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/json/JsonRecord.h"

namespace glimbo::service {

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  // Nothing is sent: the service cannot tell whether the request's change was made, and
  // answers neither that it was nor that it failed. The client sees its request time out, as
  // after a lost answer, and asks again (the game's resend of a guess is recognised as one).
  bool withheld = false;
};

// The record as compact JSON (a record of common/wire, or plain JSON).
template <typename Record>
Reply JsonReply(const Record& body, int status = 200) {
  return Reply{status, "application/json", ToJsonText(body)};
}

// The HTTP reason phrase of a status the service answers, such as "Not Found".
const char* ReasonPhrase(int status);

// The wire's ErrorAnswer: {"succeed":false,"error":code,"description":description}.
Reply ErrorReply(int status, std::string_view code, std::string_view description);

// Thrown while reading a request that cannot be served; becomes an ErrorReply.
class RequestError : public std::runtime_error {
 public:
  RequestError(int status, std::string code, const std::string& description)
      : std::runtime_error(description), status_(status), code_(std::move(code)) {}
  int Status() const { return status_; }
  const std::string& Code() const { return code_; }
  Reply ToReply() const { return ErrorReply(status_, code_, what()); }

 private:
  int status_;
  std::string code_;
};

}  // namespace glimbo::service
