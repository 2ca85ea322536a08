// Image exponent: every element x becomes e^x; integers are scaled by
// 2^-sf, rounded half up and saturated (never below 0), floats get the
// single-precision vector exponential. The 8u and 16u rows answer the scale
// factors that matter from tables of exact results and compute the others
// in double precision; 16s and 32f rows are the vector exponentials.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/exp_tables.h"
#include "image/arith/explog_rows.h"
#include "image/arith/unary.h"
#include "signal/fir/expscalar.h"
#include "signal/iir/iir_design.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kLog2e = 1.4426950408889634;
// ln 2 in two parts; the first ends in 21 zero bits, so k times it is exact
// for every |k| below 2^21.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;

// log2 of e^x * 2^-sf to about 1e-11: enough to tell results that are
// certainly saturated or certainly 0 from the few that need the exponential.
inline double ownExpLog2(int32_t x, int32_t sf)
{
    return double(x) * kLog2e - double(sf);
}

// 8u, scale factors from 9 on: r = e^x * 2^-sf + 1/2 in one fused step.
inline uint8_t ownExpComputed_8u(uint8_t x, int32_t sf, double h)
{
    const double t = ownExpLog2(x, sf);
    if (t > 8.5) // r above 362
        return 255;
    if (t < -2.0) // r below 0.75
        return 0;
    const double r = std::fma(ownsExpScalar_64f(double(x)), h, 0.5);
    return r >= 255.0 ? uint8_t(255) : uint8_t(int32_t(r));
}

// 16u beyond the double exponential's range (x from 710 on): e^x = 2^k e^r
// with k the nearest integer to x / ln 2 and r = x - k ln 2, so that a
// scale factor near x / ln 2 still gets its small result instead of
// infinity times 2^-sf (or infinity times 0).
inline double ownExpBeyond_16u(int32_t x, int32_t sf)
{
    const double k = std::floor(double(x) * kLog2e + 0.5);
    const double r = (double(x) - k * kLn2Hi) - k * kLn2Lo;
    // Called with |x log2 e - sf| below 18, so k - sf is small.
    return std::ldexp(ownsExpScalar_64f(r), int32_t(k) - sf);
}

// 16u, scale factors from 17 on: p = e^x * 2^-sf, one rounded product.
inline uint16_t ownExpComputed_16u(uint16_t x, int32_t sf, double h)
{
    const double t = ownExpLog2(x, sf);
    if (t > 17.0) // p above 131071
        return 65535;
    if (t < -2.0) // p below 0.25
        return 0;
    const double p = x < 710 ? ownsExpScalar_64f(double(x)) * h : ownExpBeyond_16u(x, sf);
    return p > 65535.0 ? uint16_t(65535) : uint16_t(int32_t(p + 0.5));
}

// Table row: entries for x = 0..15, 255 from 16 on.
void ownExpTable_8u(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t* row)
{
    int32_t i = 0;
#if defined(__AVX2__)
    if (ownRowsApart(s, d, n)) {
        const __m256i table = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(row)));
        const __m256i sixteen = _mm256_set1_epi8(16);
        for (; i + 32 <= n; i += 32) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            // Lanes of 16 and above: all ones, which is 255 after the or.
            const __m256i high = _mm256_cmpeq_epi8(_mm256_max_epu8(x, sixteen), x);
            const __m256i r = _mm256_or_si256(_mm256_shuffle_epi8(table, x), high);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
        }
    }
#endif
    for (; i < n; ++i) {
        const uint8_t x = s[i];
        d[i] = x < 16 ? row[x] : uint8_t(255);
    }
}

// Table row: entries for x = 0..23, 65535 from 24 on (the row holds 32
// entries, the last eight 65535).
void ownExpTable_16u(const uint16_t* s, uint16_t* d, int32_t n, const uint16_t* row)
{
    int32_t i = 0;
#if defined(__AVX2__)
    if (ownRowsApart(s, d, n)) {
        const __m256i last = _mm256_set1_epi32(24);
        const __m256i low16 = _mm256_set1_epi32(0xFFFF);
        const int* base = reinterpret_cast<const int*>(row);
        for (; i + 16 <= n; i += 16) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            const __m256i lo = _mm256_min_epi32(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(x)), last);
            const __m256i hi = _mm256_min_epi32(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(x, 1)), last);
            // Each gather reads entries k and k + 1 (k <= 24) and keeps k.
            const __m256i glo = _mm256_and_si256(_mm256_i32gather_epi32(base, lo, 2), low16);
            const __m256i ghi = _mm256_and_si256(_mm256_i32gather_epi32(base, hi, 2), low16);
            const __m256i r = _mm256_permute4x64_epi64(_mm256_packus_epi32(glo, ghi), 0xD8);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
        }
    }
#endif
    for (; i < n; ++i) {
        const uint16_t x = s[i];
        d[i] = row[x < 24 ? x : 24];
    }
}

// The row routines: (source row, destination row, elements, scale factor),
// the rows the same row or apart for the vector paths.
void ownExpRow_8u_Sfs(const uint8_t* s, uint8_t* d, int32_t n, int32_t sf)
{
    if (sf >= -6 && sf <= 8) {
        ownExpTable_8u(s, d, n, kExpTable_8u[sf + 6]);
    } else if (sf == -7) {
        // e^0 * 2^7 = 128; e^1 * 2^7 is above 255.
        ownMapRow(s, d, n, [](uint8_t x) { return x == 0 ? uint8_t(128) : uint8_t(255); });
    } else if (sf <= -8) {
        std::memset(d, 255, size_t(n));
    } else {
        const double h = ownsPowScalar_64f(2.0, -double(sf));
        ownMapRow(s, d, n, [sf, h](uint8_t x) { return ownExpComputed_8u(x, sf, h); });
    }
}

void ownExpRow_16u_Sfs(const uint16_t* s, uint16_t* d, int32_t n, int32_t sf)
{
    if (sf >= -15 && sf <= 16) {
        ownExpTable_16u(s, d, n, kExpTable_16u[sf + 15]);
    } else if (sf <= -16) {
        std::fill_n(d, n, uint16_t(65535));
    } else {
        const double h = ownsPowScalar_64f(2.0, -double(sf));
        ownMapRow(s, d, n, [sf, h](uint16_t x) { return ownExpComputed_16u(x, sf, h); });
    }
}

struct ExpOp {
    // A call reports the first row's warning, and a row the warning of its
    // last element that warned: rows must not be joined.
    static constexpr bool kJoinRows = false;
    template <Layout L, class T>
    static StatusCode check(Roi64 roi, int, std::initializer_list<const void*> ptrs,
                            std::initializer_list<int64_t> steps)
    {
        return ownCheckUnary(roi, ptrs, steps);
    }
    static StatusCode row(const uint8_t* s, uint8_t* d, int32_t n, int sf)
    {
        ownExpRow_8u_Sfs(s, d, n, sf);
        return StatusOk;
    }
    static StatusCode row(const uint16_t* s, uint16_t* d, int32_t n, int sf)
    {
        ownExpRow_16u_Sfs(s, d, n, sf);
        return StatusOk;
    }
    // The vector exponentials fail only on arguments the checks rule out.
    static StatusCode row(const int16_t* s, int16_t* d, int32_t n, int sf)
    {
        if (s == d)
            zylsExp_16s_ISfs(d, n, sf);
        else
            zylsExp_16s_Sfs(s, d, n, sf);
        return StatusOk;
    }
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        return s == d ? zylsExp_32f_I(d, n) : zylsExp_32f(s, d, n);
    }
};

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliExp_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<ExpOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<ExpOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliExp_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ExpOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliExp_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<ExpOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliExp_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ExpOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliExp_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<ExpOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
