# SPDX-License-Identifier: MIT
# One check of a committed picture, run by CTest with these variables:
#   PICTURE  the committed SVG file; OUTPUT  a path in the build tree to
#            write to (".svg" and ".png" are added);
#   CHECK    up_to_date: PROGRAM writes OUTPUT.svg, which must be PICTURE
#                        byte for byte;
#            xml:        XMLLINT finds PICTURE well-formed;
#            renders:    RSVG_CONVERT turns PICTURE into OUTPUT.png without a
#                        word on standard error, WIDTH by HEIGHT pixels.
cmake_minimum_required(VERSION 3.20)

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

if(CHECK STREQUAL "up_to_date")
  file(REMOVE ${OUTPUT}.svg)
  execute_process(COMMAND ${PROGRAM} ${OUTPUT}.svg
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    fail("${PROGRAM} failed (${status}): ${errors}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${PICTURE} ${OUTPUT}.svg RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    fail("${PICTURE} is not what the program writes now (${OUTPUT}.svg); "
         "rewrite it with: cmake --build <build dir> --target pictures")
  endif()
elseif(CHECK STREQUAL "xml")
  execute_process(COMMAND ${XMLLINT} --noout ${PICTURE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
    fail("${PICTURE} is not well-formed XML (${status}): ${output}${errors}")
  endif()
elseif(CHECK STREQUAL "renders")
  file(REMOVE ${OUTPUT}.png)
  execute_process(COMMAND ${RSVG_CONVERT} --format=png
      --output=${OUTPUT}.png ${PICTURE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    fail("rsvg-convert failed on ${PICTURE} (${status}): ${errors}")
  endif()
  if(NOT EXISTS ${OUTPUT}.png)
    fail("rsvg-convert wrote no ${OUTPUT}.png")
  endif()
  # A PNG file: its 8-byte signature, then the IHDR chunk's length and name,
  # then the width and the height as 4-byte big-endian numbers.
  file(READ ${OUTPUT}.png header HEX LIMIT 24)
  string(SUBSTRING "${header}" 0 32 start)
  if(NOT start STREQUAL "89504e470d0a1a0a0000000d49484452")
    fail("${OUTPUT}.png is not a PNG file: ${header}")
  endif()
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
    fail("${OUTPUT}.png is ${width} by ${height} pixels, not "
         "${WIDTH} by ${HEIGHT}")
  endif()
else()
  fail("unknown CHECK '${CHECK}'")
endif()
