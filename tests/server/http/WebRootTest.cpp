// The web game's folder served at "/" beside the API: the right file with the right type,
// compression and cache headers, revalidation, and nothing outside the folder, whatever
// the path says.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/ServiceTest.h"

namespace glimbo::service::testing {
namespace {

using glimbo::testing::Request;

// What the files' own bodies are, so each answer shows which file it came from.
constexpr char kPage[] = "<!doctype html><title>Glimbo</title>";
// Plain text stands in for gzip data, because the test only has to see which file was sent. Its 22
// characters are the content-length that the compressed page's case expects.
constexpr char kPageGz[] = "gzip bytes of the page";
// The first byte is NUL, so turning this array into a string without a length would yield an empty
// one. Each use passes sizeof kModule - 1, which is 17 bytes without the terminator.
constexpr char kModule[] = "\0asm module bytes";
constexpr char kModuleGz[] = "gzip bytes of the module";
constexpr char kStyle[] = "body { margin: 0 }";
constexpr char kWords[] = "apple\ncrane\n";
// The leading slash makes this a request path. On disk it has to come off with substr(1), because
// joining a folder with an absolute path drops the folder.
constexpr char kModuleName[] = "/glimbo.3f9a0c1b2d4e.wasm";
constexpr char kContent[] = "content.5e1f0a2b3c4d";  // the content's folder, named by its revision

// Creates the parent folders it needs and replaces a file that is already there. The stream is a
// temporary, so it is closed, and the bytes are in the file, by the time the call returns; tests
// may start or query a service right after.
void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The tests share one folder layout but not one folder: a test that needs it calls MakeWebFolder
// first and then starts the service with that path as --web-root.
class WebRootTest : public ServiceTest {
 protected:
  // A web folder with a page, a hashed module, their precompressed copies, a style sheet whose
  // copy is stale, content in a folder named by its hash, and links and files that lead out.
  std::filesystem::path MakeWebFolder() {
    // The web folder lies one level below folder_, so the files that must stay unreachable can sit
    // right beside it, a single ".." away.
    const auto web = folder_ / "web";
    Write(web / "index.html", kPage);
    Write(web / "index.html.gz", kPageGz);
    // The explicit length keeps the NUL at the start from ending the text before it begins.
    Write(web / std::string(kModuleName).substr(1), std::string_view(kModule, sizeof kModule - 1));
    Write(web / (std::string(kModuleName).substr(1) + ".gz"), kModuleGz);
    Write(web / "style.css.gz", "gzip bytes of an older style sheet");
    Write(web / "style.css", kStyle);
    // The times are set an hour apart by hand. Two files written one after the other could get
    // equal timestamps, and then the copy would not count as older than its source.
    std::filesystem::last_write_time(web / "style.css.gz",
                                     std::filesystem::last_write_time(web / "style.css") - std::chrono::hours(1));
    Write(web / kContent / "words" / "english.txt", kWords);
    Write(folder_ / "secret.txt", "outside the folder");
    // "web-other" begins with "web", so a containment check that compared bare path strings
    // without a separator would let this file through.
    Write(folder_ / "web-other" / "secret.txt", "in a folder whose name begins like the web folder's");
    std::filesystem::create_symlink(folder_ / "secret.txt", web / "link-out.txt");
    // A relative target is resolved from the link's own folder, so this leads to
    // web/../web-other/secret.txt.
    std::filesystem::create_symlink("../web-other/secret.txt", web / "link-sibling.txt");
    std::filesystem::create_symlink("index.html", web / "link-in.html");
    std::filesystem::create_symlink(folder_, web / "folder-out");
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and nobody
    // does here. A service that opened it like a plain file would hang instead of answering. Mode
    // 0600 lets the owner read it, so a refusal is not just a matter of permissions.
    mkfifo((web / "pipe.txt").c_str(), 0600);
    return web;
  }
};

// One request and what its answer must hold. The request headers are whole "Name: value" lines,
// while the expected ones are split into lower-case name and value for lookup in the answer.
struct FileCase {
  const char* what;
  std::string method;
  std::string path;
  std::vector<std::string> headers;
  long status;
  std::string body;  // of a 200 answer
  // Only the headers listed here are compared, so an empty map leaves the status, the body and the
  // two validators that the loop asks of every case.
  std::map<std::string, std::string> expectedHeaders;
};

TEST_P(WebRootTest, FilesOfTheFolderAreServedWithTheirTypesCompressionAndCaching) {
  const auto web = MakeWebFolder();
  auto& service = StartService({"--web-root", web.string()});
  // Built with its length once, so that both the expected body and the HEAD case's content-length
  // count the leading NUL.
  const std::string module(kModule, sizeof kModule - 1);
  // "no-cache" lets a browser keep a copy but makes it ask before each use, which suits names
  // whose content may change. A name that carries a hash gets new content only under a new name,
  // so it may be kept for 31536000 seconds, which is 365 days.
  const std::string revalidate = "no-cache", immutable = "public, max-age=31536000, immutable";
  // The body tells which file was picked. A weight of q=0 means "not acceptable", so "gzip;q=0,
  // br" gets the plain page, while "*" admits gzip too. The stale style sheet copy is shown to be
  // skipped by the plain body despite "Accept-Encoding: gzip". In the encoded path %65 is the
  // letter e, so it names the same english.txt.
  const std::vector<FileCase> cases = {
      {"the page at /",
       "GET",
       "/",
       {},
       200,
       kPage,
       {{"content-type", "text/html; charset=utf-8"}, {"cache-control", revalidate}, {"vary", "Accept-Encoding"}}},
      {"the page by name, with the query the page reads",
       "GET",
       "/index.html?service=http://127.0.0.1:8470/",
       {},
       200,
       kPage,
       {{"cache-control", revalidate}}},
      {"the page compressed",
       "GET",
       "/",
       {"Accept-Encoding: deflate, gzip, br"},
       200,
       kPageGz,
       {{"content-encoding", "gzip"}, {"vary", "Accept-Encoding"}, {"content-length", "22"}}},
      {"gzip refused by its weight", "GET", "/", {"Accept-Encoding: gzip;q=0, br"}, 200, kPage, {}},
      {"any coding accepted", "GET", "/", {"Accept-Encoding: *"}, 200, kPageGz, {{"content-encoding", "gzip"}}},
      {"the hashed module",
       "GET",
       kModuleName,
       {},
       200,
       module,
       {{"content-type", "application/wasm"}, {"cache-control", immutable}}},
      {"the hashed module compressed",
       "GET",
       kModuleName,
       {"Accept-Encoding: gzip"},
       200,
       kModuleGz,
       {{"content-type", "application/wasm"}, {"content-encoding", "gzip"}, {"cache-control", immutable}}},
      {"HEAD: the headers of GET, no body",
       "HEAD",
       kModuleName,
       {},
       200,
       "",
       {{"content-type", "application/wasm"}, {"content-length", std::to_string(module.size())}}},
      {"a stale precompressed copy is passed over",
       "GET",
       "/style.css",
       {"Accept-Encoding: gzip"},
       200,
       kStyle,
       {{"content-type", "text/css; charset=utf-8"}, {"cache-control", revalidate}}},
      {"content in a folder named by its hash",
       "GET",
       "/" + std::string(kContent) + "/words/english.txt",
       {},
       200,
       kWords,
       {{"content-type", "text/plain; charset=utf-8"}, {"cache-control", immutable}}},
      {"an encoded letter", "GET", "/" + std::string(kContent) + "/words/%65nglish.txt", {}, 200, kWords, {}},
      {"a link that stays inside", "GET", "/link-in.html", {}, 200, kPage, {}},
  };
  for (const FileCase& file : cases) {
    // The answer is not const because operator[] on its headers needs to insert: a header that is
    // absent then reads as an empty string and fails the comparison with a message instead of
    // throwing.
    HttpAnswer answer = Request(file.method, service.BaseUrl() + file.path, file.headers);
    EXPECT_EQ(answer.status, file.status) << file.what << ": " << answer.error;
    EXPECT_EQ(answer.body, file.body) << file.what;
    for (const auto& [name, value] : file.expectedHeaders) {
      EXPECT_EQ(answer.headers[name], value) << file.what << ": " << name;
    }
    // Asked of every case, HEAD and compressed answers included, since a browser can only
    // revalidate what came with a validator.
    EXPECT_FALSE(answer.headers["etag"].empty()) << file.what;
    EXPECT_FALSE(answer.headers["last-modified"].empty()) << file.what;
  }
}

// A refusal looks the same as a missing file: each path gets 404, so the answer does not reveal
// that something exists there.
TEST_P(WebRootTest, NothingOutsideTheFolderNorAnyFolderItselfIsServed) {
  const auto web = MakeWebFolder();
  auto& service = StartService({"--web-root", web.string()});
  // The paths try plain dots, dots and slashes encoded in either case (%2e is a dot, %2f a slash),
  // empty and "." segments, and a malformed escape. %00 decodes to NUL, at which a C file call
  // would stop and open index.html. The rest are links that lead out, folders, the FIFO and a name
  // that is simply absent.
  const std::vector<std::string> paths = {
      "/../secret.txt",
      "/" + std::string(kContent) + "/../../secret.txt",
      "/%2e%2e/secret.txt",
      "/" + std::string(kContent) + "/%2E%2E/%2e%2e/secret.txt",
      "/%2e%2e%2fsecret.txt",
      "/.%2e/secret.txt",
      "/./index.html",
      "//index.html",
      "/index.html%00.png",
      "/index.html/",
      "/%zz",
      "/link-out.txt",
      "/link-sibling.txt",
      "/folder-out/secret.txt",
      "/" + std::string(kContent),
      "/" + std::string(kContent) + "/",
      "/" + std::string(kContent) + "/words/",
      "/pipe.txt",
      "/missing.js",
  };
  for (const std::string& path : paths) {
    HttpAnswer answer = Request("GET", service.BaseUrl() + path);
    EXPECT_EQ(answer.status, 404) << path << ": " << answer.error << " " << answer.body;
    // "outside" occurs in the text of folder_/secret.txt and "Glimbo" in the page's title, so
    // these two checks catch content that leaks into the body of an error answer.
    EXPECT_EQ(answer.body.find("outside"), std::string::npos) << path;
    EXPECT_EQ(answer.body.find("Glimbo"), std::string::npos) << path;
  }
  // The folder serves reads only, and the API beside it is untouched.
  EXPECT_EQ(Request("POST", service.BaseUrl() + "/index.html").status, 404);
  EXPECT_EQ(Request("DELETE", service.BaseUrl() + "/index.html").status, 404);
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
  EXPECT_EQ(Call(service, "server_check.php", {{"lang", "English"}, {"app_version", "1"}})["can_play"], true);
}

// A conditional request for the page and the status it must get: 304 when the browser's copy still
// holds, 200 when it has to be sent again.
struct Revalidation {
  const char* what;
  std::vector<std::string> headers;
  long status;
};

TEST_P(WebRootTest, APageTheBrowserHoldsIsRevalidatedWithoutItsBody) {
  const auto web = MakeWebFolder();
  auto& service = StartService({"--web-root", web.string()});
  // The validators are taken from real answers, one per form of the page, so the test assumes
  // nothing about how the service builds an ETag.
  const HttpAnswer first = Request("GET", service.BaseUrl() + "/");
  const HttpAnswer firstGz = Request("GET", service.BaseUrl() + "/", {"Accept-Encoding: gzip"});
  // at() throws when a header is missing, which ends the test here rather than letting an empty
  // ETag into the cases below. The value is kept with its quotes, so it can be put into
  // If-None-Match as it is.
  const std::string etag = first.headers.at("etag"), etagGz = firstGz.headers.at("etag");
  const std::string date = first.headers.at("last-modified");
  // Fatal, because the case with the other form's ETag means nothing if both forms share one. A
  // cache could then also take the compressed bytes for the plain page.
  ASSERT_NE(etag, etagGz) << "the two forms of the page are two entities";
  // If-None-Match compares weakly, so a W/ prefix does not prevent a match. It also takes
  // precedence: when it is present, If-Modified-Since is ignored, which is why the last case gets
  // 200 although its date matches.
  const std::vector<Revalidation> cases = {
      {"its ETag", {"If-None-Match: " + etag}, 304},
      {"its ETag among others", {"If-None-Match: \"other\", " + etag}, 304},
      {"its ETag, weak", {"If-None-Match: W/" + etag}, 304},
      {"any ETag", {"If-None-Match: *"}, 304},
      {"the compressed form's ETag", {"Accept-Encoding: gzip", "If-None-Match: " + etagGz}, 304},
      {"the other form's ETag", {"If-None-Match: " + etagGz}, 200},
      {"another ETag", {"If-None-Match: \"other\""}, 200},
      {"its date", {"If-Modified-Since: " + date}, 304},
      {"another date", {"If-Modified-Since: Thu, 01 Jan 1970 00:00:00 GMT"}, 200},
      {"an ETag that differs decides over a date that matches",
       {"If-None-Match: \"other\"", "If-Modified-Since: " + date},
       200},
  };
  for (const Revalidation& check : cases) {
    HttpAnswer answer = Request("GET", service.BaseUrl() + "/", check.headers);
    EXPECT_EQ(answer.status, check.status) << check.what;
    // Checks both directions at once: a 304 must come without a body and a 200 must not be empty.
    EXPECT_EQ(answer.body.empty(), check.status == 304) << check.what;
    // Holds for the 304 answers as well, so a browser keeps the same caching rule after
    // revalidating.
    EXPECT_EQ(answer.headers["cache-control"], "no-cache") << check.what;
  }

  // A new page is a new entity: the old ETag no longer matches.
  Write(web / "index.html", "<!doctype html><title>Glimbo, a newer page</title>");
  // With its compressed copy gone the page has a single form, so the answer no longer depends on
  // Accept-Encoding and must not carry Vary.
  std::filesystem::remove(web / "index.html.gz");
  // Only the ETag is sent. HTTP dates count whole seconds, and the new page may be written within
  // the same second as the old one, so a date could fail to tell them apart.
  const HttpAnswer changed = Request("GET", service.BaseUrl() + "/", {"If-None-Match: " + etag});
  EXPECT_EQ(changed.status, 200);
  EXPECT_NE(changed.body.find("newer"), std::string::npos);
  EXPECT_EQ(changed.headers.count("vary"), 0u);
}

// A file of many chunks arrives whole, over plain HTTP and over HTTPS.
TEST_P(WebRootTest, ALargeFileArrivesWholeOverHttpAndHttps) {
  const auto web = MakeWebFolder();
  std::string large;
  // Grows to at least 3 MiB and 17 bytes, so the size is not bound to a round number. The
  // multiples of 7919 (0, 7919, 15838, ...) do not repeat, so a chunk that is lost, doubled or out
  // of place changes the content.
  for (std::uint64_t i = 0; large.size() < 3 * 1024 * 1024 + 17; ++i) large += std::to_string(i * 7919) + ",";
  Write(web / "glimbo.0123456789ab.data", large);
  const auto certificate = folder_ / "service.crt", key = folder_ / "service.key";
  // A self-signed certificate for the loopback address. The address is also given as a
  // subjectAltName, since TLS clients check an IP address against that entry. The files must exist
  // before the client is told to trust them and before the HTTPS service starts.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                         "subjectAltName=IP:127.0.0.1 -keyout " +
                         key.string() + " -out " + certificate.string() + " 2>/dev/null")
                            .c_str()),
            0);
  TrustCertificate(certificate.string());
  auto& plain = StartService({"--web-root", web.string()});
  // A store of its own: one instance holds a SQLite store.
  const std::string tlsStore = "sqlite:" + (folder_ / "tls-store" / "glimbo-service.db").string();
  const ServiceProcess tls(
      {.arguments = ServiceArguments({"--web-root", web.string(), "--tls-cert", certificate.string(), "--tls-key",
                                      key.string(), "--store", tlsStore}),
       .logFile = NewLogFile(),
       .https = true});
  for (const ServiceProcess* service : std::vector<const ServiceProcess*>{&plain, &tls}) {
    HttpAnswer answer = Request("GET", service->BaseUrl() + "/glimbo.0123456789ab.data");
    EXPECT_EQ(answer.status, 200) << service->BaseUrl() << " " << answer.error;
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not megabytes of
    // digits.
    EXPECT_TRUE(answer.body == large) << service->BaseUrl() << ": " << answer.body.size() << " of " << large.size();
    EXPECT_EQ(Request("GET", service->BaseUrl() + "/").body, kPage) << "the connection serves on";
  }
}

// A browser that leaves in the middle of a file (the player closed the tab) ends only its own
// transfer: the service serves on.
TEST_P(WebRootTest, ClientsThatLeaveMidFileLeaveTheServiceServing) {
  const auto web = MakeWebFolder();
  // The file has to be large enough that the service is still sending when the client goes; a
  // small one would already be on its way in full.
  Write(web / "glimbo.0123456789ab.data", std::string(8 * 1024 * 1024, 'x'));
  auto& service = StartService({"--web-root", web.string()});
  for (int i = 0; i < 5; ++i) {
    const HttpAnswer left = glimbo::testing::GetAndLeave(service.BaseUrl() + "/glimbo.0123456789ab.data", 1);
    // An error is the wanted result here: without one the file would have arrived completely and
    // the round would have tested nothing.
    EXPECT_FALSE(left.error.empty()) << "the transfer was broken off";
  }
  EXPECT_EQ(Get(service.BaseUrl() + "/healthz").status, 200);
  // After five broken transfers a file must still be served, not only the health answer.
  EXPECT_EQ(Request("GET", service.BaseUrl() + "/").body, kPage);
}

// MakeWebFolder is not called and "nowhere" is never created. The process object's constructor
// reports a service that does not come up by throwing, so the start itself is the check.
TEST_P(WebRootTest, AWebFolderThatIsNotThereStopsTheStart) {
  EXPECT_THROW(ServiceProcess({.arguments = ServiceArguments({"--web-root", (folder_ / "nowhere").string()}),
                               .logFile = NewLogFile()}),
               std::runtime_error);
}

// Supplies the parameter for the TEST_P cases above; without it GoogleTest would have no instance
// of them to run.
INSTANTIATE_TEST_SUITE_P(Backends, WebRootTest, ::testing::Values(Backend::Sqlite), BackendName);

}  // namespace
}  // namespace glimbo::service::testing
