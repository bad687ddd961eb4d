/*
 * Replaces member functions of RESTinio's acceptor and connection for the service's two traits. A
 * failed accept is tried again after a pause. A connection's `init` enters it in the
 * ConnectionTable and starts its timeout checks, `consume_data` parses what arrives, and
 * `check_timeout_impl` asks the table whether a connection waiting for a request may go on, is
 * closed, or gets a 408. Refusals of unreadable or late requests never reach the router, so their
 * whole response text is built here. The bodies use the library's internal members: compare them
 * with its source whenever RESTinio is updated.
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

// An answer that closes its connection, as the bytes to send.
std::string ClosingAnswer(const Reply& reply) {
  // The status line and headers are written out because these answers bypass RESTinio's response
  // builder; the empty line ends the headers. Content-Length is the body's size in bytes, so a
  // body of 57 bytes gives "Content-Length: 57", and a wrong number would leave the client waiting
  // or cut the text short. The body is passed as an argument, so the braces of its JSON are not
  // read as format fields. The header only announces the close: the callers also pass
  // `connection_close` when they write the text.
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                     reply.status, ReasonPhrase(reply.status), reply.contentType, reply.body.size(), reply.body);
}

// Chooses the answer by the error http_parser stopped with. A code that begins with HPE_CB_ says
// that the callback of that name returned an error, which the cases below read as a limit passed
// in that part of the request. A URL refused by its callback, for example, arrives as HPE_CB_url
// and becomes a 414. The result is a complete response, ready to be written to the socket.
std::string RefusalOfUnreadableRequest(http_errno error) {
  Reply reply;
  switch (error) {
    case HPE_CB_url:
      reply = ErrorReply(414, "url_too_long", fmt::format("the URL is longer than {} bytes", kLongestUrl));
      break;
    // Three codes share this answer: a field name or a value refused by its callback, and
    // http_parser's own limit on the size of the headers. The code does not tell whether size or
    // number was the trouble, so the text names both limits. The division gives whole kilobytes: a
    // limit of 16,384 bytes would read as 16 KB.
    case HPE_CB_header_field:
    case HPE_CB_header_value:
    case HPE_HEADER_OVERFLOW:
      reply = ErrorReply(431, "headers_too_large",
                         fmt::format("the header block is larger than {} KB or holds more than {} fields",
                                     kLargestHeaderBlock / 1024, kMostHeaders));
      break;
    // When the headers are complete a Content-Length is known, so a body announced as too large
    // can be refused before it is read. A chunked body announces no length and can be found too
    // large only while its bytes come in, which is the second code.
    case HPE_CB_headers_complete:
    case HPE_CB_body:
      reply = ErrorReply(413, "body_too_large", "the body is larger than the service reads");
      break;
    default:
      // The rest is mostly text that breaks HTTP's syntax, such as an invalid method.
      // http_parser's descriptions are fixed strings, so nothing the client sent is echoed back.
      reply = ErrorReply(400, "bad_request", http_errno_description(error));
      break;
  }
  return ClosingAnswer(reply);
}

// Written by `check_timeout_impl` when the table's verdict is TimedOut. A connection with the
// verdict Close gets no text: it is just closed.
std::string RequestTimeout() {
  return ClosingAnswer(ErrorReply(408, "request_timeout", "the request did not arrive in time"));
}

}  // namespace

// Several connection threads may report here at once, and while the cause lasts, such as a lack of
// free descriptors, a failing accept comes back after each pause of 20 ms, up to 50 times a
// second. All failures are counted, but the log gets about one line a second.
void HttpLibraryLog::AcceptFailed(const std::error_code& error) {
  // Raised before the test below, so failures without a line of their own show in the next line's
  // `failures_so_far`. That number is a running total, not the count since the last line.
  const std::int64_t failures = ++acceptFailures_;
  const std::int64_t now = NowMs();
  std::int64_t last = lastAcceptWarningMs_.load();
  // Threads that read the same old time race to replace it, and the one whose exchange succeeds
  // writes the line. With the last line at 5,000, two failures at 6,200 both pass the first test;
  // one stores 6,200, and the other finds 5,000 gone and returns. A failure at 6,900 is only 700
  // ms later and is just counted. The strong exchange matters: a weak one may fail without a
  // rival, and the line would be lost.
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

// A refusal is registered as a request of its own, so it goes out after the answers to earlier
// requests on the connection. It closes the connection, because after an error the parser cannot
// tell where the next request begins. When the coordinator takes no more requests, the refusal has
// no place in that order, and the connection is closed with an error for the log. HPE_PAUSED is no
// failure: the parser pauses at the end of a message. Only parsed bytes are marked consumed: if
// 200 of 300 bytes complete a request, 100 stay for the next.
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

// The library's own start of a connection, with the connection in the table first and its
// checks running from the accept on, through a TLS handshake.
#define GLIMBO_SERVICE_TRACK_CONNECTION(TRAITS)                                                                \
  template <>                                                                                                  \
  void restinio::impl::connection_t<TRAITS>::init() {                                                          \
    m_settings->m_connection_state_listener->Opened(m_remote_endpoint, connection_id(), shared_from_this());   \
    /* The checks read the parser's count of bytes, which must hold a number before the handshake. */          \
    m_input.reset_parser();                                                                                    \
    m_prepared_weak_ctx = shared_from_this();                                                                  \
    init_next_timeout_checking();                                                                              \
    prepare_connection_and_start_read(                                                                         \
        m_socket, *this, [&] { wait_for_http_message(); },                                                     \
        [&](const asio_ns::error_code& ec) {                                                                   \
          trigger_error_and_close([&] {                                                                        \
            return fmt::format("[connection:{}] prepare connection error: {}", connection_id(), ec.message()); \
          });                                                                                                  \
        });                                                                                                    \
  }                                                                                                            \
                                                                                                               \
  template <>                                                                                                  \
  void restinio::impl::connection_t<TRAITS>::guard_read_operation() {                                          \
    if (m_response_coordinator.empty()) {                                                                      \
      schedule_operation_timeout_callback(m_settings->m_read_next_http_message_timelimit,                      \
                                          &connection_t::handle_read_timeout);                                 \
      m_settings->m_connection_state_listener->Waiting(m_remote_endpoint);                                     \
    }                                                                                                          \
  }

// A connection that waits for a request follows the table; one that handles a request or
// writes its answer keeps the library's own time limits.
#define GLIMBO_SERVICE_CHECK_CONNECTION(TRAITS)                                                                        \
  template <>                                                                                                          \
  void restinio::impl::connection_t<TRAITS>::check_timeout_impl() {                                                    \
    if (!m_socket.lowest_layer().is_open()) return;                                                                    \
    auto& table = *m_settings->m_connection_state_listener;                                                            \
    if (!m_response_coordinator.empty() || m_write_output_ctx.transmitting()) {                                        \
      table.Busy(m_remote_endpoint);                                                                                   \
      if (std::chrono::steady_clock::now() > m_current_timeout_after && m_current_timeout_cb) {                        \
        (this->*m_current_timeout_cb)();                                                                               \
      } else {                                                                                                         \
        init_next_timeout_checking();                                                                                  \
      }                                                                                                                \
      return;                                                                                                          \
    }                                                                                                                  \
    /* Bytes the kernel holds and the library has not read yet are a request begun too. */                             \
    asio_ns::error_code ignored;                                                                                       \
    const bool begun =                                                                                                 \
        m_input.m_parser.nread > 0 || m_input.m_buf.length() > 0 || m_socket.lowest_layer().available(ignored) > 0;    \
    switch (table.Check(m_remote_endpoint, begun)) {                                                                   \
      case glimbo::service::ConnectionTable::Verdict::Wait:                                                            \
        init_next_timeout_checking();                                                                                  \
        return;                                                                                                        \
      case glimbo::service::ConnectionTable::Verdict::Close:                                                           \
        close();                                                                                                       \
        return;                                                                                                        \
      case glimbo::service::ConnectionTable::Verdict::TimedOut: {                                                      \
        const auto request = m_response_coordinator.register_new_request();                                            \
        writable_items_container_t answer;                                                                             \
        answer.emplace_back(glimbo::service::RequestTimeout());                                                        \
        write_response_parts_impl(                                                                                     \
            request,                                                                                                   \
            response_output_flags_t{response_parts_attr_t::final_parts, response_connection_attr_t::connection_close}, \
            write_group_t{std::move(answer)});                                                                         \
        return;                                                                                                        \
      }                                                                                                                \
    }                                                                                                                  \
  }

// An explicit specialization names one full type, so each macro is expanded for both traits; a
// change made for one alone would let HTTP and HTTPS behave differently. These specializations are
// ordinary functions, not templates, and may be defined only once in the program, which is why
// they stand in a .cpp. C++ also wants each one declared before any code that would instantiate
// the member, in every source file that does so. Otherwise the library's own body may be used
// there, and the compiler need not report it.
GLIMBO_SERVICE_ACCEPT_AGAIN(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_ACCEPT_AGAIN(glimbo::service::TlsServiceTraits)
GLIMBO_SERVICE_ANSWER_UNREADABLE(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_ANSWER_UNREADABLE(glimbo::service::TlsServiceTraits)
GLIMBO_SERVICE_TRACK_CONNECTION(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_TRACK_CONNECTION(glimbo::service::TlsServiceTraits)
GLIMBO_SERVICE_CHECK_CONNECTION(glimbo::service::PlainServiceTraits)
GLIMBO_SERVICE_CHECK_CONNECTION(glimbo::service::TlsServiceTraits)
