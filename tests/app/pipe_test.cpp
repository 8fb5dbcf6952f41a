// SPDX-License-Identifier: MIT
// Whole runs of keyway with its answers on a pipe and its output read back
// from a pipe or a file, in a session without a terminal.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"

namespace {

using keyway_test::Clock;

enum class Output {
  pipe,
  file,
  closed_after_three_lines,  // like keyway | head -3
};

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the program stopped reading
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Reads the open ones of fds (-1 for none) into texts until each is at its
// end, or until stop holds or the deadline passes.
template <typename Stop>
void read_until(int (&fds)[2], std::string* (&texts)[2],
                Clock::time_point deadline, Stop stop) {
  while ((fds[0] >= 0 || fds[1] >= 0) && !stop()) {
    pollfd polls[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    const int ready = poll(polls, 2, keyway_test::milliseconds_until(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    for (int i = 0; i < 2; ++i) {
      if (polls[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i], buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i]);
        fds[i] = -1;
      }
    }
  }
}

// Runs keyway with answers as its whole standard input.
Outcome run_keyway(std::string_view answers, Output output = Output::pipe,
               std::vector<const char*> arguments = {}) {
  // The answers go to a program that may have stopped reading.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  int err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  std::FILE* file = output == Output::file ? std::tmpfile() : nullptr;
  arguments.insert(arguments.begin(), keyway_test::kKeywayPath);
  arguments.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // A session of its own has no controlling terminal, so the screen
    // operations have no display to reach. SIGPIPE is as a shell leaves it.
    setsid();
    std::signal(SIGPIPE, SIG_DFL);
    dup2(in[0], STDIN_FILENO);
    dup2(file != nullptr ? fileno(file) : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execv(keyway_test::kKeywayPath, const_cast<char**>(arguments.data()));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);

  Outcome run;
  const Clock::time_point deadline = Clock::now() + keyway_test::kRunTime;
  int fds[2] = {out[0], err[0]};
  std::string* texts[2] = {&run.out, &run.err};
  if (output == Output::closed_after_three_lines) {
    int only_out[2] = {fds[0], -1};
    read_until(only_out, texts, deadline, [&] {
      return std::count(run.out.begin(), run.out.end(), '\n') >= 3;
    });
    if (only_out[0] >= 0) close(only_out[0]);
    fds[0] = -1;
  }
  write_all(in[1], answers);
  close(in[1]);
  read_until(fds, texts, deadline, [] { return false; });
  for (int fd : fds) {
    if (fd >= 0) close(fd);
  }
  run.status = keyway_test::wait_for_exit(pid, deadline);

  if (file != nullptr) {
    std::rewind(file);
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      run.out.append(buffer, got);
    }
    std::fclose(file);
  }
  return run;
}

// The value that the report line beginning with label shows, without " in";
// empty when there is no such line.
std::string reported(const std::string& out, const std::string& label) {
  const std::size_t at = out.find("\n" + label + " = ");
  if (at == std::string::npos) return {};
  const std::size_t from = at + 1 + label.size() + 3;
  const std::size_t end = out.find(" in\n", from);
  return end == std::string::npos ? std::string() : out.substr(from, end - from);
}

constexpr const char* kLabels[7] = {
    "Shaft diameter (D)        ", "Key width (K)             ",
    "Key height (H)            ", "Keyseat depth (M)         ",
    "Keyway depth (N)          ", "Depth of cut in shaft (Q) ",
    "Depth of cut in hub (R)   ",
};

constexpr std::string_view kDomainMessage = "sqrt: DOMAIN error\r\n";

// A value that a row leaves as kLong is a long number, checked for its form.
constexpr const char* kLong = nullptr;

TEST(keyway_run, reports_every_case_with_four_decimals) {
  struct Case {
    int line;
    const char* answers;
    const char* values[7];  // D, K, H, M, N, Q, R
    bool domain_message;
  };
  const Case cases[] = {
      {__LINE__, "\n\n\n",
       {"1.0000", "0.2500", "0.3000", "0.8341", "1.1341", "0.1659", "0.1341"},
       false},
      // Input at its end from the start: every default.
      {__LINE__, "",
       {"1.0000", "0.2500", "0.3000", "0.8341", "1.1341", "0.1659", "0.1341"},
       false},
      // Input that ends after the first answer.
      {__LINE__, "2\n",
       {"2.0000", "0.2500", "0.3000", "1.8422", "2.1422", "0.1578", "0.1422"},
       false},
      {__LINE__, "2\n0.5\n0.5\n",
       {"2.0000", "0.5000", "0.5000", "1.7182", "2.2182", "0.2818", "0.2182"},
       false},
      {__LINE__, "1\n1\n\n",
       {"1.0000", "1.0000", "0.3000", "0.3500", "0.6500", "0.6500", "-0.3500"},
       false},
      {__LINE__, "1\n2\n\n",
       {"1.0000", "2.0000", "0.3000", "0.3500", "0.6500", "0.6500", "-0.3500"},
       true},
      {__LINE__, "0\n0\n0\n",
       {"0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"},
       false},
      {__LINE__, "0\n\n\n",
       {"0.0000", "0.2500", "0.3000", "-0.1500", "0.1500", "0.1500", "0.1500"},
       true},
      {__LINE__, "-1\n\n\n",
       {"-1.0000", "0.2500", "0.3000", "-0.1659", "0.1341", "-0.8341",
        "1.1341"},
       false},
      {__LINE__, "1e10\n\n\n",
       {"10000000000.0000", "0.2500", "0.3000", "9999999999.8500",
        "10000000000.1500", "0.1500", "0.1500"},
       false},
      {__LINE__, "\n\n1e300\n",
       {"1.0000", "0.2500", kLong, kLong, kLong, kLong, kLong}, false},
      // Squares that overflow still give finite depths.
      {__LINE__, "1e200\n\n\n",
       {kLong, "0.2500", "0.3000", kLong, kLong, "0.0000", "0.3000"}, false},
      {__LINE__, "1\n1e200\n\n",
       {"1.0000", kLong, "0.3000", "0.3500", "0.6500", "0.6500", "-0.3500"},
       true},
  };
  const std::regex long_number("-?[0-9]{20,}\\.[0-9]{4}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome run = run_keyway(c.answers);
    EXPECT_TRUE(keyway_test::exited_with_0(run.status));
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(kLabels[i]);
      const std::string value = reported(run.out, kLabels[i]);
      if (c.values[i] == kLong) {
        EXPECT_TRUE(std::regex_match(value, long_number)) << value;
      } else {
        EXPECT_EQ(value, c.values[i]);
      }
    }
    EXPECT_EQ(run.err, c.domain_message ? kDomainMessage : "");
  }
}

// Everything the program writes on standard output when every answer is the
// default. The screen operations add nothing to it.
constexpr std::string_view kDefaultTranscript =
    "KEYWAY CALCULATIONS\n"
    "\n"
    "Shaft Diameter   Recommended Key Size\n"
    "\n"
    "0.3125-0.4375    0.0625-0.1250\n"
    "0.4375-0.5000    0.0625-0.1562\n"
    "0.5000-0.8750    0.0938-0.3125\n"
    "0.8750-1.1250    0.1250-0.4375\n"
    "1.1250-1.1500    0.1562-0.5000\n"
    "1.5000-2.0000    0.1875-0.5000\n"
    "\n"
    "Shaft diameter [1 in] ? Key width [0.25 in] ? Key height [0.3 in] ? \n"
    "Shaft diameter (D)         = 1.0000 in\n"
    "Key width (K)              = 0.2500 in\n"
    "Key height (H)             = 0.3000 in\n"
    "Keyseat depth (M)          = 0.8341 in\n"
    "Keyway depth (N)           = 1.1341 in\n"
    "Depth of cut in shaft (Q)  = 0.1659 in\n"
    "Depth of cut in hub (R)    = 0.1341 in\n"
    "\n"
    "Keyseat depth measured bottom of keyseat to opposite side of shaft on "
    "cl.\n"
    "Keyway depth measured top of hub keyway to opposide side of hole on "
    "cl.\n";

TEST(keyway_run, writes_the_same_transcript_however_it_is_started) {
  struct Case {
    int line;
    const char* answers;
    Output output;
    std::vector<const char*> arguments;
  };
  const Case cases[] = {
      {__LINE__, "\n\n\n", Output::pipe, {}},
      {__LINE__, "", Output::pipe, {}},
      {__LINE__, "\n\n\n", Output::file, {}},
      // The command line is not read.
      {__LINE__, "\n\n\n", Output::pipe, {"--help", "2", "0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Outcome run = run_keyway(c.answers, c.output, c.arguments);
    EXPECT_TRUE(keyway_test::exited_with_0(run.status));
    EXPECT_EQ(run.out, kDefaultTranscript);
    EXPECT_EQ(run.err, "");
  }
}

TEST(keyway_run, exits_0_when_its_reader_has_gone) {
  const Outcome run = run_keyway("\n\n\n", Output::closed_after_three_lines);
  EXPECT_TRUE(keyway_test::exited_with_0(run.status));
  const std::string_view first_three_lines =
      "KEYWAY CALCULATIONS\n\nShaft Diameter   Recommended Key Size\n";
  EXPECT_EQ(run.out.substr(0, first_three_lines.size()), first_three_lines);
  EXPECT_EQ(run.err, "");
}

}  // namespace
