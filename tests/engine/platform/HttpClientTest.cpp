/*
 * Drives HttpClient against a local test server, and checks both what is sent and how each outcome
 * is reported. A post returns an exchange at once; the tests then pump the client until that
 * exchange is done, and callbacks run during the pumping. Error statuses, timeouts, refused
 * connections and untrusted certificates must all end in a failed exchange, while a stopped one
 * never finishes. The last test covers the reachability check.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/platform/NetworkReachability.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using namespace std::chrono_literals;

// Pumps like the frame loop would until the exchange is done or the time is up.
void PumpUntilDone(HttpClient& client, const HttpExchange& exchange, std::chrono::seconds limit = 10s) {
  // The limit keeps a lost exchange from hanging the run. The helper returns without failing, so
  // callers have to check the exchange themselves.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!exchange.IsDone() && std::chrono::steady_clock::now() < end) {
    // Sleeps until there is something to do or 50 ms are over, so the loop does not spin.
    client.WaitForActivity(50ms);
    client.Pump();
  }
}

// Pumps for the full time, with no early end, for tests that show something does not happen.
void PumpFor(HttpClient& client, std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    client.WaitForActivity(20ms);
    client.Pump();
  }
}

// One server for the suite; it answers each path as tests/support/loopback_server.py describes.
class HttpClientTest : public ::testing::Test {
 protected:
  // Held by a static pointer because gtest calls the suite hooks without a fixture object; the
  // tests share the one server.
  static void SetUpTestSuite() { server_ = new testing::LoopbackServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static std::string Url(const std::string& path) { return server_->Url(path); }

  // New for each test, so requests in flight do not carry over from one test to the next.
  HttpClient client_;
  static testing::LoopbackServer* server_;
};

testing::LoopbackServer* HttpClientTest::server_ = nullptr;

TEST_F(HttpClientTest, AFormCarriesItsFieldsInTheGivenOrder) {
  const std::vector<HttpFormField> fields = {
      {"lang", "Turkish"}, {"uid", "abc123"}, {"room_id", "_"}, {"word", "şöğüç"}, {"auto_match", "1"}};
  int calls = 0;
  auto exchange = client_.PostForm(Url("/echo"), fields, {}, [&](const HttpExchange& done) {
    ++calls;
    EXPECT_TRUE(done.IsDone());
  });
  // The callback does not run inside PostForm, only from later pumping.
  EXPECT_EQ(calls, 0);
  PumpUntilDone(client_, *exchange);
  ASSERT_TRUE(exchange->Succeeded()) << exchange->Error();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(exchange->Status(), 200);

  const std::string& body = exchange->Body();
  // Zero works as a start because a multipart body opens with its boundary, so even the first
  // field is found further in.
  std::size_t previous = 0;
  for (const HttpFormField& field : fields) {
    // Looks for the name, an empty line and the value, such as name="lang", two line breaks,
    // Turkish. A further header between name and value would break the match.
    const std::size_t at = body.find("name=\"" + field.name + "\"\r\n\r\n" + field.value + "\r\n");
    ASSERT_NE(at, std::string::npos) << field.name << " is missing from:\n" << body;
    EXPECT_GT(at, previous) << field.name << " is out of order";
    previous = at;
  }
}

TEST_F(HttpClientTest, ARawBodyGoesUnchangedWithoutAContentType) {
  const std::string json = R"([{"event":"Test","date":"2024-03-05 10:00 +03:00","text":"İyi günler"}])";
  auto exchange = client_.PostRaw(Url("/echo"), json, 5.0);
  PumpUntilDone(client_, *exchange);
  ASSERT_TRUE(exchange->Succeeded()) << exchange->Error();
  EXPECT_EQ(exchange->Body(), json);

  auto raw = client_.PostRaw(Url("/content-type"), json);
  // The counterpart to the raw post: here the client has to name a type, with the boundary that
  // separates the fields.
  auto form = client_.PostForm(Url("/content-type"), {{"a", "b"}});
  PumpUntilDone(client_, *raw);
  // Both requests are in flight together. If pumping for the first has finished this one too, the
  // call returns at once.
  PumpUntilDone(client_, *form);
  EXPECT_EQ(raw->Body(), "none");
  EXPECT_TRUE(form->Body().starts_with("multipart/form-data; boundary=")) << form->Body();
}

TEST_F(HttpClientTest, AnErrorStatusIsAFailureWithItsStatusLineAndBody) {
  std::string seenError;
  // Copies the error during the callback, to show that it is already filled in by then.
  auto exchange = client_.PostForm(Url("/fail"), {{"lang", "English"}}, {},
                                   [&](const HttpExchange& done) { seenError = done.Error(); });
  PumpUntilDone(client_, *exchange);
  ASSERT_TRUE(exchange->IsDone());
  EXPECT_FALSE(exchange->Succeeded());
  // The error is the server's status line as received.
  EXPECT_EQ(exchange->Error(), "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(seenError, exchange->Error());
  EXPECT_EQ(exchange->Status(), 500);
  // The body is kept on failure, and its "succeed":true does not turn the failure into a success:
  // the status decides.
  EXPECT_EQ(exchange->Body(), R"({"succeed":true,"error":"canned failure"})");
}

TEST_F(HttpClientTest, ARequestSlowerThanItsTimeoutFails) {
  const auto start = std::chrono::steady_clock::now();
  auto exchange = client_.PostRaw(Url("/slow"), "{}", 0.5);
  PumpUntilDone(client_, *exchange);
  ASSERT_TRUE(exchange->IsDone());
  // Leaves 2 s of slack over the 0.5 s timeout, yet is well below the 10 s limit of PumpUntilDone,
  // so giving up there would not pass as a timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
  EXPECT_FALSE(exchange->Succeeded());
  EXPECT_NE(exchange->Error().find("timed out"), std::string::npos) << exchange->Error();
}

TEST_F(HttpClientTest, AStoppedRequestNeverCompletesNorCallsBack) {
  int calls = 0;
  auto stopped = client_.PostRaw(Url("/echo"), "first", {}, [&](const HttpExchange&) { ++calls; });
  // One pump lets the request get under way, so that Stop meets a started request.
  client_.Pump();
  client_.Stop(*stopped);
  EXPECT_EQ(client_.InFlightCount(), 0);
  // One request's callback stops another that is still on its way.
  auto slow = client_.PostRaw(Url("/slow"), "b", {}, [&](const HttpExchange&) { ++calls; });
  // The lambda holds slow by reference, so slow has to be declared first and still exist when the
  // callback runs. Stop is called here from within Pump, which must cope with a request vanishing
  // while it reports another.
  auto quick = client_.PostRaw(Url("/echo"), "a", {}, [&](const HttpExchange&) { client_.Stop(*slow); });
  PumpUntilDone(client_, *quick);
  ASSERT_TRUE(quick->Succeeded()) << quick->Error();
  EXPECT_EQ(client_.InFlightCount(), 0);
  // Goes on pumping so that a late completion or callback of a stopped request would show up in
  // the checks below.
  PumpFor(client_, 500ms);
  EXPECT_FALSE(stopped->IsDone());
  EXPECT_FALSE(slow->IsDone());
  EXPECT_TRUE(slow->IsStopped());
  // The callback of quick does not count, so zero means that neither stopped request called back.
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailureWithoutStatus) {
  // A port that was just free is, for a moment, a port nobody listens on.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind choose a free one, which getsockname then reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);

  auto exchange = client_.PostRaw("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", "{}");
  PumpUntilDone(client_, *exchange);
  ASSERT_TRUE(exchange->IsDone());
  EXPECT_FALSE(exchange->Succeeded());
  EXPECT_FALSE(exchange->Error().empty());
  // No response arrived, so there is no HTTP status to report; the error text alone tells of the
  // failure.
  EXPECT_EQ(exchange->Status(), 0);
}

TEST(HttpsClient, TrustsASelfSignedServiceOnlyThroughTheExtraCaFile) {
  testing::TempFolder temp;
  const auto cert = temp.Path() / "cert.pem";
  const auto key = temp.Path() / "key.pem";
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
      key.string() + "' -out '" + cert.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  testing::LoopbackServer server({"--cert", cert.string(), "--key", key.string()});
  const std::string url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/echo";

  HttpClient client;
  auto untrusted = client.PostRaw(url, "hello");
  PumpUntilDone(client, *untrusted);
  ASSERT_TRUE(untrusted->IsDone());
  EXPECT_FALSE(untrusted->Succeeded());
  EXPECT_NE(untrusted->Error().find("certificate"), std::string::npos) << untrusted->Error();

  // Set on the client that has just failed, to show that the file takes effect for later requests
  // without a new client.
  client.SetExtraCaFile(cert);
  auto trusted = client.PostRaw(url, "hello");
  PumpUntilDone(client, *trusted);
  ASSERT_TRUE(trusted->Succeeded()) << trusted->Error();
  EXPECT_EQ(trusted->Body(), "hello");

  // A file without a certificate is refused when it is set, not at the next request.
  std::ofstream(temp.Path() / "not-a-cert.pem") << "hello";
  EXPECT_THROW(client.SetExtraCaFile(temp.Path() / "not-a-cert.pem"), std::runtime_error);
  EXPECT_THROW(client.SetExtraCaFile(temp.Path() / "missing.pem"), std::runtime_error);
}

TEST(NetworkReachability, AddressesOnThisMachineAreAlwaysReachable) {
  for (const char* url :
       {"http://127.0.0.1:8080/pemble-app/analytics/event.php", "https://localhost/x", "http://[::1]:9000/"}) {
    EXPECT_TRUE(NetworkReachability::IsReachable(url)) << url;
  }
  // For another host the answer depends on whether the machine has a network interface. Comparing
  // the two keeps the test valid on a machine that is offline.
  EXPECT_EQ(NetworkReachability::IsReachable("https://analytics.example.com/"),
            NetworkReachability::HasNonLoopbackInterface());
}

}  // namespace
}  // namespace glimbo
