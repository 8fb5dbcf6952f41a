// SPDX-License-Identifier: MIT
// How an argument is shown in a message: printable text as it is, control
// characters and invalid UTF-8 escaped, a long argument cut after 40
// characters.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "quoted_argument.h"

namespace {

using keyway::quoted_argument;

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// inner between single quotes, built by appends (g++ -O3 sees a restrict
// fault that is not there in a literal added to a temporary string).
std::string in_quotes(const std::string& inner) {
  std::string out = "'";
  out += inner;
  out += '\'';
  return out;
}

TEST(quoted_argument, shows_printable_text_as_is_and_escapes_what_a_terminal_would_act_on) {
  using namespace std::string_literals;
  struct Case {
    int line;
    std::string argument;
    std::string want;
  };
  const std::string forty(40, '9');
  const Case cases[] = {
      {__LINE__, "1-1/4", "'1-1/4'"},
      {__LINE__, "", "''"},
      {__LINE__, "1 1/4", "'1 1/4'"},  // a blank is printable
      // Escapes as bash's $'...' writes them.
      {__LINE__, "1\n", "'1\\n'"},
      {__LINE__, "\a\b\t\v\f\r", "'\\a\\b\\t\\v\\f\\r'"},
      {__LINE__, "\x1b[2J", "'\\e[2J'"},  // would clear the caller's screen
      {__LINE__, "1\0"s "2", "'1\\x002'"},  // NUL cannot reach main, but is escaped
      {__LINE__, "\x01\x1f", "'\\x01\\x1f'"},  // the C0 range's ends
      {__LINE__, "\x7f", "'\\x7f'"},           // DEL
      // A backslash or a quote of the argument is escaped too, so that every
      // backslash shown begins an escape and the quotes end only the text.
      {__LINE__, "a\\nb", "'a\\\\nb'"},
      {__LINE__, "it's", "'it\\'s'"},
      // Valid UTF-8 stands as it is, up to the largest character.
      {__LINE__, "\u00e9\u20ac\U0001F600\U0010FFFF", "'\u00e9\u20ac\U0001F600\U0010FFFF'"},
      {__LINE__, "\u00a0", "'\u00a0'"},  // U+00A0, just past C1
      {__LINE__, "\u07ff", "'\u07ff'"},  // the last character of two bytes
      {__LINE__, "\u0800", "'\u0800'"},  // the first character of three bytes
      // C1 controls are valid UTF-8, but a terminal may act on them: U+009B
      // is a control sequence introducer.
      {__LINE__, "\xc2\x9b" "2J", "'\\xc2\\x9b2J'"},
      {__LINE__, "\xc2\x80", "'\\xc2\\x80'"},
      // Bytes of no character, each escaped alone, reading going on after.
      {__LINE__, "\x9b" "2J", "'\\x9b2J'"},          // a lone C1 byte, CSI in 8 bits
      {__LINE__, "\xc3", "'\\xc3'"},                  // cut short at the end
      {__LINE__, "\xc3x", "'\\xc3x'"},                // cut short by an ASCII byte
      {__LINE__, "\xe2\x82", "'\\xe2\\x82'"},         // three bytes, one missing
      {__LINE__, "\xc0\xaf", "'\\xc0\\xaf'"},         // overlong '/'
      {__LINE__, "\xe0\x80\xaf", "'\\xe0\\x80\\xaf'"},  // overlong in three bytes
      {__LINE__, "\xf0\x80\x80\xaf", "'\\xf0\\x80\\x80\\xaf'"},  // and in four
      {__LINE__, "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate, U+D800
      {__LINE__, "\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // beyond U+10FFFF
      {__LINE__, "\xf5\xff", "'\\xf5\\xff'"},
      // At most 40 characters, however each is shown.
      {__LINE__, forty, in_quotes(forty)},  // the longest shown whole
      {__LINE__, forty + "9", in_quotes(forty + "...")},
      {__LINE__, std::string(100000, '9'), in_quotes(forty + "...")},
      {__LINE__, std::string(41, '\n'), in_quotes(repeated("\\n", 40) + "...")},
      {__LINE__, std::string(20, '\xff') + "\u00e9" + std::string(20, 'x') + "y",
       in_quotes(repeated("\\xff", 20) + "\u00e9" + std::string(19, 'x') + "...")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(quoted_argument(c.argument), c.want);
  }
}

// Whatever the bytes, the quoted text has none that a terminal acts on and
// no line end, and stays short. Runs of consecutive byte values make no
// character of more than one byte, so every byte shown is printable ASCII.
TEST(quoted_argument, never_holds_a_control_byte_whatever_the_argument) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  for (std::size_t start = 0; start < every_byte.size(); ++start) {
    SCOPED_TRACE(start);
    const std::string shown = quoted_argument(std::string_view(every_byte).substr(start, 40));
    EXPECT_LE(shown.size(), 8u * 40 + 5);
    for (char c : shown) {
      const auto byte = static_cast<unsigned char>(c);
      ASSERT_TRUE(byte >= 0x20 && byte < 0x7f) << "byte " << int(byte) << " in " << shown;
    }
  }
}

}  // namespace
