# SPDX-License-Identifier: MIT
# The warning set every target of ours is built with.
function(keyway_set_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${KEYWAY_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
      $<$<BOOL:${KEYWAY_WERROR}>:-Werror>)
  endif()
endfunction()
