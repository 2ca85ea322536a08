// Division with a rounding mode: every mode against an exact rational
// reference, the fixed bands, and the caller's floating-point control
// register.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <vector>

#include <xmmintrin.h>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using i128 = __int128;

// n / d * 2^-sf rounded toward zero (0), to nearest even (1) or to nearest
// with ties away from zero (2), saturated to T; a zero divisor gives the
// maximum, the minimum or 0 by the dividend's sign.
template <class T>
T refDivRound(int64_t n, int64_t d, int sf, int mode)
{
    constexpr i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // A zero dividend shares this exit with a zero divisor, so 0 / 0 and 0 / 5 both give 0, and
    // only a nonzero n over zero reaches a bound.
    if (d == 0 || n == 0)
        return n > 0 ? T(hi) : (n < 0 ? T(lo) : T(0));
    // Past this point even 1 / 65535 times 2^61 is far beyond a 16-bit maximum, so only the sign
    // matters. The early return also bounds the shift below. For an unsigned T the minimum is 0.
    if (sf < -60)
        return ((n > 0) == (d > 0)) ? T(hi) : T(lo);
    if (sf > 60)
        return T(0);
    // The scale goes into the dividend or the divisor as a left shift, never as a right shift, so
    // N / D stays the exact rational and no bits are lost before rounding.
    i128 N = sf >= 0 ? i128(n) : i128(n) << -sf, D = sf >= 0 ? i128(d) << sf : i128(d);
    // Moving the sign into N keeps D positive, which the remainder comparisons below depend on.
    if (D < 0) {
        N = -N;
        D = -D;
    }
    // Rounding works on the magnitude and the sign returns at the end, so -5 / 2 mirrors 5 / 2 in
    // every mode.
    const bool neg = N < 0;
    const i128 a = neg ? -N : N;
    i128 q, r2;
    // The remainder is below D, so with D under 2^62 its double still fits in a signed 64-bit
    // integer.
    if (a < (i128(1) << 62) && D < (i128(1) << 62)) { // 64-bit division is much faster
        q = int64_t(a) / int64_t(D);
        r2 = 2 * (int64_t(a) % int64_t(D));
    } else {
        q = a / D;
        r2 = 2 * (a % D);
    }
    // Comparing twice the remainder with D tells whether the dropped fraction is below, at or
    // above one half. For 5 / 2, q = 2 and r2 = D = 2, a tie: mode 1 keeps the even 2 and mode 2
    // goes to 3. Mode 0 adds nothing, as q is already truncated.
    if (mode == 1)
        q += (r2 > D || (r2 == D && (q & 1))) ? 1 : 0;
    else if (mode == 2)
        q += r2 >= D ? 1 : 0;
    if (neg)
        q = -q;
    // The clamp is done in 128 bits before narrowing, otherwise a large quotient would wrap
    // instead of saturating.
    return T(q < lo ? lo : (q > hi ? hi : q));
}

// Whether k is n / d * 2^-sf rounded by the mode and saturated to T,
// checked by multiplication only (fast enough for large grids). With the
// exact quotient N / D (D > 0) and r2 = 2 (N - k D), the quotient lies
// within the rounding cell of k; at a bound, at or beyond the bound's cell.
template <class T>
bool isRoundedQuotient(int64_t k, int64_t n, int64_t d, int sf, int mode)
{
    constexpr int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // Zero operands and extreme scales have no useful rounding cell or would need wide shifts, so
    // they go to the direct reference.
    if (d == 0 || n == 0 || sf < -40 || sf > 40)
        return k == int64_t(refDivRound<T>(n, d, sf, mode));
    i128 N = sf >= 0 ? i128(n) : i128(n) << -sf, D = sf >= 0 ? i128(d) << sf : i128(d);
    if (D < 0) {
        N = -N;
        D = -D;
    }
    // r2 / (2 D) is the signed distance from k to the exact quotient. For 7 / 2 and k = 4 it is 2
    // * (7 - 8) = -2 = -D, so the quotient is k - 1/2, and modes 1 and 2 both accept 4.
    const i128 r2 = 2 * (N - i128(k) * D);
    const bool tieUp = r2 == D, tieDown = r2 == -D; // quotient k + 1/2, k - 1/2
    // At the maximum there is no upper limit, since everything larger saturates here; only the
    // lower edge of the cell is tested. A tie half below an odd maximum such as 255 goes to the
    // even 254 in mode 1, but to 255 in mode 2.
    if (k == hi && hi > 0) {
        if (mode == 0)
            return r2 >= 0;
        return r2 > -D || (tieDown && (mode == 2 || hi % 2 == 0));
    }
    // This is the mirror case for signed types. An unsigned minimum of 0 is not a negative bound
    // and is handled by the ordinary cells below.
    if (k == lo && lo < 0) {
        if (mode == 0)
            return r2 <= 0;
        return r2 < D || (tieUp && (mode == 2 || lo % 2 == 0));
    }
    switch (mode) {
    case 0:
        // Truncation gives k > 0 the cell [k, k + 1) and k < 0 the cell (k - 1, k], while 0 takes
        // the whole open interval from -1 to 1, twice as wide as the others.
        return k > 0 ? (r2 >= 0 && r2 < 2 * D) : k < 0 ? (r2 > -2 * D && r2 <= 0) : (r2 > -2 * D && r2 < 2 * D);
    case 1:
        return r2 <= D && r2 >= -D && (!(tieUp || tieDown) || k % 2 == 0);
    default:
        // Ties go away from zero, so k + 1/2 belongs to k only when k is negative: -2.5 is
        // accepted for -3, while 2.5 is rejected for 2.
        return r2 <= D && r2 >= -D && (!tieUp || k < 0) && (!tieDown || k > 0);
    }
}

// The first pointer is the divisor and the second the dividend, followed by the destination,
// length, mode and scale factor. Swapping the first two would still compile.
template <class T>
using DivRound = StatusCode (*)(const T*, const T*, T*, int32_t, RoundModeCode, int32_t);
// In place, the second pointer holds the dividends on entry and the quotients on return; the
// divisors are only read.
template <class T>
using DivRoundI = StatusCode (*)(const T*, T*, int32_t, RoundModeCode, int32_t);

// The divisors in a must include at least one zero, because every call is expected to return the
// divide-by-zero warning. The multiplication check decides each element, and the slower reference
// is evaluated only to print the wanted value on a failure.
template <class T>
void checkAgainstReference(const char* name, DivRound<T> fn, DivRoundI<T> fnI, const std::vector<T>& a,
                           const std::vector<T>& b, int sfLo, int sfHi)
{
    std::vector<T> d(a.size());
    for (int mode = 0; mode <= 2; ++mode) {
        for (int sf = sfLo; sf <= sfHi; ++sf) {
            // Every pair at the band borders and where the arithmetic changes,
            // every eleventh pair elsewhere. Modes 0 and 1 run the plain
            // division's kernel (tested at every scale factor on its own)
            // under a rounding guard, so they skip most of the others.
            const bool some = sf <= sfLo + 1 || sf >= sfHi - 1 || sf == -16 || sf == -6 || sf == -5 || sf == -1 ||
                              sf == 0 || sf == 1 || sf == 8 || sf == 15;
            if (sizeof(T) > 1 && mode < 2 && !some)
                continue;
            ASSERT_EQ(fn(a.data(), b.data(), d.data(), int32_t(a.size()), mode, sf), StatusWarnDivByZero) << name;
            for (size_t i = 0; i < a.size(); i += some ? 1 : 11)
                ASSERT_TRUE(isRoundedQuotient<T>(d[i], b[i], a[i], sf, mode))
                    << name << " mode " << mode << " sf " << sf << ": " << int64_t(b[i]) << " / " << int64_t(a[i])
                    << " gave " << int64_t(d[i]) << ", want " << int64_t(refDivRound<T>(b[i], a[i], sf, mode));
            // These scale factors are all among those checked at every element, so d is already
            // verified and can serve as the expected result for the in-place form. The dividends
            // are copied afresh because the call overwrites them.
            if (sf == sfLo || sf == 0 || sf == sfHi) {
                std::vector<T> io = b;
                ASSERT_EQ(fnI(a.data(), io.data(), int32_t(io.size()), mode, sf), StatusWarnDivByZero) << name;
                ASSERT_EQ(io, d) << name << " in place, mode " << mode << " sf " << sf;
            }
        }
    }
}

// Every dividend of 16 bits against a set of divisors, each pair in a
// different lane position per round.
template <class T>
void grid16(std::vector<T>& a, std::vector<T>& b)
{
    // The 0 entry is needed for the warning status that checkAgainstReference expects.
    std::vector<int> divs = {1, 2, 3, 4, 5, 7, 10, 16, 100, 255, 256, 1000, 4095, 32767, 0};
    if constexpr (std::is_signed_v<T>)
        divs.insert(divs.end(), {-1, -2, -3, -32768, -12345});
    else
        divs.insert(divs.end(), {32768, 65535, 65521, 50000});
    for (size_t j = 0; j < divs.size(); ++j)
        for (int v = 0; v < 65536; ++v) {
            b.push_back(T(v));
            // The divisor changes after every 64 dividends and shifts by one entry per round, so
            // over all rounds each dividend meets each divisor once. In round 0, dividends 0 to 63
            // use 1 and 64 to 127 use 2.
            a.push_back(T(divs[(j + v / 64) % divs.size()]));
        }
}

} // namespace

TEST(DivRound, ExhaustiveBytesEveryMode)
{
    std::vector<uint8_t> a(65536), b(65536);
    for (int i = 0; i < 65536; ++i) {
        // The high byte of the index is the divisor and the low byte the dividend, which gives all
        // 256 * 256 pairs; the first 256 have a zero divisor.
        a[i] = uint8_t(i >> 8);
        b[i] = uint8_t(i);
    }
    // The range runs past both ends of the useful scales: at -17 even 1 / 255 becomes about 514
    // and saturates, and at 10 even 255 / 1024 is below one half and rounds to 0.
    checkAgainstReference<uint8_t>("Div_Round_8u", zylsDiv_Round_8u_Sfs, zylsDiv_Round_8u_ISfs, a, b, -17, 10);
}

TEST(DivRound, SixteenBitGridsEveryMode)
{
    std::vector<int16_t> a, b;
    grid16(a, b);
    // At -32 the smallest nonzero magnitude, 1 / 32768, scales to 131072 and saturates; at 18 the
    // largest, 32768, scales to 1/8 and rounds to 0.
    checkAgainstReference<int16_t>("Div_Round_16s", zylsDiv_Round_16s_Sfs, zylsDiv_Round_16s_ISfs, a, b, -32, 18);
    std::vector<uint16_t> c, d;
    grid16(c, d);
    checkAgainstReference<uint16_t>("Div_Round_16u", zylsDiv_Round_16u_Sfs, zylsDiv_Round_16u_ISfs, c, d, -33, 18);
}

TEST(DivRound, ExamplesOfTheModes)
{
    struct Case {
        int type; // 0 16s, 1 16u, 2 8u
        int n, d, sf;
        // Indexed by mode: toward zero, ties to even, ties away from zero.
        int want[3];
    };
    // With scale factor 1, 5 / 1 is 2.5 and gives 2, 2, 3. At 16, -32768 is exactly -0.5, so only
    // mode 2 leaves 0, while 32767 falls just short of one half and gives 0 in every mode.
    const Case cases[] = {
        {0, 5, 1, 1, {2, 2, 3}},         {0, -5, 1, 1, {-2, -2, -3}},    {0, 5, 2, 0, {2, 2, 3}},
        {0, -5, 2, 0, {-2, -2, -3}},     {0, 7, 2, 0, {3, 4, 4}},        {0, -7, 2, 0, {-3, -4, -4}},
        {0, 32767, 1, 16, {0, 0, 0}},    {0, -32768, 1, 16, {0, 0, -1}}, {0, 5, 0, 3, {32767, 32767, 32767}},
        {0, -5, 0, 3, {-32768, -32768, -32768}}, {0, 0, 0, 3, {0, 0, 0}},
        {1, 65535, 1, 16, {0, 1, 1}},    {1, 7, 0, -3, {65535, 65535, 65535}},
        {2, 1, 2, 0, {0, 0, 1}},         {2, 3, 0, 0, {255, 255, 255}},   {2, 255, 2, 8, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (int mode = 0; mode <= 2; ++mode) {
            int got = -99999;
            StatusCode st = StatusOk;
            if (c.type == 0) {
                int16_t d = int16_t(c.d), n = int16_t(c.n), q;
                st = zylsDiv_Round_16s_Sfs(&d, &n, &q, 1, mode, c.sf);
                got = q;
            } else if (c.type == 1) {
                uint16_t d = uint16_t(c.d), n = uint16_t(c.n), q;
                st = zylsDiv_Round_16u_Sfs(&d, &n, &q, 1, mode, c.sf);
                got = q;
            } else {
                uint8_t d = uint8_t(c.d), n = uint8_t(c.n), q;
                st = zylsDiv_Round_8u_Sfs(&d, &n, &q, 1, mode, c.sf);
                got = q;
            }
            EXPECT_EQ(got, c.want[mode]) << "type " << c.type << ": " << c.n << " / " << c.d << " sf " << c.sf << " mode " << mode;
            // The warning depends on the divisor alone, so 0 / 0 reports it too although its
            // result is 0.
            EXPECT_EQ(st, c.d == 0 ? StatusWarnDivByZero : StatusOk);
        }
    }
}

TEST(DivRound, CallersDirectionNeitherMattersNorChanges)
{
    // 62.5, -62.5 and 667.33 in every lane, under each rounding direction of
    // the caller: the mode argument alone decides, and the caller's control
    // bits are as they were afterwards.
    std::vector<int16_t> a(40, 16), b(40, 1000), c(40, -1000), d(40);
    std::vector<uint16_t> ua(40, 3), ub(40, 1001), e(40);
    const int16_t wantPos[3] = {62, 62, 63}, wantNeg[3] = {-62, -62, -63};
    for (int fe : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(fe);
        // Read after the direction is set, so the saved value holds the caller's rounding bits.
        const uint32_t before = _mm_getcsr();
        for (int mode = 0; mode <= 2; ++mode) {
            ASSERT_EQ(zylsDiv_Round_16s_Sfs(a.data(), b.data(), d.data(), 40, mode, 0), StatusOk);
            for (int16_t v : d)
                EXPECT_EQ(v, wantPos[mode]) << "caller " << fe << " mode " << mode;
            ASSERT_EQ(zylsDiv_Round_16s_Sfs(a.data(), c.data(), d.data(), 40, mode, 0), StatusOk);
            for (int16_t v : d)
                EXPECT_EQ(v, wantNeg[mode]) << "caller " << fe << " mode " << mode;
            // 1001 / 3 at scale factor -1 is 667.33, not a tie, so all three modes agree on 667
            // and only a leaked upward direction would show as 668.
            ASSERT_EQ(zylsDiv_Round_16u_Sfs(ua.data(), ub.data(), e.data(), 40, mode, -1), StatusOk);
            for (uint16_t v : e)
                EXPECT_EQ(v, 667) << "caller " << fe << " mode " << mode;
            // The mask leaves out the low six bits, the sticky exception flags, which a division
            // may legitimately raise. The rounding, exception mask and denormal control bits must
            // match.
            EXPECT_EQ(_mm_getcsr() & 0xFFC0u, before & 0xFFC0u) << "caller " << fe << " mode " << mode;
        }
        // The direction is thread state and would otherwise carry over into later tests.
        std::fesetround(FE_TONEAREST);
    }
}

TEST(DivRound, LengthsAndGuards)
{
    for (int len : kernelLengths<uint16_t>()) {
        auto a = randomVector<uint16_t>(len), b = randomVector<uint16_t>(len);
        // Every fourth divisor drops to 0 to 127, giving larger quotients and an occasional zero.
        // Whether a zero occurs depends on the data, so the status of the calls below is not
        // asserted.
        for (int i = 0; i < len; i += 4)
            a[i] >>= 9;
        for (int mode = 0; mode <= 2; ++mode) {
            Guarded<uint16_t> d(len, 2);
            zylsDiv_Round_16u_Sfs(a.data(), b.data(), d.p, len, mode, -2);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(d.p[i], refDivRound<uint16_t>(b[i], a[i], -2, mode)) << "len " << len;
            ASSERT_TRUE(d.guardsIntact());
            std::vector<uint8_t> ua(len), ub(len);
            for (int i = 0; i < len; ++i) {
                // The reduced divisors shrink further to 0 to 7 here, so zero divisors become much
                // more likely in the byte run.
                ua[i] = uint8_t(a[i] >> 4);
                ub[i] = uint8_t(b[i]);
            }
            Guarded<uint8_t> e(len, 3);
            zylsDiv_Round_8u_Sfs(ua.data(), ub.data(), e.p, len, mode, 1);
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(e.p[i], refDivRound<uint8_t>(ub[i], ua[i], 1, mode)) << "len " << len;
            ASSERT_TRUE(e.guardsIntact());
        }
    }
}

TEST(DivRound, ArgumentChecks)
{
    uint8_t u8[2] = {1, 1};
    int16_t s16[2] = {1, 1};
    uint16_t u16[2] = {1, 1};
    struct Case {
        const char* what;
        StatusCode got, want;
    };
    // The calls run while this array is being built; the loop only compares statuses. Rows with
    // several bad arguments fix the precedence: null pointer first, then length, then mode. A null
    // pointer with length 0 and mode 9 reports the pointer, and length 0 with mode 9 reports the
    // size.
    const Case cases[] = {
        {"8u null", zylsDiv_Round_8u_Sfs(nullptr, u8, u8, 2, 0, 0), StatusNullPointer},
        {"8u null before a bad mode", zylsDiv_Round_8u_Sfs(u8, u8, nullptr, 2, 3, 0), StatusNullPointer},
        {"8u len 0 before a bad mode", zylsDiv_Round_8u_Sfs(u8, u8, u8, 0, 3, 0), StatusBadSize},
        {"8u mode 3", zylsDiv_Round_8u_Sfs(u8, u8, u8, 2, 3, 0), StatusBadRoundMode},
        {"8u mode -1", zylsDiv_Round_8u_Sfs(u8, u8, u8, 2, -1, 100), StatusBadRoundMode},
        {"8u_I null", zylsDiv_Round_8u_ISfs(nullptr, u8, 2, 0, 0), StatusNullPointer},
        {"8u_I len -1", zylsDiv_Round_8u_ISfs(u8, u8, -1, 0, 0), StatusBadSize},
        {"8u_I mode 7", zylsDiv_Round_8u_ISfs(u8, u8, 2, 7, 0), StatusBadRoundMode},
        {"16s null", zylsDiv_Round_16s_Sfs(s16, nullptr, s16, 2, 1, 0), StatusNullPointer},
        {"16s len 0", zylsDiv_Round_16s_Sfs(s16, s16, s16, 0, 1, 0), StatusBadSize},
        {"16s mode 3", zylsDiv_Round_16s_Sfs(s16, s16, s16, 2, 3, -50), StatusBadRoundMode},
        {"16s_I null", zylsDiv_Round_16s_ISfs(s16, nullptr, 2, 1, 0), StatusNullPointer},
        {"16s_I mode INT32_MIN", zylsDiv_Round_16s_ISfs(s16, s16, 2, INT32_MIN, 0), StatusBadRoundMode},
        {"16u null", zylsDiv_Round_16u_Sfs(u16, u16, nullptr, 2, 2, 0), StatusNullPointer},
        {"16u len 0", zylsDiv_Round_16u_Sfs(u16, u16, u16, 0, 2, 0), StatusBadSize},
        {"16u mode 3", zylsDiv_Round_16u_Sfs(u16, u16, u16, 1, 3, 0), StatusBadRoundMode},
        {"16u_I null", zylsDiv_Round_16u_ISfs(nullptr, nullptr, 0, 9, 0), StatusNullPointer},
        {"16u_I len 0", zylsDiv_Round_16u_ISfs(u16, u16, 0, 9, 0), StatusBadSize},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(u8[0] == 1 && s16[0] == 1 && u16[0] == 1) << "nothing written";
}
