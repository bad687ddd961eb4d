# Builds the fuzz targets of this folder with clang (a project of their own, since the main
# build may use another compiler) and runs each for a short fixed number of inputs from its
# seed corpus, as part of the test suite. Without clang and its fuzzer runtime (the
# packages clang and libclang-rt-dev) the targets are left out.
find_program(GLIMBO_CLANGXX NAMES clang++ clang++-14)
if(NOT GLIMBO_CLANGXX)
  message(STATUS "clang++ not found: the fuzz targets are not built")
  return()
endif()

include(ExternalProject)
set(GLIMBO_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(fuzz_targets
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${GLIMBO_FUZZ_BINARY_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${GLIMBO_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# New inputs a run finds go to a folder of the build, never into the seed corpus.
set(GLIMBO_FUZZ_RUNS 20000)
foreach(target form_fields analytics_events avatar response_records)
  add_test(NAME fuzz.${target}
           COMMAND sh -c "mkdir -p \"$1\" && exec \"$0\" -runs=${GLIMBO_FUZZ_RUNS} \"$1\" \"$2\""
                   ${GLIMBO_FUZZ_BINARY_DIR}/${target}_fuzz ${GLIMBO_FUZZ_BINARY_DIR}/found/${target}
                   ${CMAKE_CURRENT_LIST_DIR}/corpus/${target})
endforeach()
