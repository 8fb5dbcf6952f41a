// SPDX-License-Identifier: MIT
// One prompt: the line written whole, one answer read (or, for a checked
// prompt on a terminal, answers until one will do), and exactly the width of
// the kind stored at the destination.
#include "prompting.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "answer_number.h"
#include "characters.h"
#include "error_lines.h"
#include "laid_out_text.h"
#include "number_scan.h"
#include "number_text.h"
#include "output.h"
#include "value_text.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace valueio::detail {
namespace {

// The integer part of def modulo 2^32, whose low bits serve every integer
// kind: exact for every finite default (fmod is exact); 0 for an infinity or a
// NaN.
std::uint64_t wrapped_default(Real def) {
  if (!std::isfinite(def)) return 0;
  const double reduced = std::fmod(std::trunc(def), 0x1p32);  // |reduced| < 2^32
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(reduced));
}

// Stores exactly the bits of the kind's type at dest.
template <class T>
void store(void* dest, T value) {
  std::memcpy(dest, &value, sizeof value);
}

void store_integer(Kind kind, void* dest, std::uint64_t bits) {
  switch (kind) {
    case Kind::character: case Kind::int8: case Kind::uint8:
      store(dest, static_cast<std::uint8_t>(bits));
      break;
    case Kind::int16: case Kind::uint16:
      store(dest, static_cast<std::uint16_t>(bits));
      break;
    case Kind::int64: case Kind::uint64:
      store(dest, bits);
      break;
    default:  // Kind::int32, Kind::uint32
      store(dest, static_cast<std::uint32_t>(bits));
      break;
  }
}

void store_default(Kind kind, void* dest, Real def) {
  if (kind == Kind::float64) {
    store(dest, def);
  } else if (kind == Kind::float32) {
    store(dest, nearest_float(def));
  } else {
    store_integer(kind, dest, wrapped_default(def));
  }
}

// Room for a value of any kind but a string.
struct ValueRoom {
  alignas(double) unsigned char bytes[sizeof(double)];
};

// The width of a value of a character, integer or real kind.
std::size_t size_of(Kind kind) {
  switch (kind) {
    case Kind::int16: case Kind::uint16: return 2;
    case Kind::int32: case Kind::uint32: case Kind::float32: return 4;
    case Kind::float64: case Kind::int64: case Kind::uint64: return 8;
    default: return 1;
  }
}

// Whether v lies from min to max, for values of a character, integer or real
// kind. A NaN lies nowhere.
bool within(Kind kind, const void* v, const void* min, const void* max) {
  const auto check = [&](auto x) {
    decltype(x) lo;
    decltype(x) hi;
    std::memcpy(&x, v, sizeof x);
    std::memcpy(&lo, min, sizeof lo);
    std::memcpy(&hi, max, sizeof hi);
    return lo <= x && x <= hi;
  };
  switch (kind) {
    case Kind::int64: return check(std::int64_t{});
    case Kind::uint64: return check(std::uint64_t{});
    case Kind::float32: return check(float{});
    case Kind::float64: return check(double{});
    default: {
      const std::int64_t x = read_integer(kind, v);
      return read_integer(kind, min) <= x && x <= read_integer(kind, max);
    }
  }
}

bool is_blank(const char* answer) {
  for (; *answer != '\0'; ++answer) {
    if (!is_space(*answer)) return false;
  }
  return true;
}

// Stores what a number in a non-empty answer reads as into room. A number
// that runs to the end of an answer whose line was cut may have lost its
// last digits: it counts as unreadable rather than as a smaller number.
template <class T>
NumberRead store_number(Kind kind, const AnswerNumber<T>& number, std::string_view answer,
                        bool cut, void* room) {
  if (number.read != NumberRead::number) return number.read;
  if (cut && number.end == answer.data() + answer.size()) return NumberRead::none;
  if constexpr (std::is_same_v<T, std::uint64_t>) {
    store_integer(kind, room, number.value);
  } else {
    store(room, number.value);
  }
  return NumberRead::number;
}

// Reads the value of a kind from a non-empty answer into room.
NumberRead read_value(Kind kind, std::string_view answer, bool cut, void* room,
                      IntegerReading how) {
  switch (kind) {
    case Kind::character:
      store(room, answer[0]);
      return NumberRead::number;
    case Kind::float32: return store_number(kind, read_float_number(answer), answer, cut, room);
    case Kind::float64: return store_number(kind, read_double_number(answer), answer, cut, room);
    default:
      return store_number(kind, read_integer_number(answer, kind, how), answer, cut, room);
  }
}

bool both_terminals(std::FILE* in, std::FILE* out) {
#ifdef _WIN32
  return _isatty(_fileno(in)) != 0 && _isatty(_fileno(out)) != 0;
#else
  return isatty(fileno(in)) != 0 && isatty(fileno(out)) != 0;
#endif
}

// What one prompt for a number or a character asks: its kind, its default
// at the kind's width, and a range, also at the kind's width, with the line
// that an answer outside it gets.
struct Asked {
  Kind kind;
  const void* def;
  const void* min = nullptr;  // no range when null
  const void* max = nullptr;
  std::string reason = {};    // "from 1 to 500 only"
  IntegerReading how = IntegerReading::wrapped;

  bool in_range(const void* v) const { return min == nullptr || within(kind, v, min, max); }
};

// Reads answers into dest until one will do: on a terminal a checked prompt
// writes the reason and asks again; otherwise one line decides.
Answer read_until_done(std::FILE* in, std::FILE* out, const OutputBuffer& prompt, void* dest,
                       const Asked& asked) {
  const Kind kind = asked.kind;
  const bool ask_again = asked.min != nullptr && both_terminals(in, out);
  prompt.write_and_flush(out);
  for (;;) {
    AnswerBuffer answer;
    bool cut = false;
    Answer outcome;
    if (!read_answer(in, answer, &cut)) {
      outcome = Answer::ended;
    } else {
      ValueRoom room;
      // Blank only where no number is read: most answers are not looked at
      // twice.
      const NumberRead read =
          *answer == '\0' ? NumberRead::none
                          : read_value(kind, answer, cut, room.bytes, asked.how);
      if (read == NumberRead::none && is_blank(answer)) {
        std::memcpy(dest, asked.def, size_of(kind));
        return Answer::empty;
      }
      switch (read) {
        case NumberRead::number:
          if (asked.in_range(room.bytes)) {
            std::memcpy(dest, room.bytes, size_of(kind));
            return Answer::stored;
          }
          outcome = Answer::out_of_range;
          break;
        case NumberRead::overflow: outcome = Answer::out_of_range; break;
        default: outcome = Answer::unreadable; break;
      }
      if (ask_again) {
        // The reason and the prompt again, in one write.
        OutputBuffer again;
        again.append(outcome == Answer::unreadable ? std::string_view("not a number")
                                                   : std::string_view(asked.reason));
        again.append("\n");
        again.append(prompt.contents());
        again.write_and_flush(out);
        continue;
      }
    }
    std::memcpy(dest, asked.def, size_of(kind));
    return outcome;
  }
}

// Whether a range's end given as a Real names a value of the kind, as a
// default is converted (an integer truncated), without wrapping round: a
// range of "u" to 100000 would otherwise be one to 34464.
bool holds(Kind kind, Real end) {
  if (std::isnan(end)) return false;
  if (kind == Kind::float64) return true;
  if (kind == Kind::float32) return std::isinf(end) || std::isfinite(nearest_float(end));
  const double whole = std::trunc(end);
  const unsigned bits = bits_of(kind);
  const double top = std::ldexp(1.0, static_cast<int>(is_signed(kind) ? bits - 1 : bits));
  const double bottom = is_signed(kind) ? -top : 0.0;
  return whole >= bottom && whole < top;
}

// A range's reason line, from the texts of its ends.
std::string reason_of(std::string_view min, std::string_view max) {
  std::string reason = "from ";
  reason += min;
  reason += " to ";
  reason += max;
  reason += " only";
  return reason;
}

// Starts a prompt: its label and " [", which the default shown follows.
void start_prompt(OutputBuffer& prompt, const char* label) {
  prompt.append(label);
  prompt.append(" [");
}

// Appends the unit and the end of the prompt.
void append_unit(OutputBuffer& prompt, const char* unit) {
  if (unit != nullptr && *unit != '\0') {
    prompt.append(" ");
    prompt.append(unit);
  }
  prompt.append("] ? ");
}

}  // namespace

Answer prompt_string(std::FILE* in, std::FILE* out, const char* label, std::string_view shown,
                     AnswerBuffer& answer) {
  OutputBuffer prompt;
  start_prompt(prompt, label);
  prompt.append(shown);
  prompt.append("] ? ");
  prompt.write_and_flush(out);
  if (!read_answer(in, answer)) return Answer::ended;
  return answer[0] != '\0' ? Answer::stored : Answer::empty;
}

Answer prompt_by_letters(std::FILE* in, std::FILE* out, const char* label, void* dest,
                         const char* letters, Real def, const char* unit,
                         const std::optional<Range>& range, IntegerReading how) {
  LetterScan scan;
  const std::int8_t code = classify(letters, scan);
  const auto kind = kind_of_code(code);
  if (in == nullptr || out == nullptr) {
    // Nowhere to ask: the default is stored all the same, a string's being
    // the text it holds.
    if (kind && dest != nullptr && *kind != Kind::string) store_default(*kind, dest, def);
    return Answer::refused;
  }
  if (!kind || dest == nullptr) {
    // The prompt's start and the error lines, in one write.
    OutputBuffer prompt;
    start_prompt(prompt, label);
    append_cf_error(prompt, code);
    prompt.append(kVinError);
    prompt.write_and_flush(out);
    return Answer::refused;
  }
  if (*kind == Kind::string) {
    if (range) return Answer::refused;
    // The current string is the default, read no further than the
    // destination's room, and a non-empty answer replaces it.
    char* string = static_cast<char*>(dest);
    AnswerBuffer answer;
    const Answer outcome = prompt_string(in, out, label, {string, string_length(string)}, answer);
    if (outcome == Answer::stored) std::memcpy(string, answer, std::strlen(answer) + 1);
    return outcome;
  }

  // The whole prompt goes out in one write.
  OutputBuffer prompt;
  start_prompt(prompt, label);
  // The default, converted as a fallback store would convert it, shown as
  // vpr shows it; a range's ends converted the same way.
  ValueRoom shown;
  store_default(*kind, shown.bytes, def);
  Asked asked{*kind, shown.bytes};
  asked.how = how;
  ValueRoom min;
  ValueRoom max;
  if (range) {
    store_default(*kind, min.bytes, range->min);
    store_default(*kind, max.bytes, range->max);
    asked.min = min.bytes;
    asked.max = max.bytes;
    if (*kind == Kind::character || !holds(*kind, range->min) || !holds(*kind, range->max) ||
        !asked.in_range(shown.bytes)) {
      store_default(*kind, dest, def);
      return Answer::refused;
    }
    asked.reason = reason_of(printed_value_text(kind, min.bytes, scan).value_or(""),
                             printed_value_text(kind, max.bytes, scan).value_or(""));
  }
  // A real's bare letters with nothing after them, as in "lf", give the
  // number's text alone, made here without a string.
  if (is_real(*kind) && !scan.has(LetterScan::kPercent) && !scan.has(LetterScan::kNewline) &&
      scan.first_real + 1 == scan.end) {
    char number[kNumberTextCapacity];
    prompt.append(std::string_view(number, bare_value_text(number, *kind, shown.bytes,
                                                       *scan.first_real)));
  } else {
    const auto text = printed_value_text(kind, shown.bytes, scan);
    prompt.append(text ? std::string_view(*text) : kVprError);
  }
  append_unit(prompt, unit);
  return read_until_done(in, out, prompt, dest, asked);
}

Answer prompt_typed(std::FILE* in, std::FILE* out, const char* label, Kind kind, void* dest,
                    const void* def, const void* min, const void* max, const char* unit,
                    const Layout& layout, IntegerReading how) {
  Asked asked{kind, def, min, max};
  asked.how = how;
  if (min != nullptr) {
    if (kind == Kind::character || !asked.in_range(def)) {
      std::memcpy(dest, def, size_of(kind));
      return Answer::refused;
    }
    // The range's ends as the default is shown, without its field.
    Layout ends = layout;
    ends.width = 0;
    char min_text[kLaidOutCapacity];
    char max_text[kLaidOutCapacity];
    asked.reason = reason_of(laid_out_value_text(kind, min, ends, min_text),
                             laid_out_value_text(kind, max, ends, max_text));
  }
  OutputBuffer prompt;
  start_prompt(prompt, label);
  char shown[kLaidOutCapacity];
  const std::string_view text = laid_out_value_text(kind, def, layout, shown);
  const FieldBlanks blanks = field_blanks(text, layout);
  prompt.append(std::string(blanks.before, ' '));
  prompt.append(text);
  prompt.append(std::string(blanks.after, ' '));
  append_unit(prompt, unit);
  return read_until_done(in, out, prompt, dest, asked);
}

}  // namespace valueio::detail
