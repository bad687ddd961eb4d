// HTTPS: which protocol versions and suites the service agrees to, and a certificate renewed
// while it runs (SIGHUP), with a renewal that cannot be read leaving the old one serving.
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "tests/support/LogFile.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

class TlsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    certificate_ = folder_ / "service.crt";
    key_ = folder_ / "service.key";
  }

  // A self-signed RSA certificate with this common name, and its key, into the two files.
  static void MakeCertificate(const std::string& commonName, const std::filesystem::path& certificate,
                              const std::filesystem::path& key) {
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=" + commonName +
                                " -addext subjectAltName=IP:127.0.0.1 -keyout " + key.string() + " -out " +
                                certificate.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Waits for the service over HTTPS, trusting the certificate it starts with.
  ServiceProcess StartTlsService(const std::filesystem::path& logFile) {
    TrustCertificate(certificate_.string());
    return ServiceProcess(
        {.arguments = ServiceArguments({"--tls-cert", certificate_.string(), "--tls-key", key_.string()}),
         .logFile = logFile,
         .https = true});
  }

  std::filesystem::path certificate_;
  std::filesystem::path key_;
};

struct Handshake {
  bool offered = false;  // whether this TLS library has any of the suites the client was to offer
  bool done = false;
  std::string commonName;  // of the certificate the service showed
};

// A TLS handshake with the service on `port` that offers only `version` and, on TLS 1.2, only
// the suites of `ciphers`. The client checks no certificate: it asks which one it was shown.
Handshake Connect(int port, int version, const std::string& ciphers) {
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  SSL_CTX_set_min_proto_version(context.get(), version);
  SSL_CTX_set_max_proto_version(context.get(), version);
  // Level 0 lets the client offer what the service should refuse. A list the library cannot
  // offer at all would leave the client no TLS 1.2 suite, and its handshake would fail for
  // that alone.
  Handshake result;
  result.offered = SSL_CTX_set_cipher_list(context.get(), (ciphers + ":@SECLEVEL=0").c_str()) == 1;
  if (!result.offered) return result;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = glimbo::testing::LoopbackAddress(port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), SSL_free);
    SSL_set_fd(ssl.get(), fd);
    result.done = SSL_connect(ssl.get()) == 1;
    if (X509* shown = result.done ? SSL_get1_peer_certificate(ssl.get()) : nullptr) {
      char name[256] = {};
      X509_NAME_get_text_by_NID(X509_get_subject_name(shown), NID_commonName, name, sizeof name);
      result.commonName = name;
      X509_free(shown);
    }
    if (result.done) SSL_shutdown(ssl.get());
  }
  close(fd);
  return result;
}

TEST_P(TlsTest, TheServiceAgreesOnlyToForwardSecretAuthenticatedSuites) {
  MakeCertificate("127.0.0.1", certificate_, key_);
  const ServiceProcess service = StartTlsService(NewLogFile());
  struct Case {
    const char* what;
    int version;
    const char* ciphers;
    bool agreed;
  };
  const std::vector<Case> cases = {
      {"TLS 1.3", TLS1_3_VERSION, "DEFAULT", true},
      {"TLS 1.2, ECDHE with AES-128-GCM", TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
      {"TLS 1.2, ECDHE with AES-256-GCM", TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
      {"TLS 1.2, ECDHE with ChaCha20-Poly1305", TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
      {"TLS 1.2, RSA key exchange", TLS1_2_VERSION, "AES128-GCM-SHA256:AES256-SHA256", false},
      {"TLS 1.2, ECDHE with CBC and SHA-1", TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-SHA", false},
      {"TLS 1.2, ECDHE with CBC and SHA-256", TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA256:ECDHE-RSA-AES256-SHA384", false},
      {"TLS 1.1", TLS1_1_VERSION, "ALL", false},
  };
  for (const Case& test : cases) {
    const Handshake handshake = Connect(service.Port(), test.version, test.ciphers);
    ASSERT_TRUE(handshake.offered) << test.what << ": the client cannot offer " << test.ciphers;
    EXPECT_EQ(handshake.done, test.agreed) << test.what;
  }
}

TEST_P(TlsTest, SighupPutsARenewedCertificateInPlaceAndKeepsItWhenTheNextCannotBeRead) {
  MakeCertificate("first", certificate_, key_);
  const std::filesystem::path logFile = NewLogFile();
  const ServiceProcess service = StartTlsService(logFile);
  EXPECT_EQ(Connect(service.Port(), TLS1_3_VERSION, "DEFAULT").commonName, "first");

  MakeCertificate("second", certificate_, key_);
  ASSERT_EQ(kill(service.Pid(), SIGHUP), 0);
  EXPECT_NE(AwaitLogLine(logFile, "tls_reloaded").find("CN=second"), std::string::npos);
  EXPECT_EQ(Connect(service.Port(), TLS1_3_VERSION, "DEFAULT").commonName, "second");

  // The renewals below start from copies of the pair in use and of another one.
  const auto second = folder_ / "second";
  const auto other = folder_ / "other";
  for (const auto& pair : {second, other}) std::filesystem::create_directories(pair);
  std::filesystem::copy_file(certificate_, second / "crt");
  std::filesystem::copy_file(key_, second / "key");
  MakeCertificate("other", other / "crt", other / "key");
  struct Renewal {
    const char* what;
    std::filesystem::path certificate;  // copied over the certificate file
    std::filesystem::path key;          // copied over the key file; empty: the key file is removed
    const char* reason;                 // in the log line
  };
  const std::vector<Renewal> renewals = {
      {"the key file is gone", second / "crt", {}, "cannot read"},
      {"the key is another certificate's", other / "crt", second / "key", "does not belong"},
      {"the certificate file holds a key", other / "key", other / "key", "no PEM certificate"},
  };
  int failures = 0;
  for (const Renewal& renewal : renewals) {
    SCOPED_TRACE(renewal.what);
    std::filesystem::copy_file(renewal.certificate, certificate_, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(key_);
    if (!renewal.key.empty()) std::filesystem::copy_file(renewal.key, key_);
    ASSERT_EQ(kill(service.Pid(), SIGHUP), 0);
    const std::string line = AwaitLogLine(logFile, "tls_reload_failed", ++failures);
    EXPECT_NE(line.find(renewal.reason), std::string::npos) << line;
    EXPECT_NE(line.find("CN=second"), std::string::npos) << "names the pair kept: " << line;
    EXPECT_EQ(Connect(service.Port(), TLS1_3_VERSION, "DEFAULT").commonName, "second");
  }
}

TEST_P(TlsTest, SighupLeavesAPlainHttpServiceServing) {
  const std::filesystem::path logFile = NewLogFile();
  const ServiceProcess service({.arguments = ServiceArguments(), .logFile = logFile});
  ASSERT_EQ(kill(service.Pid(), SIGHUP), 0);
  EXPECT_NE(AwaitLogLine(logFile, "reload_ignored"), "");
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
}

// TLS is the same on both stores.
INSTANTIATE_TEST_SUITE_P(Backends, TlsTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
