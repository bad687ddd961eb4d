#include "server/http/StaticResponse.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "server/http/Reply.h"

namespace glimbo::service {
namespace {

using Response = restinio::response_builder_t<restinio::user_controlled_output_t>;

// Large enough that a module leaves in a few dozen writes, small enough that thousands of
// transfers at once stay within a modest share of memory.
constexpr std::uint64_t kChunk = 64 * 1024;

// A file's body, read and sent a chunk at a time: each chunk is read when the one before has
// left, so a transfer holds one chunk of memory and a slow client holds up nobody. (The
// library's own sendfile answer frees itself while still running when the first write fails,
// as it does for a client that has just gone.)
class FileBody : public std::enable_shared_from_this<FileBody> {
 public:
  FileBody(Response response, restinio::file_descriptor_holder_t file, std::uint64_t size)
      : response_(std::move(response)), file_(std::move(file)), size_(size) {}

  void SendNext() {
    std::string chunk(std::min(kChunk, size_ - sent_), '\0');
    const ssize_t got = pread(file_.fd(), chunk.data(), chunk.size(), static_cast<off_t>(sent_));
    // A file cut short under us: the answer stays short of its length, and the client's time
    // limit ends it, never a body of another length than it was promised.
    if (got <= 0) return;
    chunk.resize(static_cast<std::size_t>(got));
    sent_ += static_cast<std::uint64_t>(got);
    response_.append_body(std::move(chunk));
    if (sent_ == size_) {
      response_.done();
      return;
    }
    // Called with an error, too, when the connection went away meanwhile.
    response_.flush([body = shared_from_this()](const restinio::asio_ns::error_code& error) {
      if (!error) body->SendNext();
    });
  }

 private:
  Response response_;
  restinio::file_descriptor_holder_t file_;
  std::uint64_t size_;
  std::uint64_t sent_ = 0;
};

}  // namespace

bool AnswerFromFolder(const StaticFiles& folder, const restinio::request_handle_t& request, bool closeConnection) {
  const auto& header = request->header();
  const bool head = header.method() == restinio::http_method_head();
  if (!head && header.method() != restinio::http_method_get()) return false;
  auto file = folder.Find({head, header.path(), header.get_field_or(restinio::http_field::accept_encoding, ""),
                           header.get_field_or(restinio::http_field::if_none_match, ""),
                           header.get_field_or(restinio::http_field::if_modified_since, "")});
  if (!file) return false;

  auto response = request->create_response<restinio::user_controlled_output_t>(restinio::http_status_line_t{
      restinio::http_status_code_t{static_cast<std::uint16_t>(file->status)}, ReasonPhrase(file->status)});
  response.append_header_date_field()
      .append_header(restinio::http_field::content_type, file->contentType)
      .append_header(restinio::http_field::cache_control, file->cacheControl)
      .append_header(restinio::http_field::etag, file->etag)
      .append_header(restinio::http_field::last_modified, file->lastModified);
  if (file->gzip) response.append_header(restinio::http_field::content_encoding, "gzip");
  if (file->variesByEncoding) response.append_header(restinio::http_field::vary, "Accept-Encoding");
  if (closeConnection) response.connection_close();
  response.set_content_length(file->size);
  if (file->withBody && file->size > 0) {
    std::make_shared<FileBody>(std::move(response), std::move(file->file), file->size)->SendNext();
  } else {
    response.done();
  }
  return true;
}

}  // namespace glimbo::service
