/*
 * Performs blocking HTTP exchanges with libcurl, one fresh handle per call, so no connection or
 * cookie carries over to the next. A public function builds a Transfer for the URL, adds its form,
 * body, method or header lines, and Perform runs the exchange while the callbacks fill the answer.
 * The trusted certificate path is the one piece of shared state. It is read when a Transfer is
 * constructed and has no lock, so it must be set before requests start on other threads.
 */
#include "tests/support/BlockingHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace glimbo::testing {
namespace {

std::string& TrustedCertificate() {
  static std::string file;
  return file;
}

// The data is not null-terminated, so its length is size * count. Returning any other number would
// make curl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// Curl calls this once per header line. "Content-Type: text/html\r\n" is stored as "content-type"
// with "text/html", while a status line such as "HTTP/1.1 200 OK" has no colon and is skipped.
// Splitting at the first colon keeps later ones in the value.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* target) {
  const std::string line(data, size * count);
  if (const auto colon = line.find(':'); colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    // For a blank value the search gives npos, and npos + 1 wraps to 0, so the whole value is
    // erased.
    value.erase(value.find_last_not_of("\r\n ") + 1);
    (*static_cast<std::map<std::string, std::string>*>(target))[name] = value;
  }
  return size * count;
}

// One easy handle and the form it sends, released together after the exchange.
class Transfer {
 public:
  explicit Transfer(const std::string& url) : curl_(curl_easy_init()) {
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Collect);
    // Curl keeps pointers into `answer_`, which is why a Transfer must not be copied.
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer_.body);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &answer_.headers);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 20L);
    // Without signals, timeouts also work when several threads run transfers at once.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    if (!TrustedCertificate().empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, TrustedCertificate().c_str());
  }
  ~Transfer() {
    // The handle refers to the form and the header list, so it is released before them.
    curl_easy_cleanup(curl_);
    curl_mime_free(mime_);
    curl_slist_free_all(headers_);
  }
  void AddHeader(const std::string& line) {
    headers_ = curl_slist_append(headers_, line.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return curl_; }
  // The form is created on first use. Perform attaches it only if it exists, since setting it
  // turns the request into a POST.
  curl_mime* Form() {
    if (!mime_) mime_ = curl_mime_init(curl_);
    return mime_;
  }

  // When curl fails, `error` is set and the status stays 0, though the body and headers may hold
  // what had already arrived.
  HttpAnswer Perform() {
    if (mime_) curl_easy_setopt(curl_, CURLOPT_MIMEPOST, mime_);
    const CURLcode code = curl_easy_perform(curl_);
    if (code != CURLE_OK)
      answer_.error = curl_easy_strerror(code);
    else
      curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &answer_.status);
    return answer_;
  }

 private:
  CURL* curl_;
  curl_mime* mime_ = nullptr;
  curl_slist* headers_ = nullptr;
  HttpAnswer answer_;
};

}  // namespace

HttpAnswer PostForm(const std::string& url, const FormList& fields) {
  Transfer transfer(url);
  for (const auto& [name, value] : fields) {
    curl_mimepart* part = curl_mime_addpart(transfer.Form());
    curl_mime_name(part, name.c_str());
    // The explicit size lets a value contain zero bytes.
    curl_mime_data(part, value.data(), value.size());
  }
  return transfer.Perform();
}

HttpAnswer PostRaw(const std::string& url, const std::string& body, const std::vector<std::string>& headers) {
  Transfer transfer(url);
  for (const std::string& line : headers) transfer.AddHeader(line);
  // Curl keeps only this pointer and does not copy the body, so `body` must outlive the transfer;
  // it does because Perform blocks until the exchange ends.
  curl_easy_setopt(transfer.Handle(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(transfer.Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  return transfer.Perform();
}

HttpAnswer Get(const std::string& url) {
  Transfer transfer(url);
  return transfer.Perform();
}

HttpAnswer Request(const std::string& method, const std::string& url, const std::vector<std::string>& headers) {
  Transfer transfer(url);
  curl_easy_setopt(transfer.Handle(), CURLOPT_PATH_AS_IS, 1L);
  // Setting only the method name to HEAD would leave curl waiting for a body that never comes, so
  // NOBODY is used instead.
  if (method == "HEAD")
    curl_easy_setopt(transfer.Handle(), CURLOPT_NOBODY, 1L);
  else
    curl_easy_setopt(transfer.Handle(), CURLOPT_CUSTOMREQUEST, method.c_str());
  for (const std::string& line : headers) transfer.AddHeader(line);
  return transfer.Perform();
}

HttpAnswer GetAndLeave(const std::string& url, std::size_t bytes) {
  struct Budget {
    std::string* body;
    std::size_t bytes;
  };
  Transfer transfer(url);
  HttpAnswer partial;
  Budget budget{&partial.body, bytes};
  // Taking fewer bytes than offered makes curl drop the connection.
  curl_easy_setopt(
      transfer.Handle(), CURLOPT_WRITEFUNCTION,
      +[](char* data, std::size_t size, std::size_t count, void* target) -> std::size_t {
        // With a budget of 1000 and chunks of 600 bytes, the first call returns 600 and the
        // second, at 1200, returns 0. The body can therefore exceed the budget by part of a chunk,
        // and a shorter body simply completes.
        auto& budget = *static_cast<Budget*>(target);
        budget.body->append(data, size * count);
        return budget.body->size() < budget.bytes ? size * count : 0;
      });
  // This redirects the body away from the Transfer's own answer, so only status, error and headers
  // are copied from it afterwards.
  curl_easy_setopt(transfer.Handle(), CURLOPT_WRITEDATA, &budget);
  const HttpAnswer answer = transfer.Perform();
  partial.status = answer.status;
  partial.error = answer.error;
  partial.headers = answer.headers;
  return partial;
}

void TrustCertificate(const std::string& pemFile) { TrustedCertificate() = pemFile; }

}  // namespace glimbo::testing
