/*
 * Changes two things RESTinio does on a connection thread: how it goes on after an accept that
 * came to nothing, and what it sends when the HTTP parser rejects the input. Each change is a
 * macro that specialises one member function of RESTinio's own classes, once for plain and once
 * for TLS traits. The accept path reports errors to HttpLibraryLog::AcceptFailed; the parser path
 * sends the bytes built by RefusalOfUnreadableRequest. Both rely on RESTinio's internal members,
 * so check them against the library's source whenever its version changes.
 */
#include "server/http/ServerTraits.h"

#include <memory>

#include <fmt/format.h>

#include "server/http/Reply.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

// How long a failed accept waits before the next: long enough for a descriptor to be
// freed, short enough that nobody notices.
constexpr auto kAcceptPause = std::chrono::milliseconds(20);

// The answer to a request the parser gave up on, as the bytes to send.
std::string RefusalOfUnreadableRequest(http_errno error) {
  Reply reply;
  // The parser reports a callback that refused its data as HPE_CB_ and the callback's name, so the
  // error tells which of the limits set in HttpServer::Serve was passed. These requests never
  // reach the router: they get no metrics and no "request" log line.
  switch (error) {
    case HPE_CB_url:
      reply = ErrorReply(414, "url_too_long", fmt::format("the URL is longer than {} bytes", kLongestUrl));
      break;
    // The two callbacks stand for a single name or value that is too long, or one field too many.
    // HPE_HEADER_OVERFLOW is the parser's own limit on the whole block, set through
    // http_parser_set_max_header_size.
    case HPE_CB_header_field:
    case HPE_CB_header_value:
    case HPE_HEADER_OVERFLOW:
      reply = ErrorReply(431, "headers_too_large",
                         fmt::format("the header block is larger than {} KB or holds more than {} fields",
                                     kLargestHeaderBlock / 1024, kMostHeaders));
      break;
    // A body can prove too large at two moments: when the headers end, by its announced
    // Content-Length, or while its data arrives, as with a chunked body whose length is not known
    // beforehand.
    case HPE_CB_headers_complete:
    case HPE_CB_body:
      reply = ErrorReply(413, "body_too_large", "the body is larger than the service reads");
      break;
    default:
      // What remains is malformed HTTP, and the parser's own description tells the client what was
      // wrong.
      reply = ErrorReply(400, "bad_request", http_errno_description(error));
      break;
  }
  // Put together by hand because there is no complete request to create a response from.
  // Content-Length must be the body's size in bytes, and "Connection: close" must agree with the
  // connection_close flag passed when these bytes are written.
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                     reply.status, ReasonPhrase(reply.status), reply.contentType, reply.body.size(), reply.body);
}

}  // namespace

void HttpLibraryLog::AcceptFailed(const std::error_code& error) {
  // Counted even when no warning follows, so the next warning's number includes the silent
  // failures.
  const std::int64_t failures = ++acceptFailures_;
  const std::int64_t now = NowMs();
  std::int64_t last = lastAcceptWarningMs_.load();
  // At most one warning a second: with the last at 5000 ms, a failure at 5400 is only counted and
  // one at 6000 is logged. If several threads get this far together, the exchange succeeds for
  // just one, as the others no longer find the value they loaded.
  if (now - last < 1000 || !lastAcceptWarningMs_.compare_exchange_strong(last, now)) return;
  log_.Warning("accept_failed", {{"error", error.message()}, {"failures_so_far", failures}});
}

}  // namespace glimbo::service

// The two corrections are the same for both traits; only the type they are written for differs.
#define GLIMBO_SERVICE_ACCEPT_AGAIN(TRAITS)                                                                       \
  template <>                                                                                                     \
  void restinio::impl::acceptor_t<TRAITS>::call_accept_now(std::size_t index) noexcept {                          \
    m_acceptor.async_accept(                                                                                      \
        this->socket(index).lowest_layer(),                                                                       \
        asio_ns::bind_executor(get_executor(), [index, ctx = this->shared_from_this()](const auto& ec) noexcept { \
          if (ec == asio_ns::error::operation_aborted || !ctx->m_acceptor.is_open()) return;                      \
          if (!ec) {                                                                                              \
            asio_ns::error_code peerGone;                                                                         \
            ctx->socket(index).lowest_layer().remote_endpoint(peerGone);                                          \
            if (!peerGone) {                                                                                      \
              ctx->accept_current_connection(index, ec);                                                          \
              return;                                                                                             \
            }                                                                                                     \
            ctx->socket(index).lowest_layer().close(peerGone);                                                    \
          } else {                                                                                                \
            ctx->m_logger.AcceptFailed(ec);                                                                       \
          }                                                                                                       \
          /* The accept's place in the connection count is given back before the next try. */                     \
          { connection_lifetime_monitor_t released{&ctx->m_connection_count_limiter}; }                           \
          auto pause = std::make_shared<asio_ns::steady_timer>(ctx->m_acceptor.get_executor());                   \
          pause->expires_after(glimbo::service::kAcceptPause);                                                    \
          pause->async_wait(asio_ns::bind_executor(                                                               \
              ctx->get_executor(), [index, ctx, pause](const auto&) noexcept { ctx->accept_next(index); }));      \
        }));                                                                                                      \
  }

// Feeds the received bytes to the parser, then hands on a complete message, reads more, or
// refuses. HPE_PAUSED is no failure: the parser pauses where a message ends, and consumed_bytes
// leaves a pipelined successor in the buffer. The refusal is registered as a request of its own,
// so it goes out after the answers to earlier requests on the connection. It closes the
// connection, because after a parse error the start of the next request cannot be found. When the
// coordinator takes no more messages, the connection is closed without an answer.
#define GLIMBO_SERVICE_ANSWER_UNREADABLE(TRAITS)                                                                       \
  template <>                                                                                                          \
  void restinio::impl::connection_t<TRAITS>::consume_data(const char* data, std::size_t length) {                      \
    auto& parser = m_input.m_parser;                                                                                   \
    const auto parsed = http_parser_execute(&parser, &(m_settings->m_parser_settings), data, length);                  \
    m_input.m_buf.consumed_bytes(parsed);                                                                              \
    if (parser.http_errno != HPE_OK && parser.http_errno != HPE_PAUSED) {                                              \
      const auto error = HTTP_PARSER_ERRNO(&parser);                                                                   \
      if (m_response_coordinator.is_able_to_get_more_messages()) {                                                     \
        const auto request = m_response_coordinator.register_new_request();                                            \
        writable_items_container_t refusal;                                                                            \
        refusal.emplace_back(glimbo::service::RefusalOfUnreadableRequest(error));                                      \
        write_response_parts_impl(                                                                                     \
            request,                                                                                                   \
            response_output_flags_t{response_parts_attr_t::final_parts, response_connection_attr_t::connection_close}, \
            write_group_t{std::move(refusal)});                                                                        \
        return;                                                                                                        \
      }                                                                                                                \
      trigger_error_and_close([&] {                                                                                    \
        return fmt::format("[connection:{}] unreadable request: {}", connection_id(), http_errno_name(error));         \
      });                                                                                                              \
      return;                                                                                                          \
    }                                                                                                                  \
    if (m_input.m_parser_ctx.m_message_complete)                                                                       \
      on_request_message_complete();                                                                                   \
    else                                                                                                               \
      consume_message();                                                                                               \
  }

// After a failed accept, or one whose peer has already gone, the same socket index tries again
// after kAcceptPause; without the pause, a lack of descriptors would make the loop spin. The
// short-lived connection_lifetime_monitor_t gives back the count as it is destroyed; otherwise
// each failure would use up one of the allowed connections for good. The timer is held by its own
// handler and so lives until it fires. An aborted accept or a closed acceptor ends the cycle,
// which lets the server stop. Code that instantiates these servers must see the specialisations
// declared first.
GLIMBO_SERVICE_ACCEPT_AGAIN(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_ACCEPT_AGAIN(glimbo::service::TlsServiceTraits)
GLIMBO_SERVICE_ANSWER_UNREADABLE(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_ANSWER_UNREADABLE(glimbo::service::TlsServiceTraits)
