// SPDX-License-Identifier: MIT
// The table of DIN parallel keys and its lookups by shaft diameter and by
// key.
#include "metric_keys.h"

#include <iterator>

namespace keyway {
namespace {

// DIN 6885-1:1968-08 "Mitnehmerverbindungen ohne Anzug; Paßfedern, Nuten,
// hohe Form", the table of sizes (page 1): shafts over/up to and including
// d, the key b x h, the shaft depth t1 and the hub depth t2 "bei
// Rückenspiel" (a parallel key, with clearance over its back) and their
// upper deviation (+0.1 up to 6 x 6, +0.2 up to 32 x 18, +0.3 from 36 x 20),
// and the hub depth t2 "bei Übermaß", the one that DIN 6886:1967-12
// (taper keys, table of sizes) gives a taper key of the same b x h at its
// large end. The keyway's bottom radius (min, max) and the range of key
// lengths follow ISO/R 773-1969, as the sheet does.
//
// Second sources, independent printings of the same sizes: JIS B 1301:1996,
// its table of parallel keys and keyways (b x h, d, t1, t2 and their
// tolerance, r1 and r2, key lengths), GB/T 1095-2003 (b x h, t1, t2 of all 26 rows) and
// GB/T 1563-1979 (taper keyways: the hub depth at the large end, the depth
// tolerances and the keyway radii of all 26 rows), and GB/T 1095/1096-1979
// (keyway radii and key lengths of all 26 rows). The lengths agree row by
// row up to 400 mm, where DIN 6885-1's length series ends; GB/T 1096 goes
// on to 450 and 500 mm for the keys from 45 x 25 up, which DIN has not.
//
// over, to (mm), b, h (mm), t1, t2, depth tolerance, taper t2 (0.01 mm),
// r min, r max (0.01 mm), length min, max (mm).
constexpr MetricKeyRow kRows[] = {
    {6, 8, 2, 2, 120, 100, 10, 50, 8, 16, 6, 20},
    {8, 10, 3, 3, 180, 140, 10, 90, 8, 16, 6, 36},
    {10, 12, 4, 4, 250, 180, 10, 120, 8, 16, 8, 45},
    {12, 17, 5, 5, 300, 230, 10, 170, 16, 25, 10, 56},
    {17, 22, 6, 6, 350, 280, 10, 220, 16, 25, 14, 70},
    {22, 30, 8, 7, 400, 330, 20, 240, 16, 25, 18, 90},
    {30, 38, 10, 8, 500, 330, 20, 240, 25, 40, 22, 110},
    {38, 44, 12, 8, 500, 330, 20, 240, 25, 40, 28, 140},
    {44, 50, 14, 9, 550, 380, 20, 290, 25, 40, 36, 160},
    {50, 58, 16, 10, 600, 430, 20, 340, 25, 40, 45, 180},
    {58, 65, 18, 11, 700, 440, 20, 340, 25, 40, 50, 200},
    {65, 75, 20, 12, 750, 490, 20, 390, 40, 60, 56, 220},
    {75, 85, 22, 14, 900, 540, 20, 440, 40, 60, 63, 250},
    {85, 95, 25, 14, 900, 540, 20, 440, 40, 60, 70, 280},
    {95, 110, 28, 16, 1000, 640, 20, 540, 40, 60, 80, 320},
    {110, 130, 32, 18, 1100, 740, 20, 640, 40, 60, 90, 360},
    {130, 150, 36, 20, 1200, 840, 30, 710, 70, 100, 100, 400},
    {150, 170, 40, 22, 1300, 940, 30, 810, 70, 100, 100, 400},
    {170, 200, 45, 25, 1500, 1040, 30, 910, 70, 100, 110, 400},
    {200, 230, 50, 28, 1700, 1140, 30, 1010, 70, 100, 125, 400},
    {230, 260, 56, 32, 2000, 1240, 30, 1110, 120, 160, 140, 400},
    {260, 290, 63, 32, 2000, 1240, 30, 1110, 120, 160, 160, 400},
    {290, 330, 70, 36, 2200, 1440, 30, 1310, 120, 160, 180, 400},
    {330, 380, 80, 40, 2500, 1540, 30, 1410, 200, 250, 200, 400},
    {380, 440, 90, 45, 2800, 1740, 30, 1610, 200, 250, 220, 400},
    {440, 500, 100, 50, 3100, 1950, 30, 1810, 200, 250, 250, 400},
};

}  // namespace

std::span<const MetricKeyRow> metric_key_rows() { return kRows; }

const MetricKeyRow* metric_key_row(double diameter_mm) {
  for (const MetricKeyRow& row : kRows) {
    if (diameter_mm > row.over && diameter_mm <= row.to) return &row;
  }
  return nullptr;
}

const MetricKeyRow* metric_key_of(double b, double h) {
  for (const MetricKeyRow& row : kRows) {
    if (b == row.b && h == row.h) return &row;
  }
  return nullptr;
}

const MetricKeyRow* metric_key_of_width(double b) {
  for (const MetricKeyRow& row : kRows) {
    if (b == row.b) return &row;
  }
  return nullptr;
}

}  // namespace keyway
