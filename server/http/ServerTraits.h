#pragma once
// How the service runs RESTinio: the traits of its plain and TLS servers, the log that the
// library writes into, and corrections of the library's connection handling for these
// traits (defined in ServerTraits.cpp):
//   - An accept that fails (no descriptor left, a peer gone before it was taken) is tried
//     again after a short pause. The library's own accept loop stops for good at the first
//     failure, and the service would never take a connection again.
//   - A request that cannot be read (a URL, a header block or a body beyond the limits, or
//     bytes that are not HTTP) gets an answer (414, 431, 413 or 400) before the connection
//     closes, instead of a close without a word.
//   - Every connection is in the ConnectionTable from its accept to its close, tells it when it
//     waits for a request, and asks it at each periodic check whether to wait on, close, or
//     answer 408 (a request that did not arrive in time). A TLS handshake is checked as well:
//     the library's own checks begin only after it, so a client that never finished one
//     would hold its connection for good.
#include <atomic>
#include <chrono>
#include <system_error>

#include <restinio/all.hpp>
#include <restinio/tls.hpp>
#include <restinio/version.hpp>

#include "server/http/ConnectionTable.h"
#include "server/ops/Log.h"

namespace glimbo::service {

// RESTinio's own lines go to the service log at debug level: under attack it would report
// every broken connection. Failed accepts are worth a warning, at most one a second.
class HttpLibraryLog {
 public:
  explicit HttpLibraryLog(Log& log) : log_(log) {}

  template <typename Builder>
  void trace(Builder&&) {}
  template <typename Builder>
  void info(Builder&&) {}
  template <typename Builder>
  void warn(Builder&& message) {
    Forward(message);
  }
  template <typename Builder>
  void error(Builder&& message) {
    Forward(message);
  }

  void AcceptFailed(const std::error_code& error);

 private:
  template <typename Builder>
  void Forward(Builder& message) {
    if (log_.Enabled(LogLevel::Debug)) log_.Debug("http_library", {{"message", message()}});
  }

  Log& log_;
  std::atomic<std::int64_t> acceptFailures_{0};
  std::atomic<std::int64_t> lastAcceptWarningMs_{0};
};

template <typename Socket>
struct ServiceTraits : restinio::traits_t<restinio::asio_timer_manager_t, HttpLibraryLog,
                                          restinio::default_request_handler_t, restinio::default_strand_t, Socket> {
  // Connections beyond the limit wait in the listen queue instead of taking descriptors.
  static constexpr bool use_connection_count_limiter = true;
  using ip_blocker_t = ConnectionTable;
  using connection_state_listener_t = ConnectionTable;
};

using PlainServiceTraits = ServiceTraits<restinio::asio_ns::ip::tcp::socket>;
using TlsServiceTraits = ServiceTraits<restinio::tls_socket_t>;

// The limits of what the service reads of a request before it refuses it.
inline constexpr std::size_t kLongestUrl = 8 * 1024;
inline constexpr std::size_t kLongestHeaderName = 256;
inline constexpr std::size_t kLongestHeaderValue = 8 * 1024;
inline constexpr std::size_t kMostHeaders = 100;
inline constexpr std::uint32_t kLargestHeaderBlock = 32 * 1024;

}  // namespace glimbo::service

// Two of RESTinio's internals are replaced (ServerTraits.cpp): the acceptor's next accept, so
// that a failed accept pauses and is tried again, and the connection's reading, so that an
// unreadable request gets an answer. They follow the library's own code of the version the
// build was written against; another version may have changed those internals, so the build
// stops until they are checked against its sources and this version is raised.
#if RESTINIO_VERSION != RESTINIO_VERSION_MAKE(0, 6, 16)
#error "server/http/ServerTraits.cpp replaces RESTinio 0.6.16 internals: check them against this RESTinio version"
#endif

namespace restinio::impl {

template <>
void acceptor_t<glimbo::service::PlainServiceTraits>::call_accept_now(std::size_t index) noexcept;
template <>
void acceptor_t<glimbo::service::TlsServiceTraits>::call_accept_now(std::size_t index) noexcept;
template <>
void connection_t<glimbo::service::PlainServiceTraits>::consume_data(const char* data, std::size_t length);
template <>
void connection_t<glimbo::service::TlsServiceTraits>::consume_data(const char* data, std::size_t length);
template <>
void connection_t<glimbo::service::PlainServiceTraits>::init();
template <>
void connection_t<glimbo::service::TlsServiceTraits>::init();
template <>
void connection_t<glimbo::service::PlainServiceTraits>::guard_read_operation();
template <>
void connection_t<glimbo::service::TlsServiceTraits>::guard_read_operation();
template <>
void connection_t<glimbo::service::PlainServiceTraits>::check_timeout_impl();
template <>
void connection_t<glimbo::service::TlsServiceTraits>::check_timeout_impl();

}  // namespace restinio::impl
