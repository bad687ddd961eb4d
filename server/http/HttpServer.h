#pragma once
// The HTTP(S) front of the service on RESTinio: a few connection threads hold every
// keep-alive connection asynchronously and answer what needs no store themselves
// (RequestRouter::Immediate), and a fixed pool of worker threads does the store work, so a
// slow transaction never stalls another connection. Each connection thread runs an event
// loop of its own with its own listening socket on the port, and the kernel spreads new
// connections over them: no thread waits for another's lock, and no thread is left with
// most of the connections. SIGTERM (or SIGINT) stops
// accepting, lets the requests in flight finish, and returns. SIGHUP reads the TLS
// certificate and key again (TlsCertificates) and says in the log what it found.
#include <set>
#include <string>

#include "server/http/RequestRouter.h"
#include "server/ops/Log.h"

namespace glimbo::service {

class TlsCertificates;

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  int port = 8470;
  int ioThreads = 2;
  int workerThreads = 4;
  // Connections held at once; more wait in the listen queue. Keep it below the descriptor limit.
  int maxConnections = 1024;
  std::string tlsCertificate;  // both set: HTTPS
  std::string tlsKey;
  // Peers whose X-Forwarded-For header names the client (a load balancer in front).
  std::set<std::string> trustedProxies;
};

class HttpServer {
 public:
  HttpServer(HttpServerOptions options, RequestRouter& router, Log& log)
      : options_(std::move(options)), router_(router), log_(log) {}

  // Serves until a stop signal. Throws when the address cannot be bound or TLS set up.
  void Run();

 private:
  template <typename Traits, typename Configure>
  void Serve(Configure&& configure, TlsCertificates* certificates);
  void Reload(TlsCertificates* certificates);
  template <typename Request>
  std::string ClientAddress(const Request& request) const;

  HttpServerOptions options_;
  RequestRouter& router_;
  Log& log_;
};

}  // namespace glimbo::service
