# GoogleTest for the browser build's test programs, compiled from the sources Debian's
# googletest package ships (/usr/src/googletest). They name their targets GTest::gtest,
# GTest::gtest_main and GTest::gmock, as find_package(GTest) does on the desktop.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
