// SPDX-License-Identifier: MIT
// The error lines of the routines, each spelled here only: cf's line for
// letters that name no kind, which vpr and vin write before their own too,
// vpr's for a value it cannot write and vin's for a prompt it refuses.
#ifndef VALUEIO_SRC_ERROR_LINES_H
#define VALUEIO_SRC_ERROR_LINES_H

#include <cstdint>
#include <string_view>

#include "output.h"

namespace valueio::detail {

// Appends cf's line, "cf ERROR", for a code of classify's that names no kind
// (a negative one); true when it did.
inline bool append_cf_error(OutputBuffer& out, std::int8_t code) {
  if (code >= 0) return false;
  out.append("cf ERROR\n");
  return true;
}

inline constexpr std::string_view kVprError = "vpr ERROR\n";
inline constexpr std::string_view kVinError = "VIN ERROR\n";

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ERROR_LINES_H
