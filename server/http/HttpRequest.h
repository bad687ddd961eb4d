#pragma once
// A request as the router and the endpoints read it, pointing into the connection's buffers:
// valid only while the request is handled.
#include <string_view>

namespace glimbo::service {

struct HttpRequest {
  std::string_view method;
  std::string_view path;  // without the query
  std::string_view contentType;
  std::string_view body;
  std::string_view clientAddress;  // the peer, or the client a trusted proxy names
};

}  // namespace glimbo::service
