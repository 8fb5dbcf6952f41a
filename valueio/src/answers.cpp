// SPDX-License-Identifier: MIT
// Reading one answer line from an input stream.
#include "answers.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#define VALUEIO_HAVE_POLL 1
// POSIX's stdio takes the stream's lock once for a whole line.
#define VALUEIO_HAVE_LOCKED_STDIO 1
#define VALUEIO_GETC getc_unlocked
#else
#define VALUEIO_HAVE_LOCKED_STDIO 0
#define VALUEIO_GETC std::getc
#endif
#if VALUEIO_HAVE_LOCKED_STDIO && __has_include(<sys/single_threaded.h>)
// glibc says here whether the process has one thread, for callers such as
// this one to skip a lock that no other thread could contend.
#include <sys/single_threaded.h>
#define VALUEIO_KNOWS_SINGLE_THREADED 1
#else
#define VALUEIO_KNOWS_SINGLE_THREADED 0
#endif

// ThreadSanitizer does not see flockfile as a lock; it is told so.
#if defined(__SANITIZE_THREAD__)
#define VALUEIO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VALUEIO_TSAN 1
#endif
#endif
#ifdef VALUEIO_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace valueio::detail {
namespace {

// The most bytes of a line that an answer keeps.
constexpr std::size_t kMaxAnswer = kStringRoom - 1;

// Whether a byte sequence is valid UTF-8 (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), fed one byte at a time.
class Utf8Check {
 public:
  void add(unsigned char b) {
    if (!valid_) return;
    if (pending_ == 0) {
      if (b < 0x80) return;
      if (b >= 0xC2 && b <= 0xDF) {
        start(1, 0x80, 0xBF);
      } else if (b >= 0xE0 && b <= 0xEF) {
        start(2, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
      } else if (b >= 0xF0 && b <= 0xF4) {
        start(3, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
      } else {
        valid_ = false;
      }
      return;
    }
    if (b < low_ || b > high_) {
      valid_ = false;
      return;
    }
    --pending_;
    low_ = 0x80;
    high_ = 0xBF;
  }

  // Valid, and no character left unfinished.
  bool valid() const { return valid_ && pending_ == 0; }

 private:
  void start(int continuations, unsigned char low, unsigned char high) {
    pending_ = continuations;
    low_ = low;
    high_ = high;
  }

  bool valid_ = true;
  int pending_ = 0;          // continuation bytes still to come
  unsigned char low_ = 0x80;  // the range of the next continuation byte
  unsigned char high_ = 0xBF;
};

bool is_utf8_continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The next byte of in, or EOF at the end of input or on a read error. Input
// that is not ready yet (a descriptor set non-blocking, which a program can
// inherit) is waited for, and a read cut short by a signal is made again:
// neither is the end of input.
int next_byte(std::FILE* in) {
  for (;;) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the caller holds the stream's lock
    const int c = VALUEIO_GETC(in);
    if (c != EOF || !std::ferror(in)) return c;
    if (errno == EINTR) {
      std::clearerr(in);
      continue;
    }
#ifdef VALUEIO_HAVE_POLL
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      std::clearerr(in);
      pollfd ready{fileno(in), POLLIN, 0};
      while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
      }
      continue;
    }
#endif
    return EOF;
  }
}

// While it lives, this thread holds the stream's lock, so that the bytes of
// a line are read without taking it again for each one, and no other thread
// reads into the middle of the line.
// A process with one thread takes no lock: no other thread can read, and
// none can begin while this one reads.
class LockedStream {
 public:
  explicit LockedStream(std::FILE* in) : in_(in) {
#if VALUEIO_HAVE_LOCKED_STDIO
#if VALUEIO_KNOWS_SINGLE_THREADED
    if (__libc_single_threaded != 0) in_ = nullptr;
#endif
    if (in_ != nullptr) {
      flockfile(in_);
#ifdef VALUEIO_TSAN
      __tsan_acquire(in_);
#endif
    }
#endif
  }
  ~LockedStream() {
#if VALUEIO_HAVE_LOCKED_STDIO
    if (in_ != nullptr) {
#ifdef VALUEIO_TSAN
      __tsan_release(in_);
#endif
      funlockfile(in_);
    }
#endif
  }
  LockedStream(const LockedStream&) = delete;
  LockedStream& operator=(const LockedStream&) = delete;

 private:
  [[maybe_unused]] std::FILE* in_;  // null when no lock is held
};

// Feeds the bytes kept of a line too long to keep whole to its UTF-8 check.
template <std::size_t N>
void check_kept(Utf8Check& utf8, const char (&kept)[N]) {
  for (const char k : kept) utf8.add(static_cast<unsigned char>(k));
}

}  // namespace

bool read_answer(std::FILE* in, AnswerBuffer& answer, bool* cut_short) {
  const LockedStream locked(in);
  // One byte more than an answer keeps: whether it continues a UTF-8
  // character decides where a long answer is cut.
  char kept[kMaxAnswer + 1];
  // Only a line too long to keep whole needs its UTF-8 checked: the bytes
  // kept, once the first one past them comes, and the rest as they come.
  Utf8Check utf8;
  std::size_t length = 0;  // the bytes before the line feed
  int last = EOF;          // the last of them
  int c;
  while ((c = next_byte(in)) != EOF && c != '\n') {
    if (length < sizeof kept) {
      kept[length] = static_cast<char>(c);
    } else {
      if (length == sizeof kept) check_kept(utf8, kept);
      utf8.add(static_cast<unsigned char>(c));
    }
    ++length;
    last = c;
  }
  if (c == EOF && (length == 0 || std::ferror(in))) {
    answer[0] = '\0';
    if (cut_short != nullptr) *cut_short = false;
    return false;
  }
  if (length == sizeof kept) check_kept(utf8, kept);  // no byte came past them
  // A carriage return just before the line feed ends the line with it; one
  // that no line feed follows is the answer's. Either way it is plain ASCII,
  // which leaves the UTF-8 check as it was.
  const std::size_t line_length = length - (c == '\n' && last == '\r' ? 1 : 0);
  std::size_t cut = line_length < kMaxAnswer ? line_length : kMaxAnswer;
  if (line_length > kMaxAnswer && utf8.valid()) {
    // Never half a character: back to the start of the one that byte
    // kMaxAnswer continues.
    while (cut > 0 && is_utf8_continuation(kept[cut])) --cut;
  }
  std::memcpy(answer, kept, cut);
  answer[cut] = '\0';
  if (cut_short != nullptr) *cut_short = line_length > cut;
  return true;
}

}  // namespace valueio::detail
