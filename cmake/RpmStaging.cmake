# SPDX-License-Identifier: MIT
# Run by CPack on its staging tree before it builds the RPMs, one directory
# per component, to make each what an RPM distribution wants a package to
# hold: the licence in /usr/share/licenses/<package>/ (listed as %license by
# Package.cmake), manual pages gzipped, programs and libraries stripped
# (PackageFiles.cmake), but for the archive, whose debugging information
# RPM distributions keep. The changelog is the package's own %changelog.
include(${CPACK_KEYWAY_CMAKE_DIR}/PackageFiles.cmake)

function(keyway_stage_rpm root package)
  set(licenses "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/licenses/${package}")
  file(MAKE_DIRECTORY "${licenses}")
  configure_file("${CPACK_KEYWAY_SOURCE_DIR}/LICENSE" "${licenses}/LICENSE" COPYONLY)
  keyway_prepare_files("${root}" KEEP_ARCHIVE_DEBUG)
endfunction()
keyway_each_staged_package(RPM keyway_stage_rpm)
