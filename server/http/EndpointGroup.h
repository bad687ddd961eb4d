#pragma once
// The endpoints under one base path, as the router sees them: which names there are, the
// largest body each takes and the answer to a request. The router knows no group by its
// class: the program mounts each one (RequestRouter::Mount).
#include <cstddef>
#include <optional>
#include <string_view>

#include "server/http/HttpRequest.h"
#include "server/http/Reply.h"

namespace glimbo::service {

class EndpointGroup {
 public:
  virtual ~EndpointGroup() = default;

  // `name` is what follows the base path.
  virtual bool Has(std::string_view name) const = 0;
  virtual std::size_t BodyLimit(std::string_view name) const = 0;
  // Called for a POST of a name the group has, with a body within its limit. Throws
  // RequestError for input that cannot be served.
  virtual Reply Handle(std::string_view name, const HttpRequest& request) = 0;
  // The answer when memory alone can give it, or nothing. Never waits for the store, so a
  // connection thread may ask; the request's client address may be empty here.
  virtual std::optional<Reply> AnswerFromMemory(std::string_view /*name*/, const HttpRequest& /*request*/) {
    return std::nullopt;
  }
};

}  // namespace glimbo::service
