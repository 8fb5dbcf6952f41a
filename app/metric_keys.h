// SPDX-License-Identifier: MIT
// The metric parallel keys of DIN 6885-1 by shaft diameter: for each range of
// shafts the key's width b and height h, the depths t1 of the keyseat in the
// shaft and t2 of the keyway in the hub with their tolerance, the radius at
// the bottom of the keyway, the range of key lengths, and the hub depth t2 of
// a DIN 6886 taper key of the same size. Lengths are in millimetres.
#ifndef KEYWAY_APP_METRIC_KEYS_H
#define KEYWAY_APP_METRIC_KEYS_H

#include <span>

namespace keyway {

// One row: shafts over `over` up to and including `to`, in mm. Depths and
// radii are in hundredths of a millimetre, so that the table's figures are
// exact.
struct MetricKeyRow {
  int over;              // mm
  int to;                // mm
  int b;                 // key width, mm
  int h;                 // key height, mm
  int t1;                // shaft depth, 0.01 mm (400 for 4.0)
  int t2;                // hub depth, 0.01 mm
  int depth_tolerance;   // upper deviation of t1 and t2, 0.01 mm (20 for +0.2);
                         // the lower is 0
  int taper_t2;          // hub depth for a DIN 6886 taper key, 0.01 mm; 0 where
                         // the table has none
  int radius_min;        // keyway bottom radius, 0.01 mm
  int radius_max;
  int length_min;        // shortest and longest key, mm
  int length_max;
};

// Every row, from the smallest shafts up; each row's `over` is the `to` of
// the row before.
std::span<const MetricKeyRow> metric_key_rows();

// The row for a shaft of diameter_mm: the one with over < d <= to, or
// nullptr for a shaft of 6 mm or less, or over 500 mm.
//   metric_key_row(25.0)->b is 8.
const MetricKeyRow* metric_key_row(double diameter_mm);

// The row whose key is b x h, or nullptr when no row has that key.
//   metric_key_of(8, 7)->t1 is 400.
const MetricKeyRow* metric_key_of(double b, double h);

// The row whose key is b wide (each width has one height), or nullptr.
//   metric_key_of_width(8)->h is 7.
const MetricKeyRow* metric_key_of_width(double b);

}  // namespace keyway

#endif  // KEYWAY_APP_METRIC_KEYS_H
