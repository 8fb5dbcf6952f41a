// SPDX-License-Identifier: MIT
// The calls of by_type.c, made through the typed C++ front end.
#include "by_type.c"
