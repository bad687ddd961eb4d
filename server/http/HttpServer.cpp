#include "server/http/HttpServer.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "server/http/ClientAddress.h"
#include "server/http/ConnectionTable.h"
#include "server/http/LoopWatchdog.h"
#include "server/http/ServerTraits.h"
#include "server/http/StaticResponse.h"
#include "server/http/TlsCertificates.h"

namespace glimbo::service {
namespace {

// How long the requests in flight have to be answered once the kept-alive connections may
// all have closed.
constexpr auto kDrainLimit = std::chrono::seconds(10);
// How long a request may take to arrive in full, and a keep-alive connection may wait for its
// next one, away from the connection limit.
constexpr auto kRequestTime = std::chrono::seconds(60);

// An io_context that can drop its pending handlers before it goes. After a stop, idle
// keep-alive connections (a load balancer's above all) live on in those handlers, and each
// tells the acceptor's connection count when it is destroyed: so they must go while the
// server, which holds that count, is still there.
class DroppableIoContext : public restinio::asio_ns::io_context {
 public:
  // One thread runs each loop: what that thread queues for itself needs no lock.
  DroppableIoContext() : restinio::asio_ns::io_context(1) {}
  using restinio::asio_ns::io_context::shutdown;
};

// SO_REUSEPORT: the connection threads' listening sockets share one port.
using SharedPort = restinio::asio_ns::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

void RefuseTakenPort(const std::string& address, int port) {
  namespace ip = restinio::asio_ns::ip;
  const ip::tcp::endpoint endpoint{ip::make_address(address == "localhost" ? "127.0.0.1" : address),
                                   static_cast<std::uint16_t>(port)};
  ip::tcp::acceptor probe(restinio::asio_ns::system_executor{});
  probe.open(endpoint.protocol());
  probe.set_option(ip::tcp::acceptor::reuse_address(true));
  probe.bind(endpoint);
}

std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}

// A request on its way to a worker or the store's writer, with the texts its HttpRequest
// points into.
struct HeldRequest {
  restinio::request_handle_t request;
  std::string contentType;
  std::string client;
  std::chrono::steady_clock::time_point arrived;

  HttpRequest Http() const {
    return HttpRequest{
        request->header().method().c_str(), request->header().path(), contentType, request->body(), client, arrived};
  }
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

std::vector<restinio::asio_ns::ip::address> HttpServer::TrustedProxyAddresses() const {
  std::vector<restinio::asio_ns::ip::address> addresses;
  for (const std::string& proxy : options_.trustedProxies) {
    restinio::asio_ns::error_code error;
    addresses.push_back(restinio::asio_ns::ip::make_address(proxy, error));
    if (error) throw std::runtime_error("the trusted proxy \"" + proxy + "\" is not an IP address");
  }
  return addresses;
}

void HttpServer::Reload(TlsCertificates* certificates) {
  if (!certificates) {
    log_.Info("reload_ignored", {{"reason", "the service speaks plain HTTP: no certificate to read again"}});
    return;
  }
  const CertificateLoad load = certificates->Reload();
  if (load.loaded) {
    log_.Info("tls_reloaded", {{"subject", load.subject}, {"not_after", load.notAfter}});
  } else {
    const CertificateLoad kept = certificates->Current();
    log_.Warning("tls_reload_failed",
                 {{"error", load.error}, {"kept_subject", kept.subject}, {"kept_not_after", kept.notAfter}});
  }
}

template <typename Traits, typename Configure>
void HttpServer::Serve(Configure&& configure, TlsCertificates* certificates) {
  restinio::asio_ns::thread_pool workers(static_cast<std::size_t>(options_.workerThreads));
  std::atomic<int> inFlight{0};
  const auto nearLimitRequestTime = Milliseconds(options_.nearLimitRequestSeconds);
  const auto stopIdleTime = Milliseconds(options_.stopIdleSeconds);
  auto connections = std::make_shared<ConnectionTable>(
      ConnectionTable::Limits{options_.maxConnections, options_.maxConnectionsPerAddress, kRequestTime,
                              nearLimitRequestTime, stopIdleTime, TrustedProxyAddresses()},
      metrics_);

  // While the service stops, each answer says that its connection closes after it, so a
  // balancer sends the next request elsewhere.
  auto handler = [&](restinio::request_handle_t request) -> restinio::request_handling_status_t {
    const auto arrived = std::chrono::steady_clock::now();  // RESTinio hands a request over once read in full
    std::string contentType = request->header().get_field_or(restinio::http_field::content_type, "");
    std::string client = ClientAddress(request->remote_endpoint().address().to_string(),
                                       request->header().get_field_or("X-Forwarded-For", ""), options_.trustedProxies);
    const HttpRequest whole{
        request->header().method().c_str(), request->header().path(), contentType, request->body(), client, arrived};
    if (const auto reply = router_.Immediate(whole)) {
      Respond(request, *reply, connections->Stopping());
      return restinio::request_accepted();
    }
    // The API's game and analytics calls are posts, which never reach the folder.
    if (options_.webFiles && AnswerFromFolder(*options_.webFiles, request, connections->Stopping())) {
      return restinio::request_accepted();
    }
    ++inFlight;
    auto held =
        std::make_shared<const HeldRequest>(HeldRequest{request, std::move(contentType), std::move(client), arrived});
    auto respond = [this, held, &inFlight, &connections](const Reply& reply) {
      if (reply.withheld) {
        // The request holds the last share of its connection, which closes unanswered when it
        // goes, without RESTinio's close and so without its notice to the table.
        connections->state_changed(restinio::connection_state::notice_t{
            held->request->connection_id(), held->request->remote_endpoint(), restinio::connection_state::closed_t{}});
        --inFlight;
        return;
      }
      try {
        Respond(held->request, reply, connections->Stopping());
      } catch (const std::exception& error) {
        // The connection went away meanwhile; nobody is left to answer.
        log_.Debug("response_dropped", {{"error", error.what()}});
      }
      --inFlight;
    };
    // On SQLite the request goes to the store's writer whole: however many come at once,
    // none holds a thread while it waits for the disk.
    auto onWorker = [this, held, respond, &workers] {
      restinio::asio_ns::post(workers, [this, held, respond] { respond(router_.Handle(held->Http())); });
    };
    if (!router_.HandleInNextCommit(held->Http(), respond, onWorker)) onWorker();
    return restinio::request_accepted();
  };

  // The parser's limit on a request's start line and header block is one for the process.
  http_parser_set_max_header_size(kLargestHeaderBlock);
  // Every loop's socket may share the port with the others, so they cannot tell that another
  // program holds it: a plain bind first fails as it should then.
  RefuseTakenPort(options_.address, options_.port);
  const int loopCount = std::max(1, options_.ioThreads);
  std::vector<std::unique_ptr<DroppableIoContext>> loops;
  std::vector<std::unique_ptr<restinio::http_server_t<Traits>>> servers;
  for (int i = 0; i < loopCount; ++i) {
    loops.push_back(std::make_unique<DroppableIoContext>());
    auto settings = restinio::server_settings_t<Traits>{};
    settings.address(options_.address)
        .port(static_cast<std::uint16_t>(options_.port))
        .request_handler(handler)
        .logger(log_)
        .ip_blocker(connections)
        .connection_state_listener(connections)
        .read_next_http_message_timelimit(kRequestTime)
        .acceptor_options_setter([](restinio::acceptor_options_t& acceptor) {
          acceptor.set_option(restinio::asio_ns::ip::tcp::acceptor::reuse_address(true));
          acceptor.set_option(SharedPort(true));
        })
        .max_parallel_connections(static_cast<std::size_t>(std::max(1, options_.maxConnections / loopCount)))
        .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                      .max_url_size(kLongestUrl)
                                      .max_field_name_size(kLongestHeaderName)
                                      .max_field_value_size(kLongestHeaderValue)
                                      .max_field_count(kMostHeaders)
                                      .max_body_size(kLargestBody));
    configure(settings);
    servers.push_back(std::make_unique<restinio::http_server_t<Traits>>(restinio::external_io_context(*loops.back()),
                                                                        std::move(settings)));
    servers.back()->open_sync();
  }

  SystemdNotifier systemd;
  std::optional<LoopWatchdog> watchdog;
  if (const auto every = systemd.AliveEvery()) {
    std::vector<restinio::asio_ns::io_context*> contexts;
    for (auto& loop : loops) contexts.push_back(loop.get());
    watchdog.emplace(contexts, systemd, *every);
  }

  restinio::asio_ns::signal_set signals(*loops.front(), SIGINT, SIGTERM, SIGHUP);
  std::thread drainer;
  std::function<void(const std::error_code&, int)> onSignal = [&](const std::error_code& error, int signal) {
    if (error) return;
    if (signal == SIGHUP) {
      systemd.Reloading();
      Reload(certificates);
      systemd.Ready();
      signals.async_wait(onSignal);
      return;
    }
    log_.Info("service_stopping", {{"signal", signal}, {"connections", connections->Open()}});
    systemd.Stopping();
    // A balancer that polls readiness takes the instance out before it stops accepting: a
    // connection still waiting to be accepted when the listening socket closes is reset.
    router_.StartStopping();
    drainer = std::thread([&] {
      std::this_thread::sleep_for(Milliseconds(options_.stopUnreadySeconds));
      connections->StartStopping();
      // Each server closes on its own loop.
      for (std::size_t i = 0; i < servers.size(); ++i) {
        restinio::asio_ns::post(*loops[i], [&server = *servers[i]] { server.close_sync(); });
      }
      log_.Info("service_draining", {{"connections", connections->Open()}});
      // The requests in flight are answered and the connections close one by one (the table
      // says when); the loops stop once none is left, or at the limit.
      const auto deadline = std::chrono::steady_clock::now() + stopIdleTime + kDrainLimit;
      while ((inFlight.load() > 0 || connections->Open() > 0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      for (auto& loop : loops) loop->stop();
    });
  };
  signals.async_wait(onSignal);

  log_.Info("service_listening", {{"address", options_.address},
                                  {"port", options_.port},
                                  {"tls", certificates != nullptr},
                                  {"io_threads", loopCount},
                                  {"workers", options_.workerThreads},
                                  {"max_connections", options_.maxConnections}});
  std::vector<std::thread> ioThreads;
  for (auto& loop : loops) ioThreads.emplace_back([&io = *loop] { io.run(); });
  systemd.Ready();
  for (auto& thread : ioThreads) thread.join();
  if (drainer.joinable()) drainer.join();
  watchdog.reset();
  workers.join();
  // The store's writer answers what it was handed before the endpoints it runs go away.
  while (inFlight.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  for (auto& loop : loops) loop->shutdown();
  log_.Info("service_stopped", {{"unfinished_requests", inFlight.load()}, {"open_connections", connections->Open()}});
}

void HttpServer::Run() {
  if (options_.tlsCertificate.empty()) {
    Serve<PlainServiceTraits>([](auto&) {}, nullptr);
    return;
  }
  // One context for the servers of every connection thread.
  TlsCertificates certificates(options_.tlsCertificate, options_.tlsKey);
  const CertificateLoad load = certificates.Current();
  log_.Info("tls_certificate", {{"subject", load.subject}, {"not_after", load.notAfter}});
  Serve<TlsServiceTraits>([&](auto& settings) { settings.tls_context(certificates.Context()); }, &certificates);
}

}  // namespace glimbo::service
