// SPDX-License-Identifier: MIT
// Recording and replaying the model's answers.
#include "model_answers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "run_seed.h"

namespace differential {

Digest& Digest::add(std::string_view bytes) {
  for (const char c : bytes) {
    value_ ^= static_cast<unsigned char>(c);
    value_ *= 0x100000001b3u;
  }
  return *this;
}

Digest& Digest::add(const std::optional<std::string>& text) {
  add(static_cast<std::int64_t>(text.has_value()));
  return text ? add(*text) : *this;
}

namespace {

// The name of the next record of the test in progress at the run seed: the
// test's name, the seed, and how many records it has begun before.
std::string next_record_name() {
  static std::string last;
  static int count = 0;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." +
                           std::to_string(run_seed());
  count = name == last ? count + 1 : 0;
  last = name;
  return name + "." + std::to_string(count);
}

}  // namespace

ModelAnswers::ModelAnswers() {
  const char* folder = std::getenv("KEYWAY_MODEL_ANSWERS");
  if (folder == nullptr || *folder == '\0') return;
  path_ = std::string(folder) + "/" + next_record_name();
  std::FILE* file = std::fopen(path_.c_str(), "rb");
  if (file == nullptr) {
    recording_ = true;
    return;
  }
  Entry entry;
  while (std::fread(&entry, sizeof entry, 1, file) == 1) replayed_.push_back(entry);
  std::fclose(file);
}

ModelAnswers::~ModelAnswers() {
  if (!recording_ || testing::Test::HasFailure()) return;
  // Written whole under another name first, so that no run replays half a
  // record.
  const std::string partial = path_ + ".partial";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return;
  const bool written =
      std::fwrite(recorded_.data(), sizeof(Entry), recorded_.size(), file) == recorded_.size();
  if (std::fclose(file) == 0 && written) {
    std::error_code ignored;
    std::filesystem::rename(partial, path_, ignored);
  }
}

}  // namespace differential
