// SPDX-License-Identifier: MIT
// Answers: reading the line that a prompt's user types, from any input
// stream, into a buffer of its own.
#ifndef VALUEIO_SRC_ANSWERS_H
#define VALUEIO_SRC_ANSWERS_H

#include <cstdio>

#include "kinds.h"

namespace valueio::detail {

// A line buffer: an answer and its terminator, in the room of a string
// value. The rest of a longer line is read and dropped, so nothing of it is
// left for the next prompt.
using AnswerBuffer = char[kStringRoom];

// Reads one line from in into answer, without its line end (a line feed, and
// a carriage return just before it), keeping its first kStringRoom - 1 bytes,
// or fewer, when the line is valid UTF-8, so as not to split a character.
// Input not ready yet is waited for. False when there is no line: input at
// its end before the line's first byte, or a read error. cut, when given,
// tells whether bytes of the line were dropped.
bool read_answer(std::FILE* in, AnswerBuffer& answer, bool* cut = nullptr);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_ANSWERS_H
