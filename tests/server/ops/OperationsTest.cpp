// Running the service: health, metrics, a client that is not ours (the curl command) and a
// clean stop.
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

// Runs the command through the system's shell and returns its standard output. The exit status is
// dropped and standard error is not captured, so a caller that wants error messages adds 2>&1.
// pclose as the deleter waits for the command to end; if popen fails, the result is an empty
// string.
std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // fgets takes at most 511 characters at a time and adds a terminator. A longer line comes in
  // several pieces, which the loop joins again.
  std::array<char, 512> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  return output;
}

// curl's -F sends multipart/form-data, so this covers that encoding with a client that shares no
// code with the tests' own.
TEST_P(ServiceTest, TheCurlCommandPlaysThroughTheFormInterface) {
  auto& service = StartService();
  const std::string uid = NewUid();
  const std::string url = service.GameUrl();
  const auto check = nlohmann::json::parse(
      Shell("curl -sS -F lang=English -F app_version=7 " + url + "server_check.php"), nullptr, false);
  EXPECT_EQ(check["can_play"], true) << check.dump();
  // -F with a value that holds a space and letters beyond ASCII, as a typed nickname may.
  const auto nickname = nlohmann::json::parse(
      Shell("curl -sS -F uid=" + uid + " -F 'nickname=Çağrı Ün' " + url + "set_nickname.php"), nullptr, false);
  EXPECT_EQ(nickname["nickname"], "Çağrı Ün") << nickname.dump();
}

TEST_P(ServiceTest, HealthAndMetricsDescribeTheService) {
  auto& service = StartService();
  const auto health = nlohmann::json::parse(Get(service.BaseUrl() + "/healthz").body);
  EXPECT_EQ(health["status"], "ok");
  // The health answer names the store in use, so the expected word follows the backend this run
  // was given.
  EXPECT_EQ(health["store"], GetParam() == Backend::Sqlite ? "sqlite" : "postgresql");

  // Three players in different states: a and b share a match, but only a syncs it, and the third
  // just waits in the lobby. That is how the gauges reach 3 for the lobby and 1 for the match.
  const std::string a = NewUid(), b = NewUid(), waiting = NewUid();
  const std::string gid = StartRoomMatch(service, a, b);
  Sync(service, a, gid);
  Call(service, "join_lobby.php", {{"lang", "English"}, {"uid", waiting}});
  // An unknown language is refused with 400. The request still has to be counted, under its own
  // status.
  Send(service, "join_lobby.php", {{"lang", "Klingon"}, {"uid", a}});
  const std::string metrics = Get(service.BaseUrl() + "/metrics").body;
  // This test sends no lobby_sync.php request itself; the three counted here come from
  // StartRoomMatch, and the duration histogram must agree with them.
  EXPECT_NE(metrics.find("glimbo_requests_total{endpoint=\"lobby_sync.php\",status=\"200\"} 3"), std::string::npos)
      << metrics;
  EXPECT_NE(metrics.find("glimbo_requests_total{endpoint=\"join_lobby.php\",status=\"400\"} 1"), std::string::npos);
  EXPECT_NE(metrics.find("glimbo_request_duration_seconds_count{endpoint=\"lobby_sync.php\"} 3"), std::string::npos);
  EXPECT_NE(metrics.find("glimbo_matches_running 1"), std::string::npos);
  EXPECT_NE(metrics.find("glimbo_players_polling{place=\"lobby\"} 3"), std::string::npos);
  EXPECT_NE(metrics.find("glimbo_players_polling{place=\"match\"} 1"), std::string::npos) << "only a polled";
  EXPECT_NE(metrics.find("glimbo_store_up 1"), std::string::npos);
}

// Stop comes before the second start because a SQLite store is held by one instance at a time. The
// second request asks for a different name and gets "Persistent" back, which the new process can
// only know from the store.
TEST_P(ServiceTest, SigtermStopsTheServiceCleanlyAndItsDataStays) {
  auto& service = StartService();
  const std::string uid = NewUid();
  Call(service, "set_nickname.php", {{"uid", uid}, {"nickname", "Persistent"}});
  EXPECT_EQ(service.Stop(), 0);
  auto& again = StartService();
  const auto answer = Call(again, "set_nickname.php", {{"uid", uid}, {"nickname", "no"}});
  EXPECT_EQ(answer["nickname"], "Persistent");
}

// A second service on the first one's port does not start, and is not taken for started
// because the first answers there; the first serves on.
TEST_P(ServiceTest, AServiceOnATakenPortDoesNotStart) {
  auto& first = StartService();
  // A store of its own, which a SQLite store's lock would otherwise refuse before the port.
  const std::string otherStore = "sqlite:" + (folder_ / "other" / "glimbo-service.db").string();
  // Two instances may share a PostgreSQL database, so there no extra argument is needed and the
  // port is the only thing in the way.
  EXPECT_THROW(ServiceProcess({.arguments = ServiceArguments(GetParam() == Backend::Sqlite
                                                                 ? std::vector<std::string>{"--store", otherStore}
                                                                 : std::vector<std::string>{}),
                               .logFile = NewLogFile(),
                               .port = first.Port()}),
               std::runtime_error);
  EXPECT_EQ(Get(first.BaseUrl() + "/healthz").status, 200);
}

TEST_P(ServiceTest, WithACertificateTheServiceSpeaksOnlyHttps) {
  const auto certificate = folder_ / "service.crt";
  const auto key = folder_ / "service.key";
  Shell(
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
      "-keyout " +
      key.string() + " -out " + certificate.string() + " 2>/dev/null");
  // Has to follow the openssl command, which writes the file, and precede the first HTTPS request,
  // which would otherwise reject a self-signed certificate.
  TrustCertificate(certificate.string());
  const ServiceProcess service(
      {.arguments = ServiceArguments({"--tls-cert", certificate.string(), "--tls-key", key.string()}),
       .logFile = NewLogFile(),
       .https = true});
  const auto check = Call(service, "server_check.php", {{"lang", "English"}, {"app_version", "3"}});
  EXPECT_EQ(check["can_play"], true);
  // The address is put together by hand to force the http scheme on the port where the service
  // speaks TLS.
  const HttpAnswer plain = Get("http://127.0.0.1:" + std::to_string(service.Port()) + "/healthz");
  EXPECT_NE(plain.status, 200) << "no plain HTTP on a TLS port";
}

// A plain TEST, since it needs neither a store nor a running service: the program prints its help
// and ends.
TEST(ServiceCommandTest, HelpNamesTheSettings) {
  const std::string help = Shell(ServiceProcess::Executable().string() + " --help");
  for (const char* flag :
       {"--port", "--store", "--tls-cert", "--match-seconds", "--silence-seconds", "--daily-key", "--launch-date",
        "--min-app-version", "--maintenance", "--bot-wait-seconds", "--bot-strength"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
  // Each entry is a flag with a value it must refuse. The refusal also has to end the program,
  // because Shell reads until the output closes and would wait for as long as a started service
  // ran.
  for (const char* wrong : {"--port 0", "--log-format xml", "--log-level loud"}) {
    // Cuts the entry at its first space, so "--port 0" gives "--port", the name the message must
    // mention.
    const std::string flag = std::string(wrong).substr(0, std::string(wrong).find(' '));
    EXPECT_NE(Shell(ServiceProcess::Executable().string() + " " + wrong + " 2>&1").find(flag), std::string::npos)
        << wrong;
  }
}

}  // namespace
}  // namespace glimbo::service::testing
