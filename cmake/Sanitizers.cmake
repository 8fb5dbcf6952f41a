# SPDX-License-Identifier: MIT
# Builds every target with the sanitizers named in KEYWAY_SANITIZE, and makes
# any finding fatal, so a sanitizer run of the tests fails on the first report.
if(KEYWAY_SANITIZE)
  add_compile_options(-fsanitize=${KEYWAY_SANITIZE} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KEYWAY_SANITIZE})
  # ctest reads this file with the tree's tests, so that however it is
  # started on the tree (through a test preset or --test-dir) the tests run
  # with leaks checked and the first report ending the program.
  set(keyway_sanitizer_options ${CMAKE_CURRENT_BINARY_DIR}/SanitizerOptions.cmake)
  file(WRITE ${keyway_sanitizer_options}
    "set(ENV{ASAN_OPTIONS} detect_leaks=1:abort_on_error=1)\n"
    "set(ENV{UBSAN_OPTIONS} print_stacktrace=1:halt_on_error=1)\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${keyway_sanitizer_options})
endif()
