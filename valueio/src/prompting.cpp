// SPDX-License-Identifier: MIT
// One prompt: the line written whole, one answer read (or, for a checked
// prompt on a terminal, answers until one will do), and exactly the width of
// the kind stored at the destination.
#include "prompting.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "answer_number.h"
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

// Room for a value of any kind but a text.
struct ValueRoom {
  alignas(double) unsigned char bytes[sizeof(double)];
};

// The width of a value of a character, integer or real kind.
std::size_t size_of(Kind kind) {
  switch (kind) {
    case Kind::int16: case Kind::uint16: return 2;
    case Kind::int32: case Kind::uint32: case Kind::float32: return 4;
    case Kind::float64: return 8;
    default: return 1;
  }
}

// The value of a character, integer or real kind as a Real, exactly.
Real real_value(Kind kind, const void* value) {
  if (is_real(kind)) return read_real(kind == Kind::float32, value);
  return static_cast<Real>(read_integer(kind, value));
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
NumberRead read_value(Kind kind, std::string_view answer, bool cut, void* room) {
  switch (kind) {
    case Kind::character:
      store(room, answer[0]);
      return NumberRead::number;
    case Kind::float32: return store_number(kind, read_float_number(answer), answer, cut, room);
    case Kind::float64: return store_number(kind, read_double_number(answer), answer, cut, room);
    default: return store_number(kind, read_integer_number(answer), answer, cut, room);
  }
}

bool both_terminals() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0 && _isatty(_fileno(stdout)) != 0;
#else
  return isatty(fileno(stdin)) != 0 && isatty(fileno(stdout)) != 0;
#endif
}

// A checked prompt's bounds in the kind, and their texts for its reason.
struct Bounds {
  Real min;
  Real max;
  std::string reason;  // "from 1 to 500 only"
};

// The range converted to the kind; nullopt where it holds no value or not
// the default.
std::optional<Bounds> bounds_of(Kind kind, const LetterScan& scan, const Range& range,
                                Real shown_default) {
  ValueRoom min_room;
  ValueRoom max_room;
  store_default(kind, min_room.bytes, range.min);
  store_default(kind, max_room.bytes, range.max);
  Bounds bounds{real_value(kind, min_room.bytes), real_value(kind, max_room.bytes), {}};
  if (!(bounds.min <= shown_default && shown_default <= bounds.max)) return std::nullopt;
  const auto min_text = printed_text(kind, min_room.bytes, scan);
  const auto max_text = printed_text(kind, max_room.bytes, scan);
  bounds.reason = "from " + min_text.value_or("") + " to " + max_text.value_or("") + " only";
  return bounds;
}

// Reads answers into dest until one will do: on a terminal a checked prompt
// writes the reason and asks again; otherwise one line decides.
Answer read_until_done(const OutputText& prompt, Kind kind, void* dest, Real def,
                       const std::optional<Bounds>& bounds) {
  const bool ask_again = bounds.has_value() && both_terminals();
  for (;;) {
    prompt.write_and_flush();
    AnswerBuffer answer;
    bool cut = false;
    Answer outcome;
    if (!read_answer(stdin, answer, &cut)) {
      outcome = Answer::ended;
    } else if (kind == Kind::character ? *answer == '\0' : is_blank(answer)) {
      outcome = Answer::empty;
    } else {
      ValueRoom room;
      switch (read_value(kind, answer, cut, room.bytes)) {
        case NumberRead::number: {
          const Real v = real_value(kind, room.bytes);
          if (!bounds || (bounds->min <= v && v <= bounds->max)) {
            std::memcpy(dest, room.bytes, size_of(kind));
            return Answer::stored;
          }
          outcome = Answer::out_of_range;
          break;
        }
        case NumberRead::overflow: outcome = Answer::out_of_range; break;
        default: outcome = Answer::unreadable; break;
      }
      if (ask_again) {
        write_line(outcome == Answer::unreadable ? std::string_view("not a number")
                                                 : std::string_view(bounds->reason));
        continue;
      }
    }
    store_default(kind, dest, def);
    return outcome;
  }
}

}  // namespace

Answer prompt_text(OutputText& prompt, std::string_view shown, AnswerBuffer& answer) {
  prompt.append(shown);
  prompt.append("] ? ");
  prompt.write_and_flush();
  if (!read_answer(stdin, answer)) return Answer::ended;
  return answer[0] != '\0' ? Answer::stored : Answer::empty;
}

Answer prompt_value(const char* label, void* dest, const char* letters, Real def,
                    const char* unit, const std::optional<Range>& range) {
  // The whole prompt, error lines included, goes out in one write.
  OutputText prompt;
  prompt.append(label);
  prompt.append(" [");

  LetterScan scan;
  const std::int8_t code = classify(letters, scan);
  if (code < 0) prompt.append("cf ERROR\n");
  const auto kind = kind_of_code(code);
  if (!kind || dest == nullptr) {
    prompt.append("VIN ERROR\n");
    prompt.write_and_flush();
    return Answer::refused;
  }
  if (*kind == Kind::text) {
    if (range) return Answer::refused;
    // The current text is the default, read no further than the
    // destination's room, and a non-empty answer replaces it.
    char* text = static_cast<char*>(dest);
    const void* end = std::memchr(text, '\0', kTextRoom);
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text)
                       : kTextRoom;
    AnswerBuffer answer;
    const Answer outcome = prompt_text(prompt, {text, length}, answer);
    if (outcome == Answer::stored) std::memcpy(text, answer, std::strlen(answer) + 1);
    return outcome;
  }

  // The default, converted as a fallback store would convert it, shown as
  // vpr shows it.
  ValueRoom shown;
  store_default(*kind, shown.bytes, def);
  std::optional<Bounds> bounds;
  if (range) {
    if (*kind == Kind::character) {
      store_default(*kind, dest, def);
      return Answer::refused;
    }
    bounds = bounds_of(*kind, scan, *range, real_value(*kind, shown.bytes));
    if (!bounds) {
      store_default(*kind, dest, def);
      return Answer::refused;
    }
  }
  const auto text = printed_text(kind, shown.bytes, scan);
  prompt.append(text ? std::string_view(*text) : std::string_view("vpr ERROR\n"));
  if (unit != nullptr && *unit != '\0') {
    prompt.append(" ");
    prompt.append(unit);
  }
  prompt.append("] ? ");
  return read_until_done(prompt, *kind, dest, def, bounds);
}

}  // namespace valueio::detail
