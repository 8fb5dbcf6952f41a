# SPDX-License-Identifier: MIT
# CPack's project configuration, read once for each generator as it starts:
# what each kind of package holds and where.
# - DEB and RPM: the components of the distributions' packages under /usr,
#   made ready by DebianStaging.cmake or RpmStaging.cmake; Debian packages
#   also get their Multi-Arch fields (DebianMultiArch.cmake) and their
#   Depends and symbols (DebianControl.cmake).
# - Any archive (ZIP, TGZ, ...): the program, stripped, with LICENSE and
#   README.md at the top of the archive's one folder, and nothing else; its
#   program must stand alone, so a tree with a shared valueio makes none.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_KEYWAY_CMAKE_DIR}/DebianStaging.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${CPACK_KEYWAY_CMAKE_DIR}/DebianMultiArch.cmake)
  include(${CPACK_KEYWAY_CMAKE_DIR}/DebianControl.cmake)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  if(CPACK_KEYWAY_STATIC)
    message(FATAL_ERROR "This tree links keyway statically (KEYWAY_STATIC), "
      "which distributions' packages do not: make them with scripts/build-rpm.sh")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_KEYWAY_CMAKE_DIR}/RpmStaging.cmake)
else()
  if(CPACK_KEYWAY_VALUEIO_TYPE STREQUAL "SHARED_LIBRARY")
    message(FATAL_ERROR "The archive's keyway must run on its own, and this "
      "tree's needs the shared valueio: make the archive in a tree with the "
      "static one (BUILD_SHARED_LIBS=OFF)")
  endif()
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
  set(CPACK_COMPONENTS_ALL ${CPACK_KEYWAY_ARCHIVE_COMPONENT})
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON)
endif()
