# SPDX-License-Identifier: MIT
# Run by CPack on its staging tree before it builds the package: Debian wants
# manual pages compressed with gzip -9n (no name or time stamp inside, so the
# package's bytes depend on the sources alone).
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER staged INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS staged)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${page}")
  endif()
endforeach()
