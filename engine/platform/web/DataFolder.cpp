// The data folder in the browser: each file is one value of the page's storage
// (StorageKeyOf), so a write replaces a file whole, as the desktop's rename does. Appending
// rewrites the file with the line added: two tabs appending at the same moment can keep only
// one tab's line, but never a mix of both. The folder always exists and is always writable:
// where the browser refuses to store, WebStorage keeps the files in memory and tells the page.
#include "engine/platform/DataFolder.h"

#include "engine/platform/web/StorageKey.h"
#include "engine/platform/web/WebStorage.h"

namespace glimbo {

// Not a place on a disk: the name the storage keys are made from.
std::filesystem::path DataFolder::DefaultPath() { return "/files"; }

DataFolder::DataFolder(const std::optional<std::filesystem::path>& overridePath)
    : path_(overridePath ? *overridePath : DefaultPath()) {}

bool DataFolder::Exists(std::string_view fileName) const {
  return WebStorage::Get(StorageKeyOf(PathOf(fileName))).has_value();
}

void DataFolder::WriteTextAtomically(std::string_view fileName, std::string_view text) const {
  WebStorage::Set(StorageKeyOf(PathOf(fileName)), text);
}

void DataFolder::AppendLine(std::string_view fileName, std::string_view line) const {
  const std::string key = StorageKeyOf(PathOf(fileName));
  std::string text = WebStorage::Get(key).value_or("");
  // A last line cut short must not be glued onto the new one (as on the desktop).
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += line;
  text += '\n';
  WebStorage::Set(key, text);
}

// The page's storage takes every file, or its memory does.
std::optional<std::string> DataFolder::WhyNotAppendable(std::string_view) const { return std::nullopt; }

std::string DataFolder::ReadText(std::string_view fileName) const {
  const std::filesystem::path target = PathOf(fileName);
  auto text = WebStorage::Get(StorageKeyOf(target));
  if (!text) throw DataFolderError(target, "cannot open for reading: No such file or directory");
  return *text;
}

}  // namespace glimbo
