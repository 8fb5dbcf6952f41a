# SPDX-License-Identifier: MIT
# keyway_rpm_changelog(DEBIAN_CHANGELOG OUTPUT): the entries of a Debian
# changelog in the form of an RPM's %changelog, newest first:
#   * Tue Dec 22 2026 Keyway developers <keyway@example.org> - 1.0.0-1
#   - First release.
function(keyway_rpm_changelog changelog output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9][^ ]* \\(([^)]+)\\)")
      set(version "${CMAKE_MATCH_1}")
      set(items "")
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    +(.*)$")
      string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      set(day "${CMAKE_MATCH_3}")
      if(day LESS 10)
        set(day "0${day}")
      endif()
      string(APPEND text "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${day} ${CMAKE_MATCH_5} "
                         "${CMAKE_MATCH_1} - ${version}-1\n${items}\n")
    endif()
  endforeach()
  if(text STREQUAL "")
    message(FATAL_ERROR "${changelog} has no entry that an RPM changelog could take")
  endif()
  file(WRITE ${output} "${text}")
endfunction()
