// SPDX-License-Identifier: MIT
// The C calls at the edges of their arguments: a null stream or destination
// is refused, reading and writing nothing, and the streams given are the
// ones used; a text is read no further than its buffer, 40 bytes at most,
// and an answer stored cut to its buffer.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <valueio/valueio_c.h>

#include "stdio_capture.h"

namespace {

using testing_io::run_with_input;

// Every call with a null stream or a null destination.
TEST(c_arguments, a_null_stream_or_destination_is_refused) {
  struct Case {
    int line;
    std::function<int(std::FILE* in, std::FILE* out)> call;
    int want;
  };
  double d = 1.5;
  const Case cases[] = {
      {__LINE__, [&](std::FILE*, std::FILE*) { return valueio_fvpr(nullptr, "x", &d, "lf"); }, -1},
      {__LINE__, [&](std::FILE* in, std::FILE*) { return valueio_fprompt(in, nullptr, "x", &d, "lf", 1, ""); },
       VALUEIO_REFUSED},
      {__LINE__, [&](std::FILE*, std::FILE* out) { return valueio_fprompt(nullptr, out, "x", &d, "lf", 1, ""); },
       VALUEIO_REFUSED},
      {__LINE__,
       [&](std::FILE* in, std::FILE*) { return valueio_fprompt_within(in, nullptr, "x", &d, "lf", 1, 0, 2, ""); },
       VALUEIO_REFUSED},
      {__LINE__,
       [&](std::FILE*, std::FILE* out) { return valueio_fprompt_within(nullptr, out, "x", &d, "lf", 1, 0, 2, ""); },
       VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_char("x", nullptr, 'Y', ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_int8("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_uint8("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_int16("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_uint16("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_int32("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_uint32("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_int64("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_uint64("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_float("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_double("x", nullptr, 1, ""); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) { return valueio_ask_text("x", nullptr, 8); }, VALUEIO_REFUSED},
      {__LINE__, [](std::FILE*, std::FILE*) {
         char text[8] = "steel";
         return valueio_ask_text("x", text, 0);
       }, VALUEIO_REFUSED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(in != nullptr && out != nullptr);
    std::fputs("2.5\n", in);
    std::rewind(in);
    int got = 0;
    const std::string written = run_with_input("7\n", [&] { got = c.call(in, out); });
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(written, "");  // nothing on standard output
    EXPECT_EQ(std::ftell(out), 0);
    EXPECT_EQ(std::ftell(in), 0);  // and nothing read
    std::fclose(in);
    std::fclose(out);
  }
}

// The calls on streams read and write the streams given, exactly as the
// same calls without streams read standard input and write standard output.
TEST(c_arguments, the_calls_on_streams_use_the_streams_given) {
  struct Case {
    int line;
    std::function<int(std::FILE* in, std::FILE* out, double& d)> on_streams;
    std::function<int(double& d)> on_standard_streams;
  };
  const double x = 1234.5;
  const Case cases[] = {
      {__LINE__, [&](std::FILE*, std::FILE* out, double&) { return valueio_fvpr(out, "W", &x, "lf\n"); },
       [&](double&) { return valueio_vpr("W", &x, "lf\n"); }},
      {__LINE__,
       [](std::FILE* in, std::FILE* out, double& d) {
         valueio_fvin(in, out, "D", &d, "lf", 1, "in");
         return 0;
       },
       [](double& d) {
         valueio_vin("D", &d, "lf", 1, "in");
         return 0;
       }},
      {__LINE__, [](std::FILE* in, std::FILE* out, double& d) { return valueio_fprompt(in, out, "D", &d, "lf", 1, "in"); },
       [](double& d) { return valueio_prompt("D", &d, "lf", 1, "in"); }},
      {__LINE__,
       [](std::FILE* in, std::FILE* out, double& d) {
         return valueio_fprompt_within(in, out, "D", &d, "lf", 1, 0, 2, "in");
       },
       [](double& d) { return valueio_prompt_within("D", &d, "lf", 1, 0, 2, "in"); }},
  };
  constexpr const char* kAnswers = "2.5\n1.5\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    double standard_d = -7;
    int standard_result = 0;
    const std::string standard_written =
        run_with_input(kAnswers, [&] { standard_result = c.on_standard_streams(standard_d); });
    ASSERT_NE(standard_written, "");

    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(in != nullptr && out != nullptr);
    std::fputs(kAnswers, in);
    std::rewind(in);
    double d = -7;
    int result = 0;
    const std::string written_elsewhere = run_with_input(kAnswers, [&] { result = c.on_streams(in, out, d); });
    EXPECT_EQ(written_elsewhere, "") << "standard output";
    std::rewind(out);
    std::string written;
    for (int ch; (ch = std::fgetc(out)) != EOF;) written += static_cast<char>(ch);
    EXPECT_EQ(written, standard_written);
    EXPECT_EQ(result, standard_result);
    EXPECT_EQ(d, standard_d);
    std::fclose(in);
    std::fclose(out);
  }
}

// A text's buffer and its size: the text ends at its terminator, at the end
// of its buffer, or after 40 bytes, whichever comes first.
TEST(c_arguments, a_text_is_read_no_further_than_its_buffer) {
  struct Case {
    int line;
    const char* text;
    std::size_t size;
    const char* want;  // everything written
  };
  const char* const long_text = "0123456789012345678901234567890123456789xyz";
  const Case cases[] = {
      {__LINE__, "steel", 6, "M = steel"},
      {__LINE__, "steel", 3, "M = ste"},          // no terminator within the buffer
      {__LINE__, "steel\0brass", 12, "M = steel"},
      {__LINE__, long_text, 50, "M = 0123456789012345678901234567890123456789"},
      {__LINE__, long_text, 39, "M = 012345678901234567890123456789012345678"},
      {__LINE__, nullptr, 8, "M = "},
      {__LINE__, "", 1, "M = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int got = -7;
    const std::string written =
        testing_io::capture_output([&] { got = valueio_show_text("M", c.text, c.size, ""); });
    EXPECT_EQ(written, c.want);
    EXPECT_EQ(got, static_cast<int>(written.size() - 4));
  }
}

TEST(c_arguments, an_answer_is_stored_cut_to_the_texts_buffer) {
  struct Case {
    int line;
    const char* input;
    std::size_t size;    // of the buffer, which holds as much of "steel" as fits
    const char* prompt;  // everything written
    const char* stored;
    int want;
  };
  const Case cases[] = {
      {__LINE__, "brass\n", 16, "M [steel] ? ", "brass", VALUEIO_STORED},
      {__LINE__, "\n", 16, "M [steel] ? ", "steel", VALUEIO_EMPTY},
      {__LINE__, "brass\n", 6, "M [steel] ? ", "brass", VALUEIO_STORED},   // exactly room
      {__LINE__, "brasses\n", 6, "M [steel] ? ", "brass", VALUEIO_STORED},  // cut to 5
      {__LINE__, "brass\n", 4, "M [stee] ? ", "bra", VALUEIO_STORED},  // a default without end
      {__LINE__, "x\n", 1, "M [s] ? ", "", VALUEIO_STORED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    char buffer[24];
    std::memset(buffer, '#', sizeof buffer);
    std::memcpy(buffer, "steel", c.size < 6 ? c.size : 6);
    // The answer and its terminator are stored; the bytes after them stay.
    std::string want_buffer(buffer, c.size);
    want_buffer.replace(0, std::strlen(c.stored) + 1, std::string(c.stored) + '\0');
    int got = -7;
    const std::string prompt =
        run_with_input(c.input, [&] { got = valueio_ask_text("M", buffer, c.size); });
    EXPECT_EQ(prompt, c.prompt);
    EXPECT_EQ(std::string(buffer), c.stored);
    EXPECT_EQ(std::string(buffer, c.size), want_buffer);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(std::string(buffer + c.size, sizeof buffer - c.size), std::string(sizeof buffer - c.size, '#'))
        << "a byte past the buffer";
  }
}

}  // namespace
