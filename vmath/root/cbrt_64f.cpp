// Cube roots of double-precision vectors.
//
// x = (-1)^s 2^(3(q-341)) 2^r y with y in [1, 2): t = (y - c_j)/c_j from the
// interval midpoint c_j and a table of -1/c_j (|t| <= 1/65), and the root is
// the scale (-1)^s 2^(q-341) times K = cbrt(2^r c_j) from a table times the
// Taylor series of (1 + t)^(1/3), to t^3 (A26), t^7 (A50) or t^8 with K as
// head and tail (A53). Zeros, denormals, infinities and NaNs go to
// ownVmCbrtSpecial_64f, a head-and-tail computation of its own; nothing
// warns. No estimate is involved: the results are the same on every machine.
#include "zylvmath.h"

#include "vmath/frame/fpbits.h"
#include "vmath/frame/driver.h"
#include "vmath/root/root.h"
#include "vmath/root/lookup.h"
#include "vmath/root/root_tables.h"

#include <immintrin.h>

#include <cmath>

namespace {

// The doubles nearest to the Taylor coefficients of (1 + t)^(1/3).
constexpr double kC1 = 0x1.5555555555555p-2;  // 1/3
// With |t| at most 1/65, the first term left out is about 2e-9 relative for A26 (t^4), 5e-17 for
// A50 (t^8) and 7e-19 for A53 (t^9).
constexpr double kC2 = -0x1.c71c71c71c71cp-4; // -1/9
constexpr double kC3 = 0x1.f9add3c0ca458p-5;  // 5/81
constexpr double kC4 = -0x1.511e8d2b3183bp-5; // -10/243
constexpr double kC5 = 0x1.ee7113506ac12p-6;  // 22/729
constexpr double kC6 = -0x1.8090d6221a247p-6; // -154/6561
constexpr double kC7 = 0x1.3750ad588f115p-6;  // 374/19683
constexpr double kC8 = -0x1.036de5c9cc8e7p-6; // -935/59049

// Exponent field 0 (zeros, denormals) or 2047 (infinities, NaNs).
inline bool ownVmCbrtFlag_64f(double x)
{
    // The high word holds the whole exponent, so it is enough for the test. The wrapping sum is
    // positive for field 0, 0xFFDFFFFF = -2097153 at most for finite normal values, and -2097152
    // or more for infinities and NaNs.
    return int32_t((ownVmHi(x) & 0x7FFFFFFFu) + 0x7FF00000u) > -2097153;
}

struct VmCbrtReduced64 {
    double t;
    double scale;
    int index;
};

// Worked example, x = 8: e = 1026, q = 342, r = 0, so the scale is 2^(342-341) = 2. With y = 1 and
// j = 0 the midpoint is 65/64 and t = -1/65; the table factor cbrt(65/64) cancels cbrt(64/65), and
// the root is 2.
inline VmCbrtReduced64 ownVmCbrtReduce_64f(double x)
{
    const uint64_t b = ownVmBits(x);
    const int j = int((b >> 47) & 31);
    const double negY = ownVmDouble((b & 0x000FFFFFFFFFFFFFull) | 0xBFF0000000000000ull);
    // The OR sets the bit worth 1/64, which makes this the negated midpoint 1 + j/32 + 1/64,
    // whatever that bit was in x.
    const double negC = ownVmDouble((b & 0x000FC00000000000ull) | 0xBFF0400000000000ull);
    // The difference is c - y and is exact, since both lie in one interval of width 1/32;
    // multiplying by -1/c turns it into (y - c)/c with a single rounding.
    const double t = (negY - negC) * vmCbrtRcpTable_64f[j];
    const int e = int((b >> 52) & 0x7FF);
    const int q = (e * 5462) >> 14; // floor(e / 3) for 0 <= e <= 2047
    // r is 0 to 2 for every exponent field, 0 and 2047 included, so the index stays within 0 to 95
    // and flagged lanes need no clearing before the lookup, unlike in single precision.
    const int r = e - 3 * q;
    const uint64_t s = b >> 63;
    // 682 = 1023 - 341 is the bias after removing the offset of q. The exponent sum is at most 682
    // + 682 = 1364, below the sign bit that s << 11 supplies.
    const double scale = ownVmDouble(uint64_t((s << 11) + 682 + uint64_t(q)) << 52);
    return {t, scale, 32 * r + j};
}

inline double ownVmCbrtLane_64f_A50(double x)
{
    const VmCbrtReduced64 v = ownVmCbrtReduce_64f(x);
    const double S = vmCbrtTable_64f[v.index] * v.scale;
    double p = std::fma(kC7, v.t, kC6);
    p = std::fma(p, v.t, kC5);
    p = std::fma(p, v.t, kC4);
    p = std::fma(p, v.t, kC3);
    p = std::fma(p, v.t, kC2);
    p = std::fma(p, v.t, kC1);
    // S carries the rounding of the table value and of nothing else, because the scale is a power
    // of two. The correction is small beside S, so its own errors hardly reach the result.
    return S + p * (S * v.t);
}

// Uses the same reduction and table as the seven-term lane; only the polynomial is shorter.
inline double ownVmCbrtLane_64f_A26(double x)
{
    const VmCbrtReduced64 v = ownVmCbrtReduce_64f(x);
    const double S = vmCbrtTable_64f[v.index] * v.scale;
    double p = std::fma(kC3, v.t, kC2);
    p = std::fma(p, v.t, kC1);
    return S + p * (S * v.t);
}

inline double ownVmCbrtLane_64f_A53(double x)
{
    const VmCbrtReduced64 v = ownVmCbrtReduce_64f(x);
    const VmDoublePair K = vmCbrtHiLoTable_64f[v.index];
    const double H = K.hi * v.scale;
    const double L = K.lo * v.scale;
    double p = std::fma(kC8, v.t, kC7);
    p = std::fma(p, v.t, kC6);
    p = std::fma(p, v.t, kC5);
    p = std::fma(p, v.t, kC4);
    p = std::fma(p, v.t, kC3);
    p = std::fma(p, v.t, kC2);
    p = std::fma(p, v.t, kC1);
    // L is added to the small correction before H, because adding it to H directly would round
    // most of it away.
    return H + (L + p * (H * v.t));
}

#if defined(__AVX2__)

// The same on 4 lanes, operation for operation.
struct VmCbrtReduced64V {
    __m256d t;
    __m256d scale;
    __m256i index;
    // One bit per lane, bit i for lane i, ready to be returned by the vector functions.
    int flags;
};

inline __m256i ownVmQ(uint64_t v) { return _mm256_set1_epi64x(int64_t(v)); }
inline __m256d ownVmD(double v) { return _mm256_set1_pd(v); }

inline VmCbrtReduced64V ownVmCbrtReduceV_64f(__m256d x)
{
    const __m256i b = _mm256_castpd_si256(x);
    const __m256i j = _mm256_and_si256(_mm256_srli_epi64(b, 47), ownVmQ(31));
    const __m256d negY =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, ownVmQ(0x000FFFFFFFFFFFFFull)), ownVmQ(0xBFF0000000000000ull)));
    const __m256d negC =
        _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(b, ownVmQ(0x000FC00000000000ull)), ownVmQ(0xBFF0400000000000ull)));
    const __m256d rcp = ownVmLookup4(vmCbrtRcpTable_64f, j);
    const __m256d t = _mm256_mul_pd(_mm256_sub_pd(negY, negC), rcp);
    const __m256i e = _mm256_and_si256(_mm256_srli_epi64(b, 52), ownVmQ(0x7FF));
    // The multiply uses only the low 32 bits of each 64-bit lane. That is enough: e is at most
    // 2047, and the product fits easily.
    const __m256i q = _mm256_srli_epi64(_mm256_mul_epu32(e, ownVmQ(5462)), 14);
    const __m256i r = _mm256_sub_epi64(e, _mm256_add_epi64(q, _mm256_add_epi64(q, q)));
    const __m256i s = _mm256_slli_epi64(_mm256_srli_epi64(b, 63), 11);
    const __m256d scale = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_add_epi64(_mm256_add_epi64(s, ownVmQ(682)), q), 52));
    // Tests the two exponent values directly and selects the same elements as ownVmCbrtFlag_64f;
    // the two tests must stay in agreement.
    const __m256i special = _mm256_or_si256(_mm256_cmpeq_epi64(e, _mm256_setzero_si256()), _mm256_cmpeq_epi64(e, ownVmQ(0x7FF)));
    const __m256i index = _mm256_add_epi64(_mm256_slli_epi64(r, 5), j);
    return {t, scale, index, _mm256_movemask_pd(_mm256_castsi256_pd(special))};
}

inline int ownVmCbrtVec_64f_A50(const double* px, double* pr)
{
    const VmCbrtReduced64V v = ownVmCbrtReduceV_64f(_mm256_loadu_pd(px));
    const __m256d S = _mm256_mul_pd(ownVmLookup4(vmCbrtTable_64f, v.index), v.scale);
    __m256d p = _mm256_fmadd_pd(ownVmD(kC7), v.t, ownVmD(kC6));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC5));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC4));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC3));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC2));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC1));
    // Kept as separate product and sum to match the scalar lane bit for bit.
    _mm256_storeu_pd(pr, _mm256_add_pd(S, _mm256_mul_pd(p, _mm256_mul_pd(S, v.t))));
    return v.flags;
}

inline int ownVmCbrtVec_64f_A26(const double* px, double* pr)
{
    const VmCbrtReduced64V v = ownVmCbrtReduceV_64f(_mm256_loadu_pd(px));
    const __m256d S = _mm256_mul_pd(ownVmLookup4(vmCbrtTable_64f, v.index), v.scale);
    __m256d p = _mm256_fmadd_pd(ownVmD(kC3), v.t, ownVmD(kC2));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC1));
    _mm256_storeu_pd(pr, _mm256_add_pd(S, _mm256_mul_pd(p, _mm256_mul_pd(S, v.t))));
    return v.flags;
}

inline int ownVmCbrtVec_64f_A53(const double* px, double* pr)
{
    const VmCbrtReduced64V v = ownVmCbrtReduceV_64f(_mm256_loadu_pd(px));
    __m256d Kh, Kl;
    ownVmLookupPairs4(vmCbrtHiLoTable_64f, v.index, Kh, Kl);
    const __m256d H = _mm256_mul_pd(Kh, v.scale);
    const __m256d L = _mm256_mul_pd(Kl, v.scale);
    __m256d p = _mm256_fmadd_pd(ownVmD(kC8), v.t, ownVmD(kC7));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC6));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC5));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC4));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC3));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC2));
    p = _mm256_fmadd_pd(p, v.t, ownVmD(kC1));
    // Same grouping as the scalar A53 lane: the tail joins the correction first, and H comes last.
    const __m256d corr = _mm256_add_pd(L, _mm256_mul_pd(p, _mm256_mul_pd(H, v.t)));
    _mm256_storeu_pd(pr, _mm256_add_pd(H, corr));
    return v.flags;
}

#else

// Stand for the vector functions when AVX2 is absent, so that the kernels below still compile;
// they access no memory and flag nothing.
inline int ownVmCbrtVec_64f_A50(const double*, double*) { return 0; }
inline int ownVmCbrtVec_64f_A26(const double*, double*) { return 0; }
inline int ownVmCbrtVec_64f_A53(const double*, double*) { return 0; }

#endif

// Dekker's split with the multiplier m: hi keeps the upper bits, hi + lo == x.
inline void ownVmSplitBy(double x, double m, double& hi, double& lo)
{
    // With m = 2^k + 1, hi keeps about 53 - k leading bits. The steps must be evaluated as
    // written: simplifying w - (w - x) algebraically would give x and leave lo zero.
    const double w = x * m;
    hi = w - (w - x);
    lo = x - hi;
}

// s + e == a + b exactly (Knuth's sum, in the order the routine needs).
inline void ownVmExactSum(double a, double b, double& s, double& e)
{
    s = a + b;
    // v is minus the part of a that reached s, and s + v the part of b that did. The two
    // differences below add up what was lost, and neither operand has to be the larger one.
    const double v = b - s;
    e = (a + v) + (b - (s + v));
}

} // namespace

// Starts from a table seed g near y^(-1/3). With u = g^2 y and d = 1 - g^3 y, the root of y is
// exactly u (1 - d)^(-2/3). Each product is carried as a head and a tail, and the factors 2^(rr/3)
// and the power of two come last.
void ownVmCbrtSpecial_64f(double x, double* r)
{
    // (1 - d)^(-2/3) = 1 + a1 d + a2 d^2 + ...: a_k = (2/3)(5/3)...((3k-1)/3)/k!.
    constexpr double kA1Hi = 0x1.5555555555555p-1;
    constexpr double kA1Lo = 0x1.5555555555555p-55;
    // Entries 0 and 1 are placeholders so that the index equals the power of d; the coefficient a1
    // is held separately as a head and a tail, because it needs more than one double.
    constexpr double kA[13] = {0,
                               0,
                               0x1.1c71c71c71c72p-1,
                               0x1.f9add3c0ca458p-2,
                               0x1.cf8a021b64151p-2,
                               0x1.b0a2f0e65d690p-2,
                               0x1.9899e3843bc6cp-2,
                               0x1.8524d8aeb2d5ap-2,
                               0x1.74edfa52160ccp-2,
                               0x1.671e0d7e740c4p-2,
                               0x1.5b259593d6946p-2,
                               0x1.50a0910b7abe7p-2,
                               0x1.4746c5e79ae3dp-2};
    // The first multiplier leaves a head of 10 bits, the second one of 26 bits, so that the
    // product of two such 26-bit heads is exact.
    constexpr double kSplit43 = 8796093022209.0; // 2^43 + 1
    constexpr double kSplit27 = 134217729.0;     // 2^27 + 1

    const uint64_t bx = ownVmBits(x);
    const int ex = int((bx >> 52) & 0x7FF);
    if (ex == 2047) {
        *r = x + x;
        return;
    }
    // Zero has to return here: the scaling below leaves it zero, and the later steps would take
    // its mantissa as y = 1 and give a nonzero root.
    if (x == 0.0) {
        *r = x;
        return;
    }
    // 2^300 lifts the smallest denormal, 2^-1074, to 2^-774, a normal number. Since 300 = 3 * 100,
    // the root is too large by 2^100.
    const bool denormal = ex == 0;
    double a = std::fabs(x);
    if (denormal)
        a = a * 0x1p300;
    const uint64_t ba = ownVmBits(a);
    const int e = int(ba >> 52);
    const int q = (e * 21846) >> 16; // floor(e / 3)
    const int rr = e - 3 * q;
    // 582 instead of 682 takes the factor 2^100 of the scaled denormals back out within the same
    // multiplication.
    const double P = ownVmDouble(uint64_t(q + (denormal ? 582 : 682)) << 52);
    const double y = ownVmDouble((ba & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double g = vmCbrtSeedTable_64f[(ba >> 47) & 31];

    double yh, yl;
    ownVmSplitBy(y, kSplit43, yh, yl);
    const double g2 = g * g;
    const double uh = g2 * yh;
    const double ul = g2 * yl;
    // The fused step forms 1 - g uh with one rounding, although the product is close to 1 and most
    // of its leading digits cancel.
    const double w = std::fma(-uh, g, 1.0);
    double wh, wl;
    ownVmSplitBy(w, kSplit27, wh, wl);
    // Subtracts the share of yl, so that wh + dl stands for 1 - g^3 y while wh stays short enough
    // for exact products.
    const double dl = wl - g * ul;
    const double d = wh + dl;

    // The loop stops at kA[2]. Multiplying by d afterwards gives a2 d + a3 d^2 + ..., to which a1
    // is added with its rounding error kept.
    double s = std::fma(kA[12], d, kA[11]);
    for (int k = 10; k >= 2; --k)
        s = std::fma(s, d, kA[k]);
    const double P0 = s * d;

    double s0, e0;
    ownVmExactSum(P0, kA1Hi, s0, e0);
    e0 = e0 + kA1Lo;
    double sh, sl;
    ownVmSplitBy(s0, kSplit27, sh, sl);
    const double Blo = e0 + sl;

    // From here to Mc: d times the series sum, as (wh + dl)(sh + Blo). The head product is exact,
    // and the three cross terms go into Mc. The result is (1 - d)^(-2/3) - 1.
    const double Mm = wh * sh;
    double k = dl * Blo;
    k = std::fma(sh, dl, k);
    double Mc = std::fma(Blo, wh, k);
    double Mh, Ml;
    ownVmSplitBy(Mm, kSplit27, Mh, Ml);
    Mc = Mc + Ml;

    // Multiplies that by u = uh + ul in the same way; adding u itself afterwards gives the cube
    // root of y.
    const double Nm = uh * Mh;
    k = ul * Mc;
    k = std::fma(ul, Mh, k);
    const double Nc = std::fma(uh, Mc, k);

    double s1, e1;
    ownVmExactSum(Nm, uh, s1, e1);
    double Vh, Vl;
    ownVmSplitBy(s1, kSplit27, Vh, Vl);
    // Collects all the small parts, so that Vh + L is the cube root of y, with Vh short enough to
    // multiply by a table head.
    const double L = ul + (Nc + (e1 + Vl));

    // rr selects the factor for the remaining power of two. For x = 2, e = 1024 gives q = 341 and
    // rr = 1, so P is 1 and the whole factor 2^(1/3) comes from this row.
    const VmDoublePair F = vmCbrtTwoPowTable_64f[rr];
    k = F.lo * L;
    k = std::fma(Vh, F.lo, k);
    k = std::fma(L, F.hi, k);
    // The head product is added to the three smaller ones last. P is a power of two and the root
    // is a normal number, so the final scaling adds no rounding.
    const double R0 = Vh * F.hi + k;
    *r = (R0 * P) * ((bx >> 63) ? -1.0 : 1.0);
}

namespace {

// Ties a 4-lane function and its scalar twin to the shared flag test and special routine. The two
// must perform the same operations, so that an element's result does not depend on which of them
// handled it.
template <class VLane, class Lane>
inline StatusCode ownVmCbrtRun_64f(const double* src, double* dst, int32_t len, VLane vlane, Lane lane)
{
    return ownVmDrive1<VmPlan{.block = 64}>(
        src, dst, len, nullptr,
        ownVmVectorLanes<4>(vlane, lane, [](double x, double) { return ownVmCbrtFlag_64f(x); }),
        [](const double* x, double* r) {
            ownVmCbrtSpecial_64f(*x, r);
            return StatusOk;
        });
}

} // namespace

StatusCode ownVmCbrt_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmCbrtRun_64f(
        src, dst, len, [](const double* x, double* r) { return ownVmCbrtVec_64f_A50(x, r); },
        [](double x) { return ownVmCbrtLane_64f_A50(x); });
}

StatusCode ownVmCbrt_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmCbrtRun_64f(
        src, dst, len, [](const double* x, double* r) { return ownVmCbrtVec_64f_A53(x, r); },
        [](double x) { return ownVmCbrtLane_64f_A53(x); });
}

StatusCode ownVmCbrt_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmCbrtRun_64f(
        src, dst, len, [](const double* x, double* r) { return ownVmCbrtVec_64f_A26(x, r); },
        [](double x) { return ownVmCbrtLane_64f_A26(x); });
}

// The slots are positional: middle A50, highest A53, fastest A26, the order in which the exports
// below index them.
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCbrt_64f{
    {ownVmCbrt_64f_A50, ownVmCbrt_64f_A53, ownVmCbrt_64f_A26}, {2.258f, 2.56f, 1.743f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

ZYLVMATH_API StatusCode zylsCbrt_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCbrt_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCbrt_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCbrt_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCbrt_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCbrt_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
