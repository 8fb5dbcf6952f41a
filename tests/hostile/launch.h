// SPDX-License-Identifier: MIT
// Running keyway with each standard stream set up as a test asks: closed, at
// its end, full, a pipe, a file or a pseudo-terminal of a chosen size, always
// in a session of its own, so that it has no controlling terminal but the one
// a test gives it.
#ifndef KEYWAY_TESTS_HOSTILE_LAUNCH_H
#define KEYWAY_TESTS_HOSTILE_LAUNCH_H

#include <optional>
#include <string>

namespace hostile {

enum class Stream {
  closed,    // no descriptor at all
  null,      // /dev/null: input at its end, output thrown away
  full,      // /dev/full: every write fails for want of space
  pipe,      // the test writes the answers, or reads what is written
  file,      // a regular file holding the answers, or receiving the output
  terminal,  // the pseudo-terminal; answers are typed on it
};

struct Window {
  unsigned short columns;
  unsigned short rows;
};

struct Conditions {
  Stream in = Stream::pipe;
  Stream out = Stream::pipe;
  Stream err = Stream::pipe;
  std::string answers = {};
  // The controlling terminal, a pseudo-terminal of this size; none if unset.
  std::optional<Window> terminal = std::nullopt;
  // The reader of an output pipe leaves after the first line, before any
  // answer is written, so that every later write meets a closed pipe.
  bool reader_leaves_after_first_line = false;
  // A file size limit of 0 (ulimit -f 0): every write to a regular file
  // fails, and would raise SIGXFSZ but for the program's own choice.
  bool no_room_in_files = false;
};

struct Outcome {
  int status = -1;       // as waitpid gives it
  std::string out;       // what an output pipe or file received
  std::string err;       // what an error pipe or file received
  std::string terminal;  // everything written to the terminal, echo included
};

// Runs keyway once in the conditions given, every wait bounded; a run that does not end
// in time is killed, which its status then shows.
Outcome run_keyway(const Conditions& conditions);

}  // namespace hostile

#endif  // KEYWAY_TESTS_HOSTILE_LAUNCH_H
