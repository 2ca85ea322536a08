// Reciprocal cube roots of double-precision vectors, with the sign of the
// argument.
//
// x = 2^(3(q-341)) 2^r m with m in [1, 2): t = (m - c_k)/c_k from the
// interval midpoint c_k and a table of -1/c_k, then the scale
// (-1)^s 2^(341-q) times S = (2^r c_k)^(-1/3) from a table times
// (1 + t)^(-1/3) = 1 + t P(t), P of degree 3 (A26), 6 (A50) or 7 with S as
// high and low part (A53), the coefficients fitted. Zeros, denormals,
// infinities and NaNs go to ownVmInvCbrtSpecial_64f, which warns
// StatusWarnSingularity for +-0. No estimate is involved: the results are
// the same on every machine.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/lookup.h"
#include "vmath/root/root_tables.h"
#include "vmath/root/scalar.h"

#include <immintrin.h>

#include <cmath>

namespace {

constexpr double kC1 = -0x1.5555555555555p-2; // -1/3
constexpr double kC2 = 0x1.c71c71c71c71cp-3;  // 2/9
constexpr double kC3 = -0x1.61f9add3c0ca3p-3; // -0.17283950617283947
constexpr double kC4 = 0x1.26fabb85d0196p-3;  // 0.14403292181124233
// From here on the fitted values visibly leave the series: 35/243 is 0.14403292181070, not
// 0.14403292181124. They compensate for the terms cut off over |t| <= 1/65, so replacing a single
// one by its series value would spoil the fit. A26 reads kC1 to kC4, A50 goes up to kC7 and A53
// uses all eight.
constexpr double kC5 = -0x1.ff4c33f90ef5fp-4; // -0.1248285322371294
constexpr double kC6 = 0x1.c67c9dd3d11bbp-4;  // 0.11095868731815177
constexpr double kC7 = -0x1.9b33ca7a65562p-4; // -0.10039118855487097
constexpr double kC8 = 0x1.791d4f50a7b47p-4;  // 0.0920689676517955

// Exponent field 0 (zeros, denormals) or 2047 (infinities, NaNs), from the
// upper word.
inline bool ownVmInvCbrtFlag_64f(double x)
{
    // The sum wraps as unsigned and is then read as signed. The upper word of the smallest normal,
    // 0x00100000, becomes INT32_MIN and that of the largest finite number, 0x7FEFFFFF, becomes
    // -2097153, so normals fail the test. Exponent field 0 gives positive values and field 2047
    // starts at -2097152, so both pass.
    return int32_t((ownVmHi(x) & 0x7FFFFFFFu) + 0x7FF00000u) > -2097153;
}

// |t| is at most 1/65, scale is a signed power of two, and index lies within 0..95.
struct VmInvCbrtReduced64 {
    double t;
    double scale;
    int index;
};

// For x = -27: E = 1027, q = 342, r = 1, m = 1.6875 and k = 22, so index = 54, c = 1.703125 and t
// = -1/109. The scale field 1364 - 342 = 1022 with the sign gives -0.5, and the result is -0.5 *
// 3.375^(-1/3) = -1/3.
inline VmInvCbrtReduced64 ownVmInvCbrtReduce_64f(double x)
{
    const uint64_t b = ownVmBits(x);
    const int k = int((b >> 47) & 31);
    const int E = int((b >> 52) & 0x7FF);
    // Floor of E/3 without a division: 5462/16384 exceeds 1/3 slightly, and even at E = 2047 the
    // excess adds only 0.083, too little to reach the next integer. No offset is needed as in the
    // single-precision code, because the bias 1023 is 3 * 341.
    const int q = (E * 5462) >> 14;
    const int r = E - 3 * q;
    const double m = ownVmDouble((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    // The set bit 46 adds 1/64 to the five leading fraction bits, giving the midpoint of the
    // interval that k selects. The table holds -1/c, hence c - m rather than m - c.
    const double c = ownVmDouble((b & 0x000FC00000000000ull) | 0x3FF0400000000000ull);
    const double t = (c - m) * vmInvCbrtRcpTable_64f[k];
    // 1364 is 1023 + 341. q runs from 0 to 682, so the exponent field stays within 682..1364 and
    // scale is a normal number for any input.
    const double scale = ownVmDouble((b & 0x8000000000000000ull) | (uint64_t(1364 - q) << 52));
    // No masking is needed for special inputs: exponent field 0 gives r = 0 and field 2047 gives r
    // = 1, both inside the table.
    return {t, scale, 32 * r + k};
}

// Horner evaluation from kC7 down. The first term left out, kC8 t^8, is at most about 2.9e-16 of
// the result. S is added last so that the errors of P are first scaled down by t.
inline double ownVmInvCbrtLane_64f_A50(double x)
{
    const VmInvCbrtReduced64 v = ownVmInvCbrtReduce_64f(x);
    const double S = vmInvCbrtTable_64f[v.index] * v.scale;
    double P = std::fma(kC7, v.t, kC6);
    P = std::fma(P, v.t, kC5);
    P = std::fma(P, v.t, kC4);
    P = std::fma(P, v.t, kC3);
    P = std::fma(P, v.t, kC2);
    P = std::fma(P, v.t, kC1);
    return P * (S * v.t) + S;
}

// Stops at kC4. The first term left out, kC5 t^5, is at most about 1.1e-10 of the result.
inline double ownVmInvCbrtLane_64f_A26(double x)
{
    const VmInvCbrtReduced64 v = ownVmInvCbrtReduce_64f(x);
    const double S = vmInvCbrtTable_64f[v.index] * v.scale;
    double P = std::fma(kC4, v.t, kC3);
    P = std::fma(P, v.t, kC2);
    P = std::fma(P, v.t, kC1);
    return P * (S * v.t) + S;
}

inline double ownVmInvCbrtLane_64f_A53(double x)
{
    const VmInvCbrtReduced64 v = ownVmInvCbrtReduce_64f(x);
    const VmDoublePair T = vmInvCbrtHiLoTable_64f[v.index];
    const double sHi = T.hi * v.scale;
    const double sLo = T.lo * v.scale;
    double P = std::fma(kC8, v.t, kC7);
    P = std::fma(P, v.t, kC6);
    P = std::fma(P, v.t, kC5);
    P = std::fma(P, v.t, kC4);
    P = std::fma(P, v.t, kC3);
    P = std::fma(P, v.t, kC2);
    P = std::fma(P, v.t, kC1);
    // The order matters: sLo is too small to survive an addition to sHi by itself, so it first
    // joins the correction, which is at most about 1/195 of sHi. The last addition then
    // contributes nearly all of the rounding error.
    return (P * (sHi * v.t) + sLo) + sHi;
}

#if defined(__AVX2__)

struct VmInvCbrtReduced64V {
    __m256d t;
    __m256d scale;
    __m256i index;
    // One bit for each of the 4 lanes, bit i for lane i.
    int flags;
};

// Takes an unsigned value so that masks with the top bit set can be written without a cast.
inline __m256i ownVmQ(uint64_t v) { return _mm256_set1_epi64x(int64_t(v)); }
inline __m256d ownVmD(double v) { return _mm256_set1_pd(v); }

// The vector form of ownVmInvCbrtReduce_64f; the constants of the two must stay equal, or results
// would differ between the vector and the scalar path.
inline VmInvCbrtReduced64V ownVmInvCbrtReduceV_64f(__m256d x)
{
    const __m256i b = _mm256_castpd_si256(x);
    const __m256i k = _mm256_and_si256(_mm256_srli_epi64(b, 47), ownVmQ(31));
    const __m256i E = _mm256_and_si256(_mm256_srli_epi64(b, 52), ownVmQ(0x7FF));
    // AVX2 has no 64-bit low multiply. mul_epu32 multiplies the low halves of the lanes, which is
    // enough because E is below 2^11. 3 q is then formed by additions.
    const __m256i q = _mm256_srli_epi64(_mm256_mul_epu32(E, ownVmQ(5462)), 14);
    const __m256i r = _mm256_sub_epi64(E, _mm256_add_epi64(q, _mm256_add_epi64(q, q)));
    const __m256d m =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, ownVmQ(0x000FFFFFFFFFFFFFull)), ownVmQ(0x3FF0000000000000ull)));
    const __m256d c =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, ownVmQ(0x000FC00000000000ull)), ownVmQ(0x3FF0400000000000ull)));
    const __m256d t = _mm256_mul_pd(_mm256_sub_pd(c, m), ownVmLookup4(vmInvCbrtRcpTable_64f, k));
    const __m256i expo = _mm256_slli_epi64(_mm256_sub_epi64(ownVmQ(1364), q), 52);
    const __m256d scale =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, ownVmQ(0x8000000000000000ull)), expo));
    // E is already isolated here, so two equality tests replace the range trick of
    // ownVmInvCbrtFlag_64f. Both select the same inputs.
    const __m256i special = _mm256_or_si256(_mm256_cmpeq_epi64(E, _mm256_setzero_si256()), _mm256_cmpeq_epi64(E, ownVmQ(0x7FF)));
    const __m256i index = _mm256_add_epi64(_mm256_slli_epi64(r, 5), k);
    return {t, scale, index, _mm256_movemask_pd(_mm256_castsi256_pd(special))};
}

// Reads and writes 4 doubles at any alignment. Flagged lanes receive a meaningless finite value,
// and the returned mask tells which ones must be recomputed.
inline int ownVmInvCbrtVec_64f_A50(const double* px, double* pr)
{
    const VmInvCbrtReduced64V v = ownVmInvCbrtReduceV_64f(_mm256_loadu_pd(px));
    const __m256d S = _mm256_mul_pd(ownVmLookup4(vmInvCbrtTable_64f, v.index), v.scale);
    __m256d P = _mm256_fmadd_pd(ownVmD(kC7), v.t, ownVmD(kC6));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC5));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC4));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC3));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC2));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC1));
    _mm256_storeu_pd(pr, _mm256_add_pd(_mm256_mul_pd(P, _mm256_mul_pd(S, v.t)), S));
    return v.flags;
}

inline int ownVmInvCbrtVec_64f_A26(const double* px, double* pr)
{
    const VmInvCbrtReduced64V v = ownVmInvCbrtReduceV_64f(_mm256_loadu_pd(px));
    const __m256d S = _mm256_mul_pd(ownVmLookup4(vmInvCbrtTable_64f, v.index), v.scale);
    __m256d P = _mm256_fmadd_pd(ownVmD(kC4), v.t, ownVmD(kC3));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC2));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC1));
    _mm256_storeu_pd(pr, _mm256_add_pd(_mm256_mul_pd(P, _mm256_mul_pd(S, v.t)), S));
    return v.flags;
}

inline int ownVmInvCbrtVec_64f_A53(const double* px, double* pr)
{
    const VmInvCbrtReduced64V v = ownVmInvCbrtReduceV_64f(_mm256_loadu_pd(px));
    __m256d tHi, tLo;
    ownVmLookupPairs4(vmInvCbrtHiLoTable_64f, v.index, tHi, tLo);
    const __m256d sHi = _mm256_mul_pd(tHi, v.scale);
    const __m256d sLo = _mm256_mul_pd(tLo, v.scale);
    __m256d P = _mm256_fmadd_pd(ownVmD(kC8), v.t, ownVmD(kC7));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC6));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC5));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC4));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC3));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC2));
    P = _mm256_fmadd_pd(P, v.t, ownVmD(kC1));
    // The tail is summed with the correction before sHi, in the same order as in
    // ownVmInvCbrtLane_64f_A53.
    const __m256d w = _mm256_add_pd(_mm256_mul_pd(P, _mm256_mul_pd(sHi, v.t)), sLo);
    _mm256_storeu_pd(pr, _mm256_add_pd(w, sHi));
    return v.flags;
}

#else

// Placeholders for builds without AVX2: nothing is stored, and the 0 does not mean that four lanes
// are done.
inline int ownVmInvCbrtVec_64f_A50(const double*, double*) { return 0; }
inline int ownVmInvCbrtVec_64f_A26(const double*, double*) { return 0; }
inline int ownVmInvCbrtVec_64f_A53(const double*, double*) { return 0; }

#endif

} // namespace

StatusCode ownVmInvCbrtSpecial_64f(const double* src, double* r)
{
    const double x = *src;
    const uint64_t b = ownVmBits(x);
    const int E = int((b >> 52) & 0x7FF);
    // A NaN comes back quiet and an infinity becomes a zero of its sign, both without a warning.
    if (E == 2047) {
        *r = (b & 0x000FFFFFFFFFFFFFull) ? x / x : 0.0 / x;
        return StatusOk;
    }
    double a = std::fabs(x);
    // Lifts denormals into the normal range exactly: the smallest, 2^-1074, becomes 2^-984. The
    // exponent 90 is a multiple of 3, so its cube root 2^30 can be undone in the exponent. Zeros
    // stay zero and are caught by the next test.
    if (E == 0)
        a = a * 0x1p90;
    if (a == 0.0) {
        *r = 1.0 / x;
        return StatusWarnSingularity;
    }
    int q = 0;
    const double r0 = ownVmInvCbrtSeeded_64f(a, q);
    // Scaling by 2^90 made the reciprocal root 2^30 too small, so 30 is taken off q. For x =
    // 2^-1074 the root of 2^-984 is 2^328, and the extra 2^30 gives the correct 2^358.
    const int n = E == 0 ? q - 30 : q;
    *r = r0 * ownVmDouble((b & 0x8000000000000000ull) | (uint64_t(1023 - n) << 52));
    return StatusOk;
}

namespace {

// Ties a vector kernel to its scalar twin, the scalar flag test and the special handler. The lane
// count 4 must match what vlane loads and stores, and the block of 64 is a multiple of it.
template <class VLane, class Lane>
inline StatusCode ownVmInvCbrtRun_64f(const double* src, double* dst, int32_t len, const int32_t* word, VLane vlane,
                                      Lane lane)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, word,
        ownVmVectorLanes<4>(vlane, lane, [](double x, double) { return ownVmInvCbrtFlag_64f(x); }),
        ownVmInvCbrtSpecial_64f);
}

} // namespace

StatusCode ownVmInvCbrt_64f_A50(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_64f(
        src, dst, len, &kWord, [](const double* x, double* r) { return ownVmInvCbrtVec_64f_A50(x, r); },
        [](double x) { return ownVmInvCbrtLane_64f_A50(x); });
}

StatusCode ownVmInvCbrt_64f_A53(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_64f(
        src, dst, len, &kWord, [](const double* x, double* r) { return ownVmInvCbrtVec_64f_A53(x, r); },
        [](double x) { return ownVmInvCbrtLane_64f_A53(x); });
}

StatusCode ownVmInvCbrt_64f_A26(const double* src, double* dst, int32_t len)
{
    static constexpr int32_t kWord = 0;
    return ownVmInvCbrtRun_64f(
        src, dst, len, &kWord, [](const double* x, double* r) { return ownVmInvCbrtVec_64f_A26(x, r); },
        [](double x) { return ownVmInvCbrtLane_64f_A26(x); });
}

// Listed as middle, highest, fastest, the order in which the exports index it. Swapping entries
// would silently give callers another accuracy.
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordInvCbrt_64f{
    {ownVmInvCbrt_64f_A50, ownVmInvCbrt_64f_A53, ownVmInvCbrt_64f_A26}, {2.434f, 2.68f, 1.936f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// Goes through the record, so the kernel behind an export is chosen in one place. Pointers and
// length are passed on unchecked.
ZYLVMATH_API StatusCode zylsInvCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsInvCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordInvCbrt_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
