// SPDX-License-Identifier: MIT
// A program that asks for two numbers with the checked prompts of one front
// end ("typed", or "c" for the C interface, as its argument), then writes
// what became of each answer: for the tests that answer it on a terminal.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <valueio/typed.h>
#include <valueio/valueio_c.h>

namespace {

const char* name_of(int answer) {
  constexpr const char* kNames[] = {"stored", "empty", "unreadable",
                                    "ended", "out of range", "refused"};
  return answer >= 0 && answer < 6 ? kNames[answer] : "?";
}

}  // namespace

int main(int argc, char** argv) {
  const bool c = argc > 1 && std::strcmp(argv[1], "c") == 0;
  std::uint16_t pieces = 0;
  double length = 0;
  int pieces_answer;
  int length_answer;
  if (c) {
    pieces_answer = valueio_prompt_within("Pieces", &pieces, "u", 12, 1, 500, "");
    length_answer = valueio_prompt_within("Length", &length, "lf", 0.75, 0.5, 2, "m");
  } else {
    pieces_answer = static_cast<int>(valueio::prompt_within("Pieces", pieces, 12, 1, 500));
    length_answer = static_cast<int>(valueio::prompt_within("Length", length, 0.75, 0.5, 2.0, "m"));
  }
  std::printf("pieces %u (%s), length %g (%s)\n", static_cast<unsigned>(pieces),
              name_of(pieces_answer), length, name_of(length_answer));
  return 0;
}
