/* zylimage.h - image and volume processing.
 *
 * This header is also the library's export list: every function declared
 * with ZYLIMAGE_API is exported by libzylimage, and nothing else is.
 */
#ifndef ZYLIMAGE_H
#define ZYLIMAGE_H

#include "zylbase.h"

#define ZYLIMAGE_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLIMAGE_API const LibVersionRecord* zyliGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* ZYLIMAGE_H */
