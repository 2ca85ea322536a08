// cosh, sinh and tanh of double-precision vectors.
//
// cosh and sinh split |x| = k ln2/N + r, take e^(k ln2/N)/2 and
// e^(-k ln2/N)/2 from a table scaled through the exponent field and apply
// the addition theorem with short polynomials for sinh r and cosh r - 1.
// Magnitudes from about 707.7 (669.8 in the highest slot of sinh) on,
// infinities and NaNs go to a scalar routine that computes e^|x|/2 and gives
// the overflow and its warning. tanh evaluates one piecewise polynomial
// over 60 intervals of |x| and never warns.
#include "zylvmath.h"

#include "vmath/exp/exp.h"
#include "vmath/exp/exp_internal.h"
#include "vmath/frame/lanes.h"

#include <cmath>

namespace {

constexpr double kLog2e = ownVmConstD(0x3FF71547652B82FEull);
// The bound ends in all ones because ownVmFlagAbove tests with a strict greater-than: the first
// flagged pattern is 0x40861D9A00000000, which is 707.7001953125.
constexpr uint64_t kFlag = 0x40861D99FFFFFFFFull;     // |x| >= 707.7001953125
constexpr uint64_t kFlagSinh53 = 0x4084EE33FFFFFFFFull; // |x| >= 669.775390625
constexpr uint64_t kExpField = 0x7FF0000000000000ull;

// ---- cosh -------------------------------------------------------------------------

template <bool Highest, class F>
inline F ownVmCoshLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    const F a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    if constexpr (!Highest) {
        constexpr double K = ownVmConstD(0x42B8000000000000ull); // 1.5 2^44: steps of 1/256
        // Adding K rounds a/ln2 to a multiple of 1/256 and leaves that multiple as an integer in
        // the low bits of the sum. For a = 1, 1.4427 * 256 = 369.3 gives 369 = 256 + 113: exponent
        // 1, table index 113.
        const F t = vfma(a, kLog2e, K);
        const U tb = vbits(t);
        // Gets the rounded multiple back as a number, 369/256 for a = 1. If the compiler were
        // allowed to simplify (t - K), the rounding would be lost.
        const F kn = t - K;
        // r = a - kn ln2 with ln2 in two parts. The first has 35 significant bits and kn at most
        // 18, so their product is exact; it lies slightly above ln2, hence the negative second
        // part.
        F r = vfma(F(-ownVmConstD(0x3FE62E42FEFC0000ull)), kn, a);
        r = vfma(F(-ownVmConstD(0xBDAC610CA86C3899ull)), kn, r);
        // Bit 8 of tb, the unit of the integer part, lands on bit 52, the lowest exponent bit; the
        // mask removes the table index bits below it.
        const U E = vshl<44>(tb) & kExpField;
        const U j = tb & 255u;
        const F Ep = vdouble(vbits(vgather(ownVmCoshTable_64f_A50, j)) + E);
        // Entry 256 - j is 2^(-j/256), so one extra exponent step halves it, and j = 0 reads entry
        // 256, the 257th. The largest unflagged a gives 261375 = 1020 * 256 + 255, where En's
        // exponent field is 1, still a normal number.
        const F En = vdouble(vbits(vgather(ownVmCoshTable_64f_A50, U(256u) - j)) - (E + 0x0010000000000000ull));
        // S is cosh(kn ln2) and D is sinh(kn ln2), so the result is S + S (cosh r - 1) + D sinh r.
        // S is added last, being by far the largest term.
        const F S = Ep + En, D = Ep - En;
        const F r2 = r * r;
        const F sh = vfma(F(ownVmConstD(0x3FC5555570813E14ull)) * r2, r, r);
        const F ch = vfma(r2, ownVmConstD(0x3FA55555CF16D299ull), ownVmConstD(0x3FDFFFFFFFFFFDBDull)) * r2;
        F y = sh * D;
        y = vfma(ch, S, y);
        return y + S;
    } else {
        constexpr double K = ownVmConstD(0x42C8000000000000ull); // 1.5 2^45: steps of 1/128
        const F t = vfma(a, kLog2e, K);
        const U tb = vbits(t);
        const F kn = t - K;
        F r = vfma(F(-ownVmConstD(0x3FE62E42FEFA0000ull)), kn, a);
        r = vfma(F(-ownVmConstD(0x3D7CF79ABC9E3B3Aull)), kn, r);
        const U E = vshl<45>(tb) & kExpField;
        const U j = tb & 127u;
        const U j3 = vshl<1>(j) + j;
        F w[3]; // the row's three entries
        vrows<3>(ownVmCoshTable_64f_A53, j3, w);
        const F Ep = vdouble(vbits(w[0]) + E);
        const F El = vdouble(vbits(w[1]) + E);
        const F En = vdouble(vbits(w[2]) - E);
        const F S = Ep + En, D = Ep - En;
        const F r2 = r * r;
        const F ch = vfma(r2, ownVmConstD(0x3FA55555ACCA171Dull), ownVmConstD(0x3FDFFFFFFFFFFF58ull)) * r2;
        const F sh = vfma(vfma(r2, ownVmConstD(0x3F81111121A1CF67ull), ownVmConstD(0x3FC55555555555E6ull)) * r2, r, r);
        // The corrections are collected first, starting with the low part of Ep, and Ep, the
        // largest term, is added last. Another order would round away the bits the low part brings
        // in.
        F y = vfma(ch, S, El);
        y = vfma(sh, D, y);
        y = y + En;
        return y + Ep;
    }
}

// e^a/2 for the magnitudes the kernels hand over (a >= 707.7), where e^-a
// lies far below the last bit; n the nearest integer to a 64/ln2.
template <bool Fused>
inline double ownVmHalfExp64(double a)
{
    // 1.5 2^52: adding it rounds to an integer that sits in the low bits of t. For a = 709, 709 *
    // 64/ln2 = 65463.7 gives n = 65464 = 64 * 1022 + 56, so m = 1022 and j = 56 below.
    const double shifter = ownVmConstD(0x4338000000000000ull);
    double t = a * ownVmConstD(0x40571547652B82FEull);
    t = t + shifter;
    const uint32_t n = uint32_t(ownVmBits(t));
    const double nd = t + (-shifter);
    const double C1 = ownVmConstD(0xBF862E42FEFA0000ull), C2 = ownVmConstD(0xBD1CF79ABC9E3B3Aull);
    double r;
    // The cosh routine takes the unfused form and the sinh routine the fused one, so the two can
    // differ in the last bit for the same magnitude.
    if constexpr (Fused) {
        r = std::fma(nd, C1, a);
        r = std::fma(nd, C2, r);
    } else {
        r = a + nd * C1;
        r = r + nd * C2;
    }
    // Horner steps for (e^r - 1 - r)/r^2; multiplied by r twice and added to r, they give p = e^r
    // - 1.
    double q = std::fma(ownVmConstD(0x3F56C16A1C2A3FFDull), r, ownVmConstD(0x3F8111123AAF20D3ull));
    q = std::fma(q, r, ownVmConstD(0x3FA5555555558FCCull));
    q = std::fma(q, r, ownVmConstD(0x3FC55555555548F8ull));
    q = std::fma(q, r, 0.5);
    q = r * q;
    const double p = std::fma(q, r, r);
    const uint32_t j = n & 63u;
    const uint32_t m = (n >> 6) & 0x7FFu;
    const double hi = ownVmExpTable64HiLo_64f[2 * j], lo = ownVmExpTable64HiLo_64f[2 * j + 1];
    double v = hi + ((hi * p) + lo);
    // Reached near the top, where n = 65600 = 1025 * 64 and the exponent field would be 1022 +
    // 1025 = 2047, the pattern of infinity. Below the overflow bound v stays under 1, so v 2^1023
    // doubled is finite.
    if (m == 1025) {
        // 2^(m-1) is beyond the range: two steps
        v = v * ownVmConstD(0x7FE0000000000000ull);
        return v + v;
    }
    // n << 46 moves bit 6 to bit 52, so m adds to the exponent 1022 of 0.5 and the factor is
    // 2^(m-1). For m = 1022 the field is 2044, that is 2^1021.
    return v * ownVmDouble(((uint64_t(n) << 46) + 0x3FE0000000000000ull) & kExpField);
}

// ---- sinh ---------------------------------------------------------------------------

// The highest sinh's table (four columns of 16) as 16 rows of four.
struct VmSinhRows53 {
    alignas(32) double v[16][4];
    constexpr const double* operator[](int i) const { return v[i]; }
};
// Transposed at compile time, so that the four entries an index needs lie side by side. Row 3, for
// example, takes source entries 3, 19, 35 and 51.
inline constexpr VmSinhRows53 kSinhRows53 = [] {
    VmSinhRows53 r{};
    for (int j = 0; j < 16; ++j)
        for (int c = 0; c < 4; ++c)
            r.v[j][c] = ownVmSinhTable_64f_A53[16 * c + j];
    return r;
}();

// sinh is odd: the magnitude is computed from |x| and the sign bit is ORed back at the end. The
// variants differ in table step, polynomial length and in whether low parts are carried.
template <bool Highest, class F>
inline F ownVmSinhLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U sign = vbits(x) & 0x8000000000000000ull;
    const F a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    constexpr double L1 = ownVmConstD(0x3FE62E42FEFA0000ull), L2 = ownVmConstD(0x3D7CF79ABC9E3B3Aull);
    F mag;
    if constexpr (!Highest) {
        constexpr double K = ownVmConstD(0x42C8000000000000ull); // steps of 1/128
        const F t = vfma(a, kLog2e, K);
        const U tb = vbits(t);
        const F kn = t - K;
        F r = vfma(F(-L1), kn, a);
        r = vfma(F(-L2), kn, r);
        const U E = vshl<45>(tb & ~U(127u));
        const U j2 = vshl<1>(tb & 127u);
        F pg[2]; // the pair's two entries
        vrows<2>(ownVmSinhTable_64f_A50, j2, pg);
        // P is the first entry scaled up, Q and R the second scaled up and down, so that Dm = P +
        // (Q - R) is sinh(kn ln2) and Sm is cosh(kn ln2). At exponent 0, Q equals R and Dm is the
        // table entry itself, so small arguments lose nothing by cancellation.
        const U P = vbits(pg[0]) + E;
        const U G = vbits(pg[1]);
        const F Q = vdouble(G + E), R = vdouble(G - E);
        const F Uu = Q + R, V = Q - R;
        const F Dm = vdouble(P) + V, Sm = vdouble(P) + Uu;
        const F r2 = r * r;
        const F sh = vfma(vfma(r2, ownVmConstD(0x3F8111115712F425ull), ownVmConstD(0x3FC55555555554ADull)) * r2, r, r);
        const F ch = vfma(r2, ownVmConstD(0x3FA55555CF16D299ull), ownVmConstD(0x3FDFFFFFFFFFFDBDull)) * r2;
        const F w = ch * Dm;
        const F y = vfma(Sm, sh, w);
        mag = y + Dm;
    } else {
        constexpr double K = ownVmConstD(0x42F8000000000000ull); // steps of 1/16
        F t = vfma(a, kLog2e, K);
        // k = 1 becomes 0: up to 0.065 the polynomials alone are more accurate
        const U one = veq(vbits(t), U(0x42F8000000000001ull));
        // Reducing the mask to its lowest bit turns the pattern ending in 1 back into K and leaves
        // other lanes alone. r may then reach 1.5 ln2/16 = 0.065 instead of ln2/32 = 0.022.
        t = vdouble(vbits(t) & ~(one & 1u));
        const U tb = vbits(t);
        const F kn = t - K;
        F r = vfma(F(-L1), kn, a);
        r = vfma(F(-L2), kn, r);
        const U E = vshl<48>(tb & ~U(15u));
        const U j = tb & 15u;
        F w[4]; // entry j of the four columns, read as one row of the transposed table
        vrows<4>(&kSinhRows53[0][0], vshl<2>(j), w);
        const F Ep = vdouble(vbits(w[0]) + E);
        const F El = vdouble(vbits(w[1]) + E);
        const F En = vdouble(vbits(w[2]) - E);
        const F T3 = w[3];
        // a low part whose exponent would pass below the normal range is dropped
        const F T3abs = vdouble(vbits(T3) & 0x7FFFFFFFFFFFFFFFull);
        // Non-negative doubles sort like their bit patterns, so comparing E as a double with |T3|
        // tells whether the subtraction fits. Otherwise it would borrow into the sign bit and
        // yield a meaningless value.
        const F Enl = vsel(vle(vdouble(E), T3abs), vdouble(vbits(T3) - E), F(0.0));
        const F S = Ep + En, D = Ep - En;
        // As Ep >= En, delta is the exact rounding error of D, and the true difference is D -
        // delta. L then gathers the small parts of both powers together with that error.
        const F delta = En + (D - Ep);
        const F L = (El - delta) - Enl;
        const F r2 = r * r;
        const F sh = vfma(
            vfma(vfma(r2, ownVmConstD(0x3F2A026D06015EC6ull), ownVmConstD(0x3F8111110EDC6EDAull)), r2,
                 ownVmConstD(0x3FC5555555555CA6ull)) *
                r2,
            r, r);
        const F ch = vfma(vfma(vfma(r2, ownVmConstD(0x3EFA01AC1B806259ull), ownVmConstD(0x3F56C16C1902580Bull)), r2,
                               ownVmConstD(0x3FA5555555554B4Cull)),
                          r2, 0.5) *
                     r2;
        F y = vfma(ch, D, L);
        y = vfma(S, sh, y);
        mag = y + D;
    }
    return vdouble(vbits(mag) | sign);
}

// ---- tanh -------------------------------------------------------------------------

// Rows of 13: lo, c0, c1..c10, -centre.
template <bool Highest, class F>
inline F ownVmTanhLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    // Keeps the exponent and the top three fraction bits, which cuts each power of two into 8
    // intervals. Row 0 ends at 0.125 and row 59 starts at 20; for x = 0.5 the top 16 bits give
    // 0x3FE0 - 0x3FBE = 34, and the shift halves that to row 17.
    const U m = vbits(x) & 0x7FFE000000000000ull;
    U d = m - 0x3FBE000000000000ull;
    // Below the first interval the subtraction wraps to a pattern that is negative when read as
    // signed; it is clamped to row 0. Large values are clamped to row 59.
    d = vsel(vgts(U(0u), d), U(0u), d);
    d = vsel(vgts(d, U(uint64_t(59) << 49)), U(uint64_t(59) << 49), d);
    const U i = vshr<49>(d);
    const U row = vshl<3>(i) + vshl<2>(i) + i; // 13 i
    F c[13]; // the row's 13 entries
    vrows<13>(ownVmTanhTable_64f, row, c);
    const F a = vdouble(vbits(x) & 0x7FFFFFFFFFFFFFFFull);
    const F y = a + c[12];
    F p = c[11];
    F mag;
    if constexpr (!Highest) {
        for (int k = 9; k >= 0; --k)
            p = vfma(p, y, c[1 + k]);
        mag = p;
    } else {
        for (int k = 9; k >= 2; --k)
            p = vfma(p, y, c[1 + k]);
        // Degrees 2 to 10 are summed plainly, but the constant and linear terms keep their
        // rounding errors: hp + e is c1 y and s + err is c0 + hp, both exactly. The errors join
        // the tail before s is added.
        const F lo = c[0], c0 = c[1], c1 = c[2];
        const F tail = vfma(p * y, y, lo);
        const F hp = c1 * y;
        const F e = vfma(c1, y, -hp);
        const F s = hp + c0;
        const F v = hp - s;
        const F err = (c0 + v) + (hp - (s + v));
        mag = s + ((e + tail) + err);
    }
    return vdouble(vbits(mag) | (vbits(x) & 0x8000000000000000ull));
}

// The masked pattern has three fraction bits, so the test catches magnitudes from 1.125 2^1023 on
// together with infinities and NaNs; the finite ones among them get 1 with the sign of x.
template <class F>
inline auto ownVmTanhSpecialLane(F x)
{
    using U = typename VmBitsOf<F>::type;
    return vgts(vbits(x) & 0x7FFE000000000000ull, U(0x7FE0000000000000ull));
}

inline void ownVmTanhSpecial64(const double* px, double* r)
{
    const double x = *px;
    const uint64_t b = ownVmBits(x);
    if ((b & 0x7FFFFFFFFFFFFFFFull) > kExpField)
        *r = x + x; // NaN: quiet, with its sign and payload
    else
        *r = ownVmCopySign(1.0, x);
}

constexpr int32_t kCoshWordA50 = 0;
constexpr int32_t kCoshWordA53 = 0;
constexpr int32_t kCoshWordA26 = 0;
constexpr int32_t kSinhWordA50 = 0;
constexpr int32_t kSinhWordA53 = 0;

// Compares magnitudes as integers, so infinities and NaNs, whose patterns lie above the finite
// ones, are flagged as well; a floating comparison would let NaNs through.
template <class F>
inline auto ownVmFlagAbove(F x, uint64_t bound)
{
    using U = typename VmBitsOf<F>::type;
    return vgts(vbits(x) & 0x7FFFFFFFFFFFFFFFull, U(bound));
}

} // namespace

// Scalar path for flagged cosh elements. x * x turns either infinity into +infinity and passes a
// NaN on; neither counts as overflow, so both return StatusOk.
StatusCode ownVmCoshSpecialCase_64f(const double* px, double* r)
{
    const double x = *px;
    if (ownVmIsNonFinite(x)) {
        *r = x * x;
        return StatusOk;
    }
    const double a = std::fabs(x);
    // About 710.47586, the point where e^a/2 passes the largest double. Between the flag bound and
    // here the result is finite and no warning is raised.
    if (a >= ownVmConstD(0x408633CE8FB9F87Eull)) {
        *r = ownVmConstD(kExpField);
        return StatusWarnOverflow;
    }
    *r = ownVmHalfExp64<false>(a);
    return StatusOk;
}

// Like the cosh routine but odd: x + x keeps the sign of an infinity, and the sign of x is copied
// onto e^|x|/2.
StatusCode ownVmSinhSpecialCase_64f(double x, double* r)
{
    if (ownVmIsNonFinite(x)) {
        *r = x + x;
        return StatusOk;
    }
    const double a = std::fabs(x);
    if (a >= ownVmConstD(0x408633CE8FB9F87Eull)) {
        *r = x * ownVmConstD(0x7FEFFFFFFFFFFFFFull); // overflows to the signed infinity
        return StatusWarnOverflow;
    }
    *r = ownVmCopySign(ownVmHalfExp64<true>(a), x);
    return StatusOk;
}

void ownVmTanhSpecialCase_64f_A50(const double* x, double* r) { ownVmTanhSpecial64(x, r); }
void ownVmTanhSpecialCase_64f_A53(const double* x, double* r) { ownVmTanhSpecial64(x, r); }
void ownVmTanhSpecialCase_64f_A26(const double* x, double* r) { ownVmTanhSpecial64(x, r); }

StatusCode ownVmCosh_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kCoshWordA50,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmCoshLane<false>(x); },
                                    [](auto x, auto) { return ownVmFlagAbove(x, kFlag); }),
        ownVmCoshSpecialCase_64f);
}

StatusCode ownVmCosh_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kCoshWordA26,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmCoshLane<false>(x); },
                                    [](auto x, auto) { return ownVmFlagAbove(x, kFlag); }),
        ownVmCoshSpecialCase_64f);
}

StatusCode ownVmCosh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kCoshWordA53,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmCoshLane<true>(x); },
                                    [](auto x, auto) { return ownVmFlagAbove(x, kFlag); }),
        ownVmCoshSpecialCase_64f);
}

StatusCode ownVmSinh_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, &kSinhWordA50,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmSinhLane<false>(x); },
                                    [](auto x, auto) { return ownVmFlagAbove(x, kFlag); }),
        [](const double* x, double* r) { return ownVmSinhSpecialCase_64f(*x, r); });
}

// Uses the lower bound of 669.8, so elements between it and 707.7 take the scalar path here while
// the A50 kernel handles them in its lanes.
StatusCode ownVmSinh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, &kSinhWordA53,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmSinhLane<true>(x); },
                                    [](auto x, auto) { return ownVmFlagAbove(x, kFlagSinh53); }),
        [](const double* x, double* r) { return ownVmSinhSpecialCase_64f(*x, r); });
}

// tanh: the routines report nothing, so the kernels never warn.
StatusCode ownVmTanh_64f_A50(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmTanhLane<false>(x); },
                                    [](auto x, auto) { return ownVmTanhSpecialLane(x); }),
        [](const double* x, double* r) {
            ownVmTanhSpecialCase_64f_A50(x, r);
            return StatusOk;
        });
}

StatusCode ownVmTanh_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 32}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmTanhLane<true>(x); },
                                    [](auto x, auto) { return ownVmTanhSpecialLane(x); }),
        [](const double* x, double* r) {
            ownVmTanhSpecialCase_64f_A53(x, r);
            return StatusOk;
        });
}

StatusCode ownVmTanh_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<VmPlan{.block = 16}>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 1>([](auto x) { return ownVmTanhLane<false>(x); },
                                    [](auto x, auto) { return ownVmTanhSpecialLane(x); }),
        [](const double* x, double* r) {
            ownVmTanhSpecialCase_64f_A26(x, r);
            return StatusOk;
        });
}

constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordCosh_64f{
    {ownVmCosh_64f_A50, ownVmCosh_64f_A53, ownVmCosh_64f_A26}, {1.877f, 2.169f, 1.728f}};
// There is no A26 kernel for sinh; the A50 kernel fills that place too, with the same figure.
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordSinh_64f{
    {ownVmSinh_64f_A50, ownVmSinh_64f_A53, ownVmSinh_64f_A50}, {2.978f, 4.87f, 2.978f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordTanh_64f{
    {ownVmTanh_64f_A50, ownVmTanh_64f_A53, ownVmTanh_64f_A26}, {4.93f, 5.387f, 3.12f}};

// ---- exports ------------------------------------------------------------------------------

extern "C" {

// The exports fetch the kernel from the record by slot instead of naming it, so the record's order
// must match the slot constants.
ZYLVMATH_API StatusCode zylsCosh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCosh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCosh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsCosh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordCosh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSinh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSinh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsSinh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordSinh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTanh_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTanh_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}

ZYLVMATH_API StatusCode zylsTanh_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordTanh_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
