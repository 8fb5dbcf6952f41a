/* SPDX-License-Identifier: MIT */
/* VALUEIO_API marks what a shared valueio exports; a static build leaves it
 * empty. Shared by the C++ and the C header. */
#ifndef VALUEIO_EXPORT_H
#define VALUEIO_EXPORT_H

#ifndef VALUEIO_API
#define VALUEIO_API
#endif

#endif /* VALUEIO_EXPORT_H */
