// The warp spec object and the small helpers every spec-based warp
// shares. A WarpSpec lives in caller memory at whatever address the caller
// gives (no alignment), so the exports copy its fixed part into a local
// record before reading it, and span pairs are read with memcpy.
#pragma once

#include "zylbase.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// Kind tags of specs built by the affine Inits (32-bit and _L forms) and by
// the quadrangle Inits for the perspective kind.
inline constexpr int32_t kWarpTag = 0x4B617394;
inline constexpr int32_t kWarpTagL = 0x4B617395;
inline constexpr int32_t kWarpTagQuadPersp = 0x4B617396;

// One row of a span table: the first and last destination column of a row.
struct WarpRowSpans {
    int32_t first;
    int32_t last;
};

// The integer-shift record of an identity matrix with integral translation.
struct WarpRightAngleInfo {
    int64_t rect[4]; // x0, y0, x1, y1 of the covered destination rectangle
    int32_t shiftX, shiftY;
    int32_t srcShiftX, srcShiftY;
    int32_t lastSrcCol, lastSrcRow;
    int32_t pad[6];
};
static_assert(sizeof(WarpRightAngleInfo) == 80);

struct WarpSpec {
    int32_t id;
    int32_t srcSize[2];
    int32_t srcRoi[4];
    int32_t dstSize[2];
    int32_t direction;
    int32_t warpKind;
    int32_t dataType;
    int32_t interpolation;
    double coeffs[9];
    int32_t outerFirstRow, outerLastRow;
    int32_t coveredFirstRow, coveredLastRow;
    int32_t smoothEdge;
    double interpParams[2];
    int32_t border;
    double borderValue[4];
    int32_t numChannels;
    const WarpRowSpans* outerSpans;
    const WarpRowSpans* coveredSpans;
    int32_t status;
    void* scaleData;
    int32_t srcRoiGiven;
    const WarpRightAngleInfo* shiftInfo;
    double edgeQuad[8];
    int32_t edgeQuadOrientation;
};
static_assert(sizeof(WarpSpec) <= 336, "the size formulas count a fixed part of 336 bytes");
inline constexpr int64_t kWarpFixedBytes = 336;

inline int32_t ownWarpSpecId(const void* spec)
{
    int32_t id;
    std::memcpy(&id, spec, sizeof id);
    return id;
}

inline WarpSpec ownWarpSpecLoad(const void* spec)
{
    WarpSpec s;
    std::memcpy(&s, spec, sizeof s);
    return s;
}

inline WarpRowSpans ownSpanAt(const WarpRowSpans* table, int64_t i)
{
    WarpRowSpans p;
    std::memcpy(&p, reinterpret_cast<const char*>(table) + 8 * i, sizeof p);
    return p;
}

// The data-type code a spec object records for element type T.
template <class T>
inline constexpr int kWarpDataType = std::is_same_v<T, uint8_t> ? 1 : std::is_same_v<T, uint16_t> ? 5
                                     : std::is_same_v<T, int16_t>                                 ? 7
                                     : std::is_same_v<T, float>                                   ? 13
                                                                                                  : 19;

// The element-type number and the type-and-layout code of the smooth-edge
// pass and the row kernels.
template <class T>
inline constexpr int kWarpTypeNumber = std::is_same_v<T, uint8_t> ? 0 : std::is_same_v<T, float> ? 1
                                       : std::is_same_v<T, uint16_t>                              ? 2
                                       : std::is_same_v<T, double>                                ? 3
                                                                                                  : 4;
template <class T, int C>
inline constexpr int32_t kWarpLayout = kWarpTypeNumber<T> * 8 + (C == 1 ? 0 : C == 3 ? 1 : 4);

// A border value in the element type: integers by the current rounding
// mode, saturated (a NaN to the type's smallest value: the lowest for 16s,
// 0 for the unsigned types); floats rounded to single precision.
template <class T>
T ownWarpBorderElem(double v)
{
    if constexpr (std::is_integral_v<T>) {
        const double r = std::nearbyint(v);
        if (!(r > double(std::numeric_limits<T>::min())))
            return std::numeric_limits<T>::min();
        if (r >= double(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return T(r);
    } else {
        return T(v);
    }
}

// Border words the affine warps accept: exactly 0xF0, or kind 1, 6 or 7 in
// the low four bits with any in-memory flags.
inline bool ownWarpBorderOk(int32_t border)
{
    if (uint32_t(border) > 0xFF)
        return false;
    if (border == 0xF0)
        return true;
    const int k = border & 0xF;
    return k == 1 || k == 6 || k == 7;
}

inline bool ownWarpTypeOk(int32_t t)
{
    return t == 1 || t == 5 || t == 7 || t == 13 || t == 19;
}

// The degenerate-matrix test of the affine set-up; a NaN passes.
inline bool ownWarpAffineDegenerate(const double* c)
{
    const double p = c[0] * c[4];
    const double q = c[3] * c[1];
    const double r = (p > 1e-200 || p < -1e-200) ? __builtin_fabs((p - q) / p) : __builtin_fabs(q);
    return r <= 1e-10;
}

// The affine warps' Init (affine_init.cpp); interpolation 1 nearest, 2 linear.
StatusCode ownWarpAffineInit(const int64_t* srcSize, const int64_t* dstSize, int dataType, const double* coeffs,
                             int direction, int channels, int border, const double* borderValue, int smoothEdge,
                             int interpolation, int32_t tag, void* pSpec);
