/*
 * Joins a program's name, the version macro set at build time and the content revision into one
 * line.
 */
#include "common/BuildVersion.h"

namespace glimbo {

std::string_view ProjectVersion() { return GLIMBO_VERSION; }

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::string(ProjectVersion()) + " (content " + std::string(ContentRevision()) +
         ")";
}

}  // namespace glimbo
