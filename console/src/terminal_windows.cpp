// SPDX-License-Identifier: MIT
// The screen operations on a Windows console: the same control sequences as on
// other terminals when the console can process them, else the console API,
// whose attribute layout is the PC's own.
#include <cstdio>

#include <windows.h>

#include "display.h"

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace console::detail {
namespace {

struct Display {
  HANDLE handle = INVALID_HANDLE_VALUE;  // no console: nothing to act on
  bool is_stdout = false;
  bool sequences = false;  // the console processes control sequences
  WORD own = 0x07;         // the console's attributes before the run
};

// Decided at the first screen operation and kept: standard output when it is
// a console, else the console of the process if it has one.
const Display& display() {
  static const Display chosen = [] {
    Display found;
    DWORD mode = 0;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE &&
        GetConsoleMode(out, &mode)) {
      found.is_stdout = true;
    } else {
      out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
      if (out == INVALID_HANDLE_VALUE) return found;
      if (!GetConsoleMode(out, &mode)) {
        CloseHandle(out);
        return found;
      }
    }
    found.handle = out;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(out, &info)) found.own = info.wAttributes;
    found.sequences = (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
                      SetConsoleMode(out, mode |
                                              ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    return found;
  }();
  return chosen;
}

void send(const Display& to, const Sequence& sequence) {
  // Text still buffered for the same console must reach it first.
  if (to.is_stdout) std::fflush(stdout);
  DWORD written = 0;
  WriteConsoleA(to.handle, sequence.bytes, static_cast<DWORD>(sequence.size),
                &written, nullptr);
}

// Bit 7 of a console attribute brightens the background instead of making the
// text blink, so the blink bit is dropped. Without colours, the console keeps
// its own.
WORD console_attribute(const Display& to, Colours colours) {
  return colours ? static_cast<WORD>(*colours & 0x7F) : to.own;
}

}  // namespace

void display_text_mode(Colours colours) {
  const Display& to = display();
  if (to.handle == INVALID_HANDLE_VALUE) return;
  if (to.sequences) return send(to, text_mode_sequence(colours));
  CONSOLE_SCREEN_BUFFER_INFO info;
  SetConsoleTextAttribute(to.handle, console_attribute(to, colours));
  if (GetConsoleScreenBufferInfo(to.handle, &info)) {
    SetConsoleCursorPosition(to.handle,
                             COORD{info.srWindow.Left, info.srWindow.Top});
  }
}

void display_colours(Colours colours) {
  const Display& to = display();
  if (to.handle == INVALID_HANDLE_VALUE) return;
  if (to.sequences) return send(to, colours_sequence(colours));
  SetConsoleTextAttribute(to.handle, console_attribute(to, colours));
}

void display_clear(Colours colours) {
  const Display& to = display();
  if (to.handle == INVALID_HANDLE_VALUE) return;
  if (to.sequences) return send(to, clear_sequence(colours));
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(to.handle, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) *
                      static_cast<DWORD>(info.dwSize.Y);
  const COORD home{0, 0};
  DWORD done = 0;
  FillConsoleOutputCharacterA(to.handle, ' ', cells, home, &done);
  FillConsoleOutputAttribute(to.handle, console_attribute(to, colours), cells,
                             home, &done);
  SetConsoleTextAttribute(to.handle, console_attribute(to, colours));
  SetConsoleCursorPosition(to.handle, home);
}

bool output_is_display() { return display().is_stdout; }

}  // namespace console::detail
