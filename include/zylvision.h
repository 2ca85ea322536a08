/* zylvision.h - computer vision.
 *
 * This header is also the library's export list: every function declared
 * with ZYLVISION_API is exported by libzylvision, and nothing else is.
 */
#ifndef ZYLVISION_H
#define ZYLVISION_H

#include "zylbase.h"

#define ZYLVISION_API ZYL_EXPORT_ATTR

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame ------------------------------------------------------ */

ZYLVISION_API const LibVersionRecord* zylcvGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* ZYLVISION_H */
