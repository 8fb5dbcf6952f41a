// SPDX-License-Identifier: MIT
// Every 32-bit real through ndp and through the printf/strtod model, with the
// same letters ("f" unless others are given), on all cores. Too long for the
// test suite (some minutes); run it after any change to the decimals finder:
//
//   valueio_float_sweep [LETTERS [THREADS]]
//
// It prints each difference (at most 20 per thread), a progress line per
// 1/16 of the floats, and a summary; the exit status is 1 when any differs.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <valueio/valueio.h>

#include "printf_model.h"

int main(int argc, char** argv) {
  const char* letters = argc > 1 ? argv[1] : "f";
  const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2]))
                                    : std::max(1u, std::thread::hardware_concurrency());
  if (valueio::cf(letters) != valueio::VAL_FLOAT || threads == 0) {
    std::fprintf(stderr, "usage: valueio_float_sweep [LETTERS [THREADS]], letters of a float\n");
    return 2;
  }

  // The floats go out in chunks, so that slow ranges spread over the threads.
  constexpr std::uint64_t kChunk = 1 << 16;
  constexpr std::uint64_t kAll = std::uint64_t{1} << 32;
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> differences{0};
  std::mutex print;

  const auto sweep = [&] {
    int shown = 0;
    for (;;) {
      const std::uint64_t first = next.fetch_add(kChunk);
      if (first >= kAll) return;
      for (std::uint64_t bits = first; bits < first + kChunk; ++bits) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const int fast = valueio::ndp(&f, letters);
        const int model = model::ndp(&f, letters);
        if (fast == model) continue;
        differences.fetch_add(1);
        if (shown++ < 20) {
          const std::lock_guard<std::mutex> lock(print);
          std::printf("differs: 0x%08" PRIx64 " (%.9g): ndp %d, model %d\n", bits,
                      static_cast<double>(f), fast, model);
        }
      }
      if ((first + kChunk) % (kAll / 16) == 0) {
        const std::lock_guard<std::mutex> lock(print);
        std::printf("%2" PRIu64 "/16 of the floats handed out\n", (first + kChunk) / (kAll / 16));
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(sweep);
  for (std::thread& t : pool) t.join();

  std::printf("%" PRIu64 " floats with '%s': %" PRIu64 " differences\n", kAll, letters,
              differences.load());
  return differences.load() == 0 ? 0 : 1;
}
