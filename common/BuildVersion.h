#pragma once
// What `--version` prints for the game and the service: the project's version and the
// revision of the content the program was built with, so a report of a fault names both the
// code and the word lists it ran with.
#include <string>
#include <string_view>

namespace glimbo {

std::string_view ProjectVersion();
// The first 12 hex digits of a digest over every content file (cmake/ContentRevision.cmake).
std::string_view ContentRevision();
// "<program> <version> (content <revision>)", e.g. "glimbo 1.0.0 (content 3f9a0c1b2d4e)".
std::string VersionLine(std::string_view program);

}  // namespace glimbo
