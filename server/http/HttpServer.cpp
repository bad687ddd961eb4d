#include "server/http/HttpServer.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "server/http/ServerTraits.h"

namespace glimbo::service {
namespace {

constexpr auto kDrainLimit = std::chrono::seconds(10);

// An io_context that can drop its pending handlers before it goes. After a stop, idle
// keep-alive connections (a load balancer's above all) live on in those handlers, and each
// tells the acceptor's connection count when it is destroyed: so they must go while the
// server, which holds that count, is still there.
class DroppableIoContext : public restinio::asio_ns::io_context {
 public:
  using restinio::asio_ns::io_context::shutdown;
};

template <typename Request>
void Respond(Request& request, const Reply& reply, bool closeConnection) {
  auto response = request->create_response(restinio::http_status_line_t{
      restinio::http_status_code_t{static_cast<std::uint16_t>(reply.status)}, ReasonPhrase(reply.status)});
  response.append_header(restinio::http_field::content_type, reply.contentType);
  if (closeConnection) response.connection_close();
  response.set_body(reply.body);
  response.done();
}

}  // namespace

template <typename Request>
std::string HttpServer::ClientAddress(const Request& request) const {
  std::string peer = request.remote_endpoint().address().to_string();
  if (options_.trustedProxies.count(peer) == 0) return peer;
  // The proxy appends the address it saw to whatever the client claimed: only the last
  // entry is the proxy's word.
  const std::string forwarded = request.header().get_field_or("X-Forwarded-For", "");
  std::string last = forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
  last.erase(0, last.find_first_not_of(' '));
  last.erase(last.find_last_not_of(' ') + 1);
  return last.empty() ? peer : last;
}

template <typename Traits, typename Configure>
void HttpServer::Serve(Configure&& configure) {
  DroppableIoContext io;
  restinio::asio_ns::thread_pool workers(static_cast<std::size_t>(options_.workerThreads));
  std::atomic<int> inFlight{0};
  std::atomic<bool> draining{false};

  auto handler = [&](restinio::request_handle_t request) -> restinio::request_handling_status_t {
    if (draining.load()) {
      Respond(request, ErrorReply(503, "stopping", "the service is stopping"), true);
      return restinio::request_accepted();
    }
    const std::string contentType = request->header().get_field_or(restinio::http_field::content_type, "");
    const HttpRequest whole{
        request->header().method().c_str(), request->header().path(), contentType, request->body(), {}};
    if (const auto reply = router_.Immediate(whole)) {
      Respond(request, *reply, false);
      return restinio::request_accepted();
    }
    ++inFlight;
    restinio::asio_ns::post(workers, [this, request, &inFlight] {
      const std::string contentType = request->header().get_field_or(restinio::http_field::content_type, "");
      const std::string client = ClientAddress(*request);
      const HttpRequest http{request->header().method().c_str(), request->header().path(), contentType, request->body(),
                             client};
      const Reply reply = router_.Handle(http);
      try {
        Respond(request, reply, false);
      } catch (const std::exception& error) {
        // The connection went away meanwhile; nobody is left to answer.
        log_.Debug("response_dropped", {{"error", error.what()}});
      }
      --inFlight;
    });
    return restinio::request_accepted();
  };

  // The parser's limit on a request's start line and header block is one for the process.
  http_parser_set_max_header_size(kLargestHeaderBlock);
  auto settings = restinio::server_settings_t<Traits>{};
  settings.address(options_.address)
      .port(static_cast<std::uint16_t>(options_.port))
      .request_handler(std::move(handler))
      .logger(log_)
      .max_parallel_connections(static_cast<std::size_t>(options_.maxConnections))
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                    .max_url_size(kLongestUrl)
                                    .max_field_name_size(kLongestHeaderName)
                                    .max_field_value_size(kLongestHeaderValue)
                                    .max_field_count(kMostHeaders)
                                    .max_body_size(kLargestBody));
  configure(settings);
  restinio::http_server_t<Traits> server{restinio::external_io_context(io), std::move(settings)};
  server.open_sync();

  restinio::asio_ns::signal_set signals(io, SIGINT, SIGTERM);
  std::thread drainer;
  signals.async_wait([&](const std::error_code& error, int signal) {
    if (error) return;
    log_.Info("service_stopping", {{"signal", signal}});
    draining = true;
    server.close_sync();
    drainer = std::thread([&] {
      const auto deadline = std::chrono::steady_clock::now() + kDrainLimit;
      while (inFlight.load() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      // The last answers are queued on their connections; give them a moment to leave.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      io.stop();
    });
  });

  log_.Info("service_listening", {{"address", options_.address},
                                  {"port", options_.port},
                                  {"tls", !options_.tlsCertificate.empty()},
                                  {"io_threads", options_.ioThreads},
                                  {"workers", options_.workerThreads},
                                  {"max_connections", options_.maxConnections}});
  std::vector<std::thread> ioThreads;
  for (int i = 0; i < options_.ioThreads; ++i) ioThreads.emplace_back([&io] { io.run(); });
  for (auto& thread : ioThreads) thread.join();
  if (drainer.joinable()) drainer.join();
  workers.join();
  io.shutdown();
  log_.Info("service_stopped", {{"unfinished_requests", inFlight.load()}});
}

void HttpServer::Run() {
  if (options_.tlsCertificate.empty()) {
    Serve<PlainServiceTraits>([](auto&) {});
    return;
  }
  namespace ssl = restinio::asio_ns::ssl;
  ssl::context context(ssl::context::tls_server);
  context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                      ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
  context.use_certificate_chain_file(options_.tlsCertificate);
  context.use_private_key_file(options_.tlsKey, ssl::context::pem);
  Serve<TlsServiceTraits>([&](auto& settings) { settings.tls_context(std::move(context)); });
}

}  // namespace glimbo::service
