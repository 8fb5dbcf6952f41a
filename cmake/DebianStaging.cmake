# SPDX-License-Identifier: MIT
# Run by CPack on its staging tree before it builds the packages, one
# directory per component, to make each what Debian wants a package to hold:
# - the copyright file, in its machine-readable format, and the changelog,
#   gzipped, in /usr/share/doc/<package>/;
# - manual pages gzipped, programs and libraries stripped (PackageFiles.cmake).
include(${CPACK_KEYWAY_CMAKE_DIR}/PackageFiles.cmake)

# The copyright file, made from LICENSE: who holds it, and the licence's
# text as an indented field with "." for its empty lines.
file(READ "${CPACK_KEYWAY_SOURCE_DIR}/LICENSE" licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission .*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no copyright line and permission text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " text "${text}")
set(copyright "${CPACK_TOPLEVEL_DIRECTORY}/copyright")
file(WRITE "${copyright}"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: keyway

Files: *
Copyright: ${holder}
License: MIT

License: MIT
 ${text}
")

function(keyway_stage_debian root package)
  set(doc "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${package}")
  file(MAKE_DIRECTORY "${doc}")
  configure_file("${copyright}" "${doc}/copyright" COPYONLY)
  configure_file("${CPACK_KEYWAY_SOURCE_DIR}/packaging/changelog" "${doc}/changelog" COPYONLY)
  keyway_gzip("${doc}/changelog")
  keyway_prepare_files("${root}")
endfunction()
keyway_each_staged_package(DEBIAN keyway_stage_debian)
