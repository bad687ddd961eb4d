/*
 * Runs HTTP posts side by side on one curl multi handle without a thread of its own. PostForm and
 * PostRaw each build a Transfer that owns all curl needs for the request; Impl::Start sets the
 * shared options, files it under its easy handle and returns the exchange the caller can watch.
 * Data moves only while Pump runs, so the owner must keep calling it, and WaitForActivity can
 * sleep between calls. Pump detaches finished transfers, fills in their exchanges and then calls
 * their completions, on the thread that called Pump.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace glimbo {
namespace {

// A sixth redirect ends the transfer with an error instead of being followed.
constexpr long kMaxRedirects = 5;

// If the setup throws, call_once leaves the flag unset, so the next client made tries again.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
  });
}

struct X509Deleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using Certificates = std::vector<std::unique_ptr<X509, X509Deleter>>;

// Reads certificates one after another until none is left, so a bundle of several works. A file
// that opens but yields none throws as well.
Certificates ReadPemCertificates(const std::filesystem::path& pemFile) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_file(pemFile.c_str(), "r"), &BIO_free);
  if (!bio) throw std::runtime_error("Extra CA file " + pemFile.string() + " cannot be opened");
  Certificates certificates;
  while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
    certificates.emplace_back(certificate);
  }
  ERR_clear_error();  // the read loop ends on an end-of-file "error"
  if (certificates.empty()) {
    throw std::runtime_error("Extra CA file " + pemFile.string() + " holds no PEM certificate");
  }
  return certificates;
}

// curl calls this while it prepares a TLS connection. The certificates join the store already in
// the context rather than replacing it, and the store takes its own reference to each, so the list
// keeps its ownership.
CURLcode AddExtraCertificates(CURL*, void* sslContext, void* certificates) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  for (const auto& certificate : *static_cast<const Certificates*>(certificates)) {
    X509_STORE_add_cert(store, certificate.get());  // a certificate already there is no harm
  }
  ERR_clear_error();
  return CURLE_OK;
}

// Everything one transfer owns until it finishes.
struct Transfer {
  CURL* easy = nullptr;
  curl_mime* form = nullptr;
  curl_slist* headers = nullptr;
  std::string rawBody;
  std::shared_ptr<HttpExchange> exchange;
  HttpClient::Completion onDone;
  std::string responseBody;
  std::string statusLine;
  bool bodyTooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // The easy handle goes first, because it still refers to the form and the headers. It must have
  // left the multi handle by then, which Detach sees to.
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_mime_free(form);
    curl_slist_free_all(headers);
  }
};

std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // The check comes before the append, so the stored body never exceeds the limit; a body of
  // exactly kMaxBodyBytes still passes.
  if (transfer->responseBody.size() + bytes > HttpClient::kMaxBodyBytes) {
    transfer->bodyTooLarge = true;
    return 0;  // makes curl end the transfer with a write error
  }
  transfer->responseBody.append(data, bytes);
  return bytes;
}

// Keeps the last status line: after a redirect or a "100 Continue" a new answer begins.
std::size_t CollectStatusLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  // curl hands over one header line per call; the others are passed by, but their byte count must
  // still be returned or curl would abort the transfer.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    transfer->statusLine = line;
  }
  return bytes;
}

// Rounds up so that a tiny positive limit does not become 0, which curl takes as its default or as
// no limit: 0.0004 seconds gives 1, not 0.
long Milliseconds(double seconds) { return static_cast<long>(std::ceil(seconds * 1000.0)); }

// The order matters: an oversized body also reaches here as a curl write error, and its own
// message is the clearer one. Next come transport errors, then statuses from 400 up, such as
// "HTTP/1.1 404 Not Found" or, without a status line, "HTTP 404". Empty text means success.
std::string ErrorOf(const Transfer& transfer, CURLcode code, long status) {
  if (transfer.bodyTooLarge) return "Response body larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
  if (code != CURLE_OK) return transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
  if (status >= 400) return transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
  return {};
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  // Keyed by the easy handle because that is what curl's finished messages name.
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::shared_ptr<Certificates> extraCertificates;

  std::shared_ptr<HttpExchange> Start(std::unique_ptr<Transfer> transfer, std::string_view url, HttpTimeLimits limits,
                                      Completion onDone);
  std::unique_ptr<Transfer> Detach(CURL* easy);
};

std::shared_ptr<HttpExchange> HttpClient::Impl::Start(std::unique_ptr<Transfer> transfer, std::string_view url,
                                                      HttpTimeLimits limits, Completion onDone) {
  CURL* easy = transfer->easy;
  // curl needs a terminated string, which a view does not promise; it keeps its own copy, so this
  // one may end with the function.
  const std::string urlText(url);
  curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Glimbo");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectBody);
  // The raw pointer stays good when the unique_ptr moves into the map below, since the Transfer
  // itself does not move.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CollectStatusLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  // Without this curl waits up to a second for a "100 Continue" before larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.Connect()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.Total()));
  if (extraCertificates) {
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraCertificates);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, extraCertificates.get());
  }
  transfer->exchange = std::make_shared<HttpExchange>();
  transfer->onDone = std::move(onDone);
  // Copied now because `transfer` is empty once it has moved into the map.
  auto exchange = transfer->exchange;
  curl_multi_add_handle(multi, easy);
  transfers.emplace(easy, std::move(transfer));
  return exchange;
}

// Takes a transfer out of both the map and the multi handle and passes its ownership to the
// caller; dropping the result frees it. An unknown handle gives null.
std::unique_ptr<Transfer> HttpClient::Impl::Detach(CURL* easy) {
  const auto found = transfers.find(easy);
  if (found == transfers.end()) return nullptr;
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers.erase(found);
  curl_multi_remove_handle(multi, easy);
  return transfer;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  if (impl_->multi == nullptr) throw std::runtime_error("curl_multi_init failed");
}

// Transfers still running are dropped without calling their completions. They must leave the multi
// handle before it is cleaned up.
HttpClient::~HttpClient() {
  while (!impl_->transfers.empty()) impl_->Detach(impl_->transfers.begin()->first);
  curl_multi_cleanup(impl_->multi);
}

// The file is read before the list is replaced, so one that throws leaves the earlier certificates
// in place. A second call replaces the first list and does not add to it.
void HttpClient::SetExtraCaFile(const std::filesystem::path& pemFile) {
  // Transfers already running keep the list they started with.
  impl_->extraCertificates = std::make_shared<Certificates>(ReadPemCertificates(pemFile));
}

std::shared_ptr<HttpExchange> HttpClient::PostForm(std::string_view url, const std::vector<HttpFormField>& fields,
                                                   HttpTimeLimits limits, Completion onDone) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->form = curl_mime_init(transfer->easy);
  for (const HttpFormField& field : fields) {
    curl_mimepart* part = curl_mime_addpart(transfer->form);
    curl_mime_name(part, field.name.c_str());
    // curl copies the value, and the explicit size lets it contain zero bytes.
    curl_mime_data(part, field.value.data(), field.value.size());
  }
  curl_easy_setopt(transfer->easy, CURLOPT_MIMEPOST, transfer->form);
  return impl_->Start(std::move(transfer), url, limits, std::move(onDone));
}

std::shared_ptr<HttpExchange> HttpClient::PostRaw(std::string_view url, std::string body, HttpTimeLimits limits,
                                                  Completion onDone) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->rawBody = std::move(body);
  curl_easy_setopt(transfer->easy, CURLOPT_POST, 1L);
  // The size is given explicitly, so a body with zero bytes is sent whole.
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->rawBody.size()));
  // curl does not copy this body; it reads from rawBody, which therefore lives in the Transfer and
  // must not change until the transfer ends.
  curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->rawBody.data());
  // curl would otherwise label the body as a url-encoded form.
  transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
  return impl_->Start(std::move(transfer), url, limits, std::move(onDone));
}

// The mark is set before the search because an exchange may have left the map already, waiting in
// Pump's finished list; Pump then sees the mark and skips it. A stopped exchange gets no
// completion call.
void HttpClient::Stop(HttpExchange& exchange) {
  if (exchange.IsDone()) return;
  exchange.stopped_ = true;
  const auto found = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                                  [&](const auto& entry) { return entry.second->exchange.get() == &exchange; });
  if (found != impl_->transfers.end()) impl_->Detach(found->first);
}

void HttpClient::Pump() {
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The code is copied before Detach, since removing the handle from the multi makes the message
    // invalid.
    const CURLcode code = message->data.result;
    // Every finished transfer is detached before any completion runs, so a completion may start or
    // stop requests without disturbing this loop.
    if (auto transfer = impl_->Detach(message->easy_handle)) finished.emplace_back(std::move(transfer), code);
  }
  // One finished transfer's callback may stop another that finished in the same pump.
  for (auto& [transfer, code] : finished) {
    if (transfer->exchange->IsStopped()) continue;
    // Stays 0 when no answer arrived, for example after a failed connection.
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error = ErrorOf(*transfer, code, status);
    // The body is handed over even with an error, so a 404 page can still be read. The exchange is
    // complete before the completion sees it.
    transfer->exchange->Finish(status, std::move(transfer->responseBody), std::move(error));
    if (transfer->onDone) transfer->onDone(*transfer->exchange);
  }
}

// Returns early when a socket has something to do. It moves no data itself, so Pump must follow.
void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
  curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

int HttpClient::InFlightCount() const { return static_cast<int>(impl_->transfers.size()); }

}  // namespace glimbo
