#include "server/http/StaticFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <restinio/helpers/http_field_parsers/accept-encoding.hpp>
#include <restinio/message_builders.hpp>
#include <restinio/utils/percent_encoding.hpp>

#include "server/http/MediaTypes.h"

namespace glimbo::service {
namespace {

constexpr std::string_view kImmutable = "public, max-age=31536000, immutable";
constexpr std::string_view kRevalidate = "no-cache";

// The request's path below the folder, or nothing when it may not name a file there.
std::optional<std::string> RelativePath(std::string_view sent) {
  auto decoded = restinio::utils::try_unescape_percent_encoding<restinio::utils::relaxed_unescape_traits>(sent);
  if (!decoded || decoded->empty() || decoded->front() != '/') return std::nullopt;
  std::string path = decoded->substr(1);
  if (path.empty()) return "index.html";
  if (path.find('\0') != std::string::npos) return std::nullopt;
  // Segments are checked after decoding, so "%2e%2e" is the ".." it spells. An empty last
  // segment names a folder, which is never listed.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view segment = std::string_view(path).substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    start = slash + 1;
  }
  return path;
}

struct OpenedFile {
  restinio::file_descriptor_holder_t descriptor;
  struct stat info {};
};

// The regular file at `path` when its real path, links followed, lies inside `root`.
std::optional<OpenedFile> OpenInside(const std::string& root, const std::string& path) {
  char resolved[PATH_MAX];
  if (!realpath(path.c_str(), resolved)) return std::nullopt;
  const std::string_view real(resolved);
  if (real.size() <= root.size() || real.substr(0, root.size()) != root || real[root.size()] != '/') {
    return std::nullopt;
  }
  // O_NONBLOCK: a FIFO placed in the folder must not hold the connection thread in open().
  const int descriptor = open(resolved, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  OpenedFile file{restinio::file_descriptor_holder_t(descriptor)};
  if (fstat(descriptor, &file.info) != 0 || !S_ISREG(file.info.st_mode)) return std::nullopt;
  return file;
}

bool IsContentHash(std::string_view part) {
  return part.size() >= 8 && part.size() <= 64 && part.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A dot-separated part of a segment after its first is a content hash, as in
// "glimbo.3f9a0c1b.wasm" or the folder "content.3f9a0c1b2d4e".
bool PathCarriesHash(std::string_view path) {
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find_first_of("./", start), path.size());
    if (start > 0 && path[start - 1] == '.' && IsContentHash(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

bool AcceptsGzip(std::string_view header) {
  if (header.empty()) return false;
  const auto parsed = restinio::http_field_parsers::accept_encoding_value_t::try_parse(header);
  if (!parsed) return false;
  using restinio::http_field_parsers::qvalue_t;
  std::optional<qvalue_t> gzip, any;
  for (const auto& coding : parsed->codings) {
    if (coding.content_coding == "gzip" || coding.content_coding == "x-gzip") gzip = coding.weight;
    if (coding.content_coding == "*") any = coding.weight;
  }
  const std::optional<qvalue_t> weight = gzip ? gzip : any;
  return weight && *weight != qvalue_t{qvalue_t::zero};
}

// Whether an If-None-Match list names `etag` (compared weakly, as that header is) or is "*".
bool ListsEntityTag(std::string_view list, std::string_view etag) {
  for (std::size_t at = 0; at < list.size();) {
    at = list.find_first_not_of(" \t,", at);
    if (at == std::string_view::npos) break;
    if (list[at] == '*') return true;
    if (list.substr(at, 2) == "W/") at += 2;
    if (at >= list.size() || list[at] != '"') return false;
    const std::size_t close = list.find('"', at + 1);
    if (close == std::string_view::npos) return false;
    if (list.substr(at, close + 1 - at) == etag) return true;
    at = close + 1;
  }
  return false;
}

bool NotOlder(const struct stat& copy, const struct stat& original) {
  return copy.st_mtim.tv_sec > original.st_mtim.tv_sec ||
         (copy.st_mtim.tv_sec == original.st_mtim.tv_sec && copy.st_mtim.tv_nsec >= original.st_mtim.tv_nsec);
}

std::string EntityTag(const struct stat& info, bool gzip) {
  const auto modifiedNs = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1'000'000'000u +
                          static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
  return fmt::format("\"{:x}-{:x}{}\"", static_cast<std::uint64_t>(info.st_size), modifiedNs, gzip ? "-gz" : "");
}

}  // namespace

StaticFiles::StaticFiles(const std::filesystem::path& root) {
  char resolved[PATH_MAX];
  std::error_code error;
  if (!std::filesystem::is_directory(root, error) || !realpath(root.c_str(), resolved)) {
    throw std::runtime_error("no web folder at \"" + root.string() + "\" (set --web-root)");
  }
  root_ = resolved;
  if (root_ == "/") throw std::runtime_error("the web folder cannot be the whole file system");
}

std::optional<StaticFile> StaticFiles::Find(const StaticFileRequest& request) const {
  try {
    const auto relative = RelativePath(request.path);
    if (!relative) return std::nullopt;
    const std::string path = root_ + "/" + *relative;
    auto original = OpenInside(root_, path);
    if (!original) return std::nullopt;

    StaticFile answer;
    const std::string_view name = std::string_view(*relative).substr(relative->rfind('/') + 1);
    answer.contentType = MediaTypeOf(name);
    answer.cacheControl = PathCarriesHash(*relative) ? kImmutable : kRevalidate;
    answer.lastModified = restinio::make_date_field_value(original->info.st_mtime);
    // A copy older than its file was left behind by an edit: it would serve the old text.
    auto compressed = OpenInside(root_, path + ".gz");
    if (compressed && !NotOlder(compressed->info, original->info)) compressed.reset();
    answer.variesByEncoding = compressed.has_value();
    answer.gzip = compressed && AcceptsGzip(request.acceptEncoding);
    OpenedFile& served = answer.gzip ? *compressed : *original;
    answer.size = static_cast<std::uint64_t>(served.info.st_size);
    answer.etag = EntityTag(served.info, answer.gzip);

    // If-None-Match, when sent, decides alone; the date is the fallback of older clients.
    const bool current = !request.ifNoneMatch.empty() ? ListsEntityTag(request.ifNoneMatch, answer.etag)
                                                      : request.ifModifiedSince == answer.lastModified;
    if (current) {
      answer.status = 304;
    } else if (!request.head) {
      answer.withBody = true;
      answer.file = std::move(served.descriptor);
    }
    return answer;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace glimbo::service
