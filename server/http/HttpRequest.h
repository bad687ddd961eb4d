#pragma once
// A request as the router and the endpoints read it, pointing into the connection's buffers:
// valid only while the request is handled.
#include <chrono>
#include <optional>
#include <string_view>

namespace glimbo::service {

struct HttpRequest {
  std::string_view method;
  std::string_view path;  // without the query
  std::string_view contentType;
  std::string_view body;
  std::string_view clientAddress;  // the peer, or the client a trusted proxy names
  // When its last byte was read, on the connection thread; none when not known. The store's
  // time limit for its changes counts from then.
  std::optional<std::chrono::steady_clock::time_point> arrived;
};

}  // namespace glimbo::service
