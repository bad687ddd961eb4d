/*
 * Loads a PEM certificate, its chain and its key into an immutable Pair, and has a TLS context ask
 * for the current Pair during each handshake. The constructor and Reload both go through
 * Pair::Read, which throws unless certificate and key match, so a Pair that gets published is
 * complete. A mutex guards the current Pair and its description, which are swapped together.
 * ChooseCertificate copies the shared pointer under that lock, so a handshake finishes with the
 * Pair it took even when Reload replaces it.
 */
#include "server/http/TlsCertificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace glimbo::service {
namespace {

namespace ssl = restinio::asio_ns::ssl;

// TLS 1.2 suites with forward secrecy and authenticated encryption, in the profile's order.
constexpr const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
// Listed in order of preference, X25519 first.
constexpr const char* kGroups = "X25519:prime256v1:secp384r1";

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
// The stack owns its certificates, so freeing the chain must free each element as well as the
// stack itself.
struct ChainFree {
  void operator()(STACK_OF(X509) * chain) const { sk_X509_pop_free(chain, X509_free); }
};

using Bio = std::unique_ptr<BIO, BioFree>;

// Reports the earliest entry in this thread's OpenSSL error queue and empties the rest, so a later
// failure is not explained by a stale entry.
std::string OpenSslError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown error";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

Bio OpenFile(const std::string& path) {
  Bio bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) {
    // errno is saved first, because the cleanup call after it may overwrite the reason the open
    // failed.
    const int error = errno;
    ERR_clear_error();
    throw std::runtime_error("cannot read " + path + ": " + std::strerror(error));
  }
  return bio;
}

// A key behind a passphrase cannot be read unattended: no prompt, it is refused.
int NoPassphrase(char*, int, int, void*) { return 0; }

std::string Text(const X509_NAME* name) {
  Bio bio(BIO_new(BIO_s_mem()));
  X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253);
  char* data = nullptr;
  // The memory BIO's bytes carry no terminating NUL and belong to the BIO, so they are copied by
  // length before it is freed.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

std::string Text(const ASN1_TIME* time) {
  Bio bio(BIO_new(BIO_s_mem()));
  ASN1_TIME_print(bio.get(), time);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

// A certificate, the chain that follows it in its file, and its key.
struct TlsCertificates::Pair {
  std::unique_ptr<X509, X509Free> certificate;
  std::unique_ptr<STACK_OF(X509), ChainFree> chain;
  std::unique_ptr<EVP_PKEY, KeyFree> key;

  // Throws on the first problem; whatever was read until then is released by its owners, and the
  // caller never sees a partial pair.
  static std::shared_ptr<const Pair> Read(const std::string& certificateFile, const std::string& keyFile) {
    auto pair = std::make_shared<Pair>();
    Bio certificates = OpenFile(certificateFile);
    pair->certificate.reset(PEM_read_bio_X509_AUX(certificates.get(), nullptr, NoPassphrase, nullptr));
    if (!pair->certificate) throw std::runtime_error(certificateFile + " holds no PEM certificate: " + OpenSslError());
    pair->chain.reset(sk_X509_new_null());
    // Reading continues where the first certificate ended, so the file must hold the service's own
    // certificate first and its intermediates after it. Each one pushed is owned by the chain.
    while (X509* next = PEM_read_bio_X509(certificates.get(), nullptr, NoPassphrase, nullptr)) {
      sk_X509_push(pair->chain.get(), next);
    }
    ERR_clear_error();  // the end of the file ends the chain
    Bio key = OpenFile(keyFile);
    pair->key.reset(PEM_read_bio_PrivateKey(key.get(), nullptr, NoPassphrase, nullptr));
    if (!pair->key) {
      throw std::runtime_error(keyFile + " holds no PEM private key without a passphrase: " + OpenSslError());
    }
    // Catches a half-finished renewal, where one file is already new and the other still old.
    if (X509_check_private_key(pair->certificate.get(), pair->key.get()) != 1) {
      ERR_clear_error();
      throw std::runtime_error("the key in " + keyFile + " does not belong to the certificate in " + certificateFile);
    }
    return pair;
  }

  CertificateLoad Describe() const {
    return {true, Text(X509_get_subject_name(certificate.get())), Text(X509_get0_notAfter(certificate.get())), {}};
  }
};

// The initialisers run in the order the header declares the members: the paths must be set before
// Pair::Read uses them, and pair_ before Describe is called on it. A failed read throws, so the
// object never exists without a pair.
TlsCertificates::TlsCertificates(std::string certificateFile, std::string keyFile)
    : certificateFile_(std::move(certificateFile)),
      keyFile_(std::move(keyFile)),
      context_(std::make_shared<ssl::context>(ssl::context::tls_server)),
      pair_(Pair::Read(certificateFile_, keyFile_)),
      current_(pair_->Describe()) {
  context_->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                        ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
  SSL_CTX* native = context_->native_handle();
  // The cipher list governs TLS 1.2 only; OpenSSL keeps the TLS 1.3 suites in a separate setting,
  // left at its default here.
  if (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 ||
      SSL_CTX_set_cipher_list(native, kTls12Ciphers) != 1 || SSL_CTX_set1_groups_list(native, kGroups) != 1) {
    throw std::runtime_error("the TLS library refuses the service's TLS settings: " + OpenSslError());
  }
  // The context keeps a bare pointer to this object, so the object must outlive every handshake
  // made from the context, even though Context() shares ownership of the context itself.
  SSL_CTX_set_cert_cb(native, &TlsCertificates::ChooseCertificate, this);
}

TlsCertificates::~TlsCertificates() = default;

// Files are read and described before the lock is taken, so handshakes never wait for the disk. A
// failure returns early with the error text, leaving pair_ and current_ untouched.
CertificateLoad TlsCertificates::Reload() {
  std::shared_ptr<const Pair> fresh;
  try {
    fresh = Pair::Read(certificateFile_, keyFile_);
  } catch (const std::exception& error) {
    return {false, {}, {}, error.what()};
  }
  // Described before the move below, which leaves fresh empty.
  const CertificateLoad load = fresh->Describe();
  std::lock_guard lock(mutex_);
  pair_ = std::move(fresh);
  current_ = load;
  return load;
}

CertificateLoad TlsCertificates::Current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

// OpenSSL calls this in the middle of a handshake, with the pointer registered by the constructor.
// Returning 1 lets the handshake go on; 0 ends it with an error.
int TlsCertificates::ChooseCertificate(SSL* ssl, void* self) {
  auto& certificates = *static_cast<TlsCertificates*>(self);
  std::shared_ptr<const Pair> pair;
  {
    std::lock_guard lock(certificates.mutex_);
    pair = certificates.pair_;
  }
  // The connection takes its own references; a reload meanwhile does not pull them away.
  return SSL_use_cert_and_key(ssl, pair->certificate.get(), pair->key.get(), pair->chain.get(), 1) == 1 ? 1 : 0;
}

}  // namespace glimbo::service
