// The resize spec object every two-dimensional resize kind builds and
// reads (nearest, linear, cubic, Lanczos, super-sampling, antialiasing), and
// the helpers its Inits, queries and compute calls share.
//
// The object lives in caller memory at the caller's pointer rounded up to 64
// bytes; its tables follow the header there (and, for cubic and Lanczos, the
// fractions lie in the caller's initialisation buffer). It holds pointers
// into itself, so it is never copied or moved after Init.
//
// How another family drives it: an Init clears the header (ownResizeClear),
// fills the kind fields and the axes (ownResizeAxisInit), points the axis
// tables into the object and fills them with the builders of image/interp/;
// a compute call finds the object with ownResizeSpec, checks id, workType,
// antialiasing and interpolation in its own order, and hands the tile to the
// engine of image/resize/engine.h.
#pragma once

#include "image/frame/roi.h"
#include "zylimage.h"

#include <cstdint>

inline constexpr int32_t kResizeId = 0x4B617389;  // built by an Init with 32-bit sizes
inline constexpr int32_t kResizeIdL = 0x4B61738C; // built by an _L Init

// What 32-bit tables can hold: element offsets within a source row are the
// column index times up to four channels, so a source row of 2^29 pixels or
// more cannot be described without wrapping.
inline constexpr int64_t kResizeMaxSrcWidth = int64_t(1) << 29;
// The limit of the _L Inits and size queries.
inline constexpr int64_t kResizeMaxLenL = int64_t(1) << 25;

struct ResizeAxis {
    int32_t srcLen;
    int32_t dstLen;
    uint32_t srcLenReduced;
    uint32_t dstLenReduced;
    int32_t* index;    // per destination position: the source index
    float* frac32f;    // linear fractions, or the cubic and Lanczos float weights
    double* frac64f;   // linear fractions of 64f spec objects
    int16_t* frac16s;  // Q14 weights of the 8-bit fixed-point tables
    int32_t leadCount; // positions whose first tap lies before source index 0
    int32_t trailCount; // positions whose last tap lies beyond the last one
    int32_t span;      // super-sampling: source pixels one position covers at most
};

struct ResizeSpec {
    int32_t id;
    int32_t workType;
    int32_t interpolation;
    int32_t supportX;
    int32_t supportY;
    int32_t antialiasing;
    BorderSize border;
    ResizeAxis axisY;
    ResizeAxis axisX;
    int32_t mode;
    RoiSizeL srcSizeL;
    RoiSizeL dstSizeL;
    int32_t dataType;
    float cubicB;
    float cubicC;
    void* initBuffer;
    int32_t lanczosLobes;
    int32_t shiftWholePixels;
    double shiftX;
    double shiftY;
};

inline uint8_t* ownAlignUp(void* p, uintptr_t a)
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<uint8_t*>((v + a - 1) & ~(a - 1));
}

inline const uint8_t* ownAlignUp(const void* p, uintptr_t a)
{
    return ownAlignUp(const_cast<void*>(p), a);
}

// The object inside the caller's memory.
inline ResizeSpec* ownResizeSpec(void* p)
{
    return reinterpret_cast<ResizeSpec*>(ownAlignUp(p, 64));
}

inline const ResizeSpec* ownResizeSpec(const void* p)
{
    return reinterpret_cast<const ResizeSpec*>(ownAlignUp(p, 64));
}

// The memory right behind the header, where the tables start.
inline uint8_t* ownResizeTables(ResizeSpec* s)
{
    return reinterpret_cast<uint8_t*>(s + 1);
}

inline int64_t ownA32(int64_t n)
{
    return (n + 31) & ~int64_t(31);
}

inline int64_t ownA128(int64_t n)
{
    return (n + 127) & ~int64_t(127);
}

// Greatest common divisor of two positive lengths (Euclid).
inline uint32_t ownGcd(uint32_t a, uint32_t b)
{
    while (b != 0) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Clears the header and fills what every kind stores the same way.
void ownResizeClear(ResizeSpec* s, int32_t id);
// Lengths and reduced lengths of one axis.
void ownResizeAxisInit(ResizeAxis* a, int64_t srcLen, int64_t dstLen);

// ---- Inits that the mode switch rebuilds through ---------------------------
StatusCode ownResizeNearestInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec);
StatusCode ownResizeLinearInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec);
StatusCode ownResizeLinearInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, void* pSpec);
StatusCode ownResizeCubicInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, float b, float c, void* pSpec, float* initBuffer);
StatusCode ownResizeCubicInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, float b, float c, void* pSpec, float* initBuffer);
StatusCode ownResizeLanczosInit(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, int32_t lobes, void* pSpec, float* initBuffer);
StatusCode ownResizeLanczosInit_8u(const RoiSizeL* src, const RoiSizeL* dst, int32_t dataType, int32_t id, int32_t lobes, void* pSpec, float* initBuffer);

// The source pixel where the tile at destination offset d starts, per axis
// (also the super-sampling engines' tile origin).
void ownResizeGetSrcOffset(const ResizeSpec* s, const RoiPointL* dstOffset, RoiPointL* srcOffset);
// floor(d * sR / dR) in double precision: the tile origin of every kind that
// is not super-sampling.
inline int64_t ownResizeSrcOrigin(const ResizeAxis& a, int64_t d)
{
    const double v = double(d) * double(a.srcLenReduced) / double(a.dstLenReduced);
    const int64_t t = int64_t(v);
    return double(t) > v ? t - 1 : t;
}
