// SPDX-License-Identifier: MIT
// Descriptors a test owns, closed when it lets them go, and files in memory
// that hold given bytes or receive what is written, read back whole.
#ifndef KEYWAY_TESTS_SUPPORT_DESCRIPTORS_H
#define KEYWAY_TESTS_SUPPORT_DESCRIPTORS_H

#include <string>
#include <string_view>

namespace keyway_test {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~Descriptor() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes the descriptor held, if any, and holds fd instead.
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

// A regular file in memory, closed on exec, that holds bytes with its offset
// at the start; not valid when none can be made. Its number is above those
// of the standard streams.
Descriptor file_holding(std::string_view bytes);

// Makes the file on fd hold exactly bytes, its offset at the start; false
// when it cannot.
bool refill(int fd, std::string_view bytes);

// Every byte of the file on fd, whatever its offset.
std::string whole_file(int fd);

}  // namespace keyway_test

#endif  // KEYWAY_TESTS_SUPPORT_DESCRIPTORS_H
