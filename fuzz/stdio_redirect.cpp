// SPDX-License-Identifier: MIT
// In-memory standard streams for the fuzz targets.
#include "stdio_redirect.h"

#include <stdio_ext.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

void die(const char* what) {
  std::perror(what);
  std::abort();
}

// Puts an empty in-memory file on descriptor fd.
void replace_with_memory_file(int fd, const char* name) {
  const int file = memfd_create(name, 0);
  if (file < 0 || dup2(file, fd) < 0) die(name);
  close(file);
}

// Empties the in-memory file on fd and moves its offset to the start.
void empty_file(int fd) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) die("ftruncate");
}

}  // namespace

void redirect_stdout() {
  std::fflush(stdout);
  replace_with_memory_file(STDOUT_FILENO, "fuzz-stdout");
}

void redirect_stdin() { replace_with_memory_file(STDIN_FILENO, "fuzz-stdin"); }

void set_input(std::string_view bytes) {
  empty_file(STDIN_FILENO);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(STDIN_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) die("write");
    done += static_cast<std::size_t>(n);
  }
  if (lseek(STDIN_FILENO, 0, SEEK_SET) != 0) die("lseek");
  // Whatever the stream buffered or flagged belongs to the previous input.
  __fpurge(stdin);
  std::clearerr(stdin);
}

std::string unread_input() {
  std::string rest;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) rest.append(chunk, n);
  return rest;
}

namespace detail {

void start_output() {
  std::fflush(stdout);
  std::clearerr(stdout);
  empty_file(STDOUT_FILENO);
}

std::string finish_output() {
  std::fflush(stdout);
  const off_t size = lseek(STDOUT_FILENO, 0, SEEK_END);
  if (size < 0) die("lseek");
  std::string text(static_cast<std::size_t>(size), '\0');
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = pread(STDOUT_FILENO, text.data() + done, text.size() - done,
                            static_cast<off_t>(done));
    if (n <= 0) die("pread");
    done += static_cast<std::size_t>(n);
  }
  return text;
}

}  // namespace detail
}  // namespace fuzz
