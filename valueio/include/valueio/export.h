/* SPDX-License-Identifier: MIT */
/* The export mark of valueio's routines, shared by the C++ and the C header. */
#ifndef VALUEIO_EXPORT_H
#define VALUEIO_EXPORT_H

/* VALUEIO_API marks the routines that a shared valueio exports. The build of
 * a shared valueio defines VALUEIO_SHARED and VALUEIO_BUILDING, and its
 * callers VALUEIO_SHARED (the CMake target and valueio.pc pass it on); for a
 * static valueio the mark is empty. */
#if !defined(VALUEIO_SHARED)
#define VALUEIO_API
#elif defined(_WIN32)
#if defined(VALUEIO_BUILDING)
#define VALUEIO_API __declspec(dllexport)
#else
#define VALUEIO_API __declspec(dllimport)
#endif
#else
#define VALUEIO_API __attribute__((visibility("default")))
#endif

#endif /* VALUEIO_EXPORT_H */
