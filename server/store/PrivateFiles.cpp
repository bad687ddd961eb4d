/*
 * Makes folders and files with owner-only modes from the start, rather than narrowing them
 * afterwards, and tells whether others may read a file.
 */
#include "server/store/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace glimbo::service {

void CreatePrivateFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at); at = at.parent_path()) {
    missing.push_back(at);
    // A root is its own parent, so without this a root that does not exist would loop forever.
    if (at == at.parent_path()) break;
  }
  // The list runs from the deepest folder up; made in reverse, each folder finds its parent there.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST means someone else made the folder since the check above.
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      throw std::system_error(errno, std::generic_category(), "cannot make the folder " + it->string());
    }
  }
}

void CreatePrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes the existence check and the creation one step.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    close(fd);
  } else if (errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), "cannot make the file " + file.string());
  }
}

bool ReadableByOthers(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::error_code error;
  const perms mode = std::filesystem::status(file, error).permissions();
  // A file whose status cannot be read counts as not readable by others.
  return !error && (mode & (perms::group_read | perms::others_read)) != perms::none;
}

}  // namespace glimbo::service
