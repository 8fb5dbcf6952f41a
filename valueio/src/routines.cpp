// SPDX-License-Identifier: MIT
// The four routines: cf, ndp, vpr and vin. Each reads its letters once and
// hands them, scanned, to the stages: letters, decimals, text, answers.
#include <cmath>
#include <cstring>
#include <string>

#include <valueio/valueio.h>

#include "answers.h"
#include "decimals.h"
#include "letters.h"
#include "output.h"
#include "value_text.h"

namespace valueio {
namespace detail {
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

// Stores a scanned real; false when there is none, or it lay beyond the
// type's range.
template <class T>
bool store_real(void* dest, const std::optional<ScannedReal<T>>& scanned) {
  if (!scanned || scanned->overflow) return false;
  store(dest, scanned->value);
  return true;
}

// Stores what the answer holds for the kind; false when it yields no value.
bool store_answer(Kind kind, void* dest, const char* answer) {
  switch (kind) {
    case Kind::character:
      if (*answer == '\0') return false;
      store(dest, *answer);
      return true;
    case Kind::float32: return store_real(dest, scan_float(answer));
    case Kind::float64: return store_real(dest, scan_double(answer));
    default: {
      const auto scanned = scan_integer(answer);
      if (!scanned) return false;
      store_integer(kind, dest, *scanned);
      return true;
    }
  }
}

// What vpr writes after the label: the value's text, and a newline that the
// letters hold but the text lost (one that stood before a real's letter).
// nullopt where vpr writes its error line instead.
std::optional<std::string> printed_text(std::optional<Kind> kind, const void* value,
                                        const LetterScan& scan) {
  if (!kind || value == nullptr) return std::nullopt;
  auto text = value_text(*kind, value, scan);
  if (text && scan.has(LetterScan::kNewline) && text->find('\n') == std::string::npos) {
    *text += '\n';
  }
  return text;
}

// A text value: its current text is the default, read no further than the
// destination's room, and a non-empty answer replaces it.
void prompt_for_text(OutputText& prompt, char* dest) {
  const void* end = std::memchr(dest, '\0', kTextRoom);
  const std::size_t length =
      end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - dest)
                     : kTextRoom;
  AnswerBuffer answer;
  if (ask_for_text(prompt, {dest, length}, answer)) {
    std::memcpy(dest, answer, std::strlen(answer) + 1);
  }
}

}  // namespace
}  // namespace detail

std::int8_t cf(const char* letters) {
  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) detail::write_line("cf ERROR");
  return code;
}

std::int16_t ndp(const void* value, const char* letters) {
  if (value == nullptr || letters == nullptr) return 0;
  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) detail::write_line("cf ERROR");
  const bool is_float = code == VAL_FLOAT;
  return static_cast<std::int16_t>(detail::decimals_needed(
      detail::read_real(is_float, value), is_float, scan.real_letter()));
}

int vpr(const char* label, const void* value, const char* letters) {
  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) detail::write_line("cf ERROR");
  const auto text = detail::printed_text(detail::kind_of_code(code), value, scan);
  if (!text) return detail::write_line("vpr ERROR") ? 0 : -1;
  return detail::write_value(label, *text, "");
}

void vin(const char* label, void* dest, const char* letters, Real def,
         const char* unit) {
  // The whole prompt, error lines included, goes out in one write.
  detail::OutputText prompt;
  prompt.append(label);
  prompt.append(" [");

  detail::LetterScan scan;
  const std::int8_t code = detail::classify(letters, scan);
  if (code < 0) prompt.append("cf ERROR\n");
  const auto kind = detail::kind_of_code(code);
  if (!kind || dest == nullptr) {
    prompt.append("VIN ERROR\n");
    prompt.write_and_flush();
    return;
  }
  if (*kind == detail::Kind::text) {
    detail::prompt_for_text(prompt, static_cast<char*>(dest));
    return;
  }

  // The default, converted as a fallback store would convert it, shown as
  // vpr shows it.
  alignas(double) unsigned char shown[sizeof(double)];
  detail::store_default(*kind, shown, def);
  const auto text = detail::printed_text(kind, shown, scan);
  prompt.append(text ? std::string_view(*text) : std::string_view("vpr ERROR\n"));
  if (unit != nullptr && *unit != '\0') {
    prompt.append(" ");
    prompt.append(unit);
  }
  prompt.append("] ? ");
  prompt.write_and_flush();

  detail::AnswerBuffer answer;
  if (!detail::read_answer(stdin, answer) || !detail::store_answer(*kind, dest, answer)) {
    detail::store_default(*kind, dest, def);
  }
}

}  // namespace valueio
