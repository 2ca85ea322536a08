// Helpers of the warp tests: the tile exports by type and channel count, a
// spec built through the size query and Init, and a per-pixel reference of
// the nearest-neighbour warp.
#pragma once

#include "zylimage.h"

#include "common/image_kit.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zyltest {

template <class T>
constexpr int warpDataType()
{
    return std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, uint16_t> ? 5 : std::is_same_v<T, int16_t> ? 7
           : std::is_same_v<T, float> ? 13 : 19;
}

template <class T>
using WarpFn = StatusCode (*)(const T*, int, T*, int, RoiPoint, RoiSize, const WarpSpec*, uint8_t*);
template <class T>
using WarpFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, RoiPointL, RoiSizeL, const WarpSpec*, uint8_t*);

template <class T, int C>
struct NearestFns;
#define ZYL_NEAREST_FNS(T, N, C)                                                                                 \
    template <>                                                                                                  \
    struct NearestFns<T, C> {                                                                                    \
        static constexpr WarpFn<T> f = zyliWarpAffineNearest_##N##_C##C##R;                                      \
        static constexpr WarpFnL<T> fl = zyliWarpAffineNearest_##N##_C##C##R_L;                                  \
    };
ZYL_NEAREST_FNS(uint8_t, 8u, 1)
ZYL_NEAREST_FNS(uint8_t, 8u, 3)
ZYL_NEAREST_FNS(uint8_t, 8u, 4)
ZYL_NEAREST_FNS(uint16_t, 16u, 1)
ZYL_NEAREST_FNS(uint16_t, 16u, 3)
ZYL_NEAREST_FNS(uint16_t, 16u, 4)
ZYL_NEAREST_FNS(int16_t, 16s, 1)
ZYL_NEAREST_FNS(int16_t, 16s, 3)
ZYL_NEAREST_FNS(int16_t, 16s, 4)
ZYL_NEAREST_FNS(float, 32f, 1)
ZYL_NEAREST_FNS(float, 32f, 3)
ZYL_NEAREST_FNS(float, 32f, 4)
ZYL_NEAREST_FNS(double, 64f, 1)
ZYL_NEAREST_FNS(double, 64f, 3)
ZYL_NEAREST_FNS(double, 64f, 4)
#undef ZYL_NEAREST_FNS

// A spec built by the size query and Init, in a buffer of exactly the
// reported size (placed at an odd address: specs are used unaligned).
struct WarpSpecBuf {
    std::vector<unsigned char> raw;
    StatusCode sizeStatus = StatusOk, initStatus = StatusOk;
    int specSize = 0;
    WarpSpec* spec() { return reinterpret_cast<WarpSpec*>(raw.data() + 1); }
};

inline WarpSpecBuf nearestSpec(RoiSize src, RoiSize dst, int type, const double* m, int dir, int ch, int border,
                               const double* bv, int smooth = 0, bool large = false)
{
    WarpSpecBuf b;
    int init = 0;
    b.sizeStatus = zyliWarpAffineGetSize(src, dst, type, m, 1, dir, border, &b.specSize, &init);
    if (b.sizeStatus < 0)
        return b;
    b.raw.assign(size_t(b.specSize) + 1, 0xCD);
    if (large) {
        b.initStatus = zyliWarpAffineNearestInit_L({src.width, src.height}, {dst.width, dst.height}, type, m, dir,
                                                   ch, border, bv, smooth, b.spec());
    } else {
        b.initStatus = zyliWarpAffineNearestInit(src, dst, type, m, dir, ch, border, bv, smooth, b.spec());
    }
    return b;
}

// The destination-to-source matrix of a 2x3 matrix given in `dir`.
inline void backwardMatrix(const double* m, int dir, double* g)
{
    if (dir == 1) {
        for (int i = 0; i < 6; ++i)
            g[i] = m[i];
        return;
    }
    const double d = m[0] * m[4] - m[1] * m[3];
    g[0] = m[4] / d;
    g[1] = -m[1] / d;
    g[2] = (m[1] * m[5] - m[4] * m[2]) / d;
    g[3] = -m[3] / d;
    g[4] = m[0] / d;
    g[5] = (m[3] * m[2] - m[0] * m[5]) / d;
}

} // namespace zyltest
