// SPDX-License-Identifier: MIT
// Answers: reading the line that a prompt's user types, from any input
// stream, into a buffer of its own.
#ifndef VALUEIO_SRC_ANSWERS_H
#define VALUEIO_SRC_ANSWERS_H

#include <cstddef>
#include <cstdio>

namespace valueio::detail {

// An answer holds at most this many bytes; the rest of a longer line is
// read and dropped, so nothing of it is left for the next prompt.
inline constexpr std::size_t kMaxAnswer = 39;

// A line buffer: the answer and its terminator.
using AnswerBuffer = char[kMaxAnswer + 1];

// The room of a text destination, its terminator included: a text's default
// is read no further.
inline constexpr std::size_t kTextRoom = kMaxAnswer + 1;

// Reads one line from in into answer, without its line end (a line feed, and
// a carriage return just before it), keeping its first kMaxAnswer bytes, or
// fewer, when the line is valid UTF-8, so as not to split a character.
// Input not ready yet is waited for. False when there is no line: input at
// its end before the line's first byte, or a read error. cut, when given,
// tells whether bytes of the line were dropped.
bool read_answer(std::FILE* in, AnswerBuffer& answer, bool* cut = nullptr);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ANSWERS_H
