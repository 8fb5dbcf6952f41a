// SPDX-License-Identifier: MIT
// cut_list: asks how many pieces to cut and how long each one is, then reads
// the order back with the length of stock it takes.
#include <cstdint>
#include <cstdio>

#include <valueio/valueio.h>

int main() {
  std::uint16_t pieces;  // "u": an unsigned 16-bit integer
  valueio::Real length;  // "lf": a 64-bit real
  valueio::vin("Pieces", &pieces, "u", 12, "");
  valueio::vin("Length", &length, "lf", 0.75, "m");

  valueio::Real stock = pieces * length;
  std::puts("");
  valueio::vpr("Pieces", &pieces, "u\n");
  valueio::vpr("Length", &length, "lf m\n");
  valueio::vpr("Stock", &stock, "lf m\n");
}
