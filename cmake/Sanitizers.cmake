# SPDX-License-Identifier: MIT
# Builds every target with the sanitizers named in KEYWAY_SANITIZE, and makes
# any finding fatal, so a sanitizer run of the tests fails on the first report.
if(KEYWAY_SANITIZE)
  add_compile_options(-fsanitize=${KEYWAY_SANITIZE} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KEYWAY_SANITIZE})
endif()
