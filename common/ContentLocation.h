#pragma once
// Where the content that ships with a program lies: at a fixed path relative to the folder
// of its executable (cmake/ContentLocation.cmake), so the same program finds it installed
// (<prefix>/bin -> <prefix>/share/glimbo) and in the build folder. Nothing of the machine it
// was built on is compiled in.
#include <filesystem>

namespace glimbo {

// The content folder beside the running executable; empty when the executable's own path
// cannot be read. The folder may not exist: callers say so and name --content-dir.
std::filesystem::path ShippedContentDir();

// The web game's folder beside the content (<prefix>/share/glimbo-web), which the service
// serves when it is there; empty as ShippedContentDir is.
std::filesystem::path ShippedWebDir();

}  // namespace glimbo
