// SPDX-License-Identifier: MIT
// valueio's typed front end: show prints and ask prompts for a value whose
// kind comes from its C++ type, never from conversion letters, so no unit
// or tail can change it. The text is the one the four routines write.
//
//   std::uint16_t pieces;
//   double length;
//   valueio::ask("Pieces", pieces, 12);        // prompts "Pieces [12] ? "
//   valueio::ask("Length", length, 0.75, "m"); // prompts "Length [0.75 m] ? "
//   valueio::show("Length", length, " m\n");   // writes "Length = 0.75 m\n"
//
// The types and their kinds: char (VAL_CHAR), std::string (VAL_STRING),
// std::int8_t (VAL_BYTE), std::uint8_t (VAL_UBYTE), std::int16_t (VAL_INT),
// std::uint16_t (VAL_UINT), std::int32_t (VAL_LONG), std::uint32_t
// (VAL_ULONG), float (VAL_FLOAT) and double (VAL_DOUBLE). Any other type,
// long, bool and a string literal among them, does not compile.
#ifndef VALUEIO_TYPED_H
#define VALUEIO_TYPED_H

#include <cstdint>
#include <string>
#include <type_traits>

#include <valueio/valueio.h>

namespace valueio {

// The kind of a value of type T, as cf would name it; -1 for a type that
// show and ask do not take.
template <class T>
inline constexpr std::int8_t kind_of =
    std::is_same_v<T, char>            ? VAL_CHAR
    : std::is_same_v<T, std::string>   ? VAL_STRING
    : std::is_same_v<T, std::int8_t>   ? VAL_BYTE
    : std::is_same_v<T, std::uint8_t>  ? VAL_UBYTE
    : std::is_same_v<T, std::int16_t>  ? VAL_INT
    : std::is_same_v<T, std::uint16_t> ? VAL_UINT
    : std::is_same_v<T, std::int32_t>  ? VAL_LONG
    : std::is_same_v<T, std::uint32_t> ? VAL_ULONG
    : std::is_same_v<T, float>         ? VAL_FLOAT
    : std::is_same_v<T, double>        ? VAL_DOUBLE
                                       : -1;

// How a real is written, as the real letters "f", "e" and "g" choose: fixed
// notation ("1234.5"), engineering text ("1.2345 E3"), or general, which is
// fixed notation where printf's "%g" shows no exponent and engineering text
// where it does.
enum class Notation : char { fixed = 'f', engineering = 'e', general = 'g' };

namespace detail {

// Stops the build, with a message that names the types taken, for a type
// that names no kind.
template <class T>
constexpr void require_kind() {
  static_assert(kind_of<T> >= 0,
                "valueio::show and valueio::ask take only std::int8_t, std::uint8_t, "
                "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, float, double, "
                "char and std::string (a text as std::string, not a string literal)");
}

}  // namespace detail

// Writes label and " = " (only when label is not empty), the value's text
// as vpr writes it for the value's kind (a real with the decimals it needs
// in fixed notation, or in the notation given; integers of 16 bits and more
// and reals grouped by commas; a std::string whole), then tail exactly as
// given: the tail is never classified, never grouped and never turns a text
// into engineering text. A null label or tail counts as empty. Returns the
// number of characters of the value and the tail, or -1 when writing fails.
// A notation is given with a float or a double only.
//   show("Width", 1234.5, " in\n") writes "Width = 1,234.5 in\n";
//   show("", 0.0125, Notation::engineering, " m") writes "12.5 E-3 m".
template <class T>
int show(const char*, const T&, const char* = "") {
  detail::require_kind<T>();
  return -1;
}

template <class T>
int show(const char*, const T&, Notation, const char* = "") {
  detail::require_kind<T>();
  static_assert(kind_of<T> < 0, "valueio::show takes a notation with a float or a double only");
  return -1;
}

// Prompts "label [default unit] ? " as vin does, the default as show writes
// it in fixed notation and the unit exactly as given, then reads one line
// from standard input into dest. An empty, unreadable or missing answer
// stores def; any answer stores exactly dest's type. A std::string takes a
// non-empty answer of up to 39 characters and, as vin's text does, shows its
// default without the unit: "Material [steel] ? ". A null label or unit
// counts as empty.
//   ask("Shaft diameter", d, 1.0, "in") prompts "Shaft diameter [1 in] ? ".
template <class T>
void ask(const char*, T&, const std::type_identity_t<T>&, const char* = "") {
  detail::require_kind<T>();
}

// The types taken; their definitions are in the library.
template <> VALUEIO_API int show(const char*, const char&, const char*);
template <> VALUEIO_API int show(const char*, const std::string&, const char*);
template <> VALUEIO_API int show(const char*, const std::int8_t&, const char*);
template <> VALUEIO_API int show(const char*, const std::uint8_t&, const char*);
template <> VALUEIO_API int show(const char*, const std::int16_t&, const char*);
template <> VALUEIO_API int show(const char*, const std::uint16_t&, const char*);
template <> VALUEIO_API int show(const char*, const std::int32_t&, const char*);
template <> VALUEIO_API int show(const char*, const std::uint32_t&, const char*);
template <> VALUEIO_API int show(const char*, const float&, const char*);
template <> VALUEIO_API int show(const char*, const double&, const char*);
template <> VALUEIO_API int show(const char*, const float&, Notation, const char*);
template <> VALUEIO_API int show(const char*, const double&, Notation, const char*);

template <> VALUEIO_API void ask(const char*, char&, const char&, const char*);
template <> VALUEIO_API void ask(const char*, std::string&, const std::string&, const char*);
template <> VALUEIO_API void ask(const char*, std::int8_t&, const std::int8_t&, const char*);
template <> VALUEIO_API void ask(const char*, std::uint8_t&, const std::uint8_t&, const char*);
template <> VALUEIO_API void ask(const char*, std::int16_t&, const std::int16_t&, const char*);
template <> VALUEIO_API void ask(const char*, std::uint16_t&, const std::uint16_t&, const char*);
template <> VALUEIO_API void ask(const char*, std::int32_t&, const std::int32_t&, const char*);
template <> VALUEIO_API void ask(const char*, std::uint32_t&, const std::uint32_t&, const char*);
template <> VALUEIO_API void ask(const char*, float&, const float&, const char*);
template <> VALUEIO_API void ask(const char*, double&, const double&, const char*);

}  // namespace valueio

#endif  // VALUEIO_TYPED_H
