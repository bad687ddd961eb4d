#pragma once
// The web game's files, served from one folder at "/" beside the API, so the page, its
// scripts, the .wasm and the content share the API's origin. What a request may reach:
//   - only regular files inside the folder: a path with "." or ".." segments (percent-encoded
//     or not), an empty segment, a NUL, or a symbolic link that leads out of the folder finds
//     nothing; "/" is the folder's index.html, and no other folder is listed or indexed;
//   - GET and HEAD only (the caller asks for nothing else).
// How it is answered:
//   - the content type of the file's extension (application/wasm for .wasm: browsers compile a
//     module while it streams in only with that type);
//   - the precompressed copy "NAME.gz" beside the file, when there is one no older than the
//     file and the request accepts gzip; the answer then says it varies by Accept-Encoding;
//   - a file whose path carries its content's hash (a part of 8 to 64 lower-case hex digits
//     after a dot in any segment, as in glimbo.3f9a0c1b2d4e.wasm or content.3f9a0c1b2d4e/x.svg)
//     never changes: it is cached for a year as immutable. Every other file (the page, the manifest, the service
//     worker) is "no-cache": the browser keeps it but asks again each time, with its ETag or Last-Modified, and gets
//     304 when it is current.
// Files are opened on every request, so a new version of the folder is served at once, and
// a file's body is never read into memory whole: the caller sends it from the open descriptor.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <restinio/sendfile.hpp>

namespace glimbo::service {

struct StaticFileRequest {
  bool head = false;      // HEAD: the same headers, no body
  std::string_view path;  // as sent: percent-encoded, without the query
  std::string_view acceptEncoding;
  std::string_view ifNoneMatch;
  std::string_view ifModifiedSince;
};

struct StaticFile {
  int status = 200;  // 200, or 304 when the client's copy is current
  // The open file (the precompressed copy where `gzip`); sent as the body only when `withBody`.
  restinio::file_descriptor_holder_t file{restinio::null_file_descriptor()};
  std::uint64_t size = 0;  // of what `file` holds, the Content-Length of every answer
  bool withBody = false;
  std::string contentType;
  std::string cacheControl;
  std::string etag;
  std::string lastModified;
  bool gzip = false;
  bool variesByEncoding = false;
};

class StaticFiles {
 public:
  // Throws when `root` is not a folder.
  explicit StaticFiles(const std::filesystem::path& root);

  // The answer for a request, or nothing when the folder holds no file by that path. Never
  // throws; a file that cannot be opened is not there.
  std::optional<StaticFile> Find(const StaticFileRequest& request) const;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;  // the folder's real path, without a trailing slash
};

}  // namespace glimbo::service
