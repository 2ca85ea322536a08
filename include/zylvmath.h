/* zylvmath.h - vector math: elementary functions of vectors at three accuracy levels.
 *
 * This header is also the library's export list: every function declared
 * with ZYLVMATH_API is exported by libzylvmath, and nothing else is.
 */
#ifndef ZYLVMATH_H
#define ZYLVMATH_H

#include "zylbase.h"

#define ZYLVMATH_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLVMATH_API const LibVersionRecord* zylvmGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* ZYLVMATH_H */
