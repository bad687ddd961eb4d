# The browser build (configured with cmake/WebToolchain.cmake; tools/setup web). The same
# sources as the desktop's, compiled to WebAssembly; only what has a web implementation is
# built. No native library reaches this build: the header-only ones come through a folder that
# holds only them, never /usr/include itself (whose glibc headers are not emscripten's libc).
set(GLIMBO_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY "${GLIMBO_WEB_HEADERS}")
file(CREATE_LINK /usr/include/nlohmann "${GLIMBO_WEB_HEADERS}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${GLIMBO_WEB_HEADERS}")
# The game runs on the page's one thread: the engine's locks stay (they cost nothing there).
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions are the game's error path, so they are on, as WebAssembly's own (smaller and
# faster than emulating them in JavaScript). Emscripten's libc++ has the coroutine types only
# under std::experimental (engine/core/Coroutine.h), which its clang warns about.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs run under node, reading the source tree's content from the real file system.
set(GLIMBO_WEB_TEST_LINK_OPTIONS -sSINGLE_FILE=1 -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

# The parts of the tree that have no browser form (yet) stay out.
list(APPEND GLIMBO_SKIP server packaging)
