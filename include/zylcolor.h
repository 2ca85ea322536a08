/* zylcolor.h - colour conversion.
 *
 * This header is also the library's export list: every function declared
 * with ZYLCOLOR_API is exported by libzylcolor, and nothing else is.
 */
#ifndef ZYLCOLOR_H
#define ZYLCOLOR_H

#include "zylbase.h"

#define ZYLCOLOR_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLCOLOR_API const LibVersionRecord* zylccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOLOR_H */
