// SPDX-License-Identifier: MIT
// The screen operations: they keep the current colours, so that each setter
// can return the previous colour, and leave the display to the platform. A
// user who sets NO_COLOR gets the screen set up and cleared in the display's
// own colours, without a colour sequence.
#include <cstdlib>

#include <console/console.h>

#include "display.h"

namespace console {
namespace {

detail::Attribute current = detail::kTextModeAttribute;

// Whether the display may show colours: not when NO_COLOR holds any text.
// Decided at the first screen operation and kept.
bool colours_wanted() {
  static const bool wanted = [] {
    const char* no_color = std::getenv("NO_COLOR");
    return no_color == nullptr || no_color[0] == '\0';
  }();
  return wanted;
}

// The colours the display is to show for the current ones.
detail::Colours shown() {
  return colours_wanted() ? detail::Colours(current) : detail::kOwnColours;
}

}  // namespace

void select_text_mode() {
  current = detail::kTextModeAttribute;
  detail::display_text_mode(shown());
}

int set_background(int colour) {
  const int previous = detail::background_of(current);
  current = detail::with_background(current, colour);
  if (colours_wanted()) detail::display_colours(current);
  return previous;
}

int set_text_colour(int colour) {
  const int previous = detail::text_colour_of(current);
  current = detail::with_text_colour(current, colour);
  if (colours_wanted()) detail::display_colours(current);
  return previous;
}

void clear_screen() { detail::display_clear(shown()); }

void reset_attributes() { detail::display_colours(detail::kOwnColours); }

}  // namespace console
