// SPDX-License-Identifier: MIT
// Reading an answer line and scanning it, for the value prompt.
#ifndef VALUEIO_SRC_ANSWER_H
#define VALUEIO_SRC_ANSWER_H

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace valueio::detail {

// An answer holds at most this many characters; the rest of a longer line is
// read and dropped, so nothing of it is left for the next prompt.
inline constexpr std::size_t kMaxAnswer = 39;

// A line buffer: the answer and its terminator.
using AnswerBuffer = char[kMaxAnswer + 1];

// The room of a text destination, its terminator included: a text's default
// is read no further.
inline constexpr std::size_t kTextRoom = kMaxAnswer + 1;

// Reads one line from in into answer, without its line end (a line feed, and
// a carriage return just before it), keeping its first kMaxAnswer
// characters. False when there is no line: input at its end before the
// line's first character, or a read error.
bool read_answer(std::FILE* in, AnswerBuffer& answer);

// The prompt's end for a text: writes its default shown, then "] ? ",
// flushes, and reads one line from standard input into answer. True when
// that gave an answer that is not empty.
bool ask_for_text(std::string_view shown, AnswerBuffer& answer);

// The decimal integer at the start of text after white space: an optional
// sign and at least one digit, reduced modulo 2^64 (so modulo 2^N for any
// narrower width), a minus sign negating it in that arithmetic. nullopt when
// no number begins the text.
std::optional<std::uint64_t> scan_integer(const char* text);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ANSWER_H
