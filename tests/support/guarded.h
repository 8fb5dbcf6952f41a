// SPDX-License-Identifier: MIT
// A destination between guard bytes, for the calls that store into one: a
// store of the wrong width, or past the end, changes a guard.
#ifndef KEYWAY_TESTS_SUPPORT_GUARDED_H
#define KEYWAY_TESTS_SUPPORT_GUARDED_H

#include <cstddef>
#include <cstring>

namespace testing_io {

template <std::size_t Room>
struct Guarded {
  static constexpr unsigned char kGuard = 0xA5;
  unsigned char before[16];
  alignas(8) unsigned char dest[Room];
  unsigned char after[16];

  // Guards everywhere, the destination included.
  Guarded() {
    std::memset(before, kGuard, sizeof before);
    std::memset(dest, kGuard, sizeof dest);
    std::memset(after, kGuard, sizeof after);
  }

  // The guards before and after the destination, and its bytes from width
  // on, are guards still.
  bool untouched_from(std::size_t width) const {
    for (const unsigned char b : before) if (b != kGuard) return false;
    for (const unsigned char b : after) if (b != kGuard) return false;
    for (std::size_t i = width; i < Room; ++i) if (dest[i] != kGuard) return false;
    return true;
  }
};

}  // namespace testing_io

#endif  // KEYWAY_TESTS_SUPPORT_GUARDED_H
