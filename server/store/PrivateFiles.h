#pragma once
// Files that only their owner may read, and the folders that hold them. The SQLite store
// holds every player's id, which is all a player needs to act as that player, and the daily
// key: the service makes its folders 0700 and the store 0600 (SQLite gives its log and index
// files the store's mode), whatever the umask allows.
#include <filesystem>

namespace glimbo::service {

// Makes the folder and every missing folder above it, each readable by its owner only.
// Folders that exist keep their mode.
void CreatePrivateFolders(const std::filesystem::path& folder);
// Makes an empty file readable by its owner only, unless it exists; one that exists keeps
// its mode.
void CreatePrivateFile(const std::filesystem::path& file);
// Whether anyone but the owner may read the file (a group or everyone).
bool ReadableByOthers(const std::filesystem::path& file);

}  // namespace glimbo::service
