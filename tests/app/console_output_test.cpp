// SPDX-License-Identifier: MIT
// The console on a terminal: output is on the screen when each call returns,
// nothing waits in standard output's buffer, and each screen operation
// shows the colours it leaves current.
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <console/console.h>
#include <gtest/gtest.h>

#include "descriptors.h"

namespace {

using keyway_test::Descriptor;

// Runs write with standard output on a pseudo-terminal in raw mode, and
// returns what reached the terminal right after it, before anything else
// flushes standard output. The console decides once, at its first call in
// the process, whether standard output is a terminal: every call here sees
// the same terminal.
class OnTerminal : public testing::Test {
 protected:
  void SetUp() override {
    master_.reset(posix_openpt(O_RDWR | O_NOCTTY));
    ASSERT_TRUE(master_.valid());
    ASSERT_EQ(grantpt(master_.get()), 0);
    ASSERT_EQ(unlockpt(master_.get()), 0);
    slave_.reset(open(ptsname(master_.get()), O_RDWR | O_NOCTTY));
    ASSERT_TRUE(slave_.valid());
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_.get(), &raw), 0);
    cfmakeraw(&raw);  // line ends as written, no echo
    ASSERT_EQ(tcsetattr(slave_.get(), TCSANOW, &raw), 0);
    fcntl(master_.get(), F_SETFL, O_NONBLOCK);
    std::fflush(stdout);
    saved_.reset(dup(STDOUT_FILENO));
    dup2(slave_.get(), STDOUT_FILENO);
  }

  void TearDown() override {
    std::fflush(stdout);  // whatever was held back goes to the terminal
    if (saved_.valid()) dup2(saved_.get(), STDOUT_FILENO);
  }

  // The terminal hangs up: its master side goes, and every later write to it
  // fails.
  void hang_up() { master_.reset(); }

  std::string shown_after(const std::function<void()>& write) {
    write();
    std::string got;
    char buffer[256];
    ssize_t n;
    while ((n = read(master_.get(), buffer, sizeof buffer)) > 0) got.append(buffer, n);
    return got;
  }

 private:
  Descriptor master_;
  Descriptor slave_;
  Descriptor saved_;
};

TEST_F(OnTerminal, console_output_is_written_out_at_the_end_of_each_call) {
  EXPECT_EQ(shown_after([] { console::write_line("KEYWAY CALCULATIONS"); }),
            "KEYWAY CALCULATIONS\n");
  EXPECT_EQ(shown_after([] {
              console::write_formatted("Key width (K)  = %.4lf in\n", 0.25);
            }),
            "Key width (K)  = 0.2500 in\n");
}

// One operation after another: each shows the whole of the current colours,
// each setter returns the colour before it, and the text mode starts from
// light grey on black whatever came before.
TEST_F(OnTerminal, screen_operations_show_and_return_the_current_colours) {
  enum Operation { text_mode, background, text_colour, clear };
  struct Step {
    int line;
    Operation operation;
    int colour;
    int previous;  // what a setter returns
    const char* shown;
  };
  const Step steps[] = {
      {__LINE__, text_mode, 0, 0, "\x1b[0;37;40m\x1b[r\x1b[H"},
      {__LINE__, text_colour, 4, 7, "\x1b[0;31;40m"},
      {__LINE__, background, 1, 0, "\x1b[0;31;44m"},
      {__LINE__, text_mode, 0, 0, "\x1b[0;37;40m\x1b[r\x1b[H"},
      {__LINE__, background, 2, 0, "\x1b[0;37;42m"},  // the text colour is the mode's again
      {__LINE__, text_colour, 14, 7, "\x1b[0;93;42m"},
      {__LINE__, clear, 0, 0, "\x1b[0;93;42m\x1b[2J\x1b[H"},
      {__LINE__, text_colour, 30, 14, "\x1b[0;5;93;42m"},  // blinking yellow
      {__LINE__, background, 7, 2, "\x1b[0;5;93;47m"},
      {__LINE__, text_colour, 2, 30, "\x1b[0;32;47m"},
      {__LINE__, text_mode, 0, 0, "\x1b[0;37;40m\x1b[r\x1b[H"},
      {__LINE__, text_colour, 15, 7, "\x1b[0;97;40m"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    int previous = 0;
    const std::string shown = shown_after([&] {
      switch (step.operation) {
        case text_mode: console::select_text_mode(); break;
        case background: previous = console::set_background(step.colour); break;
        case text_colour: previous = console::set_text_colour(step.colour); break;
        case clear: console::clear_screen(); break;
      }
    });
    EXPECT_EQ(shown, step.shown);
    EXPECT_EQ(previous, step.previous);
  }
}

// A terminal that hangs up after the console has chosen it: every screen
// operation returns at once, as the writes to it fail, and the colours are
// still kept.
TEST_F(OnTerminal, screen_operations_go_on_when_the_terminal_hangs_up) {
  EXPECT_EQ(shown_after([] { console::select_text_mode(); }), "\x1b[0;37;40m\x1b[r\x1b[H");
  hang_up();
  EXPECT_EQ(console::set_background(2), 0);
  EXPECT_EQ(console::set_text_colour(14), 7);
  console::clear_screen();
  console::write_line("KEYWAY CALCULATIONS");
  EXPECT_EQ(console::set_text_colour(7), 14);
}

}  // namespace
