// SPDX-License-Identifier: MIT
// Calls from several threads to one stream: each call writes its whole
// output at once, and reads its whole answer line, so no line is ever torn
// or mixed with another's. The test's own ThreadSanitizer build (the preset
// threads) also finds any data race among the calls.
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <valueio/typed.h>
#include <valueio/valueio.h>
#include <valueio/valueio_c.h>

#include "stdio_capture.h"

namespace {

constexpr int kThreads = 8;
constexpr int kCalls = 10'000;

// Thread t's value, label and the one line that all its calls write.
double value_of(int t) { return 0.00025 * (t + 1); }
std::string label_of(int t) {
  std::string label(1, 'T');
  label += std::to_string(t);
  return label;
}
std::string line_of(int t) {
  return label_of(t) + " = " + valueio::text(value_of(t), valueio::Notation::engineering) + " u";
}

// Runs kThreads threads of kCalls calls each, then checks that every line of
// what they wrote is one of theirs, whole, and that each wrote all its lines.
void expect_whole_lines(const std::string& written) {
  std::map<std::string, int> seen;
  std::size_t from = 0;
  while (from < written.size()) {
    const std::size_t end = written.find('\n', from);
    ASSERT_NE(end, std::string::npos) << "a last line without its end";
    ++seen[written.substr(from, end - from)];
    from = end + 1;
  }
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen[line_of(t)], kCalls) << line_of(t);
    seen.erase(line_of(t));
  }
  for (const auto& [line, count] : seen) ADD_FAILURE() << count << " torn lines like " << line;
}

template <class Call>
void run_threads(const Call& call) {
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &call] {
      const std::string label = label_of(t);
      const double v = value_of(t);
      for (int i = 0; i < kCalls; ++i) call(i, label.c_str(), v);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

TEST(threads, never_tear_a_line_on_standard_output) {
  const std::string written = testing_io::capture_output([] {
    run_threads([](int i, const char* label, double v) {
      if (i % 2 == 0) {
        valueio::vpr(label, &v, "le u\n");
      } else {
        valueio::show(label, v, valueio::Notation::engineering, " u\n");
      }
    });
  });
  expect_whole_lines(written);
}

TEST(threads, never_tear_a_line_on_a_stream_of_their_own) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  run_threads([file](int i, const char* label, double v) {
    if (i % 2 == 0) {
      valueio_fvpr(file, label, &v, "le u\n");
    } else {
      valueio::show(file, label, v, valueio::Notation::engineering, " u\n");
    }
  });
  std::string written;
  std::rewind(file);
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) written.append(chunk, n);
  std::fclose(file);
  expect_whole_lines(written);
}

TEST(threads, each_read_a_whole_answer_line_of_a_shared_input) {
  // Answers of 16 digits each, all different: a line read partly by one
  // thread and partly by another reads as none of them.
  constexpr int kReads = 2'000;
  const auto answer_of = [](int n) { return 1'000'000'000'000'000 + std::int64_t{n} * 7919; };
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  ASSERT_NE(in, nullptr);
  ASSERT_NE(out, nullptr);
  for (int n = 0; n < kThreads * kReads; ++n) {
    std::fprintf(in, "%lld\n", static_cast<long long>(answer_of(n)));
  }
  std::rewind(in);
  std::vector<std::vector<std::int64_t>> read(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, in, out, &read] {
      for (int i = 0; i < kReads; ++i) {
        std::int64_t v = -1;
        valueio::prompt(in, out, "n", v, std::int64_t{-1});
        read[static_cast<std::size_t>(t)].push_back(v);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::fclose(in);
  std::fclose(out);
  std::vector<std::int64_t> all;
  for (const auto& some : read) all.insert(all.end(), some.begin(), some.end());
  std::sort(all.begin(), all.end());
  std::vector<std::int64_t> expected;
  for (int n = 0; n < kThreads * kReads; ++n) expected.push_back(answer_of(n));
  EXPECT_EQ(all, expected);
}

}  // namespace
