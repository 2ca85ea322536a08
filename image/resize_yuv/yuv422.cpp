// Tiled nearest and linear resize of interleaved 4:2:2 images (Y0 U Y1 V).
// Luma is resampled per pixel, chroma per pair with the same ratio in pair
// units; rows are shared by both. The spec object holds the tables, the
// compute calls produce one destination tile each.
#include "zylimage.h"

#include "image/resize_yuv/common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

constexpr int32_t kYuv422Id = 0x4B61738B;
using namespace yuvresize;

struct Yuv422Obj {
    int32_t id;
    int32_t interpolation;
    ResizeBorderSize border;
    int32_t srcH, dstH;
    uint32_t redSrcH, redDstH;
    int32_t* rowIdx;
    float* rowFrac;
    int32_t top, bottom;
    int32_t srcW, dstW;
    uint32_t redSrcW, redDstW;
    int32_t* lumaCols;
    int32_t* chromaCols;
    float* lumaFrac;
    float* chromaFrac;
    int32_t left, right;
    // Trailing pairs whose second chroma sample would lie past the last
    // whole source pair; equals `right` for even widths, and keeps the reads
    // of odd widths inside the row.
    int32_t chromaRight;
    // Every row, luma and chroma position falls halfway between two
    // samples of a halving (rows 2i, 2i + 1; pixels and pairs 2j, 2j + 1).
    int32_t halves;
    // Every fraction is 0 and no position needs a replicated strip: each
    // output byte is one source byte (rows, pixels and pairs picked).
    int32_t picks;
};
static_assert(sizeof(Yuv422Obj) <= 192);




const Yuv422Obj* objOf(const ResizeYUV422Spec* p) { return objectAt<const Yuv422Obj>(p); }
Yuv422Obj* objOf(ResizeYUV422Spec* p) { return objectAt<Yuv422Obj>(p); }

inline uint8_t sat8(float v)
{
    // Clamp first: rounding a value in [0, 255] in the current mode gives the
    // same byte as rounding then saturating.
    return static_cast<uint8_t>(std::lrintf(std::min(std::max(v, 0.0f), 255.0f)));
}

inline float lerp(float a, float b, float f) { return std::fmaf(f, b - a, a); }

// The common header of both Inits: checks, sizes, reduced sizes, table
// pointers. Returns 0 to go on, else the status to return.
StatusCode initHeader(RoiSize srcSize, RoiSize dstSize, ResizeYUV422Spec* pSpec, int32_t interpolation, Yuv422Obj** out)
{
    if (pSpec == nullptr)
        return StatusNullPointer;
    if (srcSize.width == 0 || srcSize.height == 0 || dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    if (srcSize.width < 2 || srcSize.height < 1 || dstSize.width < 2 || dstSize.height < 1)
        return StatusBadSize;
    if (interpolation == 2 && (srcSize.width < 4 || srcSize.height == 1))
        return StatusBadSize;
    Yuv422Obj* o = objOf(pSpec);
    std::memset(o, 0, sizeof(*o));
    o->id = kYuv422Id;
    o->interpolation = interpolation;
    o->srcH = srcSize.height;
    o->dstH = dstSize.height;
    const uint32_t gh = gcd(uint32_t(srcSize.height), uint32_t(dstSize.height));
    o->redSrcH = uint32_t(srcSize.height) / gh;
    o->redDstH = uint32_t(dstSize.height) / gh;
    o->srcW = srcSize.width;
    o->dstW = dstSize.width;
    const uint32_t gw = gcd(uint32_t(srcSize.width), uint32_t(dstSize.width));
    o->redSrcW = uint32_t(srcSize.width) / gw;
    o->redDstW = uint32_t(dstSize.width) / gw;
    auto* t = reinterpret_cast<int32_t*>(reinterpret_cast<uint8_t*>(o) + 192);
    const int32_t half = dstSize.width >> 1;
    o->rowIdx = t;
    o->lumaCols = t + dstSize.height;
    o->chromaCols = o->lumaCols + dstSize.width;
    if (interpolation == 2) {
        auto* f = reinterpret_cast<float*>(o->chromaCols + half);
        o->rowFrac = f;
        o->lumaFrac = f + dstSize.height;
        o->chromaFrac = o->lumaFrac + dstSize.width;
        o->border = ResizeBorderSize{2, 1, 2, 1};
    }
    *out = o;
    return StatusOk;
}

StatusCode oddWarn(RoiSize srcSize, RoiSize dstSize)
{
    return ((srcSize.width | dstSize.width) & 1) ? StatusWarnSizeReduced : StatusOk;
}

// Source origin of a tile: the pixel GetSrcOffset reports before bit 0 of x
// is cleared.
void tileSrcOrigin(const Yuv422Obj* o, int32_t x, int32_t y, int32_t* sx, int32_t* sy)
{
    *sx = static_cast<int32_t>(std::floor(double(x) * double(o->redSrcW) / double(o->redDstW)));
    *sy = static_cast<int32_t>(std::floor(double(y) * double(o->redSrcH) / double(o->redDstH)));
}

// Checks shared by both compute calls, in their order; clips the tile.
StatusCode tileChecks(const uint8_t* pSrc, uint8_t* pDst, ImagePoint off, RoiSize size, const ResizeYUV422Spec* pSpec, uint8_t* pBuffer, const Yuv422Obj** po, int32_t* w, int32_t* h)
{
    if (size.width == 0 || size.height == 0)
        return StatusWarnNoOperation;
    if (size.width < 2 || size.height < 1)
        return StatusBadSize;
    if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr)
        return StatusNullPointer;
    const Yuv422Obj* o = objOf(pSpec);
    if (o->id != kYuv422Id)
        return StatusBadContext;
    if (off.x < 0 || off.y < 0 || off.x >= o->dstW || off.y >= o->dstH)
        return StatusOutOfRange;
    if (off.x & 1)
        return StatusBadSrcOffset;
    *po = o;
    *w = (uint32_t(off.x) + uint32_t(size.width) > uint32_t(o->dstW)) ? o->dstW - off.x : size.width;
    *h = (int64_t(off.y) + size.height > o->dstH) ? o->dstH - off.y : size.height;
    return StatusOk;
}

StatusCode tileWarn(const Yuv422Obj* o, RoiSize size)
{
    return ((size.width & 1) || size.width > o->dstW || size.height > o->dstH) ? StatusWarnSizeReduced : StatusOk;
}

// Source addressing of a tile: byte b of absolute source row r.
struct SrcView {
    const uint8_t* p; // tile source pointer
    int64_t step;
    int32_t sy, originX;
    const uint8_t* row(int32_t r) const { return p + (int64_t(r) - sy) * step - originX; }
};

// ---- linear kernels ----------------------------------------------------

void ownResizeYUV422LinearRow_8u32f_C2(const uint8_t* srcRow, int32_t P, const int32_t* lumaCols, const int32_t* chromaCols, const float* lumaFrac, const float* chromaFrac, float* lumaOut, float* uOut, float* vOut)
{
    int32_t j = 0, k = 0;
#if defined(__AVX2__)
    // Eight samples a step: one four-byte load per luma entry (bytes 0 and
    // 2), two per chroma entry (bytes 1 and 3 at e and at e + 4).
    const __m256i lo = _mm256_set1_epi32(0xFF);
    auto lerp8 = [](__m256i a, __m256i b, const float* f) {
        const __m256 x = _mm256_cvtepi32_ps(a);
        return _mm256_fmadd_ps(_mm256_loadu_ps(f), _mm256_sub_ps(_mm256_cvtepi32_ps(b), x), x);
    };
    // Four-byte loads put together in registers: the hardware gathers cost
    // several times as much for the same bytes.
    auto gather8 = [&](const int32_t* e, int32_t add) {
        auto at = [&](int n) { int v; std::memcpy(&v, srcRow + e[n] + add, 4); return v; };
        const __m128i l = _mm_insert_epi32(_mm_insert_epi32(_mm_insert_epi32(_mm_cvtsi32_si128(at(0)), at(1), 1), at(2), 2), at(3), 3);
        const __m128i h = _mm_insert_epi32(_mm_insert_epi32(_mm_insert_epi32(_mm_cvtsi32_si128(at(4)), at(5), 1), at(6), 2), at(7), 3);
        return _mm256_inserti128_si256(_mm256_castsi128_si256(l), h, 1);
    };
    for (; j + 8 <= 2 * P; j += 8) {
        const __m256i g = gather8(lumaCols + j, 0);
        _mm256_storeu_ps(lumaOut + j, lerp8(_mm256_and_si256(g, lo), _mm256_and_si256(_mm256_srli_epi32(g, 16), lo), lumaFrac + j));
    }
    for (; k + 8 <= P; k += 8) {
        const __m256i g0 = gather8(chromaCols + k, 0);
        const __m256i g1 = gather8(chromaCols + k, 4);
        _mm256_storeu_ps(uOut + k, lerp8(_mm256_and_si256(_mm256_srli_epi32(g0, 8), lo), _mm256_and_si256(_mm256_srli_epi32(g1, 8), lo), chromaFrac + k));
        _mm256_storeu_ps(vOut + k, lerp8(_mm256_srli_epi32(g0, 24), _mm256_srli_epi32(g1, 24), chromaFrac + k));
    }
#endif
    for (; j < 2 * P; ++j) {
        const int32_t e = lumaCols[j];
        lumaOut[j] = lerp(srcRow[e], srcRow[e + 2], lumaFrac[j]);
    }
    for (; k < P; ++k) {
        const int32_t e = chromaCols[k];
        uOut[k] = lerp(srcRow[e + 1], srcRow[e + 5], chromaFrac[k]);
        vOut[k] = lerp(srcRow[e + 3], srcRow[e + 7], chromaFrac[k]);
    }
}

// Halving rows: with every fraction 0.5 both lerps of the float road are
// exact (fma(0.5, b - a, a) = (a + b) / 2 holds a half-integer, then the
// mean of two half-integers a quarter-integer, both well inside float
// precision), so a byte is s / 4 for the integer sum s of its four samples,
// rounded to nearest with ties to even as the conversion does in the
// default mode: (s + 1 + ((s >> 2) & 1)) >> 2. Pair k of the output takes
// source bytes 8k..8k+7 of rows T and T + 1: Y0 from bytes 0, 2; U from 1, 5;
// Y1 from 4, 6; V from 3, 7.
inline uint8_t quarterRound(uint32_t s) { return static_cast<uint8_t>((s + 1 + ((s >> 2) & 1)) >> 2); }

void ownResizeYUV422HalfRow_8u_C2(const uint8_t* a, const uint8_t* b, uint8_t* d, int32_t P)
{
    int32_t k = 0;
#if defined(__AVX2__)
    // Eight pairs a step: neighbours side by side, summed to 16 bits by the
    // multiply-add with ones, the rows added, rounded and packed.
    const __m256i order = _mm256_setr_epi8(0, 2, 1, 5, 4, 6, 3, 7, 8, 10, 9, 13, 12, 14, 11, 15, 0, 2, 1, 5, 4, 6, 3, 7, 8, 10, 9, 13, 12, 14, 11, 15);
    const __m256i ones = _mm256_set1_epi8(1);
    const __m256i one16 = _mm256_set1_epi16(1);
    auto sums = [&](const uint8_t* p, const uint8_t* q) {
        const __m256i x = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), order);
        const __m256i y = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)), order);
        const __m256i s = _mm256_add_epi16(_mm256_maddubs_epi16(x, ones), _mm256_maddubs_epi16(y, ones));
        const __m256i odd = _mm256_and_si256(_mm256_srli_epi16(s, 2), one16);
        return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(s, one16), odd), 2);
    };
    for (; k + 8 <= P; k += 8) {
        const __m256i lo = sums(a + 8 * k, b + 8 * k);
        const __m256i hi = sums(a + 8 * k + 32, b + 8 * k + 32);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * k), _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8));
    }
#endif
    for (; k < P; ++k) {
        const uint8_t* p = a + 8 * k;
        const uint8_t* q = b + 8 * k;
        d[4 * k + 0] = quarterRound(uint32_t(p[0]) + p[2] + q[0] + q[2]);
        d[4 * k + 1] = quarterRound(uint32_t(p[1]) + p[5] + q[1] + q[5]);
        d[4 * k + 2] = quarterRound(uint32_t(p[4]) + p[6] + q[4] + q[6]);
        d[4 * k + 3] = quarterRound(uint32_t(p[3]) + p[7] + q[3] + q[7]);
    }
}

// The rounding above is the default mode's; another mode keeps the float
// road. The mode the conversions use is the one in the vector control word.
inline bool nearestRounding()
{
#if defined(__SSE2__)
    return (_mm_getcsr() & 0x6000) == 0;
#else
    return false;
#endif
}

void ownResizeYUV422LinearBlock_8u_C2(const SrcView& src, uint8_t* dst, int32_t dstStep, int32_t P, int32_t R, const int32_t* rowIdx, const int32_t* lumaCols, const int32_t* chromaCols, const float* rowFrac, const float* lumaFrac, const float* chromaFrac, float* rows[6])
{
    float* topY = rows[0];
    float* topU = rows[2];
    float* topV = rows[4];
    float* botY = rows[1];
    float* botU = rows[3];
    float* botV = rows[5];
    // Row rowIdx[0] goes into the top set; the first row then adds t + 1.
    ownResizeYUV422LinearRow_8u32f_C2(src.row(rowIdx[0]), P, lumaCols, chromaCols, lumaFrac, chromaFrac, topY, topU, topV);
    int32_t cur = rowIdx[0] - 1;
    bool first = true;
    for (int32_t i = 0; i < R; ++i) {
        const int32_t t = rowIdx[i];
        if (first) {
            ownResizeYUV422LinearRow_8u32f_C2(src.row(t + 1), P, lumaCols, chromaCols, lumaFrac, chromaFrac, botY, botU, botV);
            first = false;
            cur = t;
        } else if (t != cur) {
            if (t == cur + 1) {
                std::swap(topY, botY);
                std::swap(topU, botU);
                std::swap(topV, botV);
            } else {
                ownResizeYUV422LinearRow_8u32f_C2(src.row(t), P, lumaCols, chromaCols, lumaFrac, chromaFrac, topY, topU, topV);
            }
            ownResizeYUV422LinearRow_8u32f_C2(src.row(t + 1), P, lumaCols, chromaCols, lumaFrac, chromaFrac, botY, botU, botV);
            cur = t;
        }
        const float w = rowFrac[i];
        uint8_t* d = dst + int64_t(i) * dstStep;
        int32_t k = 0;
#if defined(__AVX2__)
        // Four pairs a step: the conversion rounds in the current mode and
        // the two packs saturate, as sat8 does.
        const __m128 vw = _mm_set1_ps(w);
        const __m128i uvOrder = _mm_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
        auto blend = [&](const float* a, const float* b) {
            const __m128 x = _mm_loadu_ps(a);
            return _mm_cvtps_epi32(_mm_fmadd_ps(vw, _mm_sub_ps(_mm_loadu_ps(b), x), x));
        };
        for (; k + 4 <= P; k += 4) {
            const __m128i y16 = _mm_packs_epi32(blend(topY + 2 * k, botY + 2 * k), blend(topY + 2 * k + 4, botY + 2 * k + 4));
            const __m128i uv16 = _mm_packs_epi32(blend(topU + k, botU + k), blend(topV + k, botV + k));
            const __m128i y8 = _mm_packus_epi16(y16, y16);
            const __m128i uv8 = _mm_shuffle_epi8(_mm_packus_epi16(uv16, uv16), uvOrder);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * k), _mm_unpacklo_epi8(y8, uv8));
        }
#endif
        for (; k < P; ++k) {
            d[4 * k + 0] = sat8(lerp(topY[2 * k], botY[2 * k], w));
            d[4 * k + 1] = sat8(lerp(topU[k], botU[k], w));
            d[4 * k + 2] = sat8(lerp(topY[2 * k + 1], botY[2 * k + 1], w));
            d[4 * k + 3] = sat8(lerp(topV[k], botV[k], w));
        }
    }
}

struct EdgeGeom {
    int32_t srcW, srcH, x, y, H;
    const int32_t* rowIdx;  // tile slice
    const float* rowFrac;   // object's table, indexed y + i
    int32_t top, bottom;
};

// Bilinear sample of two rows at entry e (no clamping).
inline float bilinear(const uint8_t* a, const uint8_t* b, int32_t e, int32_t next, float fx, float fy)
{
    const float s = lerp(a[e], a[e + next], fx);
    const float d = std::fmaf(fx, float(b[e + next]) - float(b[e]), float(b[e]) - s);
    return std::fmaf(d, fy, s);
}

void ownResizeYUV422LinearEdgeLuma_8u_C2(const SrcView& src, uint8_t* pDst, int32_t dstStep, const EdgeGeom& g, int32_t M, const int32_t* lumaCols, const float* lumaFrac, int32_t lumaLeft, int32_t lumaRight, int32_t wideLeft, int32_t wideRight)
{
    const int32_t last = 2 * g.srcW - 2;
    auto horiz = [&](const uint8_t* r, int32_t j) {
        const int32_t e = lumaCols[j];
        float a, b;
        if (e < 0) {
            a = b = r[0];
        } else if (e >= last) {
            a = b = r[last];
        } else {
            a = r[e];
            b = r[e + 2];
        }
        return lerp(a, b, lumaFrac[g.x + j]);
    };
    for (int32_t i = 0; i < g.top; ++i) {
        const uint8_t* r = src.row(0);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t j = 0; j < M; ++j)
            d[2 * j] = sat8(horiz(r, j));
    }
    for (int32_t i = g.top; i < g.H - g.bottom; ++i) {
        const int32_t T = g.rowIdx[i];
        const float fy = g.rowFrac[g.y + i];
        const uint8_t* a = src.row(T);
        const uint8_t* b = src.row(T + 1);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t j = 0; j < lumaLeft; ++j)
            d[2 * j] = sat8(lerp(a[0], b[0], fy));
        for (int32_t j = lumaLeft; j < wideLeft; ++j)
            d[2 * j] = sat8(bilinear(a, b, lumaCols[j], 2, lumaFrac[g.x + j], fy));
        for (int32_t j = M - wideRight; j < M - lumaRight; ++j)
            d[2 * j] = sat8(bilinear(a, b, lumaCols[j], 2, lumaFrac[g.x + j], fy));
        for (int32_t j = std::max(M - wideRight, M - lumaRight); j < M; ++j)
            d[2 * j] = sat8(lerp(a[last], b[last], fy));
    }
    for (int32_t i = std::max(g.H - g.bottom, g.top); i < g.H; ++i) {
        const uint8_t* r = src.row(g.srcH - 1);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t j = 0; j < M; ++j)
            d[2 * j] = sat8(horiz(r, j));
    }
}

// Chroma strips; pDst addresses the tile's first byte, U at +1, V at +3.
void ownResizeYUV422LinearEdgeChroma_8u_C2(const SrcView& src, uint8_t* pDst, int32_t dstStep, const EdgeGeom& g, int32_t P, const int32_t* chromaCols, const float* chromaFrac, int32_t leftPairs, int32_t rightPairs)
{
    // The last whole pair: an odd width's last pixel has no V of its own.
    const int32_t last = 4 * ((g.srcW >> 1) - 1);
    const int32_t x2 = g.x / 2;
    auto horiz = [&](const uint8_t* r, int32_t k, uint8_t* d) {
        const int32_t e = chromaCols[k];
        int32_t e0 = e, e1 = e + 4;
        if (e < 0)
            e0 = e1 = 0;
        else if (e >= last)
            e0 = e1 = last;
        const float f = chromaFrac[x2 + k];
        d[4 * k + 1] = sat8(lerp(r[e0 + 1], r[e1 + 1], f));
        d[4 * k + 3] = sat8(lerp(r[e0 + 3], r[e1 + 3], f));
    };
    for (int32_t i = 0; i < g.top; ++i) {
        const uint8_t* r = src.row(0);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t k = 0; k < P; ++k)
            horiz(r, k, d);
    }
    for (int32_t i = g.top; i < g.H - g.bottom; ++i) {
        const int32_t T = g.rowIdx[i];
        const float fy = g.rowFrac[g.y + i];
        const uint8_t* a = src.row(T);
        const uint8_t* b = src.row(T + 1);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t k = 0; k < leftPairs; ++k) {
            d[4 * k + 1] = sat8(lerp(a[1], b[1], fy));
            d[4 * k + 3] = sat8(lerp(a[3], b[3], fy));
        }
        for (int32_t k = P - rightPairs; k < P; ++k) {
            d[4 * k + 1] = sat8(lerp(a[last + 1], b[last + 1], fy));
            d[4 * k + 3] = sat8(lerp(a[last + 3], b[last + 3], fy));
        }
    }
    for (int32_t i = std::max(g.H - g.bottom, g.top); i < g.H; ++i) {
        const uint8_t* r = src.row(g.srcH - 1);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t k = 0; k < P; ++k)
            horiz(r, k, d);
    }
}

inline int32_t clampRun(int32_t count, int32_t before, int32_t limit)
{
    return std::min(std::max(0, count - before), limit);
}

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliResizeYUV422GetSize(RoiSize srcSize, RoiSize dstSize, int32_t interpolation, uint32_t antialiasing, int32_t* pSpecSize, int32_t* pInitBufSize)
{
    if (pSpecSize == nullptr || pInitBufSize == nullptr)
        return StatusNullPointer;
    if (srcSize.width == 0 || srcSize.height == 0 || dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    if (srcSize.width < 2 || srcSize.height < 1 || dstSize.width < 2 || dstSize.height < 1)
        return StatusBadSize;
    if (uint32_t(interpolation) > 16 || ((0x10147u >> interpolation) & 1) == 0)
        return StatusBadInterpolation;
    const int64_t S = up32(dstSize.height) + up32(dstSize.width) + up32(dstSize.width) / 2;
    int64_t bytes = 4 * S + 192;
    if (interpolation != 1 && interpolation != 2)
        return StatusBadMode;
    if (interpolation == 2) {
        if (antialiasing != 0)
            return StatusBadMode;
        if (srcSize.width < 4 || srcSize.height == 1)
            return StatusBadSize;
        bytes += 4 * S;
    }
    if (bytes > 0x7FFFFFBE)
        return StatusSizeOverflow;
    *pSpecSize = static_cast<int32_t>(bytes + 64);
    *pInitBufSize = 64;
    if ((srcSize.width | dstSize.width) & 1)
        return StatusWarnSizeReduced;
    if (interpolation == 1 && antialiasing != 0)
        return StatusWarnAntialiasIgnored;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV422GetBufSize(const ResizeYUV422Spec* pSpec, RoiSize dstSize, int32_t* pBufSize)
{
    if (pSpec == nullptr || pBufSize == nullptr)
        return StatusNullPointer;
    if (dstSize.width == 0 || dstSize.height == 0)
        return StatusWarnNoOperation;
    const Yuv422Obj* o = objOf(pSpec);
    if (o->id != kYuv422Id)
        return StatusBadContext;
    const int32_t w = dstSize.width, h = dstSize.height;
    if (w < 2 || h < 1)
        return StatusBadSize;
    int64_t B = 4 * (up32(h) + up32(w) + up32(w / 2));
    if (o->interpolation == 2)
        B += ((8 * int64_t(w) + 252) & ~int64_t{127}) + ((8 * int64_t(even(w)) + 504) & ~int64_t{255});
    if (B > 0x7FFFFFBE)
        return StatusSizeOverflow;
    *pBufSize = static_cast<int32_t>(B + 64);
    return ((w & 1) || w > o->dstW || h > o->dstH) ? StatusWarnSizeReduced : StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV422GetBorderSize(const ResizeYUV422Spec* pSpec, ResizeBorderSize* pBorderSize)
{
    if (pSpec == nullptr || pBorderSize == nullptr)
        return StatusNullPointer;
    const Yuv422Obj* o = objOf(pSpec);
    if (o->id != kYuv422Id)
        return StatusBadContext;
    *pBorderSize = o->border;
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV422GetSrcOffset(const ResizeYUV422Spec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset)
{
    if (pSpec == nullptr || pSrcOffset == nullptr)
        return StatusNullPointer;
    const Yuv422Obj* o = objOf(pSpec);
    if (o->id != kYuv422Id)
        return StatusBadContext;
    if (dstOffset.x < 0 || dstOffset.y < 0 || dstOffset.x >= o->dstW || dstOffset.y >= o->dstH)
        return StatusOutOfRange;
    if (dstOffset.x & 1)
        return StatusBadSrcOffset;
    int32_t sx, sy;
    tileSrcOrigin(o, dstOffset.x, dstOffset.y, &sx, &sy);
    *pSrcOffset = ImagePoint{even(sx), sy};
    return StatusOk;
}

ZYLIMAGE_API StatusCode zyliResizeYUV422GetSrcRoi(const ResizeYUV422Spec* pSpec, ImagePoint dstRoiOffset, RoiSize dstRoiSize, ImagePoint* pSrcRoiOffset, RoiSize* pSrcRoiSize)
{
    if (pSpec == nullptr || pSrcRoiOffset == nullptr || pSrcRoiSize == nullptr)
        return StatusNullPointer;
    const Yuv422Obj* o = objOf(pSpec);
    if (o->id != kYuv422Id)
        return StatusBadContext;
    const int32_t x = dstRoiOffset.x, y = dstRoiOffset.y;
    if (x < 0 || y < 0 || x >= o->dstW || y >= o->dstH)
        return StatusOutOfRange;
    if (dstRoiSize.width < 2 || dstRoiSize.height < 1)
        return StatusBadSize;
    if (x & 1)
        return StatusBadSrcOffset;
    const int32_t w = (uint32_t(x) + uint32_t(dstRoiSize.width) > uint32_t(o->dstW)) ? o->dstW - x : dstRoiSize.width;
    const int32_t h = (int64_t(y) + dstRoiSize.height > o->dstH) ? o->dstH - y : dstRoiSize.height;
    int32_t sx, sy;
    tileSrcOrigin(o, x, y, &sx, &sy);
    const int32_t c = o->lumaCols[x + w - 1] / 2;
    const int32_t r = o->rowIdx[y + h - 1];
    *pSrcRoiOffset = ImagePoint{even(sx), sy};
    *pSrcRoiSize = RoiSize{even(c + 2) - even(sx), r - sy + 1};
    return tileWarn(o, dstRoiSize);
}

ZYLIMAGE_API StatusCode zyliResizeYUV422NearestInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV422Spec* pSpec)
{
    Yuv422Obj* o = nullptr;
    if (const StatusCode st = initHeader(srcSize, dstSize, pSpec, 1, &o); st != StatusOk)
        return st;
    const double q = double(srcSize.height) * (1.0 / double(dstSize.height));
    for (int32_t i = 0; i < dstSize.height; ++i)
        o->rowIdx[i] = static_cast<int32_t>(std::fma(q, i + 0.5, -1e-10));
    const double r = double(srcSize.width) / double(dstSize.width);
    for (int32_t j = 0; j < dstSize.width; ++j)
        o->lumaCols[j] = 2 * static_cast<int32_t>(std::fma(r, j + 0.5, -1e-10));
    // An odd source width has no whole pair after pair srcW/2 - 1: the pairs
    // past it take that one, so that no V byte is read beyond the row.
    const int32_t lastPair = (srcSize.width >> 1) - 1;
    for (int32_t k = 0; k < (dstSize.width >> 1); ++k)
        o->chromaCols[k] = 4 * std::min(static_cast<int32_t>(std::fma(r, k + 0.5, -1e-10)), lastPair);
    return oddWarn(srcSize, dstSize);
}

ZYLIMAGE_API StatusCode zyliResizeYUV422Nearest_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, ImagePoint dstOffset, RoiSize dstSize, const ResizeYUV422Spec* pSpec, uint8_t* pBuffer)
{
    const Yuv422Obj* o = nullptr;
    int32_t w = 0, h = 0;
    if (const StatusCode st = tileChecks(pSrc, pDst, dstOffset, dstSize, pSpec, pBuffer, &o, &w, &h); st != StatusOk)
        return st;
    const int32_t x = dstOffset.x, y = dstOffset.y;
    int32_t sx, sy;
    tileSrcOrigin(o, x, y, &sx, &sy);
    const SrcView src{pSrc, srcStep, sy, 2 * even(sx)};
    const int32_t P = w / 2;
    const int32_t* luma = o->lumaCols + x;
    const int32_t* chroma = o->chromaCols + x / 2;
    for (int32_t i = 0; i < h; ++i) {
        const uint8_t* row = src.row(o->rowIdx[y + i]);
        uint8_t* d = pDst + int64_t(i) * dstStep;
        for (int32_t k = 0; k < P; ++k) {
            const int32_t q = chroma[k];
            d[4 * k + 0] = row[luma[2 * k]];
            d[4 * k + 1] = row[q + 1];
            d[4 * k + 2] = row[luma[2 * k + 1]];
            d[4 * k + 3] = row[q + 3];
        }
    }
    return tileWarn(o, dstSize);
}

ZYLIMAGE_API StatusCode zyliResizeYUV422LinearInit(RoiSize srcSize, RoiSize dstSize, ResizeYUV422Spec* pSpec)
{
    Yuv422Obj* o = nullptr;
    if (const StatusCode st = initHeader(srcSize, dstSize, pSpec, 2, &o); st != StatusOk)
        return st;
    const double rcp = 1.0 / double(dstSize.height);
    for (int32_t i = 0; i < dstSize.height; ++i) {
        const double c = std::fma(double(srcSize.height) * (i + 0.5), rcp, -0.5);
        const double f = std::floor(c);
        o->rowIdx[i] = static_cast<int32_t>(f);
        o->rowFrac[i] = static_cast<float>(c - f);
        o->top += c < 0;
        o->bottom += c >= srcSize.height - 1;
    }
    const double r = double(srcSize.width) / double(dstSize.width);
    const int32_t half = dstSize.width >> 1;
    const int32_t lastPair = 4 * ((srcSize.width >> 1) - 1);
    for (int32_t j = 0; j < dstSize.width; ++j) {
        const double c = std::fma(j + 0.5, r, -0.5);
        const double f = std::floor(c);
        o->lumaCols[j] = 2 * static_cast<int32_t>(f);
        o->lumaFrac[j] = static_cast<float>(c - f);
        if (j < half) {
            o->chromaCols[j] = 4 * static_cast<int32_t>(f);
            o->chromaFrac[j] = o->lumaFrac[j];
            o->left += c < 0;
            o->chromaRight += o->chromaCols[j] >= lastPair;
        } else {
            o->right += c >= srcSize.width - 1;
        }
    }
    bool halves = srcSize.width == 2 * dstSize.width && srcSize.height == 2 * dstSize.height && o->left == 0 && o->right == 0 && o->top == 0 && o->bottom == 0 && o->chromaRight == 0;
    for (int32_t i = 0; i < dstSize.height; ++i)
        halves = halves && o->rowIdx[i] == 2 * i && o->rowFrac[i] == 0.5f;
    for (int32_t j = 0; j < dstSize.width; ++j)
        halves = halves && o->lumaCols[j] == 4 * j && o->lumaFrac[j] == 0.5f;
    for (int32_t k = 0; k < half; ++k)
        halves = halves && o->chromaCols[k] == 8 * k && o->chromaFrac[k] == 0.5f;
    o->halves = halves;
    // fma(0, b - a, a) is a (or -0 for a = 0, which converts to 0) in every
    // rounding mode, so a zero fraction on both axes returns the sample.
    bool picks = o->left == 0 && o->right == 0 && o->top == 0 && o->bottom == 0 && o->chromaRight == 0;
    for (int32_t i = 0; i < dstSize.height; ++i)
        picks = picks && o->rowFrac[i] == 0.0f;
    for (int32_t j = 0; j < dstSize.width; ++j)
        picks = picks && o->lumaFrac[j] == 0.0f;
    for (int32_t k = 0; k < half; ++k)
        picks = picks && o->chromaFrac[k] == 0.0f;
    o->picks = picks;
    return oddWarn(srcSize, dstSize);
}

ZYLIMAGE_API StatusCode zyliResizeYUV422Linear_8u_C2R(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, ImagePoint dstOffset, RoiSize dstSize, BorderKind border, const uint8_t* pBorderValue, const ResizeYUV422Spec* pSpec, uint8_t* pBuffer)
{
    (void)pBorderValue;
    const Yuv422Obj* o = nullptr;
    int32_t w = 0, h = 0;
    if (const StatusCode st = tileChecks(pSrc, pDst, dstOffset, dstSize, pSpec, pBuffer, &o, &w, &h); st != StatusOk)
        return st;
    if (uint32_t(border) > 255 || (border != 0xF0 && border != 1))
        return StatusBadBorderType;
    const int32_t x = dstOffset.x, y = dstOffset.y;
    const int32_t M = even(w), P = M / 2;
    int32_t sx, sy;
    tileSrcOrigin(o, x, y, &sx, &sy);
    const SrcView src{pSrc, srcStep, sy, 2 * even(sx)};

    // Six float rows on 32-byte boundaries: two luma rows of M floats, four
    // chroma rows of P floats.
    float* rows[6];
    {
        auto a = reinterpret_cast<uintptr_t>(pBuffer);
        for (int n = 0; n < 6; ++n) {
            a = (a + 31) & ~uintptr_t{31};
            rows[n] = reinterpret_cast<float*>(a);
            a += sizeof(float) * size_t((n < 2) ? M : P);
        }
    }
    const int32_t* rowIdx = o->rowIdx + y;
    const int32_t* luma = o->lumaCols + x;
    const int32_t* chroma = o->chromaCols + x / 2;
    if (P < 1)
        return tileWarn(o, dstSize);

    // A halving has no replicated strips (no position lies before the first
    // sample or on the last), so both border kinds read the same bytes.
    if (o->halves && nearestRounding()) {
        for (int32_t i = 0; i < h; ++i)
            ownResizeYUV422HalfRow_8u_C2(src.row(rowIdx[i]) + chroma[0], src.row(rowIdx[i] + 1) + chroma[0], pDst + int64_t(i) * dstStep, P);
        return tileWarn(o, dstSize);
    }
    if (o->picks) {
        for (int32_t i = 0; i < h; ++i) {
            const uint8_t* row = src.row(rowIdx[i]);
            uint8_t* d = pDst + int64_t(i) * dstStep;
            for (int32_t k = 0; k < P; ++k) {
                const int32_t q = chroma[k];
                const uint32_t v = uint32_t(row[luma[2 * k]]) | uint32_t(row[q + 1]) << 8 | uint32_t(row[luma[2 * k + 1]]) << 16 | uint32_t(row[q + 3]) << 24;
                std::memcpy(d + 4 * k, &v, 4);
            }
        }
        return tileWarn(o, dstSize);
    }

    if (border == 0xF0) {
        ownResizeYUV422LinearBlock_8u_C2(src, pDst, dstStep, P, h, rowIdx, luma, chroma, o->rowFrac + y, o->lumaFrac + x, o->chromaFrac + x / 2, rows);
        return tileWarn(o, dstSize);
    }

    const int32_t D = o->dstW - x - M;
    const int32_t Dh = o->dstH - y - h;
    const int32_t Dp = (o->dstW >> 1) - x / 2 - P;
    EdgeGeom g{o->srcW, o->srcH, x, y, h, rowIdx, o->rowFrac, clampRun(o->top, y, h), clampRun(o->bottom, Dh, h)};
    const int32_t lumaLeft = clampRun(o->left, x, M);
    const int32_t lumaRight = clampRun(o->right, D, M);
    const int32_t wideLeft = clampRun(2 * o->left, x, M);
    const int32_t leftPairs = wideLeft / 2;
    // The right strip covers whole pairs: those the luma counts name and
    // those whose chroma needs the last pair clamped.
    int32_t rightPairs = std::max((clampRun(2 * o->right, D, M) + 1) / 2, clampRun(o->chromaRight, Dp, P));
    rightPairs = std::min(rightPairs, P - leftPairs);
    const int32_t wideRight = std::min(std::max(clampRun(2 * o->right, D, M), 2 * rightPairs), M - wideLeft);

    ownResizeYUV422LinearEdgeLuma_8u_C2(src, pDst, dstStep, g, M, luma, o->lumaFrac, lumaLeft, lumaRight, wideLeft, wideRight);
    ownResizeYUV422LinearEdgeChroma_8u_C2(src, pDst, dstStep, g, P, chroma, o->chromaFrac, leftPairs, rightPairs);
    const int32_t Ri = h - g.top - g.bottom;
    const int32_t Pi = P - leftPairs - rightPairs;
    if (Ri >= 1 && Pi >= 1)
        ownResizeYUV422LinearBlock_8u_C2(src, pDst + int64_t(g.top) * dstStep + 2 * wideLeft, dstStep, Pi, Ri, rowIdx + g.top, luma + wideLeft, chroma + leftPairs, o->rowFrac + y + g.top, o->lumaFrac + x + wideLeft, o->chromaFrac + x / 2 + leftPairs, rows);
    return tileWarn(o, dstSize);
}

} // extern "C"
