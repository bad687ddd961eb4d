#include "server/http/StaticResponse.h"

#include "server/http/Reply.h"

namespace glimbo::service {
namespace {

// Large enough that a .wasm leaves in a few writes, small enough that a TLS connection's
// buffer stays modest.
constexpr restinio::file_size_t kChunk = 256 * 1024;

}  // namespace

bool AnswerFromFolder(const StaticFiles& folder, const restinio::request_handle_t& request) {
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
  response.set_content_length(file->size);
  if (file->withBody) {
    const auto meta = restinio::file_meta_t{file->size, {}};
    response.set_body(restinio::sendfile(std::move(file->file), meta, kChunk));
  }
  response.done();
  return true;
}

}  // namespace glimbo::service
