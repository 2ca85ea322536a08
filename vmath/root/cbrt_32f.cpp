// Cube roots of single-precision vectors.
//
// x = (-1)^s 2^(3(q-42)) 2^r y with y in [1, 2): a reciprocal rt of y cut to
// (1 + j/32)/2 gives t = rt y - 1 (one rounding, |t| <= 1/32), and the root
// is the scale (-1)^s 2^(q-42) times K = cbrt(2^(r+1)/(1 + j/32)) from a
// table times (1 + t)^(1/3): a fitted quadratic (A21, A11) or the series to
// t^4 with K as head and tail (A24). The reciprocal is the IEEE quotient
// 1/y, held below 1 (the table row of rt = 1 would be the wrong one), so the
// row depends on y alone and the results are the same on every machine.
// Zeros, denormals, infinities and NaNs go to ownVmCbrtSpecial_32f; nothing
// warns.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/lookup.h"
#include "vmath/root/root_tables.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace {

// Both coefficients are fitted over the range of t, roughly -1/32 to 0, so they sit slightly off
// 1/3 and -1/9. They belong together: changing one alone spoils the fit.
constexpr float kC1 = 0x1.554c3ep-2f;  // 0.3332986533641815
constexpr float kC2 = -0x1.d3488p-4f;  // -0.11408281326293945
// With |t| at most 1/32, the first omitted term, 22/729 t^5, stays below 1e-9 relative, well under
// half a unit in the last place of a float.
constexpr float kT1 = 0x1.555556p-2f;  // 1/3
constexpr float kT2 = -0x1.c71c72p-4f; // -1/9
constexpr float kT3 = 0x1.f9add4p-5f;  // 5/81
constexpr float kT4 = -0x1.511e8ep-5f; // -10/243

// Exponent field 0 (zeros, denormals) or 255 (infinities, NaNs).
inline bool ownVmCbrtFlag_32f(float x)
{
    // The sum wraps, so one signed comparison catches both ends. Field 0 gives 0x7F800000 and up,
    // all positive; field 1 starts at 0x80000000, the most negative integer. The largest finite
    // value gives 0xFEFFFFFF = -16777217, just not flagged, and infinity gives -16777216, just
    // flagged.
    return int32_t((ownVmBits(x) & 0x7FFFFFFFu) + 0x7F800000u) > -16777217;
}

struct VmCbrtReduced {
    float t;     // rt y - 1
    float scale; // (-1)^s 2^(q - 42)
    int index;   // 32 r + j, 0 for flagged lanes
};

// Worked example, x = 8: e = 130, so q = 43, r = 0 and the scale is 2^(43-42) = 2. With y = 1 the
// clamp gives rt = 63/64, j = 31 and t = -1/64; the table factor cbrt(64/63) cancels cbrt(1 -
// 1/64), and the root is 2.
inline VmCbrtReduced ownVmCbrtReduce_32f(float x)
{
    const uint32_t b = ownVmBits(x);
    const float y = ownVmFloat((b & 0x007FFFFFu) | 0x3F800000u);
    // For y = 1 the quotient is 0x3F800000, whose low index bits would read j = 0; clamped to
    // 0x3F7FFFFF it gives j = 31.
    const uint32_t a = std::min(ownVmBits(1.0f / y), 0x3F7FFFFFu);
    const float rt = ownVmFloat(a & 0xFFFC0000u);
    const int j = int((a >> 18) & 31);
    // The fused form matters: rt y is close to 1, and rounding the product before subtracting
    // would lose the low bits of t.
    const float t = std::fma(rt, y, -1.0f);
    const int e = int((b >> 23) & 0xFF);
    const int q = (e * 1365) >> 12; // floor((e - 1) / 3) for 1 <= e <= 254
    const int r = e - 1 - 3 * q;
    // 0x2A800000 is the exponent field 85 = 127 - 42. The sign sits just above the eight exponent
    // bits, and q + 85 is at most 169, so the addition cannot carry into it.
    const float scale = ownVmFloat(((uint32_t(q) | ((b >> 31) << 8)) << 23) + 0x2A800000u);
    // An exponent field of 0 gives q = 0 and r = -1, a negative index. Row 0 keeps the table read
    // in bounds; the value computed from it is meaningless and has to be replaced by the special
    // routine.
    const int index = ownVmCbrtFlag_32f(x) ? 0 : 32 * r + j;
    return {t, scale, index};
}

inline float ownVmCbrtLane_32f_A21(float x)
{
    const VmCbrtReduced v = ownVmCbrtReduce_32f(x);
    const float S = vmCbrtTable_32f[v.index] * v.scale;
    const float u = v.t * S;
    const float w = std::fma(kC2, v.t, kC1);
    // The product and the sum are rounded separately, as in the 8-lane form. Fusing them in one
    // place only would make the two forms differ in the last bit.
    return S + w * u;
}

inline float ownVmCbrtLane_32f_A24(float x)
{
    const VmCbrtReduced v = ownVmCbrtReduce_32f(x);
    const VmFloatPair K = vmCbrtHiLoTable_32f[v.index];
    const float H = K.hi * v.scale;
    const float L = K.lo * v.scale;
    float p = std::fma(kT4, v.t, kT3);
    p = std::fma(p, v.t, kT2);
    p = std::fma(p, v.t, kT1);
    // The small terms are gathered first and H is added last, so the final addition contributes
    // the main rounding error. L restores what the rounding of K to one float lost.
    return H + (L + p * (v.t * H));
}

#if defined(__AVX2__)

// The same reduction and evaluations on 8 lanes, operation for operation.
struct VmCbrtReducedV {
    __m256 t;
    __m256 scale;
    __m256i index;
    // All ones in a flagged lane and zero elsewhere, so it serves both to clear the index and,
    // through its sign bits, as the returned mask.
    __m256i flag;
};

inline __m256i ownVmI(int32_t v) { return _mm256_set1_epi32(v); }

inline VmCbrtReducedV ownVmCbrtReduceV_32f(__m256 x)
{
    const __m256i b = _mm256_castps_si256(x);
    const __m256 y = _mm256_castsi256_ps(_mm256_or_si256(_mm256_and_si256(b, ownVmI(0x007FFFFF)), ownVmI(0x3F800000)));
    // Both operands are positive floats, whose bit patterns order like their values, so an integer
    // minimum does the clamping.
    const __m256i a = _mm256_min_epu32(_mm256_castps_si256(_mm256_div_ps(_mm256_set1_ps(1.0f), y)), ownVmI(0x3F7FFFFF));
    const __m256 rt = _mm256_castsi256_ps(_mm256_and_si256(a, ownVmI(int32_t(0xFFFC0000u))));
    const __m256i j = _mm256_and_si256(_mm256_srli_epi32(a, 18), ownVmI(31));
    const __m256 t = _mm256_fmadd_ps(rt, y, _mm256_set1_ps(-1.0f));
    const __m256i e = _mm256_and_si256(_mm256_srli_epi32(b, 23), ownVmI(0xFF));
    const __m256i q = _mm256_srli_epi32(_mm256_mullo_epi32(e, ownVmI(1365)), 12);
    const __m256i r = _mm256_sub_epi32(_mm256_sub_epi32(e, ownVmI(1)), _mm256_add_epi32(q, _mm256_add_epi32(q, q)));
    const __m256i sign8 = _mm256_slli_epi32(_mm256_srli_epi32(b, 31), 8);
    const __m256 scale = _mm256_castsi256_ps(
        _mm256_add_epi32(_mm256_slli_epi32(_mm256_or_si256(q, sign8), 23), ownVmI(0x2A800000)));
    const __m256i flag = _mm256_cmpgt_epi32(
        _mm256_add_epi32(_mm256_and_si256(b, ownVmI(0x7FFFFFFF)), ownVmI(0x7F800000)), ownVmI(-16777217));
    // Clearing the index before the lookup keeps flagged lanes inside the table, as the scalar
    // version does with its conditional.
    const __m256i index = _mm256_andnot_si256(flag, _mm256_add_epi32(_mm256_slli_epi32(r, 5), j));
    return {t, scale, index, flag};
}

inline int ownVmCbrtVec_32f_A21(const float* px, float* pr)
{
    const VmCbrtReducedV v = ownVmCbrtReduceV_32f(_mm256_loadu_ps(px));
    const __m256 S = _mm256_mul_ps(ownVmLookup8(vmCbrtTable_32f, v.index), v.scale);
    const __m256 u = _mm256_mul_ps(v.t, S);
    const __m256 w = _mm256_fmadd_ps(_mm256_set1_ps(kC2), v.t, _mm256_set1_ps(kC1));
    _mm256_storeu_ps(pr, _mm256_add_ps(S, _mm256_mul_ps(w, u)));
    // Bit i is set when lane i needs the special routine. The results of flagged lanes have been
    // stored too, so the caller must overwrite them.
    return _mm256_movemask_ps(_mm256_castsi256_ps(v.flag));
}

inline int ownVmCbrtVec_32f_A24(const float* px, float* pr)
{
    const VmCbrtReducedV v = ownVmCbrtReduceV_32f(_mm256_loadu_ps(px));
    __m256 Kh, Kl;
    ownVmLookupPairs8(vmCbrtHiLoTable_32f, v.index, Kh, Kl);
    const __m256 H = _mm256_mul_ps(Kh, v.scale);
    const __m256 L = _mm256_mul_ps(Kl, v.scale);
    __m256 p = _mm256_fmadd_ps(_mm256_set1_ps(kT4), v.t, _mm256_set1_ps(kT3));
    p = _mm256_fmadd_ps(p, v.t, _mm256_set1_ps(kT2));
    p = _mm256_fmadd_ps(p, v.t, _mm256_set1_ps(kT1));
    // The grouping follows the scalar lane exactly; regrouping these sums changes the rounding.
    const __m256 corr = _mm256_add_ps(L, _mm256_mul_ps(p, _mm256_mul_ps(v.t, H)));
    _mm256_storeu_ps(pr, _mm256_add_ps(H, corr));
    return _mm256_movemask_ps(_mm256_castsi256_ps(v.flag));
}

#else

// Without AVX2 these only supply the names the kernels below refer to; they touch no memory and
// report no flagged lane.
inline int ownVmCbrtVec_32f_A21(const float*, float*) { return 0; }
inline int ownVmCbrtVec_32f_A24(const float*, float*) { return 0; }

#endif

} // namespace

void ownVmCbrtSpecial_32f(float x, float* r)
{
    const uint32_t bx = ownVmBits(x);
    const int ex = int((bx >> 23) & 0xFF);
    // Doubling keeps an infinity with its sign and returns a NaN as a quiet NaN.
    if (ex == 255) {
        *r = x + x;
        return;
    }
    // Zero must leave here, keeping its sign. The scaling below would leave its exponent field at
    // 0, making rr = -1 and the table index negative.
    if (x == 0.0f) {
        *r = x;
        return;
    }
    // 2^126 makes even the smallest denormal, 2^-149, a normal 2^-23. As 126 = 3 * 42, the root is
    // corrected exactly by 2^-42 at the end.
    const bool denormal = ex == 0;
    const float xs = denormal ? x * 0x1p126f : x;
    const uint32_t b = ownVmBits(xs);
    const int j = int((b >> 18) & 31);
    const float y = ownVmFloat((b & 0x007FFFFFu) | 0x3F800000u);
    // c is the midpoint 1 + j/32 + 1/64 of the interval holding y, so c - y is exact and at most
    // 1/64 in size.
    const float c = ownVmFloat((b & 0x007C0000u) | 0x3F820000u);
    const float t = (c - y) * vmCbrtSpecialRcpTable_32f[j];
    const int e = int((b >> 23) & 0xFF);
    const int q = (e * 1365) >> 12;
    const int rr = e - 1 - 3 * q;
    const float scale = ownVmFloat(((uint32_t(q) | ((b >> 31) << 8)) << 23) + 0x2A800000u);
    // Here j comes from the leading bits of y, not of its reciprocal as in the lanes, so the two
    // sets of tables are not interchangeable.
    const VmFloatPair K = vmCbrtSpecialTable_32f[32 * rr + j];
    const float H = K.hi * scale;
    const float L = K.lo * scale;
    float p = std::fma(kT4, t, kT3);
    p = std::fma(p, t, kT2);
    p = std::fma(p, t, kT1);
    const float root = H + (L + (t * H) * p);
    *r = denormal ? root * 0x1p-42f : root;
}

namespace {

// Joins an 8-lane function, its single-element twin and the shared flag test into one kernel. Both
// functions must implement the same method, or an element's result could depend on its position. B
// is the block size given to the driver.
template <int B, class VLane, class Lane>
inline StatusCode ownVmCbrtRun_32f(const float* src, float* dst, int32_t len, VLane vlane, Lane lane)
{
    return ownVmDrive1<VmPlan{.block = B}>(
        src, dst, len, nullptr, ownVmVectorLanes<8>(vlane, lane, [](float x, float) { return ownVmCbrtFlag_32f(x); }),
        [](const float* x, float* r) {
            // Reads the original x, not the value the lane produced, and reports success for each
            // element.
            ownVmCbrtSpecial_32f(*x, r);
            return StatusOk;
        });
}

} // namespace

StatusCode ownVmCbrt_32f_A21(const float* src, float* dst, int32_t len)
{
    return ownVmCbrtRun_32f<32>(src, dst, len, [](const float* x, float* r) { return ownVmCbrtVec_32f_A21(x, r); },
                            [](float x) { return ownVmCbrtLane_32f_A21(x); });
}

StatusCode ownVmCbrt_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmCbrtRun_32f<64>(src, dst, len, [](const float* x, float* r) { return ownVmCbrtVec_32f_A24(x, r); },
                            [](float x) { return ownVmCbrtLane_32f_A24(x); });
}

// The fastest slot has the same method as A21.
StatusCode ownVmCbrt_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmCbrtRun_32f<32>(src, dst, len, [](const float* x, float* r) { return ownVmCbrtVec_32f_A21(x, r); },
                            [](float x) { return ownVmCbrtLane_32f_A21(x); });
}

// The order must match the slot constants: the exports take A21 as the middle slot, A24 as the
// highest and A11 as the fastest.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordCbrt_32f{
    {ownVmCbrt_32f_A21, ownVmCbrt_32f_A24, ownVmCbrt_32f_A11}, {5.234f, 5.471f, 0.849f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCbrt_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCbrt_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCbrt_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCbrt_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCbrt_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordCbrt_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
