// SPDX-License-Identifier: MIT
// Standard input and output swapped for pipes and files in memory around
// calls made in the same process.
#include "stdio_capture.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace testing_io {
namespace {

using keyway_test::Descriptor;

void put_on(const Descriptor& from, int fd) {
  if (!from.valid() || dup2(from.get(), fd) < 0) {
    throw std::runtime_error("cannot replace a standard stream");
  }
}

// Forgets what stdin had buffered or flagged: it belonged to what it read
// before.
void forget_buffered_input() {
  __fpurge(stdin);
  std::clearerr(stdin);
}

// A pipe that holds bytes and is closed at its writing end.
Descriptor pipe_holding(std::string_view bytes) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  Descriptor reader(ends[0]);
  const Descriptor writer(ends[1]);
  if (bytes.size() > 65536) throw std::runtime_error("input too large for a pipe");
  if (write(writer.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("write to a pipe failed");
  }
  return reader;
}

// The capture that a process keeps for good, if it has asked for one.
CapturedOutput* held_for_good = nullptr;

}  // namespace

CapturedOutput::CapturedOutput()
    : saved_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)),
      file_(keyway_test::file_holding("")) {
  std::fflush(stdout);
  put_on(file_, STDOUT_FILENO);
}

CapturedOutput::~CapturedOutput() {
  std::fflush(stdout);
  std::clearerr(stdout);
  if (saved_.valid()) dup2(saved_.get(), STDOUT_FILENO);
}

std::string CapturedOutput::take() {
  std::fflush(stdout);
  std::clearerr(stdout);
  std::string text = keyway_test::whole_file(file_.get());
  if (!text.empty() && !keyway_test::refill(file_.get(), "")) {
    throw std::runtime_error("cannot empty a file");
  }
  return text;
}

ReplacedInput::ReplacedInput()
    : saved_(fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {}

ReplacedInput::~ReplacedInput() {
  forget_buffered_input();
  if (saved_.valid()) dup2(saved_.get(), STDIN_FILENO);
}

void ReplacedInput::give(std::string_view bytes, Source source) {
  forget_buffered_input();
  switch (source) {
    case Source::pipe:
      put_on(pipe_holding(bytes), STDIN_FILENO);
      break;
    case Source::file:
      if (!file_.valid()) file_ = keyway_test::file_holding(bytes);
      else if (!keyway_test::refill(file_.get(), bytes)) file_.reset();
      put_on(file_, STDIN_FILENO);
      break;
    case Source::closed_at_end:
      put_on(Descriptor(open("/dev/null", O_RDONLY | O_CLOEXEC)), STDIN_FILENO);
      break;
  }
  forget_buffered_input();
}

std::string ReplacedInput::unread() {
  std::string rest;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) rest.append(chunk, n);
  return rest;
}

std::string run_with_input(std::string_view input, const std::function<void()>& body,
                           Source source) {
  ReplacedInput replaced;
  replaced.give(input, source);
  return capture_output(body);
}

std::string capture_output(const std::function<void()>& body) {
  if (held_for_good != nullptr) {
    held_for_good->take();  // nothing written before belongs to body
    body();
    return held_for_good->take();
  }
  CapturedOutput captured;
  body();
  return captured.take();
}

void run_on_full_output(const std::function<void()>& body) {
  std::fflush(stdout);
  const Descriptor saved(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  put_on(Descriptor(open("/dev/full", O_WRONLY | O_CLOEXEC)), STDOUT_FILENO);
  body();
  __fpurge(stdout);
  std::clearerr(stdout);
  put_on(saved, STDOUT_FILENO);
}

void capture_output_for_good() {
  if (held_for_good == nullptr) held_for_good = new CapturedOutput;
}

}  // namespace testing_io
