/* zylembed.h - cyclic redundancy checks.
 *
 * This header is also the library's export list: every function declared
 * with ZYLEMBED_API is exported by libzylembed, and nothing else is.
 */
#ifndef ZYLEMBED_H
#define ZYLEMBED_H

#include "zylbase.h"

#define ZYLEMBED_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLEMBED_API const LibVersionRecord* zyleGetLibVersion(void);

/* ---- Cyclic redundancy checks ---------------------------------------- */

/* (end of: Cyclic redundancy checks) */

#ifdef __cplusplus
}
#endif

#endif /* ZYLEMBED_H */
