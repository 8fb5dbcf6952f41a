// SPDX-License-Identifier: MIT
// The answer and number-scanning stages on their own: reading one line into
// the answer buffer, and the decimal scans of integers and reals that vin
// and ndp make of a text, with the ranges and the ends of text that vin's own
// tests cannot all reach.
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "answers.h"
#include "guarded.h"
#include "number_scan.h"

namespace {

using valueio::detail::AnswerBuffer;

// A stream that gives its bytes, then fails with a read error instead of
// reaching its end.
struct FailingSource {
  std::string_view bytes;
};

ssize_t read_then_fail(void* cookie, char* buffer, std::size_t size) {
  auto* source = static_cast<FailingSource*>(cookie);
  if (source->bytes.empty()) return -1;
  const std::size_t n = std::min(size, source->bytes.size());
  std::memcpy(buffer, source->bytes.data(), n);
  source->bytes.remove_prefix(n);
  return static_cast<ssize_t>(n);
}

TEST(read_answer, takes_one_line_without_its_end_and_at_most_39_characters) {
  struct Case {
    int line;
    std::string input;
    bool fails;             // the stream fails after the input, at its end
    bool want;              // whether there is a line
    const char* answer;     // when there is one
    const char* left;       // what the stream still holds
  };
  const std::string forty_five(45, '7');
  const Case cases[] = {
      {__LINE__, "2.5\n", false, true, "2.5", ""},
      {__LINE__, "2.5\nrest\n", false, true, "2.5", "rest\n"},
      {__LINE__, "\n", false, true, "", ""},
      {__LINE__, "", false, false, "", ""},
      {__LINE__, "2.5", false, true, "2.5", ""},              // input ends mid-line
      {__LINE__, "brass\r\n", false, true, "brass", ""},
      {__LINE__, "brass\r", false, true, "brass\r", ""},      // no line feed after it
      {__LINE__, "a\rb\n", false, true, "a\rb", ""},
      {__LINE__, "\r\r\n", false, true, "\r", ""},
      {__LINE__, forty_five + "\nx", false, true, "777777777777777777777777777777777777777", "x"},
      {__LINE__, std::string(39, '7') + "\n", false, true,
       "777777777777777777777777777777777777777", ""},
      {__LINE__, "2.5", true, false, "", ""},                 // a read error mid-line
      {__LINE__, "", true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FailingSource source{c.input};
    std::FILE* in = c.fails
        ? fopencookie(&source, "r", cookie_io_functions_t{read_then_fail, nullptr, nullptr, nullptr})
        : fmemopen(const_cast<char*>(c.input.data()), c.input.size(), "r");
    ASSERT_NE(in, nullptr);
    testing_io::Guarded<sizeof(AnswerBuffer)> guarded;
    auto& answer = reinterpret_cast<AnswerBuffer&>(guarded.dest);
    EXPECT_EQ(valueio::detail::read_answer(in, answer), c.want);
    if (c.want) {
      EXPECT_EQ(std::string(answer), c.answer);
      EXPECT_TRUE(guarded.untouched_from(std::strlen(answer) + 1));
    } else {
      EXPECT_TRUE(guarded.untouched_from(sizeof(AnswerBuffer)));
    }
    std::string left;
    if (!c.fails) {
      for (int ch; (ch = std::getc(in)) != EOF;) left += static_cast<char>(ch);
    }
    EXPECT_EQ(left, c.left);
    std::fclose(in);
  }
}

// A line longer than an answer is cut at 39 bytes, and back to the start of
// a character that byte would split only when the whole line is UTF-8 (RFC
// 3629: no overlong form, no surrogate, nothing above U+10FFFF). Each row's
// sequence starts a line whose "\xC3\xA4" takes bytes 39 and 40: the answer
// keeps 38 bytes when the line is UTF-8, and 39 when it is not.
TEST(read_answer, cuts_a_character_only_when_the_whole_line_is_utf8) {
  struct Row {
    int line;
    std::string sequence;
    bool utf8;
  };
  const Row rows[] = {
      {__LINE__, "\x7F", true},
      {__LINE__, "\xC2\x80", true},
      {__LINE__, "\xDF\xBF", true},
      {__LINE__, "\xE0\xA0\x80", true},
      {__LINE__, "\xE0\xBF\xBF", true},
      {__LINE__, "\xE1\x80\x80", true},
      {__LINE__, "\xEC\xBF\xBF", true},
      {__LINE__, "\xED\x80\x80", true},
      {__LINE__, "\xED\x9F\xBF", true},
      {__LINE__, "\xEE\x80\x80", true},
      {__LINE__, "\xEF\xBF\xBF", true},
      {__LINE__, "\xF0\x90\x80\x80", true},
      {__LINE__, "\xF0\xBF\xBF\xBF", true},
      {__LINE__, "\xF1\x80\x80\x80", true},
      {__LINE__, "\xF3\xBF\xBF\xBF", true},
      {__LINE__, "\xF4\x80\x80\x80", true},
      {__LINE__, "\xF4\x8F\xBF\xBF", true},
      {__LINE__, "\x80", false},              // a continuation byte alone
      {__LINE__, "\xBF", false},
      {__LINE__, "\xC0\x80", false},          // overlong
      {__LINE__, "\xC1\xBF", false},
      {__LINE__, "\xC2\x7F", false},          // no continuation byte
      {__LINE__, "\xC2\xC0", false},
      {__LINE__, "\xC2x", false},              // unfinished
      {__LINE__, "\xE0\x9F\xBF", false},      // overlong
      {__LINE__, "\xE1\x7F\x80", false},
      {__LINE__, "\xE1\x80\xC0", false},
      {__LINE__, "\xE1\x80\x7F", false},
      {__LINE__, "\xE1\xC0\x80", false},
      {__LINE__, "\xED\xA0\x80", false},      // a surrogate
      {__LINE__, "\xEF\xC0\x80", false},
      {__LINE__, "\xF0\x8F\xBF\xBF", false},  // overlong
      {__LINE__, "\xF1\x80\x80\xC0", false},
      {__LINE__, "\xF1\xC0\x80\x80", false},
      {__LINE__, "\xF1\x7F\x80\x80", false},
      {__LINE__, "\xF4\x90\x80\x80", false},  // above U+10FFFF
      {__LINE__, "\xF5\x80\x80\x80", false},
      {__LINE__, "\xFF", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const std::string line = r.sequence + std::string(38 - r.sequence.size(), 'x') + "\xC3\xA4yz\n";
    std::FILE* in = fmemopen(const_cast<char*>(line.data()), line.size(), "r");
    ASSERT_NE(in, nullptr);
    AnswerBuffer answer;
    bool cut_short = false;
    EXPECT_TRUE(valueio::detail::read_answer(in, answer, &cut_short));
    EXPECT_EQ(std::string(answer), line.substr(0, r.utf8 ? 38 : 39));
    EXPECT_TRUE(cut_short);
    std::fclose(in);
  }
}

// A carriage return just before the line feed is part of the line's end,
// not of the answer: it neither makes a line too long nor splits where a
// long one is cut. One that ends the input is the answer's.
TEST(read_answer, counts_no_carriage_return_before_the_line_feed) {
  struct Case {
    int line;
    std::string input;
    std::string answer;
    bool cut_short;
  };
  const std::string sevens(39, '7');
  const Case cases[] = {
      {__LINE__, sevens + "\r\n", sevens, false},
      {__LINE__, sevens + "7\r\n", sevens, true},
      {__LINE__, sevens + "\r", sevens, true},
      {__LINE__, std::string(38, 'x') + "\xC3\xA4\r\n", std::string(38, 'x'), true},
      {__LINE__, std::string(37, 'x') + "\xC3\xA4\r\n", std::string(37, 'x') + "\xC3\xA4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::FILE* in = fmemopen(const_cast<char*>(c.input.data()), c.input.size(), "r");
    ASSERT_NE(in, nullptr);
    AnswerBuffer answer;
    bool cut_short = !c.cut_short;
    EXPECT_TRUE(valueio::detail::read_answer(in, answer, &cut_short));
    EXPECT_EQ(std::string(answer), c.answer);
    EXPECT_EQ(cut_short, c.cut_short);
    std::fclose(in);
  }
}

void on_alarm(int) {}

// The answer "2.5" written to a pipe a while after the read of it begins,
// with no line end: the input ends there. prepare(read end) runs first.
template <class Prepare>
std::optional<std::string> answer_written_late(const Prepare& prepare) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  prepare(ends[0]);
  std::thread writer([&] {
    sigset_t alarm;  // a signal is for the reading thread
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(write(ends[1], "2.5", 3), 3);
    close(ends[1]);
  });
  std::FILE* in = fdopen(ends[0], "r");
  AnswerBuffer answer;
  const bool read = in != nullptr && valueio::detail::read_answer(in, answer);
  writer.join();
  if (in != nullptr) std::fclose(in);
  return read ? std::optional<std::string>(answer) : std::nullopt;
}

// The answer of answer_written_late(prepare) with a signal 50 ms into the
// read, while it waits for the writer; its handler restarts nothing, so the
// call it cuts short fails with EINTR.
template <class Prepare>
std::optional<std::string> answer_after_a_signal(const Prepare& prepare) {
  struct sigaction alarm_action {};
  alarm_action.sa_handler = on_alarm;  // no SA_RESTART
  struct sigaction saved {};
  if (sigaction(SIGALRM, &alarm_action, &saved) != 0) return std::nullopt;
  const auto answer = answer_written_late([&](int read_end) {
    prepare(read_end);
    itimerval soon{};
    soon.it_value.tv_usec = 50'000;
    setitimer(ITIMER_REAL, &soon, nullptr);
  });
  sigaction(SIGALRM, &saved, nullptr);
  return answer;
}

// A read cut short by a signal is made again: the answer that comes later is
// read whole, and the signal is no error and no end of input.
TEST(read_answer, reads_on_after_a_signal_cuts_a_read_short) {
  EXPECT_EQ(answer_after_a_signal([](int) {}), "2.5");
}

// Input that is not ready yet on a non-blocking descriptor is waited for,
// and the wait leaves no error behind: the last answer, without a line end,
// is read whole rather than taken for the end of input.
TEST(read_answer, waits_for_a_non_blocking_input_and_reads_on) {
  const auto answer = answer_written_late([](int read_end) {
    fcntl(read_end, F_SETFL, fcntl(read_end, F_GETFL) | O_NONBLOCK);
  });
  EXPECT_EQ(answer, "2.5");
}

// A signal that cuts that wait short is no input and no end of it: the wait
// goes on, and once the input is ready it is read, even though errno still
// tells of the signal after the wait that succeeds.
TEST(read_answer, waits_on_after_a_signal_cuts_the_wait_for_a_non_blocking_input) {
  EXPECT_EQ(answer_after_a_signal([](int read_end) {
              fcntl(read_end, F_SETFL, fcntl(read_end, F_GETFL) | O_NONBLOCK);
            }),
            "2.5");
}

TEST(scan_integer, reads_a_decimal_integer_after_white_space_modulo_2_to_the_64) {
  struct Case {
    int line;
    const char* text;
    std::optional<std::uint64_t> want;
  };
  const Case cases[] = {
      {__LINE__, "12", 12},
      {__LINE__, " \t\n\v\f\r12", 12},
      {__LINE__, "+12", 12},
      {__LINE__, "-12", 0 - std::uint64_t{12}},
      {__LINE__, "12abc", 12},
      {__LINE__, "010", 10},
      {__LINE__, "0x1F", 0},
      {__LINE__, "99999999999999999999", 7766279631452241919u},  // 10^20 - 1 modulo 2^64
      {__LINE__, "- 12", std::nullopt},
      {__LINE__, "+", std::nullopt},
      {__LINE__, "", std::nullopt},
      {__LINE__, "abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(valueio::detail::scan_integer(c.text), c.want);
  }
}

// The text is a view: the scan reads nothing after its end.
TEST(scan_double, reads_the_longest_decimal_real_and_tells_an_overflow) {
  struct Case {
    int line;
    std::string_view text;
    bool number;  // whether a number begins the text
    double value;
    bool overflow;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {__LINE__, "2.5", true, 2.5, false},
      {__LINE__, " \t\v\f\r\n2.5", true, 2.5, false},
      {__LINE__, "+2.5", true, 2.5, false},
      {__LINE__, "-2.5", true, -2.5, false},
      {__LINE__, ".5", true, 0.5, false},
      {__LINE__, "5.", true, 5, false},
      {__LINE__, "1.5.5", true, 1.5, false},
      {__LINE__, "2.5e3", true, 2500, false},
      {__LINE__, "2.5E3", true, 2500, false},
      {__LINE__, "2.5e+3", true, 2500, false},
      {__LINE__, "2.5E-3", true, 0.0025, false},
      {__LINE__, "7e", true, 7, false},
      {__LINE__, "7e+", true, 7, false},
      {__LINE__, std::string_view("2.5e3", 3), true, 2.5, false},
      {__LINE__, std::string_view("2.5e3", 4), true, 2.5, false},
      {__LINE__, std::string_view("12e3", 1), true, 1, false},
      // Beyond the range: an infinity that is an overflow, or a zero.
      {__LINE__, "1e999", true, inf, true},
      {__LINE__, "-1e999", true, -inf, true},
      {__LINE__, "0.1e310", true, inf, true},
      {__LINE__, "1e9999999999999999999", true, inf, true},   // an exponent beyond 2^63
      {__LINE__, "1e-400", true, 0.0, false},
      {__LINE__, "-1e-400", true, -0.0, false},
      {__LINE__, "100000e-330", true, 0.0, false},
      {__LINE__, "0.0001e-320", true, 0.0, false},
      {__LINE__, "1e-9999999999999999999", true, 0.0, false},
      {__LINE__, "0.000e999", true, 0.0, false},               // a zero is in range
      {__LINE__, "", false, 0, false},
      {__LINE__, ".", false, 0, false},
      {__LINE__, "-.", false, 0, false},
      {__LINE__, "e5", false, 0, false},
      {__LINE__, "inf", false, 0, false},
      {__LINE__, "+-1", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto scanned = valueio::detail::scan_double(c.text);
    ASSERT_EQ(scanned.has_value(), c.number);
    if (!c.number) continue;
    EXPECT_EQ(scanned->value, c.value);
    EXPECT_EQ(std::signbit(scanned->value), std::signbit(c.value));
    EXPECT_EQ(scanned->overflow, c.overflow);
    EXPECT_EQ(valueio::detail::read_back(c.text), c.value);
  }
  EXPECT_EQ(valueio::detail::read_back("abc"), 0.0);
}

// head, then that many zeros, then tail.
std::string digits(const std::string& head, std::size_t zeros, const char* tail) {
  std::string text = head;
  text.append(zeros, '0');
  text.append(tail);
  return text;
}

TEST(scan_float, reads_a_32_bit_real_within_its_own_range) {
  struct Case {
    int line;
    const char* text;
    float value;
    bool overflow;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Beyond a float's range by its digits alone, with no exponent or one that
  // points the other way: what tells a zero from an infinity is where the
  // first significant digit stands, counted over every digit.
  const std::string digits_39 = digits("4", 38, "");  // 4e38, the most a prompt keeps
  const std::string zeros_then_1 = digits("0.", 50, "1");  // 1e-51
  const std::string long_fraction = digits(digits_39 + ".", 49, "1");
  const std::string small_with_exponent = digits("0.", 60, "1e10");  // 1e-51
  // An exponent of four digits with more zeros still: every digit of the
  // exponent counts in tens.
  const std::string tiny_by_1050 = digits("0.", 1100, "1e1050");  // 1e-51
  const std::string huge_by_1050 = digits("0.", 1000, "1e1050");  // 1e49
  const Case cases[] = {
      {__LINE__, "0.1", 0.1f, false},
      {__LINE__, "3.4028235e38", std::numeric_limits<float>::max(), false},
      {__LINE__, "1e39", inf, true},
      {__LINE__, "-1e39", -inf, true},
      {__LINE__, "1e-46", 0.0f, false},
      {__LINE__, "-1e-46", -0.0f, false},
      {__LINE__, digits_39.c_str(), inf, true},          // every digit before the point
      {__LINE__, zeros_then_1.c_str(), 0.0f, false},     // zeros after the point first
      {__LINE__, long_fraction.c_str(), inf, true},      // more digits after the point than before
      {__LINE__, small_with_exponent.c_str(), 0.0f, false},  // a positive exponent, still tiny
      {__LINE__, tiny_by_1050.c_str(), 0.0f, false},
      {__LINE__, huge_by_1050.c_str(), inf, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto scanned = valueio::detail::scan_float(c.text);
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->value, c.value);
    EXPECT_EQ(std::signbit(scanned->value), std::signbit(c.value));
    EXPECT_EQ(scanned->overflow, c.overflow);
  }
}

TEST(nearest_float, rounds_to_nearest_and_beyond_the_range_to_an_infinity) {
  struct Case {
    int line;
    double value;
    float want;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const float max = std::numeric_limits<float>::max();
  const Case cases[] = {
      {__LINE__, 0.1, 0.1f},
      {__LINE__, -0.0, -0.0f},
      {__LINE__, 0x1.fffffep127, max},
      {__LINE__, 0x1.fffffefffffffp127, max},  // just below halfway to 2^128
      {__LINE__, 0x1.ffffffp127, inf},         // halfway: to even, 2^128
      {__LINE__, -0x1.ffffffp127, -inf},
      {__LINE__, 1e300, inf},
      {__LINE__, -1e300, -inf},
      {__LINE__, -std::numeric_limits<double>::infinity(), -inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const float got = valueio::detail::nearest_float(c.value);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(std::signbit(got), std::signbit(c.want));
  }
}

}  // namespace
