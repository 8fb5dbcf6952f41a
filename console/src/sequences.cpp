// SPDX-License-Identifier: MIT
// The ECMA-48 control sequences that show the screen operations on a
// terminal. These are all the sequences that the program sends:
//
//   ESC [ 0 ; fg ; bg m     SGR: reset every attribute, then text colour fg
//                           (30-37, or 90-97 for the bright half of the
//                           palette) on background bg (40-47)
//   ESC [ 0 ; 5 ; fg ; bg m the same with blinking text
//   ESC [ 0 m               SGR 0: reset every attribute, so that text comes
//                           in the terminal's own colours
//   ESC [ r                 DECSTBM without margins: scroll the whole screen
//   ESC [ 2 J               ED 2: erase the whole display, in the current
//                           background colour
//   ESC [ H                 CUP without arguments: cursor to the top-left cell
//
// Colours are reset and set together, so one sequence always leaves the
// terminal in exactly the colours of the attribute, whatever it showed before.
#include "sequences.h"

#include <charconv>

namespace console::detail {
namespace {

// ANSI colour numbers of the PC palette's eight base colours. The PC gives
// blue bit 0 and red bit 2; ANSI orders them the other way round.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Appends as much of text as fits; every sequence built here fits with room
// to spare, the check only keeps the buffer's end out of reach.
void append(Sequence& sequence, std::string_view text) {
  for (char c : text) {
    if (sequence.size == sizeof sequence.bytes) return;
    sequence.bytes[sequence.size++] = c;
  }
}

void append(Sequence& sequence, int number) {
  char* end = sequence.bytes + sizeof sequence.bytes;
  const auto result = std::to_chars(sequence.bytes + sequence.size, end, number);
  if (result.ec == std::errc()) {
    sequence.size = static_cast<std::size_t>(result.ptr - sequence.bytes);
  }
}

}  // namespace

Sequence attribute_sequence(Attribute attribute) {
  const int text = attribute & 0x0F;
  const int foreground = (text & 0x08 ? 90 : 30) + kAnsiOfPc[text & 0x07];
  const int background = 40 + kAnsiOfPc[background_of(attribute)];
  Sequence sequence;
  append(sequence, "\x1b[0;");
  if (attribute & 0x80) append(sequence, "5;");
  append(sequence, foreground);
  append(sequence, ";");
  append(sequence, background);
  append(sequence, "m");
  return sequence;
}

Sequence colours_sequence(Colours colours) {
  if (colours) return attribute_sequence(*colours);
  Sequence sequence;
  append(sequence, "\x1b[0m");
  return sequence;
}

Sequence text_mode_sequence(Colours colours) {
  Sequence sequence = colours_sequence(colours);
  append(sequence, "\x1b[r\x1b[H");
  return sequence;
}

Sequence clear_sequence(Colours colours) {
  Sequence sequence = colours_sequence(colours);
  append(sequence, "\x1b[2J\x1b[H");
  return sequence;
}

}  // namespace console::detail
