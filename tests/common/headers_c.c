/* Every public header compiles as C99, alone and together. */
#include "zylbase.h"
#include "zylsignal.h"
#include "zylvmath.h"
#include "zylimage.h"
#include "zylcolor.h"
#include "zylvision.h"
#include "zylcompress.h"
#include "zylembed.h"

int zyltest_headers_c(void)
{
    RoiSize r = {1, 2};
    Zyl32fc c = {1.0f, 2.0f};
    return r.width + (int)c.im + (int)sizeof(LibVersionRecord);
}
