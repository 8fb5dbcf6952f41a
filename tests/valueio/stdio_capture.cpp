// SPDX-License-Identifier: MIT
// Real standard input and output for the library's tests.
#include "stdio_capture.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

namespace testing_io {
namespace {

// A temporary file holding text, removed when done.
class TempFile {
 public:
  explicit TempFile(std::string_view text) {
    char name[] = "/tmp/valueio-test-XXXXXX";
    // mkstemp replaces the X's in name with the actual file name, so path_ can be copied only
    // after this call.
    fd_ = mkstemp(name);
    if (fd_ < 0) throw std::runtime_error("mkstemp failed");
    path_ = name;
    if (write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      throw std::runtime_error("write failed");
    }
    // The write left the offset at the end, and a dup of this descriptor shares that offset, so
    // without the rewind the reader would find no input.
    lseek(fd_, 0, SEEK_SET);
  }
  ~TempFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  int fd() const { return fd_; }

 private:
  int fd_;
  std::string path_;
};

int input_descriptor(std::string_view input, Source source) {
  if (source == Source::pipe) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    // Nothing reads the pipe yet, so a write beyond its capacity, 65536 bytes by default on Linux,
    // would block forever.
    if (input.size() > 65536) throw std::runtime_error("input too large for a pipe");
    if (write(ends[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
      throw std::runtime_error("write failed");
    }
    // The reader sees end of file only once no write end is open.
    close(ends[1]);
    return ends[0];
  }
  if (source == Source::closed_at_end) return open("/dev/null", O_RDONLY);
  TempFile file(input);
  return dup(file.fd());  // the file is unlinked, its descriptor stays usable
}

}  // namespace

std::string run_with_input(std::string_view input, const std::function<void()>& body,
                           Source source) {
  const int saved = dup(STDIN_FILENO);
  const int fd = input_descriptor(input, source);
  // Drops bytes stdio has already buffered from the old input, which body would otherwise read
  // first.
  __fpurge(stdin);
  dup2(fd, STDIN_FILENO);
  close(fd);
  clearerr(stdin);

  std::string output = capture_output(body);

  __fpurge(stdin);
  dup2(saved, STDIN_FILENO);
  close(saved);
  // An end of file reached by body stays set in stdin until cleared, even with the descriptor
  // restored.
  clearerr(stdin);
  return output;
}

std::string capture_output(const std::function<void()>& body) {
  // Text still buffered from before would otherwise be flushed into the capture.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  body();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

}  // namespace testing_io
