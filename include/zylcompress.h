/* zylcompress.h - lossless data compression and checksums.
 *
 * This header is also the library's export list: every function declared
 * with ZYLCOMPRESS_API is exported by libzylcompress, and nothing else is.
 */
#ifndef ZYLCOMPRESS_H
#define ZYLCOMPRESS_H

#include "zylbase.h"

#define ZYLCOMPRESS_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLCOMPRESS_API const LibVersionRecord* zyldcGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* ZYLCOMPRESS_H */
