// SPDX-License-Identifier: MIT
// One prompt for a value named by conversion letters: the prompt line, the
// answer read and stored, or the default, and what became of the answer.
// vin, ask, prompt, prompt_within and the C calls all prompt through it.
#ifndef VALUEIO_SRC_PROMPTING_H
#define VALUEIO_SRC_PROMPTING_H

#include <optional>
#include <string_view>

#include <valueio/typed.h>
#include <valueio/valueio.h>

#include "answers.h"
#include "output.h"

namespace valueio::detail {

// An inclusive range of a number kind's values, each converted to the kind
// as a default is.
struct Range {
  Real min;
  Real max;
};

// The end of a prompt for a text: appends the default shown and "] ? " to
// prompt, writes it and reads one line into answer. Answer::stored when that
// gave an answer that is not empty.
Answer prompt_text(OutputText& prompt, std::string_view shown, AnswerBuffer& answer);

// Prompts "label [default unit] ? ", reads one line and stores the answer's
// value in dest, or def converted to the kind. With a range, an answer
// outside it keeps the default, and on a terminal gets its reason and the
// prompt again. Letters that name no kind or a null dest write what vin
// writes for them and are refused.
Answer prompt_value(const char* label, void* dest, const char* letters, Real def,
                    const char* unit, const std::optional<Range>& range);

}  // namespace valueio::detail

#endif  // VALUEIO_SRC_PROMPTING_H
