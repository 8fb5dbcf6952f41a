// SPDX-License-Identifier: MIT
// The bytes that the screen operations send, and the PC attribute byte that
// holds the current colours.
#include <string_view>

#include <gtest/gtest.h>

#include "sequences.h"

namespace {

using namespace console::detail;

TEST(attribute_sequence, maps_pc_colours_to_ansi_ones) {
  struct Case {
    int line;
    Attribute attribute;
    std::string_view want;
  };
  const Case cases[] = {
      {__LINE__, 0x07, "\x1b[0;37;40m"},    // light grey on black
      {__LINE__, 0x2E, "\x1b[0;93;42m"},    // yellow on green
      {__LINE__, 0x01, "\x1b[0;34;40m"},    // PC blue is ANSI 4
      {__LINE__, 0x04, "\x1b[0;31;40m"},    // PC red is ANSI 1
      {__LINE__, 0x06, "\x1b[0;33;40m"},    // brown is ANSI yellow
      {__LINE__, 0x03, "\x1b[0;36;40m"},    // cyan stays 6
      {__LINE__, 0x05, "\x1b[0;35;40m"},    // magenta stays 5
      {__LINE__, 0x50, "\x1b[0;30;45m"},    // black on magenta
      {__LINE__, 0x1F, "\x1b[0;97;44m"},    // white on blue
      {__LINE__, 0x70, "\x1b[0;30;47m"},    // black on light grey
      {__LINE__, 0x4B, "\x1b[0;96;41m"},    // light cyan on red
      {__LINE__, 0x08, "\x1b[0;90;40m"},    // dark grey: bright black
      {__LINE__, 0x8C, "\x1b[0;5;91;40m"},  // blinking light red
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(attribute_sequence(c.attribute).text(), c.want);
  }
}

TEST(screen_sequences, reset_the_mode_and_clear_in_the_current_colours) {
  EXPECT_EQ(text_mode_sequence().text(), "\x1b[0;37;40m\x1b[r\x1b[H");
  EXPECT_EQ(clear_sequence(0x2E).text(), "\x1b[0;93;42m\x1b[2J\x1b[H");
  EXPECT_EQ(clear_sequence(0xFF).text(), "\x1b[0;5;97;47m\x1b[2J\x1b[H");
}

// Without colours (NO_COLOR), every attribute is reset instead, so that the
// mode and the clear come in the terminal's own colours; the same reset
// gives the terminal its own colours back at the end of the run.
TEST(screen_sequences, reset_every_attribute_to_show_the_terminals_own_colours) {
  EXPECT_EQ(colours_sequence(kOwnColours).text(), "\x1b[0m");
  EXPECT_EQ(colours_sequence(0x2E).text(), "\x1b[0;93;42m");
  EXPECT_EQ(text_mode_sequence(kOwnColours).text(), "\x1b[0m\x1b[r\x1b[H");
  EXPECT_EQ(clear_sequence(kOwnColours).text(), "\x1b[0m\x1b[2J\x1b[H");
}

// Each colour is set without touching the other one, whichever comes first,
// and reads back in its own numbering.
TEST(attribute, holds_text_and_background_colours_apart) {
  struct Case {
    int line;
    int text, background;
    Attribute want;
  };
  const Case cases[] = {
      {__LINE__, 14, 2, 0x2E},
      {__LINE__, 7, 0, 0x07},
      {__LINE__, 15, 7, 0x7F},
      {__LINE__, 0, 0, 0x00},
      {__LINE__, 30, 2, 0xAE},  // blinking yellow
      {__LINE__, 16, 7, 0xF0},  // blinking black
      {__LINE__, 46, 10, 0x2E},  // higher bits dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Attribute text_first =
        with_background(with_text_colour(0x00, c.text), c.background);
    const Attribute background_first =
        with_text_colour(with_background(0xFF, c.background), c.text);
    EXPECT_EQ(text_first, c.want);
    EXPECT_EQ(background_first, c.want);
    EXPECT_EQ(text_colour_of(c.want), c.text & 31);
    EXPECT_EQ(background_of(c.want), c.background & 7);
  }
}

}  // namespace
