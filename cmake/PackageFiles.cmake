# SPDX-License-Identifier: MIT
# Included by the staging scripts of the distributions' packages: the files
# of a component's staging tree made as distributions ship them.
# - manual pages gzipped (gzip -9n keeps no name or time stamp inside, so the
#   package's bytes depend on the sources alone);
# - programs and libraries stripped as Debian strips them: no symbols that
#   neither linking nor loading needs, no debugging sections, no .comment
#   and .note sections, archives without time stamps.
function(keyway_gzip file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endfunction()

function(keyway_strip file)
  execute_process(COMMAND "${CPACK_KEYWAY_STRIP}" ${ARGN}
                          --remove-section=.comment --remove-section=.note "${file}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip could not strip ${file}")
  endif()
endfunction()

# keyway_prepare_files(ROOT [KEEP_ARCHIVE_DEBUG]): every file under ROOT, as
# above; KEEP_ARCHIVE_DEBUG leaves the archives' debugging information, as
# RPM distributions want it.
function(keyway_prepare_files root)
  cmake_parse_arguments(PARSE_ARGV 1 arg KEEP_ARCHIVE_DEBUG "" "")
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
      continue()
    elseif(file MATCHES "/share/man/man[1-9]/[^/]+\\.[1-9]$")
      keyway_gzip("${file}")
    elseif(file MATCHES "/lib[^/]*/.*\\.a$" AND arg_KEEP_ARCHIVE_DEBUG)
      continue()
    elseif(file MATCHES "/lib[^/]*/.*\\.a$")
      keyway_strip("${file}" --strip-debug --enable-deterministic-archives)
    elseif(file MATCHES "/lib[^/]*/.*\\.so(\\.[0-9]+)*$")
      keyway_strip("${file}" --strip-unneeded)
    elseif(file MATCHES "/bin/[^/]+$")
      keyway_strip("${file}")
    endif()
  endforeach()
endfunction()

# keyway_each_staged_package(GENERATOR FUNCTION): FUNCTION(ROOT PACKAGE) for
# each component that CPack staged, ROOT its staging tree and PACKAGE the
# name that GENERATOR (DEBIAN, RPM) gives its package.
function(keyway_each_staged_package generator callback)
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    set(root "${CPACK_TEMPORARY_DIRECTORY}/${component}")
    if(IS_DIRECTORY "${root}")
      string(TOUPPER "${component}" upper)
      cmake_language(CALL ${callback} "${root}" "${CPACK_${generator}_${upper}_PACKAGE_NAME}")
    endif()
  endforeach()
endfunction()
