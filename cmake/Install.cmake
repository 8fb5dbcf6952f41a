# SPDX-License-Identifier: MIT
# Install rules and packaging: `cmake --install` puts the keyway program, its
# manual page and the valueio library (headers, CMake package, pkg-config file)
# under one prefix; `cpack` turns them into Debian packages (Package.cmake).
#
# Everything installed refers to the prefix only through relative paths, so an
# installed tree still works after it is moved elsewhere; install directories
# given as absolute paths are written as they are.
#
# Inside another project, valueio installs with it, so that the other
# project's own libraries may link valueio and still be exported; the program
# and the packaging are the top-level project's alone.
option(VALUEIO_INSTALL "Install the valueio library and its packages" ON)
option(KEYWAY_INSTALL "Install the keyway program and make its packages"
       ${KEYWAY_TOP_LEVEL})

# Component names, which the Debian packages are made of.
set(KEYWAY_COMPONENT keyway)
set(VALUEIO_RUNTIME_COMPONENT valueio_runtime)
set(VALUEIO_DEVELOPMENT_COMPONENT valueio_development)

# The manual pages name the release and its date, from the changelog.
if(KEYWAY_INSTALL OR VALUEIO_INSTALL)
  include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
endif()

if(KEYWAY_INSTALL AND KEYWAY_BUILD_PROGRAM)
  if(TARGET keyway)
    install(TARGETS keyway RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
            COMPONENT ${KEYWAY_COMPONENT})
    # A program linked with the shared valueio finds it beside its own
    # prefix, wherever that is moved, unless it lies where the loader looks.
    get_target_property(valueio_type valueio TYPE)
    list(FIND CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES
         "${CMAKE_INSTALL_FULL_LIBDIR}" libdir_is_the_systems)
    if(valueio_type STREQUAL "SHARED_LIBRARY" AND libdir_is_the_systems EQUAL -1
       AND NOT APPLE AND NOT WIN32)
      file(RELATIVE_PATH bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}"
           "${CMAKE_INSTALL_FULL_LIBDIR}")
      set_target_properties(keyway PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
    endif()
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/docs/keyway.1.in
                 ${PROJECT_BINARY_DIR}/keyway.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/keyway.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${KEYWAY_COMPONENT})
endif()

if(VALUEIO_INSTALL)
  set(VALUEIO_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/valueio)
  set(VALUEIO_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  include(CMakePackageConfigHelpers)

  # A shared valueio goes to the run-time package, all that building with it
  # needs to the development package: the headers, the libvalueio.so link,
  # the archive and the CMake and pkg-config packages.
  set(valueio_targets valueio)
  if(TARGET valueio_static)
    list(APPEND valueio_targets valueio_static)
  endif()
  install(TARGETS ${valueio_targets} EXPORT valueioTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
            COMPONENT ${VALUEIO_RUNTIME_COMPONENT}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT ${VALUEIO_RUNTIME_COMPONENT}
            NAMELINK_COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/valueio/include/
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
          COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT}
          FILES_MATCHING PATTERN "*.h")
  install(EXPORT valueioTargets NAMESPACE valueio::
          DESTINATION ${VALUEIO_CMAKE_PACKAGE_DIR}
          COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT})
  # The build tree is a package too: find_package(valueio) with the build
  # directory in CMAKE_PREFIX_PATH (or valueio_DIR) takes the library as
  # built there.
  export(EXPORT valueioTargets NAMESPACE valueio::
         FILE ${PROJECT_BINARY_DIR}/valueioTargets.cmake)

  configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/valueioConfig.cmake.in
    ${PROJECT_BINARY_DIR}/valueioConfig.cmake
    INSTALL_DESTINATION ${VALUEIO_CMAKE_PACKAGE_DIR})
  # The header's contract is what the major version promises.
  write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/valueioConfig.cmake
                ${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
          DESTINATION ${VALUEIO_CMAKE_PACKAGE_DIR}
          COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT})

  configure_file(${PROJECT_SOURCE_DIR}/docs/valueio.3.in
                 ${PROJECT_BINARY_DIR}/valueio.3 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/valueio.3
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man3
          COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT})

  include(${CMAKE_CURRENT_LIST_DIR}/PkgConfigFile.cmake)
  install(FILES ${PROJECT_BINARY_DIR}/valueio.pc
          DESTINATION ${VALUEIO_PKGCONFIG_DIR}
          COMPONENT ${VALUEIO_DEVELOPMENT_COMPONENT})
endif()

if(KEYWAY_INSTALL AND KEYWAY_TOP_LEVEL)
  include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
endif()
