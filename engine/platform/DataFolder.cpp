/*
 * Finds or creates the folder on a POSIX system, proves it writable once at construction, then
 * reads, appends and replaces files in it. Each file operation turns a plain name into a path
 * through PathOf, opens its own descriptor and gives it back before returning, so no file stays
 * open between calls. Both kinds of write go through WriteAll and SyncAndClose, which turn a
 * failed system call into a DataFolderError; a replacement also syncs the folder after its rename.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace glimbo {
namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// write may take only part of the text: if 4 of 10 bytes go out, the view shrinks to the other 6
// and the loop goes on. A signal before anything was written just repeats the call. The path
// serves the error message only.
void WriteAll(int fd, std::string_view text, const std::filesystem::path& path) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw DataFolderError(path, "cannot write: " + ErrnoText(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Both results count, since a disk error may show up only at the sync or the close. When the sync
// throws, the caller's FileDescriptor still closes the file.
void SyncAndClose(FileDescriptor& file, const std::filesystem::path& path) {
  if (::fsync(file.Get()) != 0) throw DataFolderError(path, "cannot sync: " + ErrnoText(errno));
  if (file.Close() != 0) throw DataFolderError(path, "cannot close: " + ErrnoText(errno));
}

// A rename is only durable once the folder's own entry list reaches the disk.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
    throw DataFolderError(folder, "cannot sync the folder: " + ErrnoText(errno));
  }
}

std::filesystem::path HomeDataPath() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw DataFolderError("~/.local/share/glimbo", "HOME is not set");
  }
  return std::filesystem::path(home) / ".local" / "share" / "glimbo";
}

// Creating a real file also catches a read-only mount, which permission bits would not show.
// mkstemp writes the chosen name into the string, and unlink needs that name.
void CheckWritable(const std::filesystem::path& folder) {
  std::string probe = (folder / ".write-check-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) throw DataFolderError(folder, "the folder is not writable: " + ErrnoText(errno));
  ::close(fd);
  ::unlink(probe.c_str());
}

}  // namespace

// An absolute /srv/data gives /srv/data/glimbo; an unset, empty or relative value falls back to
// HOME.
std::filesystem::path DataFolder::DefaultPath() {
  const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "glimbo";
  }
  return HomeDataPath();
}

DataFolder::DataFolder(const std::optional<std::filesystem::path>& overridePath)
    : path_(overridePath ? *overridePath : DefaultPath()) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) throw DataFolderError(path_, "cannot create the folder: " + error.message());
  if (!std::filesystem::is_directory(path_)) throw DataFolderError(path_, "not a folder");
  CheckWritable(path_);
}

bool DataFolder::Exists(std::string_view fileName) const { return std::filesystem::exists(PathOf(fileName)); }

void DataFolder::WriteTextAtomically(std::string_view fileName, std::string_view text) const {
  const std::filesystem::path target = PathOf(fileName);
  // The new text goes to a hidden sibling first; rename then swaps it in as one step.
  std::string temporary = (path_ / ("." + std::string(fileName) + ".new-XXXXXX")).string();
  // Being in the same folder keeps both names on one file system, which rename requires. mkostemp
  // fills in the X's in place, so rename and unlink below use the real name.
  FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) throw DataFolderError(target, "cannot create a file: " + ErrnoText(errno));
  try {
    WriteAll(file.Get(), text, target);
    SyncAndClose(file, target);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
      throw DataFolderError(target, "cannot replace the file: " + ErrnoText(errno));
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // This stands outside the try because the temporary name is gone by now. A failure here means
  // the target already shows the new text, but it may not survive a power loss.
  SyncFolder(path_);
}

void DataFolder::AppendLine(std::string_view fileName, std::string_view line) const {
  const std::filesystem::path target = PathOf(fileName);
  // Reading is allowed too, because the last byte is checked below; O_APPEND still puts each write
  // at the current end.
  FileDescriptor file(::open(target.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  if (file.Get() < 0) throw DataFolderError(target, "cannot open for appending: " + ErrnoText(errno));
  // A crash (or a full disk) in the middle of an earlier append can leave a last line without
  // its line feed; the new line must not be glued onto that fragment.
  std::string whole;
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) throw DataFolderError(target, "cannot read its size: " + ErrnoText(errno));
  // Starting from a line feed means an empty file gets no extra one.
  char last = '\n';
  if (status.st_size > 0 && ::pread(file.Get(), &last, 1, status.st_size - 1) != 1) {
    throw DataFolderError(target, "cannot read its end: " + ErrnoText(errno));
  }
  // A file ending in "a\nb" that is given "c" receives "\nc\n", so its lines become a, b and c.
  if (last != '\n') whole += '\n';
  // One write per line, so lines of two writers never interleave.
  whole += line;
  whole += '\n';
  WriteAll(file.Get(), whole, target);
  SyncAndClose(file, target);
}

std::optional<std::string> DataFolder::WhyNotAppendable(std::string_view fileName) const {
  const FileDescriptor file(::open(PathOf(fileName).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  if (!file.IsOpen()) return ErrnoText(errno);
  return std::nullopt;
}

std::string DataFolder::ReadText(std::string_view fileName) const {
  const std::filesystem::path target = PathOf(fileName);
  FileDescriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) throw DataFolderError(target, "cannot open for reading: " + ErrnoText(errno));
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw DataFolderError(target, "cannot read: " + ErrnoText(errno));
    }
    // Zero bytes mark the end of the file; a short read before that is simply appended.
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace glimbo
