// SPDX-License-Identifier: MIT
// The one thing both picture programs do alike: take the output file from
// the command line and write the finished SVG text into it.
#ifndef KEYWAY_TESTS_PICTURES_PICTURE_FILE_H
#define KEYWAY_TESTS_PICTURES_PICTURE_FILE_H

#include <string>

namespace pictures {

// Writes svg to the file named by the only argument; the exit status, with a
// message on standard error when there is no single argument or the file
// cannot be written.
int write_picture(int argc, char** argv, const std::string& svg);

}  // namespace pictures

#endif  // KEYWAY_TESTS_PICTURES_PICTURE_FILE_H
