// SPDX-License-Identifier: MIT
// Owned descriptors and files in memory.
#include "descriptors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyway_test {

void Descriptor::reset(int fd) {
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
}

Descriptor file_holding(std::string_view bytes) {
  Descriptor made(memfd_create("keyway-test", MFD_CLOEXEC));
  if (!made.valid()) return made;
  // With a standard stream closed, memfd_create can return 0, 1 or 2. The duplicate takes the
  // lowest free number from 3 up, and reset closes the low one only after fcntl has made it. A
  // failed fcntl returns -1, which leaves made not valid.
  if (made.get() <= STDERR_FILENO) {
    made.reset(fcntl(made.get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  }
  if (made.valid() && !refill(made.get(), bytes)) made.reset();
  return made;
}

bool refill(int fd, std::string_view bytes) {
  if (ftruncate(fd, 0) != 0) return false;
  // pwrite may store only part, so each pass drops what was stored and moves at along.
  for (off_t at = 0; !bytes.empty();) {
    const ssize_t n = pwrite(fd, bytes.data(), bytes.size(), at);
    if (n <= 0) return false;
    at += n;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  // pwrite leaves the offset alone, so it is set here.
  return lseek(fd, 0, SEEK_SET) == 0;
}

std::string whole_file(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return {};
  std::string text(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    // A file that ends early gives a shorter text, trimmed below.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  text.resize(done);
  return text;
}

}  // namespace keyway_test
