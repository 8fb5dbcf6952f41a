// SPDX-License-Identifier: MIT
// Writing a picture program's SVG to the file its command line names.
#include "picture_file.h"

#include <cstdio>
#include <fstream>

namespace pictures {

int write_picture(int argc, char** argv, const std::string& svg) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.svg\n", argc > 0 ? argv[0] : "");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << svg;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace pictures
