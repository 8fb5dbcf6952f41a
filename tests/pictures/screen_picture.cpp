// SPDX-License-Identifier: MIT
// Writes an SVG picture of keyway's last screen after a run that takes the
// three defaults: the emulated terminal's cells, each in its own colours.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <vterm.h>

#include "picture_file.h"
#include "terminal_session.h"

namespace {

using keyway_test::kColumns;
using keyway_test::kRows;
using keyway_test::Terminal;

// One cell is kCellWidth by kCellHeight pixels, with its character centred
// and standing on a baseline kBaseline below the cell's top; the screen sits
// kMargin inside a dark frame.
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 20;
constexpr int kBaseline = 15;
constexpr int kFontSize = 16;
constexpr int kMargin = 10;
constexpr int kWidth = kColumns * kCellWidth + 2 * kMargin;
constexpr int kHeight = kRows * kCellHeight + 2 * kMargin;
constexpr const char* kFrame = "#1e1e1e";
// The text cursor: a bar this high at the bottom of its cell.
constexpr int kCursorHeight = 2;

// The 16 colours of a PC text screen, in ANSI order (red is 1, blue 4), as
// its display shows them: the colours the program chose, palette index 2 for
// green and 14 for yellow, are ANSI 2 and the bright ANSI 3 (11).
constexpr const char* kPcColours[16] = {
    "#000000", "#AA0000", "#00AA00", "#AA5500", "#0000AA", "#AA00AA",
    "#00AAAA", "#AAAAAA", "#555555", "#FF5555", "#55FF55", "#FFFF55",
    "#5555FF", "#FF55FF", "#55FFFF", "#FFFFFF",
};

std::string hex_colour(unsigned red, unsigned green, unsigned blue) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", red & 0xFFu, green & 0xFFu,
                blue & 0xFFu);
  return text;
}

// The colour a cell's foreground or background shows; fallback is the
// terminal's own default for it, light grey text on black.
std::string colour_of(const VTermColor& colour, int fallback) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return kPcColours[fallback];
  }
  if (VTERM_COLOR_IS_RGB(&colour)) {
    return hex_colour(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
  }
  const unsigned index = colour.indexed.idx;
  if (index < 16) return kPcColours[index];
  if (index < 232) {  // the 6x6x6 colour cube
    constexpr unsigned kLevels[6] = {0, 95, 135, 175, 215, 255};
    const unsigned cube = index - 16;
    return hex_colour(kLevels[cube / 36], kLevels[cube / 6 % 6],
                      kLevels[cube % 6]);
  }
  const unsigned grey = 8 + 10 * (index - 232);
  return hex_colour(grey, grey, grey);
}

struct CellColours {
  std::string text;
  std::string background;
};

CellColours colours_of(const VTermScreenCell& cell) {
  CellColours colours{colour_of(cell.fg, 7), colour_of(cell.bg, 0)};
  if (cell.attrs.reverse) std::swap(colours.text, colours.background);
  return colours;
}

// The cell's characters in UTF-8, with the XML markup characters escaped;
// empty for a blank cell.
std::string xml_text_of(const VTermScreenCell& cell) {
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    const std::uint32_t c = cell.chars[i];
    if (c == '&') {
      text += "&amp;";
    } else if (c == '<') {
      text += "&lt;";
    } else if (c == '>') {
      text += "&gt;";
    } else if (c < 0x80) {
      text += c == ' ' ? "" : std::string(1, static_cast<char>(c));
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// One rectangle for each run of cells on a row that share a background.
void append_backgrounds(std::string& svg, const Terminal& terminal) {
  for (int row = 0; row < kRows; ++row) {
    int start = 0;
    std::string colour = colours_of(terminal.cell(row, 0)).background;
    for (int column = 1; column <= kColumns; ++column) {
      const std::string next =
          column < kColumns ? colours_of(terminal.cell(row, column)).background
                            : std::string();
      if (next == colour) continue;
      svg += "<rect x=\"" + std::to_string(start * kCellWidth) + "\" y=\"" +
             std::to_string(row * kCellHeight) + "\" width=\"" +
             std::to_string((column - start) * kCellWidth) + "\" height=\"" +
             std::to_string(kCellHeight) + "\" fill=\"" + colour + "\"/>\n";
      start = column;
      colour = next;
    }
  }
}

// Every character in its own cell, centred there, so that the columns stay
// true whatever the advance of the font that shows them. The characters of
// one colour share a group.
void append_characters(std::string& svg, const Terminal& terminal) {
  std::vector<std::pair<std::string, std::string>> groups;  // colour, texts
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const VTermScreenCell cell = terminal.cell(row, column);
      const std::string text = xml_text_of(cell);
      if (text.empty()) continue;
      const std::string colour = colours_of(cell).text;
      auto group = groups.begin();
      while (group != groups.end() && group->first != colour) ++group;
      if (group == groups.end()) {
        groups.emplace_back(colour, std::string());
        group = groups.end() - 1;
      }
      const int width = cell.width > 0 ? cell.width : 1;
      const int centre2 = (2 * column + width) * kCellWidth;  // twice the x
      group->second += "<text x=\"" + std::to_string(centre2 / 2) +
                       (centre2 % 2 ? ".5" : "") + "\" y=\"" +
                       std::to_string(row * kCellHeight + kBaseline) + "\">" +
                       text + "</text>\n";
    }
  }
  svg += "<g font-family=\"'DejaVu Sans Mono', Menlo, Consolas, monospace\" "
         "font-size=\"" + std::to_string(kFontSize) +
         "\" text-anchor=\"middle\">\n";
  for (const auto& [colour, texts] : groups) {
    svg += "<g fill=\"" + colour + "\">\n" + texts + "</g>\n";
  }
  svg += "</g>\n";
}

// The cursor as a bar along the bottom of its cell, in the cell's text colour.
void append_cursor(std::string& svg, const Terminal& terminal) {
  const VTermPos at = terminal.cursor();
  if (at.row < 0 || at.row >= kRows || at.col < 0 || at.col >= kColumns) return;
  svg += "<rect x=\"" + std::to_string(at.col * kCellWidth) + "\" y=\"" +
         std::to_string((at.row + 1) * kCellHeight - kCursorHeight) +
         "\" width=\"" + std::to_string(kCellWidth) + "\" height=\"" +
         std::to_string(kCursorHeight) + "\" fill=\"" +
         colours_of(terminal.cell(at.row, at.col)).text + "\"/>\n";
}

std::string screen_svg(const Terminal& terminal) {
  const std::string width = std::to_string(kWidth);
  const std::string height = std::to_string(kHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    width + "\" height=\"" + height + "\" viewBox=\"0 0 " +
                    width + " " + height + "\">\n";
  svg += "<rect width=\"" + width + "\" height=\"" + height +
         "\" rx=\"6\" fill=\"" + kFrame + "\"/>\n";
  svg += "<g transform=\"translate(" + std::to_string(kMargin) + "," +
         std::to_string(kMargin) + ")\">\n";
  append_backgrounds(svg, terminal);
  append_characters(svg, terminal);
  append_cursor(svg, terminal);
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  keyway_test::Session session;
  if (!session.started()) {
    std::fputs("keyway did not start\n", stderr);
    return 1;
  }
  if (const keyway_test::Answer* missed =
          session.answer(keyway_test::kDefaultAnswers)) {
    std::fprintf(stderr, "prompt not answered: %.*s\n",
                 static_cast<int>(missed->prompt.size()),
                 missed->prompt.data());
    return 1;
  }
  const testing::AssertionResult exited =
      keyway_test::exited_with_0(session.wait_for_exit());
  if (!exited) {
    std::fprintf(stderr, "keyway: %s\n", exited.message());
    return 1;
  }
  return pictures::write_picture(argc, argv, screen_svg(session.terminal()));
}
