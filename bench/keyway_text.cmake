# SPDX-License-Identifier: MIT
# Writes OUTPUT, a C header with what keyway writes around its values for
# answers on a pipe, taken from RUNS, the data file of whole runs:
# KEYWAY_START (the title and the table of key sizes), KEYWAY_PROMPTS (each
# prompt with its default) and KEYWAY_REPORT (a printf format of the report
# and the notes, %.4lf for each value).
#   cmake -DRUNS=tests/data/keyway-runs.txt -DOUTPUT=keyway_text.h -P keyway_text.cmake
file(STRINGS ${RUNS} lines REGEX "^out \\|.*\\|$")
set(start "")
set(prompts "")
set(report "\"\\n\"")
foreach(line IN LISTS lines)
  # The data file writes a line end, a carriage return and a backslash as C
  # does; only a double quote needs one more.
  string(REGEX REPLACE "^out \\|(.*)\\|$" "\\1" text "${line}")
  string(REPLACE "\"" "\\\"" text "${text}")
  if(prompts STREQUAL "" AND text MATCHES "\\? $")
    string(REGEX MATCHALL "[^?]+\\? " each "${text}")
    foreach(prompt IN LISTS each)
      string(REGEX REPLACE ".*\\[([^ ]+) in\\].*" "\\1" default "${prompt}")
      string(APPEND prompts "{\"${prompt}\", ${default}}, ")
    endforeach()
  elseif(prompts STREQUAL "")
    string(APPEND start " \\\n  \"${text}\\n\"")
  else()
    string(REPLACE "%" "%%" text "${text}")
    string(REGEX REPLACE "^(.* = )-?[0-9.]+( in)$" "\\1%.4lf\\2" text "${text}")
    string(APPEND report " \\\n  \"${text}\\n\"")
  endif()
endforeach()
if(prompts STREQUAL "")
  message(FATAL_ERROR "${RUNS}: no line of prompts in the default run")
endif()
file(WRITE ${OUTPUT} "/* Made by keyway_text.cmake from the data file of whole runs. */
#define KEYWAY_START${start}
#define KEYWAY_PROMPTS ${prompts}
#define KEYWAY_REPORT ${report}
")
