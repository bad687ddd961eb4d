#pragma once
// The service's TLS: the common server guides' "intermediate" profile (TLS 1.2 with ECDHE key
// exchange and AEAD ciphers only, TLS 1.3 with its own suites, nothing older) and a
// certificate with its key that can be replaced while the service runs. Every handshake
// takes the pair that is current when it begins, so a renewed certificate needs no restart;
// a new pair that cannot be read, or whose key does not belong to its certificate, leaves
// the one in use in place.
#include <memory>
#include <mutex>
#include <string>

#include <restinio/asio_include.hpp>
#include <asio/ssl.hpp>

namespace glimbo::service {

// What a load or reload found: the certificate's subject and end of validity, or why not.
struct CertificateLoad {
  bool loaded = false;
  std::string subject;   // e.g. "CN=glimbo.example.org"
  std::string notAfter;  // e.g. "Jan  1 00:00:00 2027 GMT"
  std::string error;     // when not loaded
};

class TlsCertificates {
 public:
  // Reads both PEM files; throws std::runtime_error naming what is wrong with them.
  TlsCertificates(std::string certificateFile, std::string keyFile);
  ~TlsCertificates();
  TlsCertificates(const TlsCertificates&) = delete;
  TlsCertificates& operator=(const TlsCertificates&) = delete;

  // The context every TLS connection of the service is made from.
  std::shared_ptr<restinio::asio_ns::ssl::context> Context() const { return context_; }
  // Reads the two files again; on success the next handshakes use the new pair.
  CertificateLoad Reload();
  // What the pair in use is.
  CertificateLoad Current() const;

 private:
  struct Pair;
  static int ChooseCertificate(SSL* ssl, void* self);

  std::string certificateFile_;
  std::string keyFile_;
  std::shared_ptr<restinio::asio_ns::ssl::context> context_;
  mutable std::mutex mutex_;
  std::shared_ptr<const Pair> pair_;
  CertificateLoad current_;
};

}  // namespace glimbo::service
