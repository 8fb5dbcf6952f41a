// Digit grouping.
#include "grouping.h"

#include <string_view>

namespace valueio::detail {
namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void group_digits(std::string& text, std::size_t examined_end) {
  const std::string_view examined = std::string_view(text).substr(0, examined_end);
  std::size_t end = examined.rfind('.');
  if (end == std::string_view::npos) {
    const std::size_t last_digit = examined.find_last_of("0123456789");
    if (last_digit == std::string_view::npos) return;
    end = last_digit + 1;
  }
  // Inserting moves only what lies after the insertion point, so walking
  // towards the start keeps every earlier position valid.
  for (auto at = static_cast<std::ptrdiff_t>(end) - 3; at > 0; at -= 3) {
    const auto position = static_cast<std::size_t>(at);
    if (is_digit(text[position - 1])) text.insert(position, 1, ',');
  }
}

}  // namespace valueio::detail
