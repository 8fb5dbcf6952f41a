// SPDX-License-Identifier: MIT
// The fits a joint may be cut to: the two ANSI B17.1 classes of inch keys
// and the three ISO fits of metric keys, and the tolerance classes each of
// the metric ones gives the keyseat in the shaft and the keyway in the hub.
#ifndef KEYWAY_APP_FITS_H
#define KEYWAY_APP_FITS_H

#include <optional>
#include <string>
#include <string_view>

#include "inch_fits.h"
#include "iso286.h"

namespace keyway {

enum class Fit {
  class1,   // inch: clearance or metal-to-metal side fit
  class2,   // inch: side fit with possible interference
  tight,    // metric: shaft P9, hub P9
  normal,   // metric: shaft N9, hub JS9
  sliding,  // metric: shaft H9, hub D10
};

// The fit that a name on the command line gives ("class1", ..., "sliding").
std::optional<Fit> fit_named(std::string_view name);

// The name that fit_named takes for the fit.
const char* fit_name(Fit fit);

bool is_metric(Fit fit);

// The fit of a joint that names none: normal for a metric key; for an inch
// key class 1, or class 2 for a taper key, which class 1 does not fit.
Fit default_fit(bool metric, KeyKind kind);

// The problem with a fit of the other standard than the joint's:
// "fit 'class1' is not one of the metric fits: tight, normal or sliding".
std::string other_standards_fit(Fit fit, bool metric);

// The tolerance classes of the keyway's width in the shaft and in the hub
// for a metric fit; the key itself is h9 wide in every one.
struct MetricFitClasses {
  ToleranceClass shaft;
  ToleranceClass hub;
};
MetricFitClasses metric_fit_classes(Fit fit);

}  // namespace keyway

#endif  // KEYWAY_APP_FITS_H
