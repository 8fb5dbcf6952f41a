# SPDX-License-Identifier: MIT
# CPack's project configuration, read as it starts. It refuses Debian
# packages of a statically linked keyway; for those of a shared valueio it
# hands the built library to Debian's tools:
# - dpkg-shlibdeps works out the library package's own Depends, and finds
#   the library that keyway links (which then stands as this project's
#   package in keyway's Depends);
# - dpkg-gensymbols writes the library package's symbols file from
#   packaging/libvalueio1.symbols, the symbols each release added, and fails
#   when a symbol listed there is gone: that needs a new SONAME.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# Debian links its programs dynamically.
if(CPACK_KEYWAY_STATIC)
  message(FATAL_ERROR "This tree links keyway statically (KEYWAY_STATIC), "
    "which Debian packages do not: make them with scripts/build-deb.sh")
endif()
include(${CPACK_KEYWAY_BUILT_LIBRARY})
if(NOT keyway_shared_library)
  return()
endif()
get_filename_component(library_dir "${keyway_shared_library}" DIRECTORY)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${library_dir}")

# Both tools look for a debian/control file in the directory they run in;
# an empty one will do for what is asked of them here.
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/debian-tools)
file(MAKE_DIRECTORY ${scratch}/debian)
file(TOUCH ${scratch}/debian/control)
function(keyway_debian_tool output)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${scratch}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${out}\n${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

keyway_debian_tool(shlibdeps dpkg-shlibdeps -O "${keyway_shared_library}")
if(NOT shlibdeps MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no Depends for ${keyway_shared_library}")
endif()
set(CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")

set(symbols ${scratch}/symbols)
keyway_debian_tool(unused dpkg-gensymbols -plibvalueio1 -v${CPACK_PACKAGE_VERSION}
  -I${CPACK_KEYWAY_SOURCE_DIR}/packaging/libvalueio1.symbols
  -e${keyway_shared_library} -O${symbols} -c1)
list(APPEND CPACK_DEBIAN_VALUEIO_RUNTIME_PACKAGE_CONTROL_EXTRA ${symbols})
