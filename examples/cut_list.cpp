// SPDX-License-Identifier: MIT
// cut_list: asks how many pieces to cut and how long each one is, then reads
// the order back with the length of stock it takes.
#include <cstdint>
#include <cstdio>

#include <valueio/typed.h>

int main() {
  // Each variable's type is the kind of value that is read and written: a
  // count of 16 bits without a sign, a length as a double. Labels, units and
  // tails are plain text, written as they stand. (A unit never goes into the
  // conversion letters of vin and vpr: every character of those counts, so
  // "lf cm" would name a character, "lf s" a text, and "lf feet" print
  // engineering notation.)
  //
  // An answer is read whole: "1,200" pieces, a length of "3/4" or "1-1/2".
  // The count is checked: on a terminal, an answer outside 1 to 10,000 is
  // asked for again; elsewhere it keeps the default.
  std::uint16_t pieces;
  double length;
  valueio::prompt_within("Pieces", pieces, 12, 1, 10000);
  valueio::ask("Length", length, 0.75, "m");

  const double stock = pieces * length;
  std::puts("");
  valueio::show("Pieces", pieces, "\n");
  valueio::show("Length", length, " m\n");
  valueio::show("Stock", stock, " m\n");
}
