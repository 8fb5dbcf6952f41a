// SPDX-License-Identifier: MIT
// Property checks for the fuzz targets: a failed check describes what broke
// and for which input, then aborts, so that libFuzzer saves the input.
#ifndef FUZZ_CHECK_H
#define FUZZ_CHECK_H

#include <string>
#include <string_view>

namespace fuzz {

// Aborts with what and the context lines when ok is false.
void check(bool ok, std::string_view what);

// Describes the input that the checks are about: each named value is printed
// when a check fails. A name described again gets the new value.
void describe(std::string_view name, std::string_view value);
void forget_description();

// A text with every byte that is not printable ASCII escaped.
std::string escaped(std::string_view text);

}  // namespace fuzz

#endif  // FUZZ_CHECK_H
