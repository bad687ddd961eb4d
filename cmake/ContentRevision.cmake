# Run at build time (cmake -P): writes OUTPUT, a source file that names the revision of the
# content in CONTENT_DIR, the first 12 hex digits of a SHA-256 over the lines
# "<relative path> <SHA-256 of the file>" of every file, in byte order of the paths.
# tools/package computes the same digest over the installed content to check it.
# OUTPUT is rewritten only when the revision changed, so unchanged content costs no rebuild.
file(GLOB_RECURSE files RELATIVE "${CONTENT_DIR}" "${CONTENT_DIR}/*")
list(SORT files)
set(manifest "")
foreach(file IN LISTS files)
  file(SHA256 "${CONTENT_DIR}/${file}" digest)
  string(APPEND manifest "${file} ${digest}\n")
endforeach()
string(SHA256 revision "${manifest}")
string(SUBSTRING "${revision}" 0 12 revision)

string(CONCAT text "// Written by the build from the content folder.\n#include \"common/BuildVersion.h\"\n\n"
         "std::string_view glimbo::ContentRevision() { return \"${revision}\"; }\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
