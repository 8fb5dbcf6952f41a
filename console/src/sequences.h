// SPDX-License-Identifier: MIT
// The colours of the text screen as one PC attribute byte, and the control
// sequences that show each screen operation on a terminal.
#ifndef CONSOLE_SRC_SEQUENCES_H
#define CONSOLE_SRC_SEQUENCES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace console::detail {

// Text colour in bits 0 to 3, background colour in bits 4 to 6, blinking text
// in bit 7: the layout of a PC text-screen cell's attribute.
using Attribute = std::uint8_t;

// Light grey on black, the colours that the text mode starts with.
inline constexpr Attribute kTextModeAttribute = 0x07;

inline constexpr Attribute with_background(Attribute attribute, int colour) {
  return static_cast<Attribute>((attribute & 0x8F) | ((colour & 0x07) << 4));
}

inline constexpr Attribute with_text_colour(Attribute attribute, int colour) {
  return static_cast<Attribute>((attribute & 0x70) | (colour & 0x0F) |
                                ((colour & 0x10) << 3));
}

inline constexpr int background_of(Attribute attribute) {
  return (attribute >> 4) & 0x07;
}

inline constexpr int text_colour_of(Attribute attribute) {
  return (attribute & 0x0F) | ((attribute & 0x80) >> 3);
}

// The colours to show: those of an attribute, or none at all, the terminal's
// own, for a user who wants no colour.
using Colours = std::optional<Attribute>;
inline constexpr Colours kOwnColours = std::nullopt;

// One control sequence, built whole so that it reaches the display in one
// write.
struct Sequence {
  char bytes[32];
  std::size_t size = 0;

  std::string_view text() const { return {bytes, size}; }
};

// Sets the terminal's current colours to those of attribute.
Sequence attribute_sequence(Attribute attribute);

// Sets the terminal's current colours to colours; with none, resets every
// attribute, so that text comes in the terminal's own colours.
Sequence colours_sequence(Colours colours);

// The text mode: light grey on black (or the terminal's own colours),
// scrolling over the whole screen, cursor top left.
Sequence text_mode_sequence(Colours colours = kTextModeAttribute);

// Blanks the whole screen in colours, cursor top left.
Sequence clear_sequence(Colours colours);

}  // namespace console::detail

#endif  // CONSOLE_SRC_SEQUENCES_H
