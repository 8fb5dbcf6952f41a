// SPDX-License-Identifier: MIT
// The fits by name, and the tolerance classes of the metric ones.
#include "fits.h"

namespace keyway {
namespace {

constexpr struct {
  const char* name;
  Fit fit;
} kNames[] = {
    {"class1", Fit::class1}, {"class2", Fit::class2}, {"tight", Fit::tight},
    {"normal", Fit::normal}, {"sliding", Fit::sliding},
};

}  // namespace

std::optional<Fit> fit_named(std::string_view name) {
  for (const auto& entry : kNames) {
    if (name == entry.name) return entry.fit;
  }
  return std::nullopt;
}

const char* fit_name(Fit fit) {
  for (const auto& entry : kNames) {
    if (entry.fit == fit) return entry.name;
  }
  return "";
}

bool is_metric(Fit fit) { return fit != Fit::class1 && fit != Fit::class2; }

Fit default_fit(bool metric, KeyKind kind) {
  if (metric) return Fit::normal;
  return kind == KeyKind::taper ? Fit::class2 : Fit::class1;
}

std::string other_standards_fit(Fit fit, bool metric) {
  return "fit '" + std::string(fit_name(fit)) + "' is not one of the " +
         (metric ? "metric fits: tight, normal or sliding" : "inch fits: class1 or class2");
}

MetricFitClasses metric_fit_classes(Fit fit) {
  switch (fit) {
    case Fit::tight:
      return {{Zone::P, 9}, {Zone::P, 9}};
    case Fit::sliding:
      return {{Zone::H, 9}, {Zone::D, 10}};
    case Fit::normal:
    case Fit::class1:
    case Fit::class2:
      break;
  }
  return {{Zone::N, 9}, {Zone::JS, 9}};
}

}  // namespace keyway
