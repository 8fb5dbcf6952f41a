// SPDX-License-Identifier: MIT
// vin: prompts for one value with a default and stores the answer.
#include <cmath>
#include <cstring>
#include <string>

#include <valueio/valueio.h>

#include "answer.h"
#include "letters.h"
#include "output.h"
#include "real_text.h"

namespace valueio {
namespace {

// The integer part of def modulo 2^32, whose low bits serve every width up to
// 32: exact for every finite default (fmod is exact); 0 for an infinity or a
// NaN.
std::uint64_t wrapped_default(Real def) {
  if (!std::isfinite(def)) return 0;
  const double reduced = std::fmod(std::trunc(def), 0x1p32);  // |reduced| < 2^32
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(reduced));
}

// Stores exactly the kind's width of bits at dest.
template <class T>
void store(void* dest, T value) {
  std::memcpy(dest, &value, sizeof value);
}

void store_integer(std::int8_t kind, void* dest, std::uint64_t bits) {
  switch (kind) {
    case VAL_CHAR: case VAL_BYTE: case VAL_UBYTE:
      store(dest, static_cast<std::uint8_t>(bits));
      break;
    case VAL_INT: case VAL_UINT:
      store(dest, static_cast<std::uint16_t>(bits));
      break;
    default:  // VAL_LONG, VAL_ULONG
      store(dest, static_cast<std::uint32_t>(bits));
      break;
  }
}

void store_default(std::int8_t kind, void* dest, Real def) {
  if (kind == VAL_DOUBLE) {
    store(dest, def);
  } else if (kind == VAL_FLOAT) {
    store(dest, detail::nearest_float(def));
  } else {
    store_integer(kind, dest, wrapped_default(def));
  }
}

// Stores what the answer holds for the kind; false when it yields no value.
bool store_answer(std::int8_t kind, void* dest, const char* answer) {
  switch (kind) {
    case VAL_CHAR:
      if (*answer == '\0') return false;
      store(dest, *answer);
      return true;
    case VAL_FLOAT: {
      const auto scanned = detail::scan_float(answer);
      if (!scanned || scanned->overflow) return false;
      store(dest, scanned->value);
      return true;
    }
    case VAL_DOUBLE: {
      const auto scanned = detail::scan_double(answer);
      if (!scanned || scanned->overflow) return false;
      store(dest, scanned->value);
      return true;
    }
    default: {
      const auto scanned = detail::scan_integer(answer);
      if (!scanned) return false;
      store_integer(kind, dest, *scanned);
      return true;
    }
  }
}

// A text value: its current text is the default, read no further than the
// destination's room, and a non-empty answer replaces it.
void prompt_for_text(char* dest) {
  const void* end = std::memchr(dest, '\0', detail::kTextRoom);
  const std::size_t length =
      end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - dest)
                     : detail::kTextRoom;
  detail::AnswerBuffer answer;
  if (detail::ask_for_text({dest, length}, answer)) {
    std::memcpy(dest, answer, std::strlen(answer) + 1);
  }
}

}  // namespace

void vin(const char* label, void* dest, const char* letters, Real def,
         const char* unit) {
  if (label != nullptr) detail::write_text(label);
  detail::write_text(" [");

  const std::int8_t kind = cf(letters);
  if (kind < 0 || dest == nullptr) {
    detail::write_line("VIN ERROR");
    return;
  }
  if (kind == VAL_STRING) {
    prompt_for_text(static_cast<char*>(dest));
    return;
  }

  // The default, converted as a fallback store would convert it, shown by
  // the value printer.
  alignas(double) unsigned char shown[sizeof(double)];
  store_default(kind, shown, def);
  vpr("", shown, letters);

  if (unit != nullptr && *unit != '\0') {
    detail::write_text(" ");
    detail::write_text(unit);
  }
  detail::write_text("] ? ");
  detail::flush_output();

  detail::AnswerBuffer answer;
  if (!detail::read_answer(stdin, answer) || !store_answer(kind, dest, answer)) {
    store_default(kind, dest, def);
  }
}

}  // namespace valueio
