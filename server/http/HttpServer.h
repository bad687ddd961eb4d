#pragma once
// The HTTP(S) front of the service on RESTinio: a few connection threads hold every
// keep-alive connection asynchronously and answer what needs no store themselves
// (RequestRouter::Immediate), and a fixed pool of worker threads does the store work, so a
// slow transaction never stalls another connection. Each connection thread runs an event
// loop of its own with its own listening socket on the port, and the kernel spreads new
// connections over them: no thread waits for another's lock, and no thread is left with
// most of the connections. ConnectionTable shares the connections out among the clients.
// SIGTERM (or SIGINT) stops accepting, answers the requests in flight and those that still
// come on open connections, each with `Connection: close`, closes the idle connections, and
// returns once none is left (or after ten seconds). SIGHUP reads the TLS certificate and key
// again (TlsCertificates) and says in the log what it found.
#include <set>
#include <string>
#include <vector>

#include <restinio/asio_include.hpp>

#include "server/http/RequestRouter.h"
#include "server/http/StaticFiles.h"
#include "server/ops/Log.h"
#include "server/ops/Metrics.h"

namespace glimbo::service {

class TlsCertificates;

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  int port = 8470;
  int ioThreads = 2;
  int workerThreads = 4;
  // Connections held at once; more wait in the listen queue. Keep it below the descriptor limit.
  int maxConnections = 1024;
  // Connections one client address may hold (ConnectionTable), and how soon a request must
  // arrive near the connection limit.
  int maxConnectionsPerAddress = 128;
  double nearLimitRequestSeconds = 5;
  // A stop: readiness answers 503 for `stopUnreadySeconds` while everything else is served as
  // before; then the service stops accepting, answers what still comes with
  // "Connection: close", and closes a kept-alive connection once it has been idle
  // `stopIdleSeconds` (ConnectionTable).
  double stopUnreadySeconds = 1;
  double stopIdleSeconds = 5;
  std::string tlsCertificate;  // both set: HTTPS
  std::string tlsKey;
  // Peers whose X-Forwarded-For header names the client (a load balancer in front).
  std::set<std::string> trustedProxies;
  // The web game's folder, served at "/" beside the API; none: the API alone.
  const StaticFiles* webFiles = nullptr;
};

class HttpServer {
 public:
  HttpServer(HttpServerOptions options, RequestRouter& router, Metrics& metrics, Log& log)
      : options_(std::move(options)), router_(router), metrics_(metrics), log_(log) {}

  // Serves until a stop signal. Throws when the address cannot be bound or TLS set up.
  void Run();

 private:
  template <typename Traits, typename Configure>
  void Serve(Configure&& configure, TlsCertificates* certificates);
  void Reload(TlsCertificates* certificates);
  // The trusted proxies; throws std::runtime_error on one that is not an IP address.
  std::vector<restinio::asio_ns::ip::address> TrustedProxyAddresses() const;

  HttpServerOptions options_;
  RequestRouter& router_;
  Metrics& metrics_;
  Log& log_;
};

}  // namespace glimbo::service
