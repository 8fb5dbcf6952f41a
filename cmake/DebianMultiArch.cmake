# SPDX-License-Identifier: MIT
# Run by CPack after it made the Debian packages: writes "Multi-Arch: same"
# into the control file of each package named in
# CPACK_KEYWAY_DEBIAN_MULTIARCH_SAME, as CPack has no setting for it, and
# packs the package again with dpkg-deb, which keeps SOURCE_DATE_EPOCH's
# time stamps, so that the package stays reproducible.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${deb}" NAME)
  string(REGEX REPLACE "_.*" "" package "${name}")
  if(NOT package IN_LIST CPACK_KEYWAY_DEBIAN_MULTIARCH_SAME)
    continue()
  endif()
  get_filename_component(dir "${deb}" DIRECTORY)
  set(root "${dir}/multiarch/${package}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${dir}/multiarch")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${root}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not unpack ${deb}")
  endif()
  file(READ "${root}/DEBIAN/control" control)
  if(NOT control MATCHES "(^|\n)Multi-Arch:")
    string(REGEX REPLACE "(Architecture: [^\n]*\n)" "\\1Multi-Arch: same\n" control "${control}")
    file(WRITE "${root}/DEBIAN/control" "${control}")
  endif()
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${deb}"
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not pack ${deb} again")
  endif()
endforeach()
