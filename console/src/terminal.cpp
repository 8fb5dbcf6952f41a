// SPDX-License-Identifier: MIT
// The screen operations: they keep the current colours, so that each setter
// can return the previous colour, and leave the display to the platform.
#include <console/console.h>

#include "display.h"

namespace console {
namespace {

detail::Attribute current = detail::kTextModeAttribute;

}  // namespace

void select_text_mode() {
  current = detail::kTextModeAttribute;
  detail::display_text_mode();
}

int set_background(int colour) {
  const int previous = detail::background_of(current);
  current = detail::with_background(current, colour);
  detail::display_attribute(current);
  return previous;
}

int set_text_colour(int colour) {
  const int previous = detail::text_colour_of(current);
  current = detail::with_text_colour(current, colour);
  detail::display_attribute(current);
  return previous;
}

void clear_screen() { detail::display_clear(current); }

}  // namespace console
