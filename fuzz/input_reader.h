// SPDX-License-Identifier: MIT
// Taking a fuzz input apart: fixed-size fields, NUL-terminated texts, and the
// rest of the bytes. A short input reads as zeros and empty texts, so every
// input is valid.
#ifndef FUZZ_INPUT_READER_H
#define FUZZ_INPUT_READER_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, or 0 at the end.
  std::uint8_t byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return b;
  }

  // The next n bytes into out, zeros past the end.
  void bytes(void* out, std::size_t n) {
    const std::size_t taken = n < rest_.size() ? n : rest_.size();
    std::memset(out, 0, n);
    std::memcpy(out, rest_.data(), taken);
    rest_.remove_prefix(taken);
  }

  // The text up to the next NUL byte, which is dropped.
  std::string text() {
    const std::size_t end = rest_.find('\0');
    std::string t(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return t;
  }

  // Every byte not read yet.
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace fuzz

#endif  // FUZZ_INPUT_READER_H
