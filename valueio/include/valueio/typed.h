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
// An answer is read whole: "1,234.5", "12.5 E-3", "1/4", "1-1/4" and
// "1 1/4" are numbers, as the text show writes reads back; "1,5" and "1/0"
// are unreadable. prompt and prompt_within also say what became of the
// answer, and prompt_within asks again on a terminal until the answer lies
// in its range:
//
//   std::uint16_t pieces;
//   if (valueio::prompt_within("Pieces", pieces, 12, 1, 500) != valueio::Answer::stored)
//     ...  // pieces is 12
//
// The types and their kinds: char (VAL_CHAR), std::string (VAL_STRING),
// std::int8_t (VAL_BYTE), std::uint8_t (VAL_UBYTE), std::int16_t (VAL_INT),
// std::uint16_t (VAL_UINT), std::int32_t (VAL_LONG), std::uint32_t
// (VAL_ULONG), float (VAL_FLOAT), double (VAL_DOUBLE), and std::int64_t and
// std::uint64_t (VAL_INT64 and VAL_UINT64, which no letters name). Any
// other type, bool, long double and a string literal among them, does not
// compile.
//
// Any stream, or no stream at all: show and the prompts take a std::FILE*
// first where they should not use standard output and input, and text and
// to_text give the text that show writes without writing it:
//
//   valueio::show(stderr, "Length", length, " m\n");
//   std::string s = valueio::text(1234.5);           // "1,234.5"
//   char buffer[32];
//   auto [end, error] = valueio::to_text(buffer, buffer + sizeof buffer, 0.0125,
//                                        valueio::Notation::engineering);  // "12.5 E-3"
//
// Each call writes its whole output (label, text, tail, error lines,
// prompt) in one stdio call, so calls from several threads to one stream
// never tear or interleave a line, and flushes the stream. Nothing depends
// on the process's locale: the same bytes are written and read in every
// locale. text allocates as std::string does; to_text and show allocate
// nothing for a number (show may for a label and tail of more than about
// 250 bytes).
#ifndef VALUEIO_TYPED_H
#define VALUEIO_TYPED_H

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include <valueio/valueio.h>

namespace valueio {

// The kinds of the 64-bit integers, which the typed front end and the C
// calls by type take and no conversion letters name.
inline constexpr std::int8_t VAL_INT64 = 10;   // signed 64-bit integer
inline constexpr std::int8_t VAL_UINT64 = 11;  // unsigned 64-bit integer

// The kind of a value of type T; -1 for a type that the front end does not
// take.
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
    : std::is_same_v<T, std::int64_t>  ? VAL_INT64
    : std::is_same_v<T, std::uint64_t> ? VAL_UINT64
                                       : -1;

// How a real is written, as the real letters "f", "e" and "g" choose: fixed
// notation ("1234.5"), engineering text ("1.2345 E3"), or general, which is
// fixed notation where printf's "%g" shows no exponent and engineering text
// where it does.
enum class Notation : char { fixed = 'f', engineering = 'e', general = 'g' };

// What became of a prompt's answer. In every case but stored, the
// destination holds the default (when the call was refused, as far as it
// could be stored).
enum class Answer : std::int8_t {
  stored,        // the answer's value was stored
  empty,         // the answer was empty, or white space only
  unreadable,    // no number of the kind begins it, or it runs on ("1,5")
  ended,         // input had ended before the answer, or could not be read
  out_of_range,  // the number lay outside the range asked for, or beyond
                 // the type's (a real such as 1e999)
  refused,       // the call was refused: letters that name no kind, a null
                 // destination, a default outside the range, min above max
};

namespace detail {

// Stops the build, with a message that names the types taken, for a type
// that names no kind.
template <class T>
constexpr void require_kind() {
  static_assert(kind_of<T> >= 0,
                "valueio::show and valueio::ask take only std::int8_t, std::uint8_t, "
                "std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, "
                "std::uint64_t, float, double, char and std::string (a text as "
                "std::string, not a string literal)");
}

// The same for the calls that take numbers only.
template <class T>
constexpr void require_number() {
  require_kind<T>();
  static_assert(kind_of<T> < 0 || (kind_of<T> != VAL_CHAR && kind_of<T> != VAL_STRING),
                "valueio::prompt_within and valueio::from_text take a number: "
                "an integer type or a real, not char or std::string");
}

// And for a notation, which only a real takes.
template <class T>
constexpr void require_real() {
  require_kind<T>();
  static_assert(kind_of<T> < 0 || kind_of<T> == VAL_FLOAT || kind_of<T> == VAL_DOUBLE,
                "valueio::show takes a notation with a float or a double only");
}

// The calls behind the templates below, by the kind of the type: value,
// dest, def, min and max point to values of that type (a std::string for
// VAL_STRING); min and max are null for a prompt without a range.
VALUEIO_API int show_to(std::FILE* out, const char* label, std::int8_t kind, const void* value,
                        Notation notation, const char* tail);
VALUEIO_API std::to_chars_result text_to(char* first, char* last, std::int8_t kind,
                                         const void* value, Notation notation);
VALUEIO_API std::string text_of(std::int8_t kind, const void* value, Notation notation);
VALUEIO_API Answer prompt_from(std::FILE* in, std::FILE* out, const char* label,
                               std::int8_t kind, void* dest, const void* def, const void* min,
                               const void* max, const char* unit);
VALUEIO_API std::from_chars_result number_from(const char* first, const char* last,
                                               std::int8_t kind, void* value);

}  // namespace detail

// Writes label and " = " (only when label is not empty), the value's text
// as vpr writes it for the value's kind (a real with the decimals it needs
// in fixed notation, or in the notation given; integers of 16 bits and more
// and reals grouped by commas; a std::string's first 40 bytes, the room of
// a text that vin fills), then tail exactly as given: the tail is never
// classified, never grouped and never turns a text into engineering text.
// A null label or tail counts as empty. Returns the number of characters of
// the value and the tail, or -1 when writing fails. A notation is given with
// a float or a double only. Without a stream, writes to standard output.
//   show("Width", 1234.5, " in\n") writes "Width = 1,234.5 in\n";
//   show("", 0.0125, Notation::engineering, " m") writes "12.5 E-3 m";
//   show(stderr, "Bytes", std::uint64_t{1} << 40) writes "Bytes = 1,099,511,627,776".
template <class T>
int show(const char* label, const T& value, const char* tail = "") {
  detail::require_kind<T>();
  return detail::show_to(stdout, label, kind_of<T>, &value, Notation::fixed, tail);
}

template <class T>
int show(const char* label, const T& value, Notation notation, const char* tail = "") {
  detail::require_real<T>();
  return detail::show_to(stdout, label, kind_of<T>, &value, notation, tail);
}

template <class T>
int show(std::FILE* out, const char* label, const T& value, const char* tail = "") {
  detail::require_kind<T>();
  return detail::show_to(out, label, kind_of<T>, &value, Notation::fixed, tail);
}

template <class T>
int show(std::FILE* out, const char* label, const T& value, Notation notation,
         const char* tail = "") {
  detail::require_real<T>();
  return detail::show_to(out, label, kind_of<T>, &value, notation, tail);
}

// The value's text as show writes it, without label or tail.
//   text(1234.5) == "1,234.5"; text(0.0125, Notation::engineering) == "12.5 E-3"
template <class T>
std::string text(const T& value) {
  detail::require_kind<T>();
  return detail::text_of(kind_of<T>, &value, Notation::fixed);
}

template <class T>
std::string text(const T& value, Notation notation) {
  detail::require_real<T>();
  return detail::text_of(kind_of<T>, &value, notation);
}

// Writes the value's text as show writes it into [first, last), without a
// terminator, and returns the end of what was written; when it does not fit,
// returns last and std::errc::value_too_large, and what was in the buffer is
// not to be used. Never writes at or past last; allocates nothing.
//   to_text(b, b + 8, 1234.5) writes "1,234.5" and returns b + 7.
template <class T>
std::to_chars_result to_text(char* first, char* last, const T& value) {
  detail::require_kind<T>();
  return detail::text_to(first, last, kind_of<T>, &value, Notation::fixed);
}

template <class T>
std::to_chars_result to_text(char* first, char* last, const T& value, Notation notation) {
  detail::require_real<T>();
  return detail::text_to(first, last, kind_of<T>, &value, notation);
}

// Prompts "label [default unit] ? " as vin does, the default as show writes
// it in fixed notation and the unit exactly as given, then reads one line
// from standard input into dest. An empty, unreadable or missing answer
// stores def; any answer stores exactly dest's type. A std::string takes a
// non-empty answer of up to 39 bytes and, as vin's text does, shows its
// default without the unit: "Material [steel] ? ". A null label or unit
// counts as empty.
//   ask("Shaft diameter", d, 1.0, "in") prompts "Shaft diameter [1 in] ? ".
template <class T>
void ask(const char* label, T& dest, const std::type_identity_t<T>& def, const char* unit = "") {
  detail::require_kind<T>();
  detail::prompt_from(stdin, stdout, label, kind_of<T>, &dest, &def, nullptr, nullptr, unit);
}

// Prompts and reads as ask does, storing exactly dest's type, and says what
// became of the answer. Asks once, whatever the answer. With streams, reads
// from in and writes to out.
//   prompt("Length", length, 0.75, "m") with the answer "3/4" stores 0.75
//   and returns Answer::stored; with "abc" it stores 0.75 and returns
//   Answer::unreadable.
template <class T>
Answer prompt(std::FILE* in, std::FILE* out, const char* label, T& dest,
              const std::type_identity_t<T>& def, const char* unit = "") {
  detail::require_kind<T>();
  return detail::prompt_from(in, out, label, kind_of<T>, &dest, &def, nullptr, nullptr, unit);
}

template <class T>
Answer prompt(const char* label, T& dest, const std::type_identity_t<T>& def,
              const char* unit = "") {
  return prompt(stdin, stdout, label, dest, def, unit);
}

// A checked prompt for a number from min to max (inclusive). When its input
// and output are both terminals, an unreadable or out-of-range answer gets a
// line that says why ("not a number", "from 1 to 500 only") and the same
// prompt again, until an answer in range or an empty one comes, or input
// ends; elsewhere (a pipe, a file) one line is read, and such an answer
// keeps the default and the result says why. A default outside the range,
// or min above max, is refused: def is stored and nothing is written or
// read.
//   prompt_within("Pieces", pieces, 12, 1, 500) prompts "Pieces [12] ? ".
template <class T>
Answer prompt_within(std::FILE* in, std::FILE* out, const char* label, T& dest,
                     const std::type_identity_t<T>& def, const std::type_identity_t<T>& min,
                     const std::type_identity_t<T>& max, const char* unit = "") {
  detail::require_number<T>();
  return detail::prompt_from(in, out, label, kind_of<T>, &dest, &def, &min, &max, unit);
}

template <class T>
Answer prompt_within(const char* label, T& dest, const std::type_identity_t<T>& def,
                     const std::type_identity_t<T>& min, const std::type_identity_t<T>& max,
                     const char* unit = "") {
  return prompt_within(stdin, stdout, label, dest, def, min, max, unit);
}

// Reads a number of T from [first, last) as an answer is read: white space
// skipped, then the number whole by its forms ("1,200", "12.5 E-3",
// "1-1/4"), what follows it left unread. On success value holds the number
// and ptr points just after it. std::errc::invalid_argument (ptr == first,
// value untouched) when no number begins the text or it runs on into more
// digits ("1,5", "1/0", a fraction for an integer type);
// std::errc::result_out_of_range (ptr after the number, value untouched) for
// a real beyond T's range. Integers wrap modulo 2^N as answers do.
//   from_text(s, s + 7, d) with s = "5/16 in" stores 0.3125 and points at " in".
template <class T>
std::from_chars_result from_text(const char* first, const char* last, T& value) {
  detail::require_number<T>();
  return detail::number_from(first, last, kind_of<T>, &value);
}

// The types of the first release, whose definitions are in the library.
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
