// SPDX-License-Identifier: MIT
// An answer's line, cut by searching the input for its ends.
#include "answer_line.h"

namespace model {

std::optional<std::string> take_answer(std::string_view& input) {
  if (input.empty()) return std::nullopt;
  const std::size_t end = input.find('\n');
  std::string_view line = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  line = line.substr(0, kMaxAnswer);
  return std::string(line.substr(0, line.find('\0')));
}

}  // namespace model
