// SPDX-License-Identifier: MIT
// The model's answers of an earlier run, kept so that a later run need not
// work out again the answers that the library still gives: mutation testing
// runs these tests once for every mutant, and the model, printf and strtod
// at every step, takes most of their time. KEYWAY_MODEL_ANSWERS=<folder>
// names where they are kept: a test whose answers are not there yet records
// them, a later run of it replays them. Without it, every answer is worked
// out.
//
// A record holds, call by call, a digest of the call's arguments and of the
// model's answer. Where the library's answer has that digest for the same
// arguments, the model's answer is the library's; anywhere else the model
// works its answer out, so a replay can only save time, never change what a
// test finds.
#ifndef TESTS_DIFFERENTIAL_MODEL_ANSWERS_H
#define TESTS_DIFFERENTIAL_MODEL_ANSWERS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace differential {

// A digest of bytes, to be fed piece by piece (64-bit FNV-1a).
class Digest {
 public:
  Digest& add(std::string_view bytes);
  Digest& add(const void* bytes, std::size_t size) {
    return add(std::string_view(static_cast<const char*>(bytes), size));
  }
  Digest& add(const std::string& text) { return add(std::string_view(text)); }
  Digest& add(const char* text) { return add(std::string_view(text)); }
  Digest& add(const std::optional<std::string>& text);
  Digest& add(std::int64_t number) { return add(&number, sizeof number); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325u;
};

// The answers of the test in progress at the run seed in use, recorded or
// replayed as KEYWAY_MODEL_ANSWERS says; the record is written when the
// object goes. A test may hold several in turn, each with a record of its
// own.
class ModelAnswers {
 public:
  ModelAnswers();
  ~ModelAnswers();
  ModelAnswers(const ModelAnswers&) = delete;
  ModelAnswers& operator=(const ModelAnswers&) = delete;

  // The model's answer to the call whose arguments have the digest: the
  // library's answer when the record says the model gave the same, else
  // what model() works out.
  template <class T, class Model>
  T answer(std::uint64_t arguments, const T& library, Model model) {
    const std::size_t call = next_++;
    if (call < replayed_.size() && replayed_[call].arguments == arguments &&
        replayed_[call].answer == Digest().add(library).value()) {
      return library;
    }
    T worked_out = model();
    if (recording_) recorded_.push_back({arguments, Digest().add(worked_out).value()});
    return worked_out;
  }

 private:
  struct Entry {
    std::uint64_t arguments;
    std::uint64_t answer;
  };
  std::string path_;
  bool recording_ = false;
  std::vector<Entry> replayed_;
  std::vector<Entry> recorded_;
  std::size_t next_ = 0;
};

}  // namespace differential

#endif  // TESTS_DIFFERENTIAL_MODEL_ANSWERS_H
