// |x|^(2/3), the real cube root of the square, of single- and
// double-precision vectors. The result carries no sign and no input is out
// of the domain, so the kernels never warn.
//
// A finite nonzero x is 2^(3(q - bias)) 2^r m with m in [1, 2) (q and r
// from the biased exponent by an exact multiply-and-shift division by 3),
// and |x|^(2/3) = S (2^r m)^(2/3) with S = 2^(2(q - bias)) built in the
// exponent field. The vector methods finish every normal number:
//   A21  a degree-7 polynomial in m - 1 times 2^(2r/3);
//   A11  a cubic in m itself times 2^(2r/3);
//   the others reduce m to the centre c_j of one of 32 intervals, t =
//   (m - c_j)/c_j, and take (2^r c_j)^(2/3) (1 + t)^(2/3) from a table of
//   96 powers (head and tail in the most accurate kernels) and a short
//   polynomial in t.
// Zeros, subnormals, infinities and NaNs go to the scalar routine of the
// type, which scales subnormals by 2^99 (the cube of 2^33) first.
#include "zylvmath.h"

#include "vmath/frame/driver.h"
#include "vmath/pow/pow.h"
#include "vmath/pow/pow_lanes.h"
#include "vmath/pow/pow_tables.h"

#include <cmath>
#include <cstdint>

namespace {

// The fill 0.75 is a normal number in both precisions, so a lane holding it passes both range
// tests below and never asks for the scalar routine.
constexpr VmPlan kPlan{.block = 32, .fill = 0.75};

// ---- single precision --------------------------------------------------------------------

// Zero, subnormal, infinite or NaN (either sign).
template <class F>
[[gnu::always_inline]] inline auto ownVmPow2o3Test_32f(F x, F)
{
    using U = typename VmBitsOf<F>::type;
    // One signed compare covers both ends of the range. Subtracting 0x80800000 wraps the smallest
    // normal, 0x00800000, to the most negative integer and the largest finite value, 0x7F7FFFFF,
    // to exactly 0xFEFFFFFF, so no normal number is greater than the bound. Zero becomes
    // 0x7F800000 and infinity 0xFF000000, which both compare greater and are flagged.
    return vgts((vbits(x) & 0x7FFFFFFFu) - 0x80800000u, U(0xFEFFFFFFu));
}

// q and r of a normal x (either sign). The mask keeps r in 0..2 on the
// flagged lanes too (exponent field 0 or 255), whose table reads must stay
// inside the tables.
template <class U>
[[gnu::always_inline]] inline void ownVmPow2o3Split_32f(U bx, U& q, U& r)
{
    // The bias 127 is 3 * 42 + 1, so one is taken off first to give [1, 2) the remainder 0: x = 1
    // has n = 126, q = 42, r = 0. An exponent field of 0 wraps to n = 255 under the mask.
    const U n = (vshr<23>(bx & 0x7FFFFFFFu) - 1u) & 0xFFu;
    // 5462 / 2^14 exceeds 1/3 by so little that the truncated product equals n / 3 for every n up
    // to 255; n = 254 gives 84 and r = 2.
    q = vshr<14>(vshl<12>(n) + vshl<10>(n) + vshl<8>(n) + vshl<6>(n) + vshl<4>(n) + vshl<2>(n) + vshl<1>(n)); // (5462 n) >> 14
    r = n - (vshl<1>(q) + q);
}

// 2^(2r/3) S for r = 0, 1, 2.
template <class F, class U>
[[gnu::always_inline]] inline F ownVmPow2o3Scale_32f(U q, U r)
{
    // Shifting q by 24 instead of 23 adds 2q to the exponent field, whose base is 43. For x = 8, q
    // = 43 and the field is 129, so S = 4. Normal inputs have q in 0..84, which keeps S between
    // 2^-84 and 2^84.
    const F S = vfloat(vshl<24>(q) + 0x15800000u);
    const F t = vsel(veq(r, U(1u)), F(vmPowF(0x3FCB2FF5u)), vsel(veq(r, U(2u)), F(vmPowF(0x40214518u)), F(1.0f)));
    return t * S;
}

// The sign of x is dropped by the masks on bx, so no separate absolute value is taken. The
// constant term is exactly 1, so at f = 0 the polynomial returns 1 and x = 1 or x = 8 gives
// exactly 1 or 4.
template <class F>
[[gnu::always_inline]] inline F ownVmPow2o3Lane_32f_A21(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    U q, r;
    ownVmPow2o3Split_32f(bx, q, r);
    const F f = vfloat((bx & 0x007FFFFFu) | 0x3F800000u) - F(1.0f);
    F p = vfma(F(vmPowF(0x3A83F4C2u)), f, F(vmPowF(0xBBAF8E6Du)));
    p = vfma(p, f, F(vmPowF(0x3C663641u)));
    p = vfma(p, f, F(vmPowF(0xBCDC0785u)));
    p = vfma(p, f, F(vmPowF(0x3D488A6Du)));
    p = vfma(p, f, F(vmPowF(0xBDE37609u)));
    p = vfma(p, f, F(vmPowF(0x3F2AAA8Au)));
    p = vfma(p, f, F(1.0f));
    return p * ownVmPow2o3Scale_32f<F>(q, r);
}

// Working in m itself saves the subtraction of A21, but nothing pins the value at m = 1: the cubic
// is about 5e-5 too high there, so perfect cubes come out only approximately.
template <class F>
[[gnu::always_inline]] inline F ownVmPow2o3Lane_32f_A11(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    U q, r;
    ownVmPow2o3Split_32f(bx, q, r);
    const F m = vfloat((bx & 0x007FFFFFu) | 0x3F800000u);
    F p = vfma(F(vmPowF(0x3CABC866u)), m, F(vmPowF(0xBE24E4CEu)));
    p = vfma(p, m, F(vmPowF(0x3F6C7964u)));
    p = vfma(p, m, F(vmPowF(0x3E5D93B4u)));
    return p * ownVmPow2o3Scale_32f<F>(q, r);
}

// The table supplies the value at the interval's centre and the polynomial only a small
// correction, which is why a quadratic is enough here. The factor 2^(2r/3) is already part of the
// table entry, so only S remains to be applied.
template <class F>
[[gnu::always_inline]] inline F ownVmPow2o3Lane_32f_A24(F x)
{
    using U = typename VmBitsOf<F>::type;
    const U bx = vbits(x);
    U q, r;
    ownVmPow2o3Split_32f(bx, q, r);
    const F m = vfloat((bx & 0x007FFFFFu) | 0x3F800000u);
    // The top five fraction bits choose the interval, and the next bit set in c puts it at the
    // middle: c = 1 + j/32 + 1/64. For m = 1.5, j = 16 and c = 1.515625. So |t| is at most 1/65.
    const U j = vshr<18>(bx & 0x007C0000u);
    const F c = vfloat((bx & 0x007C0000u) | 0x3F820000u);
    // c - m is exact because the two lie so close together; the negated reciprocals in the table
    // restore the sign of m - c.
    const F t = (c - m) * vgather(vmPowRcpNeg_32f, j); // (m - c_j) / c_j
    // The index counts floats, not pairs, hence the doubling. With r <= 2 and j <= 31 the pair
    // number is at most 95, the last of the 96 entries.
    const U k = vshl<1>(vshl<5>(r) + j);
    const F S = vfloat(vshl<24>(q) + 0x15800000u);
    F row[2];
    vrows<2>(&vmPow2o3Table_32f[0].hi, k, row);
    const F hi = row[0], lo = row[1];
    const F H = hi * S;
    const F L = lo * S;
    const F p = vfma(vfma(F(vmPowF(0x3D4A4F63u)), t, F(vmPowF(0xBDE39149u))), t, F(vmPowF(0x3F2AAAABu)));
    // The small terms are summed first and H is added last, so the tail L still influences the
    // final rounding. Adding L to H directly would lose it.
    return vfma(p, H * t, L) + H;
}

// ---- double precision ----------------------------------------------------------------------

template <class D>
[[gnu::always_inline]] inline auto ownVmPow2o3Test_64f(D x, D)
{
    using L = typename VmBitsOf<D>::type;
    const L a = vbits(x) & 0x7FFFFFFFFFFFFFFFul;
    // The sign bit is already cleared, so signed compares order the bit patterns correctly. The
    // first catches zeros and subnormals, the second infinities and NaNs.
    return vgts(L(0x0010000000000000ul), a) | vgts(a, L(0x7FEFFFFFFFFFFFFFul));
}

// Chooses at compile time how long the polynomial in t is and whether the table's tail takes part;
// the reduction is common to all three.
enum class Variant { A50, A53, A26 };

// Same scheme as the single-precision A24 lane, with 64-bit fields. Flagged lanes run through it
// too; their results are replaced afterwards, but their table indices must still be in range, and
// they are, since r stays in 0..2 and j in 0..31 for every bit pattern.
template <Variant V, class D>
[[gnu::always_inline]] inline D ownVmPow2o3Lane_64f(D x)
{
    using L = typename VmBitsOf<D>::type;
    const L bx = vbits(x);
    // Here the bias 1023 is 3 * 341, so the exponent field is divided as it stands, without the
    // single-precision decrement.
    const L E = vshr<52>(bx & 0x7FFFFFFFFFFFFFFFul);
    // The same multiplier 5462 remains exact up to the largest field: 2047 gives q = 682 and r =
    // 1.
    const L q = vshr<14>(vshl<12>(E) + vshl<10>(E) + vshl<8>(E) + vshl<6>(E) + vshl<4>(E) + vshl<2>(E) + vshl<1>(E));
    const L r = E - (vshl<1>(q) + q);
    const D m = vdouble((bx & 0x000FFFFFFFFFFFFFul) | 0x3FF0000000000000ul);
    const L j = vshr<47>(bx & 0x000F800000000000ul);
    const D c = vdouble((bx & 0x000F800000000000ul) | 0x3FF0400000000000ul);
    const D t = (c - m) * vgather(vmPowRcpNeg_64f, j);
    const L k = vshl<1>(vshl<5>(r) + j);
    // The exponent field becomes 2q + 341. For x = 1, q = 341 and the field is 1023, so S = 1; for
    // x = 8, q = 342 gives S = 4.
    const D S = vdouble(vshl<53>(q) + 0x1550000000000000ul);
    D row[2];
    vrows<2>(&vmPow2o3Table_64f[0].hi, k, row);
    const D hi = row[0], lo = row[1];
    const D H = hi * S;
    // Only the table's head is used here, so the head's own rounding error stays in the result.
    if constexpr (V == Variant::A50) {
        D p = vfma(D(vmPowD(0xBF8C6A85E62359ABul)), t, D(vmPowD(0x3F93AB53150873BCul)));
        p = vfma(p, t, D(vmPowD(0xBF9D7F79165BAFAFul)));
        p = vfma(p, t, D(vmPowD(0x3FA948B0FA0AC59Dul)));
        p = vfma(p, t, D(vmPowD(0xBFBC71C71C71D521ul)));
        p = vfma(p, t, D(vmPowD(0x3FE5555555555555ul)));
        return p * (H * t) + H;
    } else if constexpr (V == Variant::A53) {
        const D Lo = lo * S;
        D p = vfma(D(vmPowD(0x3F85A6EAA3EFFAF7ul)), t, D(vmPowD(0xBF8C69D9BF1D426Ful)));
        p = vfma(p, t, D(vmPowD(0x3F93AA50B1954E55ul)));
        p = vfma(p, t, D(vmPowD(0xBF9D7F791D664B46ul)));
        p = vfma(p, t, D(vmPowD(0x3FA948B0FCD71F02ul)));
        p = vfma(p, t, D(vmPowD(0xBFBC71C71C71CD70ul)));
        p = vfma(p, t, D(vmPowD(0x3FE5555555555555ul)));
        // The tail joins the correction before the large H is added; in another order it would be
        // rounded away.
        return ((p * (H * t)) + Lo) + H;
    } else {
        // Three coefficients suffice at this accuracy because |t| is at most 1/65.
        D p = vfma(D(vmPowD(0x3FA948B0FCD6E9E0ul)), t, D(vmPowD(0xBFBC71C71C71C71Cul)));
        p = vfma(p, t, D(vmPowD(0x3FE5555555555555ul)));
        return p * (H * t) + H;
    }
}

// Adapts the scalar routine to the pointer form the driver is given. The status is StatusOk for
// every element, so special inputs raise no warning.
inline StatusCode ownVmPow2o3Repair_32f(const float* x, float* r)
{
    ownVmPow2o3Special_32f(*x, r);
    return StatusOk;
}
inline StatusCode ownVmPow2o3Repair_64f(const double* x, double* r)
{
    ownVmPow2o3Special_64f(x, r);
    return StatusOk;
}

} // namespace

// ---- the scalar routines ----------------------------------------------------------------------

void ownVmPow2o3Special_32f(float x, float* result)
{
    const uint32_t a = ownVmAbsBits(x);
    // Squaring settles all of these at once: either zero gives +0, either infinity gives +Inf, and
    // a NaN stays a NaN.
    if (a == 0 || a >= 0x7F800000u) {
        *result = x * x;
        return;
    }
    float y = x;
    int shift = 0;
    if (a < 0x00800000u) {
        // The scaling is exact and makes even the smallest subnormal normal: 2^-149 becomes 2^-50.
        // Since (2^99)^(2/3) = 2^66, taking 33 from q undoes it in S.
        y = x * 0x1p99f;
        shift = 33;
    }
    const uint32_t by = ownVmAbsBits(y);
    const int n = int(by >> 23) - 1;
    // After scaling q can be negative. For x = 2^-149, n = 76, so q = 25 - 33 = -8 and r = 1; the
    // unsigned product below wraps and leaves the field 43 - 16 = 27, S = 2^-100.
    const int q = n / 3 - shift, r = n % 3;
    const uint32_t j = (by & 0x007C0000u) >> 18;
    const float m = ownVmFloat((by & 0x007FFFFFu) | 0x3F800000u);
    const float c = ownVmFloat((by & 0x007C0000u) | 0x3F820000u);
    // This table is paired with m - c, whereas the vector lane's table is paired with c - m.
    // Exchanging the tables without the operands would flip the sign of t.
    const float t = (m - c) * vmPow2o3RcpZ_32f[j];
    const float S = ownVmFloat(uint32_t(q) * 0x01000000u + 0x15800000u);
    const VmPowPair_32f& v = vmPow2o3Table_32f[32 * r + int(j)];
    const float H = v.hi * S, L = v.lo * S;
    float p = vmPowF(0xBCEBFBC9u);
    p = std::fma(p, t, vmPowF(0x3D4A4588u));
    p = std::fma(p, t, vmPowF(0xBDE38E39u));
    p = std::fma(p, t, vmPowF(0x3F2AAAABu));
    const float P = t * p;
    *result = H + std::fma(H, P, L);
}

void ownVmPow2o3Special_64f(const double* px, double* result)
{
    const double x = *px;
    const uint32_t h = ownVmHi(x) & 0x7FFFFFFFu;
    // Zero is tested on all 64 bits, because a small subnormal such as 2^-1074 also has a high
    // word of zero.
    if (h > 0x7FEFFFFFu || ownVmAbsBits(x) == 0) {
        *result = x * x;
        return;
    }
    double y = x;
    int shift = 0;
    if (h < 0x00100000u) {
        y = x * 0x1p99;
        shift = 33;
    }
    const uint64_t by = ownVmAbsBits(y);
    const int E = int(by >> 52);
    // For x = 2^-1074 the scaled exponent field is 48, so q = 16 - 33 = -17 and r = 0. The field
    // of S is then 341 - 34 = 307, giving 2^-716, the exact result.
    const int q = E / 3 - shift, r = E % 3;
    const uint64_t j = (by & 0x000F800000000000ull) >> 47;
    const double m = ownVmDouble((by & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const double c = ownVmDouble((by & 0x000F800000000000ull) | 0x3FF0400000000000ull);
    const double t = (c - m) * vmPowRcpNeg_64f[j]; // (m - c_j) R_j
    const double S = ownVmDouble(uint64_t(int64_t(q) * 2 + 341) << 52);
    const VmPowPair_64f& v = vmPow2o3Table_64f[32 * r + int(j)];
    const double H = v.hi * S, L = v.lo * S;
    // The binomial series of (1 + t)^(2/3) to t^8.
    double p = -494.0 / 59049;
    // With |t| <= 1/65 the first term left out, in t^9, is below 1e-18, far under the last place
    // of a double near 1.
    p = std::fma(p, t, 208.0 / 19683);
    p = std::fma(p, t, -91.0 / 6561);
    p = std::fma(p, t, 14.0 / 729);
    p = std::fma(p, t, -7.0 / 243);
    p = std::fma(p, t, 4.0 / 81);
    p = std::fma(p, t, -1.0 / 9);
    p = std::fma(p, t, 2.0 / 3);
    const double P = t * p;
    *result = H + std::fma(H, P, L);
}

// ---- kernels ------------------------------------------------------------------------------------

StatusCode ownVmPow2o3_32f_A21(const float* src, float* dst, int32_t len)
{
    // The lane method, the range test and the repair routine must agree: whatever the method
    // cannot compute has to be flagged by the test and handled by the repair.
    return ownVmDrive1<kPlan>(src, dst, len, nullptr,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_32f_A21(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_32f(x, y); }),
                              ownVmPow2o3Repair_32f);
}

StatusCode ownVmPow2o3_32f_A24(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<kPlan>(src, dst, len, nullptr,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_32f_A24(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_32f(x, y); }),
                              ownVmPow2o3Repair_32f);
}

StatusCode ownVmPow2o3_32f_A11(const float* src, float* dst, int32_t len)
{
    return ownVmDrive1<kPlan>(src, dst, len, nullptr,
                              ownVmPackedLanes<float, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_32f_A11(x); },
                                                         [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_32f(x, y); }),
                              ownVmPow2o3Repair_32f);
}

StatusCode ownVmPow2o3_64f_A50(const double* src, double* dst, int32_t len)
{
    // The three double-precision kernels differ only in the Variant argument; test and repair are
    // the same, so special elements get identical results at every accuracy level.
    return ownVmDrive1<kPlan>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_64f<Variant::A50>(x); },
                                    [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_64f(x, y); }),
        ownVmPow2o3Repair_64f);
}

StatusCode ownVmPow2o3_64f_A53(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<kPlan>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_64f<Variant::A53>(x); },
                                    [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_64f(x, y); }),
        ownVmPow2o3Repair_64f);
}

StatusCode ownVmPow2o3_64f_A26(const double* src, double* dst, int32_t len)
{
    return ownVmDrive1<kPlan>(
        src, dst, len, nullptr,
        ownVmPackedLanes<double, 4>([](auto x) __attribute__((always_inline)) { return ownVmPow2o3Lane_64f<Variant::A26>(x); },
                                    [](auto x, auto y) __attribute__((always_inline)) { return ownVmPow2o3Test_64f(x, y); }),
        ownVmPow2o3Repair_64f);
}

// The order of the kernels must match the slot constants the exports index with, or an export
// would silently run another accuracy. The extern declarations in pow.h give these constexpr
// objects external linkage, so that header has to be included before them.
constexpr VmFunctionRecord<VmKernel1<float>> ownVmRecordPow2o3_32f{
    {ownVmPow2o3_32f_A21, ownVmPow2o3_32f_A24, ownVmPow2o3_32f_A11}, {0.915f, 1.048f, 0.775f}};
constexpr VmFunctionRecord<VmKernel1<double>> ownVmRecordPow2o3_64f{
    {ownVmPow2o3_64f_A50, ownVmPow2o3_64f_A53, ownVmPow2o3_64f_A26}, {2.329f, 2.547f, 1.752f}};

extern "C" {

// The exports fetch their kernel from the record by slot, so a change to the record also changes
// what they run.
ZYLVMATH_API StatusCode zylsPow2o3_32f_A21(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow2o3_32f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow2o3_32f_A24(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow2o3_32f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow2o3_32f_A11(const float* pSrc, float* pDst, int32_t len)
{
    return ownVmRecordPow2o3_32f.kernel[VmSlotFastest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow2o3_64f_A50(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow2o3_64f.kernel[VmSlotMiddle](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow2o3_64f_A53(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow2o3_64f.kernel[VmSlotHighest](pSrc, pDst, len);
}
ZYLVMATH_API StatusCode zylsPow2o3_64f_A26(const double* pSrc, double* pDst, int32_t len)
{
    return ownVmRecordPow2o3_64f.kernel[VmSlotFastest](pSrc, pDst, len);
}

} // extern "C"
