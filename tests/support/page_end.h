// SPDX-License-Identifier: MIT
// Bytes at the very end of a readable page, with an unreadable page after
// them: a call that reads one byte past them faults, so the test of a call
// that must read no further than a value's own bytes fails even where a read
// past them would find nothing amiss.
#ifndef KEYWAY_TESTS_SUPPORT_PAGE_END_H
#define KEYWAY_TESTS_SUPPORT_PAGE_END_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace testing_io {

class PageEnd {
 public:
  explicit PageEnd(std::string_view bytes)
      : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))),
        pages_(mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
    if (pages_ == MAP_FAILED || bytes.size() > page_ ||
        mprotect(static_cast<char*>(pages_) + page_, page_, PROT_NONE) != 0) {
      throw std::runtime_error("no guarded page");
    }
    bytes_ = static_cast<char*>(pages_) + page_ - bytes.size();
    std::memcpy(bytes_, bytes.data(), bytes.size());
  }
  ~PageEnd() { munmap(pages_, 2 * page_); }
  PageEnd(const PageEnd&) = delete;
  PageEnd& operator=(const PageEnd&) = delete;

  // The first of the bytes; the last of them ends the readable page.
  const char* bytes() const { return bytes_; }

 private:
  std::size_t page_;
  void* pages_;
  char* bytes_ = nullptr;
};

}  // namespace testing_io

#endif  // KEYWAY_TESTS_SUPPORT_PAGE_END_H
