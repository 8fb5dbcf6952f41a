# SPDX-License-Identifier: MIT
# CPack settings. `cpack -G DEB` and `cpack -G RPM` in a build tree make one
# package per install component, for the prefix /usr:
#   keyway           the program and its manual page;
#   libvalueio1      the shared valueio (where valueio is built shared);
#   libvalueio-dev   the headers, the libvalueio.so link, the archive, and the
#                    CMake and pkg-config packages (valueio-devel as an RPM).
# Each has its copyright file and changelog in /usr/share/doc/<package>/
# (DebianStaging.cmake puts them there, and strips the programs and
# libraries); an RPM has its licence in /usr/share/licenses/<package>/
# (RpmStaging.cmake). scripts/build-deb.sh and scripts/build-rpm.sh configure
# a tree the way the distributions build their packages and run cpack in it.
# `cpack -G ZIP` (on Windows) and `cpack -G TGZ` make an archive of the
# program, LICENSE and README.md alone, for unpacking anywhere.
# PackageGenerators.cmake chooses, for each generator, the prefix, the
# components and the scripts that prepare the packages.
set(KEYWAY_DEB_MAINTAINER "Keyway developers <keyway@example.org>" CACHE STRING
    "Maintainer field of the Debian packages")

set(CPACK_PACKAGE_NAME keyway)
set(CPACK_PACKAGE_VENDOR "The keyway authors")
set(CPACK_PACKAGE_CONTACT "${KEYWAY_DEB_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR ZIP)
endif()

get_target_property(valueio_type valueio TYPE)
set(CPACK_COMPONENTS_ALL ${KEYWAY_COMPONENT} ${VALUEIO_DEVELOPMENT_COMPONENT})
if(valueio_type STREQUAL "SHARED_LIBRARY")
  list(APPEND CPACK_COMPONENTS_ALL ${VALUEIO_RUNTIME_COMPONENT})
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Between the packages of this project, each needs the others of the same
# version that it names below.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# Each description's first line is the package's summary; an empty line
# parts the paragraphs of the rest.
set(CPACK_DEBIAN_KEYWAY_PACKAGE_NAME keyway)
set(CPACK_DEBIAN_KEYWAY_PACKAGE_SECTION math)
set(CPACK_DEBIAN_KEYWAY_DESCRIPTION
"console calculator for shaft keys
keyway shows a table of recommended key sizes by shaft diameter, asks for
the shaft diameter, the key width and the key height in inches, and prints
the keyseat and keyway depths and the depths of cut in the shaft and in the
hub for a parallel key.

Each question offers a default that an empty or unreadable answer takes, so
the program also runs with its answers on a pipe, one per line.")
# dpkg-shlibdeps works out Depends from the libraries the program links,
# valueio's among them when it is shared: found in the build tree, it is
# then named as this project's own package.
set(CPACK_DEBIAN_KEYWAY_PACKAGE_SHLIBDEPS ON)
if(valueio_type STREQUAL "SHARED_LIBRARY")
  set(CPACK_COMPONENT_KEYWAY_DEPENDS ${VALUEIO_RUNTIME_COMPONENT})
endif()

set(valueio_about
"valueio prompts for and prints values of ten kinds (a character, a text,
signed and unsigned integers of 8, 16 and 32 bits, and 32- and 64-bit reals),
each named by printf-style conversion letters such as 'lf' or 'hu'. It
prints a real with just the decimals it needs, groups the digits of long
numbers with commas, writes reals that need an exponent in engineering
notation, and keeps a default whenever an answer cannot be read.")

set(CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_NAME libvalueio1)
set(CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_VALUEIO_RUNTIME_DESCRIPTION
"value input/output library for console programs
${valueio_about}

This package contains the shared library.")
# The library's Depends come from dpkg-shlibdeps too, run by DebianControl
# rather than by CPack: CPack's own run would also make maintainer scripts
# that call ldconfig, where Debian wants the ldconfig trigger instead.
set(CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/debian/libvalueio1/shlibs
    ${PROJECT_BINARY_DIR}/debian/libvalueio1/triggers)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/debian/libvalueio1)
# Programs built with this version need at least this version.
file(WRITE ${PROJECT_BINARY_DIR}/debian/libvalueio1/shlibs
     "libvalueio ${PROJECT_VERSION_MAJOR} libvalueio1 (>= ${PROJECT_VERSION})\n")
file(WRITE ${PROJECT_BINARY_DIR}/debian/libvalueio1/triggers
     "activate-noawait ldconfig\n")
# Where the shared valueio is built, for dpkg-shlibdeps.
set(CPACK_KEYWAY_BUILT_LIBRARY ${PROJECT_BINARY_DIR}/debian/built-library.cmake)
file(GENERATE OUTPUT ${CPACK_KEYWAY_BUILT_LIBRARY} CONTENT
"set(keyway_shared_library \"$<$<STREQUAL:${valueio_type},SHARED_LIBRARY>:$<TARGET_FILE:valueio>>\")
")

set(CPACK_DEBIAN_VALUEIO_DEVELOPMENT_PACKAGE_NAME libvalueio-dev)
set(CPACK_DEBIAN_VALUEIO_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_VALUEIO_DEVELOPMENT_DESCRIPTION
"value input/output library for console programs - development files
${valueio_about}

This package contains the headers, the static library, and the CMake
package and pkg-config file (find_package(valueio) gives the target
valueio::valueio) for building C++20 programs with valueio.")
set(CPACK_DEBIAN_VALUEIO_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)
if(valueio_type STREQUAL "SHARED_LIBRARY")
  set(CPACK_COMPONENT_VALUEIO_DEVELOPMENT_DEPENDS ${VALUEIO_RUNTIME_COMPONENT})
endif()

# The library packages can be installed for several architectures at once:
# the files of libvalueio1 are in the architecture's own directory, and
# those of libvalueio-dev elsewhere (headers, manual page, documents) are the
# same bytes on every architecture. CPack writes no Multi-Arch field, so
# DebianMultiArch.cmake adds it to the packages it made.
set(CPACK_KEYWAY_DEBIAN_MULTIARCH_SAME
    ${CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_NAME} ${CPACK_DEBIAN_VALUEIO_DEVELOPMENT_PACKAGE_NAME})

# The RPMs: the same split, with RPM's names for the development package.
set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_KEYWAY_PACKAGE_NAME keyway)
set(CPACK_RPM_VALUEIO_RUNTIME_PACKAGE_NAME libvalueio1)
set(CPACK_RPM_VALUEIO_DEVELOPMENT_PACKAGE_NAME valueio-devel)
# The summary is the Debian description's first line, capitalised as RPMs
# have it; the description is the rest.
foreach(component KEYWAY VALUEIO_RUNTIME VALUEIO_DEVELOPMENT)
  set(debian "${CPACK_DEBIAN_${component}_DESCRIPTION}")
  string(FIND "${debian}" "\n" end_of_summary)
  string(SUBSTRING "${debian}" 0 1 first)
  string(TOUPPER "${first}" first)
  math(EXPR rest_length "${end_of_summary} - 1")
  string(SUBSTRING "${debian}" 1 ${rest_length} rest)
  set(CPACK_RPM_${component}_PACKAGE_SUMMARY "${first}${rest}")
  math(EXPR start_of_description "${end_of_summary} + 1")
  string(SUBSTRING "${debian}" ${start_of_description} -1 description)
  set(CPACK_RPM_${component}_PACKAGE_DESCRIPTION "${description}")
  set(CPACK_RPM_${component}_USER_FILELIST
      "%license /usr/share/licenses/${CPACK_RPM_${component}_PACKAGE_NAME}/LICENSE")
endforeach()
set(CPACK_RPM_KEYWAY_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_VALUEIO_RUNTIME_PACKAGE_GROUP "System Environment/Libraries")
set(CPACK_RPM_VALUEIO_DEVELOPMENT_PACKAGE_GROUP "Development/Libraries")
# rpmbuild works out what the program and the library load; between the
# packages of this project, the development files need the library of the
# same release.
set(CPACK_RPM_VALUEIO_DEVELOPMENT_PACKAGE_REQUIRES
    "${CPACK_RPM_VALUEIO_RUNTIME_PACKAGE_NAME} = ${PROJECT_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}")
# The packager, as the Debian packages' maintainer.
# rpmbuild's own processing after the install is left out: the staging
# script has compressed and stripped what is to be, and the build-id links
# it would add belong to no package of this project.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${KEYWAY_DEB_MAINTAINER}
%define __os_install_post %{nil}
%define _build_id_links none")
# Directories that the system's own packages own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/man /usr/share/man/man1 /usr/share/man/man3 /usr/share/licenses
    /usr/lib64/cmake /usr/lib64/pkgconfig)
# The loader's cache learns of the library as it comes and goes.
file(WRITE ${PROJECT_BINARY_DIR}/rpm/ldconfig "/sbin/ldconfig\n")
set(CPACK_RPM_VALUEIO_RUNTIME_POST_INSTALL_SCRIPT_FILE ${PROJECT_BINARY_DIR}/rpm/ldconfig)
set(CPACK_RPM_VALUEIO_RUNTIME_POST_UNINSTALL_SCRIPT_FILE ${PROJECT_BINARY_DIR}/rpm/ldconfig)
# The package's changelog, from packaging/changelog.
include(${CMAKE_CURRENT_LIST_DIR}/RpmChangelog.cmake)
keyway_rpm_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog
                     ${PROJECT_BINARY_DIR}/rpm/changelog)
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm/changelog)

# What PackageGenerators.cmake and the scripts it runs need to know.
set(CPACK_KEYWAY_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_KEYWAY_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_KEYWAY_STATIC ${KEYWAY_STATIC})
set(CPACK_KEYWAY_VALUEIO_TYPE ${valueio_type})
set(CPACK_KEYWAY_STRIP ${CMAKE_STRIP})
set(CPACK_KEYWAY_PACKAGE_COMPONENTS ${CPACK_COMPONENTS_ALL})
set(CPACK_KEYWAY_ARCHIVE_COMPONENT ${KEYWAY_ARCHIVE_COMPONENT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageGenerators.cmake)

include(CPack)
