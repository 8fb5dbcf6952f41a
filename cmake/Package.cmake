# SPDX-License-Identifier: MIT
# CPack settings: `cpack -G DEB` in a build tree makes keyway_<version>_<arch>.deb,
# which holds the program and its manual page and installs them under /usr.
# The library's files stay out of it: they are for building, not for running.
set(KEYWAY_DEB_MAINTAINER "Keyway developers <keyway@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME keyway)
set(CPACK_PACKAGE_VENDOR "Keyway developers")
set(CPACK_PACKAGE_CONTACT "${KEYWAY_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console calculator for shaft keys")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR ZIP)
endif()

# Only the program's component goes into the package, under the plain name.
set(CPACK_COMPONENTS_ALL keyway)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_KEYWAY_PACKAGE_NAME keyway)
set(CPACK_DEBIAN_KEYWAY_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_KEYWAY_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works out Depends from the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_KEYWAY_DESCRIPTION
"keyway shows a table of recommended key sizes by shaft diameter, asks for
the shaft diameter, the key width and the key height in inches, and prints
the keyseat and keyway depths and the depths of cut in the shaft and in the
hub for a parallel key.")

# Debian ships manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CompressManPages.cmake)

include(CPack)
