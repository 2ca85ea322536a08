// Image natural logarithm: every element x becomes ln x; integers are
// scaled by 2^-sf, rounded half up and saturated, a zero gives the type's
// lowest value and a warning. The 8u and 16u rows answer most scale factors
// by comparisons with thresholds of the rule; 8u computes its large results
// in double precision and 16u its scale factors -14..-2 in a
// single-precision block routine of its own. 16s and 32f rows are the
// vector logarithms.
#include "zylimage.h"
#include "zylsignal.h"

#include "image/arith/explog_rows.h"
#include "image/arith/ln_tables.h"
#include "image/arith/unary.h"
#include "signal/gen/lnscalar.h"
#include "signal/iir/iir_design.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// ---- 8u ----------------------------------------------------------------

// Scale factors of -3 and below: r = ln x * 2^-sf + 1/2 in one fused step.
// ln 1 is 0 whatever the scale (h is +Inf from -1024 down, and 0 * Inf
// would be NaN).
inline uint8_t ownLnComputed_8u(uint8_t x, double h)
{
    if (x <= 1)
        return 0;
    const double r = std::fma(ownsLnScalar_64f(double(x)), h, 0.5);
    return uint8_t(int32_t(std::min(r, 255.0)));
}

bool ownLnComputedRow_8u(const uint8_t* s, uint8_t* d, int32_t n, int32_t sf)
{
    const double h = ownsPowScalar_64f(2.0, -double(sf));
    if (n <= 256)
        return ownMapRow(s, d, n, [h](uint8_t x) { return ownLnComputed_8u(x, h); });
    // A long row reads a table of its 256 possible results.
    uint8_t table[256];
    for (int x = 0; x < 256; ++x)
        table[x] = ownLnComputed_8u(uint8_t(x), h);
    return ownMapRow(s, d, n, [&table](uint8_t x) { return table[x]; });
}

template <int N>
inline bool ownLnCountRow(const uint8_t* s, uint8_t* d, int32_t n, const uint8_t (&t)[N])
{
    return ownMapRow(s, d, n, [&t](uint8_t x) { return ownCountThresholds(x, t); });
}

// ---- 16u block routine ---------------------------------------------------

constexpr float kLn2_32f = 0.693147182f;
constexpr float kLnP4 = 0.237624556f, kLnP3 = 0.285253823f, kLnP2 = 0.400005966f, kLnP1 = 0.666666627f;
constexpr float kLnClamp = 2147483520.0f;

inline float ownFloatOfBits(uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

inline uint32_t ownBitsOfFloat(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

struct LnScale {
    float s;  // 2^-sf
    float sl; // 2^-sf * ln 2
};

inline LnScale ownLnScale(int32_t sf)
{
    const float s = ownFloatOfBits(0x3F800000u - uint32_t(sf) * 0x800000u);
    return {s, s * kLn2_32f};
}

// x = 2^e m with m in [sqrt(2)/2, sqrt(2)), split at the fraction 0x3504F2.
struct LnSplit {
    float m;
    int32_t e;
};

inline LnSplit ownLnSplit(uint16_t x)
{
    const uint32_t b = ownBitsOfFloat(float(x));
    const uint32_t f = b & 0x7FFFFFu;
    const int32_t e = int32_t(b >> 23) - 127;
    if (f < 0x3504F2u)
        return {ownFloatOfBits(f | 0x3F800000u), e};
    return {ownFloatOfBits(f | 0x3F000000u), e + 1};
}

// y = P(u^2) (u S) + e (S ln 2), converted in the current rounding mode and
// saturated; x = 0 (e = -127) gives 0.
inline uint16_t ownLnFinish(float u, int32_t e, LnScale k)
{
    if (e < -62)
        return 0;
    const float b = u * u;
    const float p = (((kLnP4 * b + kLnP3) * b + kLnP2) * b + kLnP1) * b + 2.0f;
    float y = p * (u * k.s) + float(e) * k.sl;
    y = std::min(std::max(y, -kLnClamp), kLnClamp);
    const long r = std::lrint(y);
    return uint16_t(std::clamp(r, 0L, 65535L));
}

inline uint16_t ownLnDivided(uint16_t x, LnScale k)
{
    const LnSplit a = ownLnSplit(x);
    return ownLnFinish((a.m - 1.0f) / (a.m + 1.0f), a.e, k);
}

// Elements i and i + 4 of eight share one reciprocal.
inline void ownLnPaired(const uint16_t* s, uint16_t* d, LnScale k)
{
    LnSplit a[8];
    for (int j = 0; j < 8; ++j)
        a[j] = ownLnSplit(s[j]);
    float u[8];
    for (int j = 0; j < 4; ++j) {
        const float q = 1.0f / ((a[j].m + 1.0f) * (a[j + 4].m + 1.0f));
        u[j] = (a[j].m - 1.0f) * (a[j + 4].m + 1.0f) * q;
        u[j + 4] = (a[j + 4].m - 1.0f) * (a[j].m + 1.0f) * q;
    }
    for (int j = 0; j < 8; ++j)
        d[j] = ownLnFinish(u[j], a[j].e, k);
}

#if defined(__AVX2__)
struct LnLanes {
    __m256 m;
    __m256i e;
};

inline LnLanes ownLnSplit8(__m128i x16)
{
    const __m256i b = _mm256_castps_si256(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(x16)));
    const __m256i f = _mm256_and_si256(b, _mm256_set1_epi32(0x7FFFFF));
    const __m256i upper = _mm256_cmpgt_epi32(f, _mm256_set1_epi32(0x3504F1)); // -1 where m goes below 1
    const __m256i e = _mm256_sub_epi32(_mm256_sub_epi32(_mm256_srli_epi32(b, 23), _mm256_set1_epi32(127)), upper);
    const __m256i exp = _mm256_blendv_epi8(_mm256_set1_epi32(0x3F800000), _mm256_set1_epi32(0x3F000000), upper);
    return {_mm256_castsi256_ps(_mm256_or_si256(f, exp)), e};
}

// Eight results as eight 32-bit integers, zeros of x already 0.
inline __m256i ownLnFinish8(__m256 u, __m256i e, LnScale k)
{
    const __m256 b = _mm256_mul_ps(u, u);
    __m256 p = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(kLnP4), b), _mm256_set1_ps(kLnP3));
    p = _mm256_add_ps(_mm256_mul_ps(p, b), _mm256_set1_ps(kLnP2));
    p = _mm256_add_ps(_mm256_mul_ps(p, b), _mm256_set1_ps(kLnP1));
    p = _mm256_add_ps(_mm256_mul_ps(p, b), _mm256_set1_ps(2.0f));
    const __m256 a = _mm256_mul_ps(p, _mm256_mul_ps(u, _mm256_set1_ps(k.s)));
    __m256 y = _mm256_add_ps(a, _mm256_mul_ps(_mm256_cvtepi32_ps(e), _mm256_set1_ps(k.sl)));
    y = _mm256_min_ps(_mm256_max_ps(y, _mm256_set1_ps(-kLnClamp)), _mm256_set1_ps(kLnClamp));
    const __m256i r = _mm256_cvtps_epi32(y); // the current rounding mode
    const __m256i zero = _mm256_cmpgt_epi32(_mm256_set1_epi32(-62), e);
    return _mm256_andnot_si256(zero, r);
}

// Sixteen results saturated to 16 bits, in order.
inline void ownLnStore16(uint16_t* d, __m256i lo, __m256i hi)
{
    const __m256i r = _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), r);
}

inline void ownLnStore8(uint16_t* d, __m256i r)
{
    const __m128i v = _mm_packus_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
}

inline __m256i ownLnDivided8(__m128i x, LnScale k)
{
    const LnLanes a = ownLnSplit8(x);
    const __m256 one = _mm256_set1_ps(1.0f);
    return ownLnFinish8(_mm256_div_ps(_mm256_sub_ps(a.m, one), _mm256_add_ps(a.m, one)), a.e, k);
}

inline __m256i ownLnPaired8(__m128i x, LnScale k)
{
    const LnLanes a = ownLnSplit8(x);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 up = _mm256_add_ps(a.m, one);
    const __m256 partner = _mm256_permute2f128_ps(up, up, 1); // m + 1 of element i + 4 (or i - 4)
    const __m256 q = _mm256_div_ps(one, _mm256_mul_ps(up, partner));
    const __m256 u = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(a.m, one), partner), q);
    return ownLnFinish8(u, a.e, k);
}
#endif

// Elements [i, n) of a block, u by one division each.
void ownLnDividedRun(const uint16_t* s, uint16_t* d, int32_t i, int32_t n, LnScale k)
{
#if defined(__AVX2__)
    for (; i + 16 <= n; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        ownLnStore16(d + i, ownLnDivided8(_mm256_castsi256_si128(x), k),
                     ownLnDivided8(_mm256_extracti128_si256(x, 1), k));
    }
    for (; i + 8 <= n; i += 8)
        ownLnStore8(d + i, ownLnDivided8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), k));
#endif
    for (; i < n; ++i)
        d[i] = ownLnDivided(s[i], k);
}

bool ownHasZero(const uint16_t* s, int32_t n)
{
    unsigned zero = 0;
    for (int32_t i = 0; i < n; ++i)
        zero |= unsigned(s[i] == 0);
    return zero != 0;
}

// One block of 1 to 256 elements, scale factors -14..-2; source and
// destination the same block or apart. A block of 32 or more whose
// source and destination lie on even addresses at the same place within
// 16 bytes takes the elements up to the destination's next 16-byte
// boundary one by one, then groups of eight whose elements i and i + 4
// share a reciprocal, then the rest one by one; every other block goes one
// by one. Returns 2 when the block held a zero, else 0.
int ownLnBlock_16u_Sfs(const uint16_t* s, uint16_t* d, int32_t n, int32_t sf)
{
    const bool zero = ownHasZero(s, n); // before an in-place block is overwritten
    const LnScale k = ownLnScale(sf);
    const uintptr_t as = reinterpret_cast<uintptr_t>(s), ad = reinterpret_cast<uintptr_t>(d);
    if (n >= 32 && ((as | ad) & 1) == 0 && (as & 15) == (ad & 15)) {
        const int32_t head = int32_t(((16 - (ad & 15)) & 15) / 2);
        ownLnDividedRun(s, d, 0, head, k);
        int32_t i = head;
#if defined(__AVX2__)
        for (; i + 16 <= n; i += 16) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            ownLnStore16(d + i, ownLnPaired8(_mm256_castsi256_si128(x), k),
                         ownLnPaired8(_mm256_extracti128_si256(x, 1), k));
        }
#endif
        for (; i + 8 <= n; i += 8)
            ownLnPaired(s + i, d + i, k);
        ownLnDividedRun(s, d, i, n, k);
    } else {
        ownLnDividedRun(s, d, 0, n, k);
    }
    return zero ? 2 : 0;
}

// ---- 16u rows ------------------------------------------------------------

template <int N>
inline bool ownLnCountRow(const uint16_t* s, uint16_t* d, int32_t n, const uint16_t (&t)[N])
{
    return ownMapRow(s, d, n, [&t](uint16_t x) { return ownCountThresholds(x, t); });
}

// Scale factors -15 and below: x = 0..8 from a small table, larger x as 8.
inline bool ownLnSmallRow(const uint16_t* s, uint16_t* d, int32_t n, const uint16_t (&t)[9])
{
    return ownMapRow(s, d, n, [&t](uint16_t x) {
        uint16_t r = 0;
        for (int k = 2; k <= 8; ++k)
            r = x >= k ? t[k] : r;
        return r;
    });
}

inline bool ownLnZeroRow(const uint8_t* s, uint8_t* d, int32_t n)
{
    return ownMapRow(s, d, n, [](uint8_t) { return uint8_t(0); });
}

inline bool ownLnZeroRow(const uint16_t* s, uint16_t* d, int32_t n)
{
    return ownMapRow(s, d, n, [](uint16_t) { return uint16_t(0); });
}

// The row routines: (source row, destination row, elements, scale factor),
// StatusWarnLnZeroArg when the row held a zero.
StatusCode ownLnRow_8u_Sfs(const uint8_t* s, uint8_t* d, int32_t n, int32_t sf)
{
    bool zero;
    switch (sf) {
    case 3:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_3);
        break;
    case 2:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_2);
        break;
    case 1:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_1);
        break;
    case 0:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_0);
        break;
    case -1:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_M1);
        break;
    case -2:
        zero = ownLnCountRow(s, d, n, kLnThresholds_8u_M2);
        break;
    default:
        // ln 255 / 16 is below 1/2.
        zero = sf >= 4 ? ownLnZeroRow(s, d, n) : ownLnComputedRow_8u(s, d, n, sf);
        break;
    }
    return zero ? StatusWarnLnZeroArg : StatusOk;
}

StatusCode ownLnRow_16u_Sfs(const uint16_t* s, uint16_t* d, int32_t n, int32_t sf)
{
    bool zero = false;
    switch (sf) {
    case 4:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_4);
        break;
    case 3:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_3);
        break;
    case 2:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_2);
        break;
    case 1:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_1);
        break;
    case 0:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_0);
        break;
    case -1:
        zero = ownLnCountRow(s, d, n, kLnThresholds_16u_M1);
        break;
    case -15:
        zero = ownLnSmallRow(s, d, n, kLnSmall_16u[0]);
        break;
    case -16:
        zero = ownLnSmallRow(s, d, n, kLnSmall_16u[1]);
        break;
    default:
        if (sf >= 5) { // ln 65535 / 32 is below 1/2
            zero = ownLnZeroRow(s, d, n);
        } else if (sf <= -17) {
            zero = ownLnSmallRow(s, d, n, kLnSmall_16u[2]);
        } else {
            constexpr int32_t kBlock = 256;
            for (int32_t i = 0; i < n; i += kBlock)
                zero |= ownLnBlock_16u_Sfs(s + i, d + i, std::min(kBlock, n - i), sf) != 0;
        }
        break;
    }
    return zero ? StatusWarnLnZeroArg : StatusOk;
}

struct LnOp {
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
        return ownLnRow_8u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const uint16_t* s, uint16_t* d, int32_t n, int sf)
    {
        return ownLnRow_16u_Sfs(s, d, n, sf);
    }
    static StatusCode row(const int16_t* s, int16_t* d, int32_t n, int sf)
    {
        return s == d ? zylsLn_16s_ISfs(d, n, sf) : zylsLn_16s_Sfs(s, d, n, sf);
    }
    static StatusCode row(const float* s, float* d, int32_t n, int)
    {
        return s == d ? zylsLn_32f_I(d, n) : zylsLn_32f(s, d, n);
    }
};

} // namespace

extern "C" {

ZYLIMAGE_API StatusCode zyliLn_8u_C1RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_8u_C3RSfs(const uint8_t* pSrc, int32_t srcStep, uint8_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_8u_C1IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_8u_C3IRSfs(uint8_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16u_C1RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16u_C3RSfs(const uint16_t* pSrc, int32_t srcStep, uint16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16u_C1IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16u_C3IRSfs(uint16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16s_C1RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16s_C3RSfs(const int16_t* pSrc, int32_t srcStep, int16_t* pDst, int32_t dstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryR<LnOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16s_C1IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_16s_C3IRSfs(int16_t* pSrcDst, int32_t srcDstStep, RoiSize roiSize, int32_t scaleFactor)
{
    return ownUnaryIR<LnOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), scaleFactor);
}
ZYLIMAGE_API StatusCode zyliLn_32f_C1R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<LnOp, Layout::C1>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliLn_32f_C3R(const float* pSrc, int32_t srcStep, float* pDst, int32_t dstStep, RoiSize roiSize)
{
    return ownUnaryR<LnOp, Layout::C3>(pSrc, srcStep, pDst, dstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliLn_32f_C1IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<LnOp, Layout::C1>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}
ZYLIMAGE_API StatusCode zyliLn_32f_C3IR(float* pSrcDst, int32_t srcDstStep, RoiSize roiSize)
{
    return ownUnaryIR<LnOp, Layout::C3>(pSrcDst, srcDstStep, ownRoi(roiSize), 0);
}

} // extern "C"
