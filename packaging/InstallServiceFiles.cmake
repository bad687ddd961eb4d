# Part of the install of glimbo-service (packaging/CMakeLists.txt), run at install time:
# writes the systemd unit with the paths of this install and puts it and the environment
# file in place. The environment file lives under /etc for an install into /usr (as the
# Debian package does) and under <prefix>/etc otherwise; one that is there already holds the
# operator's settings and is kept.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(sysconfdir "/etc")
else()
  set(sysconfdir "${CMAKE_INSTALL_PREFIX}/etc")
endif()
set(GLIMBO_SERVICE_PROGRAM "${CMAKE_INSTALL_PREFIX}/${GLIMBO_BINDIR}/glimbo-service")
set(GLIMBO_SERVICE_ENVIRONMENT "${sysconfdir}/default/glimbo-service")

configure_file("${GLIMBO_PACKAGING_DIR}/systemd/glimbo-service.service.in" "${GLIMBO_STAGING_DIR}/glimbo-service.service"
               @ONLY)
file(INSTALL "${GLIMBO_STAGING_DIR}/glimbo-service.service"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/systemd/system")

if(EXISTS "$ENV{DESTDIR}${GLIMBO_SERVICE_ENVIRONMENT}")
  message(STATUS "Keeping: $ENV{DESTDIR}${GLIMBO_SERVICE_ENVIRONMENT}")
else()
  # It may hold the store's password and the daily key: for root's eyes only.
  file(INSTALL "${GLIMBO_PACKAGING_DIR}/systemd/glimbo-service.default" DESTINATION "${sysconfdir}/default"
       RENAME glimbo-service PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
