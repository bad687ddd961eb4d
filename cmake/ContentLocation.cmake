# The programs find their content at one path relative to their own executable, the same
# when installed and when run from the build folder:
#   installed     <prefix>/bin/glimbo             ->  <prefix>/share/glimbo
#   build folder  <build>/client/glimbo           ->  <build>/share/glimbo
#                 <build>/server/glimbo-service   ->  <build>/share/glimbo
# where <build>/share/glimbo is a link to the source tree's content/. So no program carries
# a path of the machine it was built on.
file(RELATIVE_PATH GLIMBO_CONTENT_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/glimbo")

# Both program folders of the build lie one level below it, as bin/ lies below the prefix.
cmake_path(APPEND CMAKE_BINARY_DIR "client" "${GLIMBO_CONTENT_FROM_BINDIR}" OUTPUT_VARIABLE _glimbo_content_link)
cmake_path(NORMAL_PATH _glimbo_content_link)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${_glimbo_content_link}" NORMALIZE _glimbo_link_inside)
if(_glimbo_link_inside)
  cmake_path(GET _glimbo_content_link PARENT_PATH _glimbo_link_parent)
  file(MAKE_DIRECTORY "${_glimbo_link_parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/content" "${_glimbo_content_link}" SYMBOLIC)
  # The desktop entry's icon where the installed game's window finds it, beside the content.
  set(_glimbo_icon_folder "${_glimbo_link_parent}/icons/hicolor/128x128/apps")
  file(MAKE_DIRECTORY "${_glimbo_icon_folder}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/packaging/icons/128/glimbo.png" "${_glimbo_icon_folder}/glimbo.png" SYMBOLIC)
else()
  message(WARNING "With these install folders the programs in the build folder do not find the content "
                  "by themselves; give them --content-dir ${CMAKE_SOURCE_DIR}/content")
endif()
