# The browser build's toolchain: Debian's emscripten (em++ on clang, its own libc++ and libc).
# Nothing is fetched at build time: the system libraries emscripten needs it builds from the
# sources its package ships. Its optimising passes run on node and need Debian's node-acorn,
# found through NODE_PATH (tools/setup web sets it).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Test programs of this build run under node (linked with -sSINGLE_FILE and the real file
# system), so ctest and the test discovery can start them as if they were native.
find_program(GLIMBO_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${GLIMBO_NODE}")
