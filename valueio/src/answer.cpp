// SPDX-License-Identifier: MIT
// Reading an answer line and scanning integers from it.
#include "answer.h"

#include "characters.h"
#include "output.h"

namespace valueio::detail {

bool read_answer(std::FILE* in, AnswerBuffer& answer) {
  std::size_t length = 0;
  const auto keep = [&](char c) {
    if (length < kMaxAnswer) answer[length++] = c;
  };
  bool any = false;
  bool pending_return = false;  // a carriage return not yet known to end the line
  int c;
  while ((c = std::getc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (pending_return) keep('\r');
    pending_return = c == '\r';
    if (!pending_return) keep(static_cast<char>(c));
  }
  if (c == EOF) {
    if (std::ferror(in) || !any) {
      answer[0] = '\0';
      return false;
    }
    if (pending_return) keep('\r');  // no line feed follows it
  }
  answer[length] = '\0';
  return true;
}

bool ask_for_text(std::string_view shown, AnswerBuffer& answer) {
  write_text(shown);
  write_text("] ? ");
  flush_output();
  return read_answer(stdin, answer) && answer[0] != '\0';
}

std::optional<std::uint64_t> scan_integer(const char* text) {
  while (is_space(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  if (!is_digit(*text)) return std::nullopt;
  std::uint64_t value = 0;  // unsigned arithmetic wraps, exactly modulo 2^64
  for (; is_digit(*text); ++text) value = value * 10 + static_cast<unsigned>(*text - '0');
  return negative ? 0 - value : value;
}

}  // namespace valueio::detail
