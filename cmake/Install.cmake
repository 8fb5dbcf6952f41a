# SPDX-License-Identifier: MIT
# Install rules and packaging: `cmake --install` puts the keyway program, its
# manual page and the valueio library (header, CMake package, pkg-config file)
# under one prefix; `cpack` turns the program and manual page into a .deb.
#
# Everything installed refers to the prefix only through relative paths, so an
# installed tree still works after it is moved elsewhere.
option(KEYWAY_INSTALL "Generate the install and packaging rules" ${KEYWAY_TOP_LEVEL})
if(NOT KEYWAY_INSTALL)
  return()
endif()

include(CMakePackageConfigHelpers)

set(KEYWAY_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/valueio)
set(KEYWAY_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The program: what the Debian package carries.
if(TARGET keyway)
  install(TARGETS keyway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT keyway)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/keyway.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT keyway)

# The library, for programs of other projects.
install(TARGETS valueio EXPORT valueioTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT valueio)
install(FILES ${PROJECT_SOURCE_DIR}/valueio/include/valueio/valueio.h
              ${PROJECT_SOURCE_DIR}/valueio/include/valueio/valueio_c.h
              ${PROJECT_SOURCE_DIR}/valueio/include/valueio/export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/valueio COMPONENT valueio)
# The library's manual page, its date and version those of this release.
if(NOT KEYWAY_MAN_DATE)
  string(TIMESTAMP KEYWAY_MAN_DATE "%Y-%m-%d" UTC)
endif()
configure_file(${PROJECT_SOURCE_DIR}/docs/valueio.3
               ${PROJECT_BINARY_DIR}/man/valueio.3 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/valueio.3
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT valueio)
install(EXPORT valueioTargets NAMESPACE valueio::
        DESTINATION ${KEYWAY_CMAKE_PACKAGE_DIR} COMPONENT valueio)

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/valueioConfig.cmake.in
  ${PROJECT_BINARY_DIR}/valueioConfig.cmake
  INSTALL_DESTINATION ${KEYWAY_CMAKE_PACKAGE_DIR})
# The header's contract is what the major version promises.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/valueioConfig.cmake
              ${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
        DESTINATION ${KEYWAY_CMAKE_PACKAGE_DIR} COMPONENT valueio)

# pkg-config finds the prefix from where the .pc file itself lies.
file(RELATIVE_PATH KEYWAY_PC_UP "/prefix/${KEYWAY_PKGCONFIG_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" KEYWAY_PC_UP "${KEYWAY_PC_UP}")
# Linked statically, valueio needs the C++ run-time: a C program gets it
# through `pkg-config --static`.
list(TRANSFORM KEYWAY_CXX_RUNTIME PREPEND "-l" OUTPUT_VARIABLE KEYWAY_PC_LIBS_PRIVATE)
list(JOIN KEYWAY_PC_LIBS_PRIVATE " " KEYWAY_PC_LIBS_PRIVATE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/valueio.pc.in
               ${PROJECT_BINARY_DIR}/valueio.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/valueio.pc
        DESTINATION ${KEYWAY_PKGCONFIG_DIR} COMPONENT valueio)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
