// SPDX-License-Identifier: MIT
// The calls of calls.c, made through the C++ header.
#include "calls.c"
