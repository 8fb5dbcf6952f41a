// SPDX-License-Identifier: MIT
// Starting keyway with posix_spawn and hostile standard streams, and feeding
// and draining its pipes and terminal together so that neither side blocks.
#include "launch.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_process.h"

extern char** environ;

namespace hostile {
namespace {

using keyway_test::Clock;

// Where the child opens its terminal before giving it to its streams: a
// descriptor that none of the test's own ones can be.
constexpr int kTerminalFd = 100;

// The descriptors 0 to 2 of the test itself are open, whatever started it,
// so that no pipe or file of a run takes one of their numbers.
void keep_standard_descriptors_open() {
  static const bool done = [] {
    for (int fd = open("/dev/null", O_RDWR); fd >= 0; fd = open("/dev/null", O_RDWR)) {
      if (fd > STDERR_FILENO) {
        close(fd);
        break;
      }
    }
    return true;
  }();
  (void)done;
}

// Descriptors of the test's side, closed when the run is over.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(); }
  void reset() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// An unnamed file holding text, its offset at the start.
int file_holding(std::string_view text) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return -1;
  const int fd = fcntl(fileno(file), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  std::fclose(file);
  if (fd < 0) return -1;
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n <= 0) break;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string whole_file(int fd) {
  std::string text;
  char chunk[4096];
  ssize_t n;
  for (off_t at = 0; (n = pread(fd, chunk, sizeof chunk, at)) > 0; at += n) {
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

// How often a run that is waited for is checked for its exit, in
// milliseconds.
constexpr int kExitCheck = 10;

// The pseudo-terminal's master side, with the window size set. The test holds
// the slave side open too, in slave, so that the master never reads as ended
// while the program has no descriptor of it open.
int open_terminal(Window window, std::string& slave_path, int& slave) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  slave_path = ptsname(master);
  slave = open(slave_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  winsize size{};
  size.ws_col = window.columns;
  size.ws_row = window.rows;
  ioctl(master, TIOCSWINSZ, &size);
  return master;
}

// How the child gets one standard stream, and the test's end of it.
struct StreamPlan {
  Descriptor ours;    // the test's end of a pipe, or the file
  Descriptor theirs;  // the child's end of a pipe
};

bool plan_stream(posix_spawn_file_actions_t& actions, int target, Stream stream,
                 bool is_input, const std::string& answers, StreamPlan& plan) {
  switch (stream) {
    case Stream::closed:
      return posix_spawn_file_actions_addclose(&actions, target) == 0;
    case Stream::null:
      return posix_spawn_file_actions_addopen(&actions, target, "/dev/null",
                                              is_input ? O_RDONLY : O_WRONLY, 0) == 0;
    case Stream::full:
      return posix_spawn_file_actions_addopen(&actions, target, "/dev/full", O_WRONLY, 0) == 0;
    case Stream::terminal:
      return posix_spawn_file_actions_adddup2(&actions, kTerminalFd, target) == 0;
    case Stream::file:
      plan.ours.fd = file_holding(is_input ? answers : "");
      return plan.ours.fd >= 0 &&
             posix_spawn_file_actions_adddup2(&actions, plan.ours.fd, target) == 0;
    case Stream::pipe: {
      int ends[2];
      if (pipe2(ends, O_CLOEXEC) != 0) return false;
      plan.ours.fd = is_input ? ends[1] : ends[0];
      plan.theirs.fd = is_input ? ends[0] : ends[1];
      fcntl(plan.ours.fd, F_SETFL, O_NONBLOCK);
      return posix_spawn_file_actions_adddup2(&actions, plan.theirs.fd, target) == 0;
    }
  }
  return false;
}

// Appends what fd has to text; false at its end (or when the terminal is
// gone, which a master side reports as EIO).
bool drain(int fd, std::string& text) {
  char chunk[4096];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  if (n > 0) {
    text.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// Writes what it can of pending to fd; false once fd takes no more.
bool feed(int fd, std::string_view& pending) {
  const ssize_t n = write(fd, pending.data(), pending.size());
  if (n > 0) {
    pending.remove_prefix(static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// A started run: the program, and the test's ends of its streams and of its
// terminal.
struct Child {
  pid_t pid = -1;
  Descriptor master;
  Descriptor slave;
  StreamPlan in;
  StreamPlan out;
  StreamPlan err;
};

// posix_spawn with the file size limit of 0 for the child alone: the
// limit is lowered around the spawn and put back at once, before the test
// writes to a file again.
int spawn_with_file_limit(pid_t& pid, char* path, const posix_spawn_file_actions_t& actions,
                          const posix_spawnattr_t& attributes, char** arguments,
                          bool no_room_in_files) {
  rlimit saved{};
  if (no_room_in_files) {
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return errno;
    rlimit none = saved;
    none.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) return errno;
  }
  const int spawned = posix_spawn(&pid, path, &actions, &attributes, arguments, environ);
  if (no_room_in_files) setrlimit(RLIMIT_FSIZE, &saved);
  return spawned;
}

// Starts keyway in a session of its own with the streams that conditions
// name, the signals as a shell leaves them (so that a write to a pipe whose
// reader has gone, or beyond the file size limit, would end it, but for its
// own choice) and none blocked.
bool start(const Conditions& conditions, Child& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigaddset(&signals, SIGPIPE);
  sigaddset(&signals, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                            POSIX_SPAWN_SETSIGMASK);

  // Opened by the new session leader without O_NOCTTY, the terminal becomes
  // its controlling terminal.
  bool planned = true;
  if (conditions.terminal) {
    std::string slave_path;
    child.master.fd = open_terminal(*conditions.terminal, slave_path, child.slave.fd);
    planned = child.master.fd >= 0 &&
              posix_spawn_file_actions_addopen(&actions, kTerminalFd, slave_path.c_str(),
                                               O_RDWR, 0) == 0;
  }
  planned = planned &&
            plan_stream(actions, STDIN_FILENO, conditions.in, true, conditions.answers,
                        child.in) &&
            plan_stream(actions, STDOUT_FILENO, conditions.out, false, "", child.out) &&
            plan_stream(actions, STDERR_FILENO, conditions.err, false, "", child.err);
  if (conditions.terminal) posix_spawn_file_actions_addclose(&actions, kTerminalFd);

  char path[] = KEYWAY_PATH;
  char* arguments[] = {path, nullptr};
  const int spawned = planned ? spawn_with_file_limit(child.pid, path, actions, attributes,
                                                     arguments, conditions.no_room_in_files)
                               : errno;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  child.in.theirs.reset();
  child.out.theirs.reset();
  child.err.theirs.reset();
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << path << ": " << std::strerror(spawned);
    return false;
  }
  return true;
}

// Types or pipes the answers and reads everything the program writes, until
// it has exited and its pipes are at their end, or until the deadline.
void talk_to(Child& child, const Conditions& conditions, Outcome& outcome) {
  std::string_view pending = conditions.answers;
  const int answer_fd = conditions.in == Stream::pipe       ? child.in.ours.fd
                        : conditions.in == Stream::terminal ? child.master.fd
                                                            : -1;
  if (answer_fd < 0) pending = {};
  if (conditions.in == Stream::pipe && pending.empty()) child.in.ours.reset();
  int readable[3] = {conditions.out == Stream::pipe ? child.out.ours.fd : -1,
                     conditions.err == Stream::pipe ? child.err.ours.fd : -1,
                     child.master.fd};
  std::string* texts[3] = {&outcome.out, &outcome.err, &outcome.terminal};
  bool reader_gone = false;

  const Clock::time_point deadline = Clock::now() + keyway_test::kRunTime;
  bool exited = false;
  for (;;) {
    if (!exited && waitpid(child.pid, &outcome.status, WNOHANG) == child.pid) exited = true;
    // A terminal has no end of its own: it is read until the program has
    // gone and nothing is left to read.
    if (exited && readable[0] < 0 && readable[1] < 0) {
      pollfd last{child.master.fd, POLLIN, 0};
      while (child.master.fd >= 0 && poll(&last, 1, 0) > 0 &&
             drain(child.master.fd, outcome.terminal)) {
      }
      return;
    }
    if (conditions.reader_leaves_after_first_line && !reader_gone &&
        outcome.out.find('\n') != std::string::npos) {
      child.out.ours.reset();
      readable[0] = -1;
      reader_gone = true;
    }
    const bool may_answer = !exited && !pending.empty() &&
                            (!conditions.reader_leaves_after_first_line || reader_gone);
    pollfd polls[4] = {{readable[0], POLLIN, 0},
                       {readable[1], POLLIN, 0},
                       {readable[2], POLLIN, 0},
                       {may_answer ? answer_fd : -1, POLLOUT, 0}};
    const int wait = std::min(keyway_test::milliseconds_until(deadline), kExitCheck);
    const int ready = poll(polls, 4, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || keyway_test::milliseconds_until(deadline) == 0) break;
    for (int i = 0; i < 3; ++i) {
      if (polls[i].revents != 0 && !drain(readable[i], *texts[i])) readable[i] = -1;
    }
    if (polls[3].revents != 0 && (!feed(answer_fd, pending) || pending.empty())) {
      pending = {};
      if (conditions.in == Stream::pipe) child.in.ours.reset();  // the end of the answers
    }
  }
  if (!exited) outcome.status = keyway_test::wait_for_exit(child.pid, deadline);
}

}  // namespace

Outcome run_keyway(const Conditions& conditions) {
  keep_standard_descriptors_open();
  // Answers may go to a program that has stopped reading them.
  std::signal(SIGPIPE, SIG_IGN);
  Outcome outcome;
  Child child;
  if (!start(conditions, child)) return outcome;
  talk_to(child, conditions, outcome);
  if (conditions.out == Stream::file) outcome.out = whole_file(child.out.ours.fd);
  if (conditions.err == Stream::file) outcome.err = whole_file(child.err.ours.fd);
  return outcome;
}

}  // namespace hostile
