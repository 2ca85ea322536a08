// Division of two vectors: floating-point quotients and their zero-divisor
// results, complex quotients, and the scaled integer quotients against an
// exact rational reference.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <xmmintrin.h>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using i128 = __int128;

// ---- exact reference for the integer forms ----------------------------------------

enum class Rnd { Even, Zero, Down, Up };

// N / D rounded as asked (D nonzero).
template <class I>
I refRound(I N, I D, Rnd rnd)
{
    // Moving the sign into N leaves D positive, so the remainder tests below need only one case.
    // Both operands must sit well inside I, since the negation and the later 2 * r have to fit.
    if (D < 0) {
        N = -N;
        D = -D;
    }
    // C++ division truncates toward zero, so a negative remainder is lifted by D and q lowered by
    // one. That makes q the floor and puts r in 0..D-1. For -7 / 2 the raw pair -3, -1 becomes -4,
    // 1.
    I q = N / D, r = N % D;
    if (r < 0) {
        r += D;
        --q;
    }
    // An exact quotient needs no rounding, and the cases below rely on r being nonzero: Up would
    // otherwise add one to a whole result.
    if (r == 0)
        return q;
    switch (rnd) {
    case Rnd::Even:
        // Comparing 2 * r with D places the remainder against one half without fractions. 5 / 2
        // gives q = 2, r = 1, a tie on an even q, so 2 stays; 7 / 2 gives the odd q = 3 and moves
        // to 4.
        return (2 * r > D || (2 * r == D && (q & 1))) ? q + 1 : q;
    case Rnd::Zero:
        // With a nonzero remainder a negative floor lies one step too far from zero, so it moves
        // up: -7 / 2 has floor -4 and truncates to -3, and -1 / 2 goes from -1 to 0.
        return q < 0 ? q + 1 : q;
    case Rnd::Down:
        return q;
    case Rnd::Up:
        return q + 1;
    }
    return q;
}

// The exact quotient n / d * 2^-sf rounded and saturated to T; a zero
// divisor gives T's maximum or minimum by the dividend's sign, 0 for 0.
template <class T>
T refDiv(int64_t n, int64_t d, int sf, Rnd rnd = Rnd::Even)
{
    constexpr i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // These results ignore sf. Returning here also keeps a zero divisor out of refRound, and a
    // zero dividend out of the last branch below, which picks a bound by sign and would give 0 a
    // nonzero answer. For unsigned T, lo is 0.
    if (d == 0 || n == 0)
        return n > 0 ? T(hi) : (n < 0 ? T(lo) : T(0));
    i128 q;
    // Operands below 2^32 shifted by at most 30 stay below 2^62, so even the doubled remainder in
    // refRound fits in 64 bits.
    const bool narrow = n > -(int64_t(1) << 32) && n < (int64_t(1) << 32) && d > -(int64_t(1) << 32) && d < (int64_t(1) << 32);
    // A positive sf scales the divisor up and a negative one scales the dividend up, so both sides
    // stay whole numbers and nothing is lost before the single rounding. Below -80 no shift is
    // done: with 32-bit operands a nonzero quotient is then at least 2^81 / 2^31, far outside T,
    // and its sign picks the bound.
    if (narrow && sf >= -30 && sf <= 30) // 64-bit division is much faster
        q = sf >= 0 ? refRound<int64_t>(n, d << sf, rnd) : refRound<int64_t>(n << -sf, d, rnd);
    else if (sf > 90)
        q = refRound<i128>(n, i128(d) << 90, rnd); // |q| < 2^-58: the sign decides a directed rounding
    else if (sf >= 0)
        q = refRound<i128>(n, i128(d) << sf, rnd);
    else if (sf >= -80)
        q = refRound<i128>(i128(n) << -sf, d, rnd);
    else
        q = ((n > 0) == (d > 0)) ? hi : lo;
    // Clamping comes after rounding, in 128 bits, so the narrowing cast to T sees only values that
    // fit.
    return T(q < lo ? lo : (q > hi ? hi : q));
}

// Runs f with the caller's rounding direction set to `mode` (fesetround
// sets MXCSR as well as the x87 word).
template <class F>
void underRounding(int mode, F f)
{
    // The old direction is put back after f returns. A failing ASSERT inside a lambda passed as f
    // returns from that lambda only, so the restoring call is still reached and later tests do not
    // inherit the mode.
    const int old = std::fegetround();
    std::fesetround(mode);
    f();
    std::fesetround(old);
}

// Turns a fenv constant into the reference's rounding rule, so a test can run the library and
// refDiv under the same direction. Values other than the three directed modes, FE_TONEAREST among
// them, map to Even.
Rnd rndOf(int feMode)
{
    switch (feMode) {
    case FE_TOWARDZERO:
        return Rnd::Zero;
    case FE_DOWNWARD:
        return Rnd::Down;
    case FE_UPWARD:
        return Rnd::Up;
    }
    return Rnd::Even;
}

// Divisors worth meeting every dividend: small ones (ties), powers of two,
// the extremes and primes near them.
template <class T>
std::vector<T> divisorSet()
{
    // In the 16-bit sets the values fit T as written: 34 entries for int16_t and 30 for uint16_t,
    // counting the zero at the end.
    std::vector<T> v;
    for (int d : {1, 2, 3, 4, 5, 6, 7, 9, 10, 14, 16, 25, 50, 100, 127, 128, 255})
        v.push_back(T(d));
    if constexpr (sizeof(T) > 1) {
        for (int d : {256, 1000, 4096, 12345, 16384, 32749, 32767})
            v.push_back(T(d));
        if constexpr (std::is_signed_v<T>) {
            for (int d : {-1, -2, -3, -7, -10, -255, -32768, -32767, -24497})
                v.push_back(T(d));
        } else {
            for (int d : {32768, 40000, 65521, 65534, 65535})
                v.push_back(T(d));
        }
    } else {
        for (int d : {11, 13, 17, 60, 122, 200, 251, 254})
            v.push_back(T(d));
    }
    // The zero is required by checkGrid, which expects StatusWarnDivByZero from each call it
    // makes.
    v.push_back(T(0));
    return v;
}

// Whether k is n / d * 2^-sf rounded to nearest even and saturated to T,
// checked by multiplication only (fast enough for large grids): with the
// exact quotient N / D (D > 0), |N - kD| is at most D/2, a tie needs an
// even k, and a bound is right when the quotient lies beyond its half.
template <class T>
bool isNearestQuotient(int64_t k, int64_t n, int64_t d, int sf)
{
    constexpr int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    // A zero operand has no useful N - kD test, because D would be 0 or the answer is fixed, so
    // refDiv supplies the value.
    if (d == 0 || n == 0)
        return k == int64_t(refDiv<T>(n, d, sf));
    // Within 40 either way, 32-bit operands give a D below 2^72 and a product k * D below 2^104,
    // well inside 128 bits. Other scale factors go to refDiv, which caps its shifts.
    if (sf > 40 || sf < -40)
        return k == int64_t(refDiv<T>(n, d, sf));
    i128 N = sf >= 0 ? i128(n) : i128(n) << -sf, D = sf >= 0 ? i128(d) << sf : i128(d);
    // Both signs flip together so that the quotient is unchanged and D can serve as a positive
    // tolerance below.
    if (D < 0) {
        N = -N;
        D = -D;
    }
    // Twice the error of k, measured in units of 1 / D, so half a unit is exactly D. For 5 / 2, k
    // = 2 gives r2 = 2 = D, a tie accepted because k is even; k = 3 gives r2 = -2 and is refused
    // as odd.
    const i128 r2 = 2 * (N - i128(k) * D);
    // The maximum stands for any larger quotient, so only the lower side is limited. At exactly
    // half a step below it, the odd maximum loses the tie: for int16_t a quotient of 32766.5 has
    // to give 32766, and k = 32767 is refused.
    if (k == hi && r2 >= -D)
        return r2 > -D || (hi % 2 == 0) || r2 >= D;
    // The mirror case. The minimum is even for the integer types used here (0 or a negative power
    // of two), so it wins its tie: -32767.5 may give -32768, and an unsigned quotient of 0.5 may
    // give 0.
    if (k == lo && r2 <= D)
        return r2 < D || (lo % 2 == 0) || r2 <= -D;
    // More than half a unit away means another integer is nearer. What remains is either strictly
    // nearest or a tie, which the last line settles by parity.
    if (r2 > D || r2 < -D)
        return false;
    return (r2 != D && r2 != -D) || k % 2 == 0;
}

// The argument order is divisor, dividend, destination, length, scale factor. Swapping the first
// two still compiles, so take care when adding a call.
template <class T>
using DivSfs = StatusCode (*)(const T*, const T*, T*, int32_t, int32_t);
// In place, the second pointer is read as the dividend and then overwritten with the quotient; the
// divisor vector stays const.
template <class T>
using DivISfs = StatusCode (*)(const T*, T*, int32_t, int32_t);

// Every dividend against every divisor of the set, each pair at a
// different lane position in different rounds, at every scale factor in
// [sfLo, sfHi]; the in-place form on the same data.
template <class T>
void checkGrid(const char* name, DivSfs<T> fn, DivISfs<T> fnI, int sfLo, int sfHi, Rnd rnd = Rnd::Even)
{
    // One block of nv elements per divisor slot, where nv is the number of values T can hold. For
    // int16_t that makes 34 * 65536, about 2.2 million pairs for each scale factor.
    const std::vector<T> divs = divisorSet<T>();
    const size_t nd = divs.size(), nv = size_t(1) << (8 * sizeof(T));
    std::vector<T> a(nv * nd), b(nv * nd), d(nv * nd);
    for (size_t j = 0; j < nd; ++j)
        for (size_t v = 0; v < nv; ++v) {
            // The conversion wraps, so v from 0 to nv - 1 visits each value of T once, negative
            // ones included.
            b[j * nv + v] = T(v);
            // For a fixed v, stepping j over nd blocks walks through the whole divisor set, so
            // each pair occurs exactly once. Within a block the divisor holds for 64 elements and
            // then changes, which mixes divisors across neighbouring runs.
            a[j * nv + v] = divs[(j + v / 64) % nd];
        }
    for (int sf = sfLo; sf <= sfHi; ++sf) {
        ASSERT_EQ(fn(a.data(), b.data(), d.data(), int32_t(a.size()), sf), StatusWarnDivByZero) << name;
        // Every pair at the band borders and the scale factors where the
        // arithmetic changes; every eleventh pair elsewhere.
        const bool key = sf <= sfLo + 2 || sf >= sfHi - 3 || (sf >= -17 && sf <= -14) || sf == -6 || sf == -5 ||
                         (sf >= -1 && sf <= 1);
        // Nearest rounding takes the multiplication check, and directed modes need the full
        // reference. The refDiv call in the message is evaluated only when an assertion fails, so
        // it does not slow a passing run.
        for (size_t i = 0; i < a.size(); i += key ? 1 : 11)
            ASSERT_TRUE(rnd == Rnd::Even ? isNearestQuotient<T>(d[i], b[i], a[i], sf) : d[i] == refDiv<T>(b[i], a[i], sf, rnd))
                << name << " sf " << sf << ": " << int64_t(b[i]) << " / " << int64_t(a[i]) << " gave " << int64_t(d[i])
                << ", want " << int64_t(refDiv<T>(b[i], a[i], sf, rnd));
        // The in-place result is compared with d, which was checked just above, over the full
        // vector. A null fnI skips this part.
        if (fnI && (sf == sfLo || sf == 0 || sf == sfHi)) {
            std::vector<T> io = b;
            ASSERT_EQ(fnI(a.data(), io.data(), int32_t(io.size()), sf), StatusWarnDivByZero) << name;
            ASSERT_EQ(io, d) << name << " in place, sf " << sf;
        }
    }
}

// Clusters of neighbouring values around the points where results start to saturate or vanish,
// plus the int32_t extremes. INT32_MIN cannot be negated in 32 bits; the references avoid this by
// testing for very negative factors before they use -sf.
const int kAllScaleFactors[] = {INT32_MIN, -1000, -100, -64, -63, -62, -61, -40, -33, -32, -31, -30, -29, -21, -20,
                                -17, -16, -15, -14, -6, -5, -4, -1, 0, 1, 2, 7, 8, 9, 15, 16, 17, 18, 31, 32, 33,
                                34, 40, 100, INT32_MAX};

} // namespace

// ---- floating point -----------------------------------------------------------------

TEST(DivFloat, ZeroDivisorsGetTheirValues)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    const float n[] = {1, -1, 0, 6, -0.0f, nan, inf, -inf, 1, 5};
    const float d[] = {+0.0f, -0.0f, 0, 3, 0, 0, 0, -0.0f, nan, inf};
    float q[10];
    // The divisor comes first in the call, so q[i] is n[i] / d[i].
    ASSERT_EQ(zylsDiv_32f(d, n, q, 10), StatusWarnDivByZero);
    // The infinity takes the sign of dividend and divisor together, so -1 / -0 is positive. A zero
    // or NaN dividend over zero gives one fixed NaN pattern, and the comparison uses bits because
    // a NaN is unequal even to itself. The last two entries are fillers: the loop stops at 8 and
    // those results are tested separately.
    const uint32_t want[] = {0x7F800000u, 0x7F800000u, 0x7FBFFFFFu, 0x40000000u, 0x7FBFFFFFu,
                             0x7FBFFFFFu, 0x7F800000u, 0x7F800000u, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(q[i]), want[i]) << i;
    EXPECT_TRUE(std::isnan(q[8])) << "a NaN divisor follows IEEE";
    EXPECT_EQ(q[9], 0.0f);

    const double dinf = std::numeric_limits<double>::infinity();
    // The first four pairs run through the sign combinations of 1 and zero, giving +inf, -inf,
    // -inf, +inf. The last pair, 6 / 3, shows that an ordinary neighbour still gets its quotient
    // of 2.
    const double nn[] = {1, -1, 1, -1, 0, std::nan(""), dinf, 6};
    const double dd[] = {+0.0, +0.0, -0.0, -0.0, 0, -0.0, 0, 3};
    double qq[8];
    ASSERT_EQ(zylsDiv_64f(dd, nn, qq, 8), StatusWarnDivByZero);
    const uint64_t want64[] = {0x7FF0000000000000ull, 0xFFF0000000000000ull, 0xFFF0000000000000ull,
                               0x7FF0000000000000ull, 0x7FF7FFFFFFFFFFFFull, 0x7FF7FFFFFFFFFFFFull,
                               0x7FF0000000000000ull, 0x4000000000000000ull};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(qq[i]), want64[i]) << i;

    // No zero divisor: success, whatever the dividends hold.
    const float n2[] = {nan, inf, 1};
    // A NaN divisor is not equal to zero, so it must not raise the warning either.
    const float d2[] = {1, 2, nan};
    ASSERT_EQ(zylsDiv_32f(d2, n2, q, 3), StatusOk);
}

namespace {

// Checks the out-of-place form bit for bit against the language's own division and the rules for
// zero divisors, then the in-place form against that result. It runs over several lengths and
// destination offsets, with guards around the output.
template <class F>
void checkRealDivision(StatusCode (*fn)(const F*, const F*, F*, int32_t), StatusCode (*fnI)(const F*, F*, int32_t))
{
    using B = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
    // The same NaN patterns that ZeroDivisorsGetTheirValues expects; the complex forms use
    // different ones.
    const B nanBits = sizeof(F) == 4 ? B(0x7FBFFFFFu) : B(0x7FF7FFFFFFFFFFFFull);
    for (int len : kernelLengths<F>()) {
        for (size_t off : {size_t(0), sizeof(F), 3 * sizeof(F)}) {
            // Here a is the divisor and b the dividend. anyZero records only the zeros planted
            // below, so the status check depends on randomVector giving no zero divisor by itself.
            auto a = randomVector<F>(len), b = randomVector<F>(len);
            // A zero divisor in some positions, with every kind of dividend.
            bool anyZero = false;
            // The start moves with len and off, and the step of 6 keeps the parity of i. One run
            // therefore plants zeros of one sign only: +0 from an even start, -0 from an odd one.
            // The 0 / 0 pairs arise at multiples of 4, so only with even starts. If the start is
            // not below len, nothing is planted and StatusOk is expected.
            for (int i = (len * 7 + int(off)) % 5; i < len; i += 6) {
                a[i] = (i & 1) ? F(-0.0) : F(0);
                b[i] = (i % 4 == 0) ? F(0) : b[i];
                anyZero = true;
            }
            Guarded<F> d(len, off);
            ASSERT_EQ(fn(a.data(), b.data(), d.p, len), anyZero ? StatusWarnDivByZero : StatusOk);
            for (int i = 0; i < len; ++i) {
                F want;
                // The test a[i] == 0 holds for -0 too, so the sign has to be read with signbit.
                // The infinity is negative exactly when the two signs differ.
                if (a[i] == 0)
                    want = b[i] == 0 ? std::bit_cast<F>(nanBits)
                                     : std::copysign(std::numeric_limits<F>::infinity(), std::signbit(a[i]) != std::signbit(b[i]) ? F(-1) : F(1));
                else
                    want = b[i] / a[i];
                // Comparing bits rather than values lets a NaN match itself and tells -0 from +0.
                ASSERT_EQ(std::bit_cast<B>(d.p[i]), std::bit_cast<B>(want)) << "len " << len << " i " << i;
            }
            ASSERT_TRUE(d.guardsIntact()) << "len " << len;
            std::vector<F> io = b;
            ASSERT_EQ(fnI(a.data(), io.data(), len), anyZero ? StatusWarnDivByZero : StatusOk);
            // memcmp is used because the vectors may hold NaN, which == would report as different.
            ASSERT_EQ(std::memcmp(io.data(), d.p, len * sizeof(F)), 0) << "in place, len " << len;
        }
    }
}

} // namespace

TEST(DivFloat, RealQuotientsOverLengthsAndAlignments)
{
    checkRealDivision<float>(zylsDiv_32f, zylsDiv_32f_I);
    checkRealDivision<double>(zylsDiv_64f, zylsDiv_64f_I);
}

TEST(DivFloat, FollowsTheCallersRoundingMode)
{
    std::vector<float> one(20, 1.0f), three(20, 3.0f), q(20);
    // In binary, 1 / 3 lies between 0x3EAAAAAA and 0x3EAAAAAB and is closer to the upper one.
    // Rounding down must therefore give a last digit of A, and nearest, tested below, B.
    underRounding(FE_DOWNWARD, [&] { ASSERT_EQ(zylsDiv_32f(three.data(), one.data(), q.data(), 20), StatusOk); });
    for (float v : q)
        EXPECT_EQ(std::bit_cast<uint32_t>(v), 0x3EAAAAAAu);
    // Runs after underRounding has put the previous direction back, so it also shows that the
    // change of mode did not last.
    ASSERT_EQ(zylsDiv_32f(three.data(), one.data(), q.data(), 20), StatusOk);
    for (float v : q)
        EXPECT_EQ(std::bit_cast<uint32_t>(v), 0x3EAAAAABu);
}

namespace {

// The complex quotient in long double: exact products of the parts (for
// floats), one rounding of each sum and of each quotient.
Zyl32fc refCplx32(Zyl32fc dv, Zyl32fc x)
{
    // The dividend a + bi is multiplied by the conjugate of the divisor c + di and divided by m =
    // c^2 + d^2. For (1 + 1i) / (2 + 4i), m is 20 and the parts are 6 / 20 = 0.3 and -2 / 20 =
    // -0.1. An x87 long double has the exponent range to hold m for tiny and huge float divisors
    // alike.
    const long double a = x.re, b = x.im, c = dv.re, d = dv.im, m = c * c + d * d;
    return Zyl32fc{float((a * c + b * d) / m), float((b * c - a * d) / m)};
}

bool withinUlps(float got, float want, int ulps)
{
    // Any NaN is accepted for a wanted NaN; callers that care about the pattern compare bits
    // themselves.
    if (std::isnan(want))
        return std::isnan(got);
    // Covers equal infinities, and zeros of opposite sign, which the bit comparison below would
    // refuse.
    if (got == want)
        return true;
    // Neighbouring floats of one sign have neighbouring bit patterns, so the difference of the
    // patterns read as integers counts the steps between them. This fails across zero, hence the
    // sign test; the subtraction is widened to 64 bits so it cannot overflow.
    const int32_t g = std::bit_cast<int32_t>(got), w = std::bit_cast<int32_t>(want);
    return (g ^ w) >= 0 && std::abs(int64_t(g) - w) <= ulps;
}

} // namespace

TEST(DivComplex, SinglePrecisionQuotients)
{
    // Complex division by zero is expected to give this quiet NaN in both parts, not the pattern
    // used by the real form.
    const uint32_t qnan = 0x7FC00000u;
    for (int len : kernelLengths<Zyl32fc>()) {
        auto a = randomVector<float>(2 * len), b = randomVector<float>(2 * len);
        bool anyZero = false;
        // The step of 7 is odd, so successive planted divisors alternate between +0 and -0 in the
        // imaginary part. Both count as zero.
        for (int i = (len * 3) % 7; i < len; i += 7) {
            a[2 * i] = 0;
            a[2 * i + 1] = (i & 1) ? -0.0f : 0.0f;
            anyZero = true;
        }
        // The random values are made as plain floats and viewed as pairs: element i is floats 2i
        // and 2i + 1, in the order re, im. This relies on the struct being two packed floats.
        const auto* A = reinterpret_cast<const Zyl32fc*>(a.data());
        const auto* Bv = reinterpret_cast<const Zyl32fc*>(b.data());
        Guarded<Zyl32fc> d(len, 8);
        ASSERT_EQ(zylsDiv_32fc(A, Bv, d.p, len), anyZero ? StatusWarnDivByZero : StatusOk);
        for (int i = 0; i < len; ++i) {
            if (A[i].re == 0 && A[i].im == 0) {
                ASSERT_EQ(std::bit_cast<uint32_t>(d.p[i].re), qnan);
                ASSERT_EQ(std::bit_cast<uint32_t>(d.p[i].im), qnan);
                continue;
            }
            // The reference rounds several times itself, so the check allows one step of
            // difference instead of asking for equal bits.
            const Zyl32fc w = refCplx32(A[i], Bv[i]);
            ASSERT_TRUE(withinUlps(d.p[i].re, w.re, 1) && withinUlps(d.p[i].im, w.im, 1))
                << "len " << len << " i " << i << ": " << d.p[i].re << " " << d.p[i].im << " want " << w.re << " " << w.im;
        }
        ASSERT_TRUE(d.guardsIntact());
        std::vector<float> io = b;
        ASSERT_EQ(zylsDiv_32fc_I(A, reinterpret_cast<Zyl32fc*>(io.data()), len), anyZero ? StatusWarnDivByZero : StatusOk);
        ASSERT_EQ(std::memcmp(io.data(), d.p, len * sizeof(Zyl32fc)), 0) << "in place, len " << len;
    }
}

TEST(DivComplex, TinyAndHugeDivisorsAreNotZero)
{
    // A squared magnitude that underflows (or overflows) in single precision
    // is still a nonzero divisor with a finite quotient.
    struct Case {
        Zyl32fc div, dvd, want;
    };
    // 1e-30 squared is 1e-60, below the smallest float, and 1e20 squared is 1e40, above the
    // largest, so a plain float magnitude would become 0 or infinity. 1e-40 and 2e-45 are denormal
    // themselves. The {2, 4} row is an ordinary divisor for comparison.
    const Case cases[] = {
        {{1e-30f, 0}, {1, 0}, {1e30f, 0}},
        {{0, 1e-30f}, {1, 0}, {0, -1e30f}},
        {{1e-40f, 0}, {1e-40f, 1e-40f}, {1, 1}},
        {{2e-45f, 2e-45f}, {2e-45f, 0}, {0.5f, -0.5f}},
        {{3e38f, 3e38f}, {1e38f, 1e38f}, {1.0f / 3, 0}},
        {{1e20f, 0}, {1e20f, 1e20f}, {1, 1}},
        {{2, 4}, {1, 1}, {0.3f, -0.1f}},
    };
    for (const auto& c : cases) {
        // The same pair fills the vector, so the quotient is tested alone and at each place in
        // longer vectors. StatusOk is part of the check: these divisors must not be reported as
        // zero.
        for (int len : {1, 2, 3, 9}) {
            std::vector<Zyl32fc> dv(len, c.div), x(len, c.dvd), q(len);
            ASSERT_EQ(zylsDiv_32fc(dv.data(), x.data(), q.data(), len), StatusOk) << c.div.re;
            for (const auto& v : q) {
                EXPECT_TRUE(withinUlps(v.re, c.want.re, 1) && withinUlps(v.im, c.want.im, 1))
                    << c.div.re << "+" << c.div.im << "i: " << v.re << " " << v.im;
            }
        }
    }
}

TEST(DivComplex, DoublePrecisionQuotients)
{
    const uint64_t qnan = 0x7FF8000000000000ull;
    // Ordinary magnitudes: the dividend times the conjugate over the squared
    // magnitude, each product and sum rounded, one division per part.
    for (int len : kernelLengths<Zyl64fc>()) {
        auto a = randomVector<double>(2 * len), b = randomVector<double>(2 * len);
        bool anyZero = false;
        // The zero divisors have both parts cleared, and the start varies with len, so they fall
        // at different positions from one length to the next.
        for (int i = len % 5; i < len; i += 5) {
            a[2 * i] = a[2 * i + 1] = 0;
            anyZero = true;
        }
        const auto* A = reinterpret_cast<const Zyl64fc*>(a.data());
        const auto* Bv = reinterpret_cast<const Zyl64fc*>(b.data());
        std::vector<Zyl64fc> d(len), io(Bv, Bv + len);
        ASSERT_EQ(zylsDiv_64fc(A, Bv, d.data(), len), anyZero ? StatusWarnDivByZero : StatusOk);
        ASSERT_EQ(zylsDiv_64fc_I(A, io.data(), len), anyZero ? StatusWarnDivByZero : StatusOk);
        for (int i = 0; i < len; ++i) {
            const double x = Bv[i].re, y = Bv[i].im, c = A[i].re, e = A[i].im;
            if (c == 0 && e == 0) {
                ASSERT_EQ(std::bit_cast<uint64_t>(d[i].re), qnan);
                ASSERT_EQ(std::bit_cast<uint64_t>(d[i].im), qnan);
            } else {
                // These expressions are compared for equality, so the order of operations matters.
                // A build that fused a product and a sum into one rounding would change the
                // expected values and could fail the test without any change in the library.
                const double m = c * c + e * e;
                ASSERT_EQ(d[i].re, (x * c + y * e) / m) << i;
                ASSERT_EQ(d[i].im, (y * c - x * e) / m) << i;
            }
            ASSERT_EQ(std::memcmp(&io[i], &d[i], sizeof(Zyl64fc)), 0);
        }
    }
    // Magnitudes whose squares leave the double range, and denormal parts.
    struct Case {
        Zyl64fc div, dvd, want;
    };
    // 1e-200 squared vanishes in double and 1e300 squared overflows, while 3e-160 squared is a
    // denormal with few bits left. 0x1p-1040 is a denormal divisor with the exact quotient 2^40.
    const Case cases[] = {
        {{1e-200, 1e-200}, {1e-200, 0}, {0.5, -0.5}},
        {{1e300, 1e300}, {1e300, 0}, {0.5, -0.5}},
        {{0x1p-1040, 0}, {0x1p-1000, 0}, {0x1p40, 0}},
        {{0, 4e-320}, {4e-320, 0}, {0, -1}},
        {{1e200, 0}, {1e100, 1e100}, {1e-100, 1e-100}},
        {{3e-160, 4e-160}, {3e-160, 4e-160}, {1, 0}},
        {{1e250, 1e250}, {2e250, 2e250}, {2, 0}},
        {{1, 1}, {2, 4}, {3, 1}},
    };
    for (const auto& c : cases) {
        Zyl64fc q;
        ASSERT_EQ(zylsDiv_64fc(&c.div, &c.dvd, &q, 1), StatusOk) << c.div.re;
        // The tolerance is relative to the wanted part, so where 0 is wanted it shrinks to zero
        // and the result must be exactly zero.
        EXPECT_NEAR(q.re, c.want.re, 1e-15 * std::fabs(c.want.re)) << c.div.re << " " << c.div.im;
        EXPECT_NEAR(q.im, c.want.im, 1e-15 * std::fabs(c.want.im)) << c.div.re << " " << c.div.im;
    }
    // (2 + 4i) / (1 + 1i) is exactly 3 + 1i, alone or in a longer vector.
    for (int len : {1, 2, 3, 5}) {
        std::vector<Zyl64fc> dv(len, Zyl64fc{1, 1}), x(len, Zyl64fc{2, 4}), q(len);
        ASSERT_EQ(zylsDiv_64fc(dv.data(), x.data(), q.data(), len), StatusOk);
        for (const auto& v : q)
            EXPECT_TRUE(v.re == 3 && v.im == 1);
    }
}

TEST(DivFloat, LongForms)
{
    const auto a = randomVector<float>(1000), b = randomVector<float>(1000);
    std::vector<float> d(1000), io = b;
    ASSERT_EQ(zylsDiv_32f_L(a.data(), b.data(), d.data(), 1000), StatusOk);
    ASSERT_EQ(zylsDiv_32f_I_L(a.data(), io.data(), 1000), StatusOk);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(d[i], b[i] / a[i]);
        ASSERT_EQ(io[i], d[i]);
    }
    std::vector<double> x(7, 2.0), y(7, 0.0), z(7);
    // y is zero except at index 3, and x[6] is the only zero divisor, so the warning comes from a
    // 0 / 0 at the end. y[3] = 0.5 below shows that the other elements are still divided.
    y[3] = 1.0;
    x[6] = 0.0;
    ASSERT_EQ(zylsDiv_64f_L(x.data(), y.data(), z.data(), 7), StatusWarnDivByZero);
    ASSERT_EQ(zylsDiv_64f_I_L(x.data(), y.data(), 7), StatusWarnDivByZero);
    EXPECT_EQ(y[3], 0.5);
    // 2 / (1 + 1i) is 2 * (1 - 1i) / 2 = 1 - 1i. The check looks at the last out-of-place element
    // and the first in-place one.
    std::vector<Zyl32fc> c(3, Zyl32fc{1, 1}), e(3, Zyl32fc{2, 0}), f(3);
    ASSERT_EQ(zylsDiv_32fc_L(c.data(), e.data(), f.data(), 3), StatusOk);
    ASSERT_EQ(zylsDiv_32fc_I_L(c.data(), e.data(), 3), StatusOk);
    EXPECT_TRUE(f[2].re == 1 && f[2].im == -1 && e[0].re == 1 && e[0].im == -1);
    // With zero divisors throughout, the call still returns a warning rather than an error, and
    // the output holds NaN in both parts.
    std::vector<Zyl64fc> g(3, Zyl64fc{0, 0}), h(3, Zyl64fc{2, 0}), k(3);
    ASSERT_EQ(zylsDiv_64fc_L(g.data(), h.data(), k.data(), 3), StatusWarnDivByZero);
    ASSERT_EQ(zylsDiv_64fc_I_L(g.data(), h.data(), 3), StatusWarnDivByZero);
    EXPECT_TRUE(std::isnan(k[0].re) && std::isnan(h[2].im));
}

TEST(DivFloat, LongFormKeepsAnEarlyWarning)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (needs about 4 GiB)";
    // Two chunks; the only zero divisor sits in the first.
    const int64_t n = 0x1FFFFFFFLL + 5;
    std::vector<float> a(n, 2.0f), b(n, 1.0f);
    // The status of the first chunk has to survive a second chunk that has nothing to report. b[n
    // - 1] = 0.5 shows that the work reached the end, and the infinity in b[0] that the early
    // element was handled as a zero divisor.
    a[0] = 0;
    ASSERT_EQ(zylsDiv_32f_I_L(a.data(), b.data(), n), StatusWarnDivByZero);
    EXPECT_EQ(b[n - 1], 0.5f);
    EXPECT_TRUE(std::isinf(b[0]));
}

// ---- integers ---------------------------------------------------------------------------

TEST(DivInt, ExhaustiveBytes)
{
    std::vector<uint8_t> a(65536), b(65536), d(65536);
    for (int i = 0; i < 65536; ++i) {
        // The high byte of i is the divisor and the low byte the dividend, so 65536 elements cover
        // each byte pair once. The first 256 have a zero divisor, which is why each call below
        // must warn.
        a[i] = uint8_t(i >> 8);
        b[i] = uint8_t(i);
    }
    // The range passes both ends of the useful scale factors. From 9 upward even 255 / 1 rounds to
    // 0, as 255 / 512 is below one half; from -16 downward even 1 / 255 saturates, as 65536 / 255
    // is about 257.
    for (int sf = -18; sf <= 11; ++sf) {
        ASSERT_EQ(zylsDiv_8u_Sfs(a.data(), b.data(), d.data(), 65536, sf), StatusWarnDivByZero);
        for (int i = 0; i < 65536; ++i)
            ASSERT_EQ(d[i], refDiv<uint8_t>(b[i], a[i], sf)) << "sf " << sf << ": " << int(b[i]) << " / " << int(a[i]);
        std::vector<uint8_t> io = b;
        ASSERT_EQ(zylsDiv_8u_ISfs(a.data(), io.data(), 65536, sf), StatusWarnDivByZero);
        ASSERT_EQ(io, d) << "in place, sf " << sf;
    }
}

TEST(DivInt, SixteenBitGrids)
{
    // Kernel bands and their borders, every dividend.
    checkGrid<int16_t>("Div_16s_Sfs", zylsDiv_16s_Sfs, zylsDiv_16s_ISfs, -32, 17);
    // The unsigned range starts one lower and ends one higher than the signed one. 1 / 65535 still
    // fits at -31, where it gives 32769, and saturates at -32; 65535 / 1 gives 1 at 16 and 0 at
    // 17.
    checkGrid<uint16_t>("Div_16u_Sfs", zylsDiv_16u_Sfs, zylsDiv_16u_ISfs, -33, 18);
}

TEST(DivInt, SixteenBitExhaustive)
{
    if (!zyltest::bigTests())
        GTEST_SKIP() << "set ZYL_BIG_TESTS=1 (every operand pair at several scale factors)";
    std::vector<int16_t> a(65536), b(65536), d(65536);
    for (int v = 0; v < 65536; ++v)
        b[v] = int16_t(v);
    // Each call holds one divisor against the 65536 dividends, so one scale factor takes 2^32
    // quotients. That many checks are why isNearestQuotient is used here in place of refDiv.
    for (int sf : {0, 1, -6}) {
        for (int dv = -32768; dv < 32768; ++dv) {
            std::fill(a.begin(), a.end(), int16_t(dv));
            zylsDiv_16s_Sfs(a.data(), b.data(), d.data(), 65536, sf);
            for (int v = 0; v < 65536; ++v)
                ASSERT_TRUE(isNearestQuotient<int16_t>(d[v], b[v], dv, sf)) << "sf " << sf << ": " << b[v] << " / " << dv;
        }
    }
    std::vector<uint16_t> ua(65536), ub(65536), ud(65536);
    for (int v = 0; v < 65536; ++v)
        ub[v] = uint16_t(v);
    for (int sf : {0, -31}) {
        for (int dv = 0; dv < 65536; ++dv) {
            std::fill(ua.begin(), ua.end(), uint16_t(dv));
            zylsDiv_16u_Sfs(ua.data(), ub.data(), ud.data(), 65536, sf);
            for (int v = 0; v < 65536; ++v)
                ASSERT_TRUE(isNearestQuotient<uint16_t>(ud[v], ub[v], dv, sf)) << "sf " << sf << ": " << ub[v] << " / " << dv;
        }
    }
}

TEST(DivInt, ThirtyTwoBitQuotients)
{
    auto a = randomVector<int32_t>(600), b = randomVector<int32_t>(600);
    // Small divisors and dividends, extremes and zeros among the random ones.
    const int32_t edges[] = {0, 1, -1, 2, -2, 3, 7, INT32_MAX, INT32_MIN, INT32_MIN + 1, 1 << 30, -(1 << 30), 46341};
    // The three kinds of special value go to different elements: divisor edges at i, dividend
    // edges at i + 1 and shortened divisors at i + 2. An edge thus meets a random partner; pairs
    // of edges such as INT32_MIN / -1 are left to the table in ExamplesOfTheFamily. Element 0 gets
    // a zero divisor, so each call must warn.
    for (int i = 0; i < 600; i += 3) {
        a[i] = edges[(i / 3) % 13];
        b[i + 1] = edges[(i / 5) % 13];
        if (i % 9 == 0)
            a[i + 2] = int32_t(a[i + 2] >> (i % 31));
    }
    for (int sf : kAllScaleFactors) {
        std::vector<int32_t> d(600), io = b;
        ASSERT_EQ(zylsDiv_32s_Sfs(a.data(), b.data(), d.data(), 600, sf), StatusWarnDivByZero);
        ASSERT_EQ(zylsDiv_32s_ISfs(a.data(), io.data(), 600, sf), StatusWarnDivByZero);
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ(d[i], refDiv<int32_t>(b[i], a[i], sf)) << "sf " << sf << ": " << b[i] << " / " << a[i];
        ASSERT_EQ(io, d);
    }
    // Quotients next to a half where n * 2^-sf needs more than 53 bits: for
    // an odd divisor d, choose n with n * 2^m = (d +- 1) / 2 (mod d).
    std::vector<int32_t> dv, nv;
    std::vector<int> sfs;
    // A fixed seed and a wrapping 64-bit recurrence give the same 400 cases in each run.
    uint64_t s = 12345;
    for (int k = 0; k < 400; ++k) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // Setting the low bit makes d odd, without which 2 would have no inverse modulo d. The
        // result lies in 1..2^31 - 1.
        const int64_t d = int64_t((s >> 33) | 1) & 0x7FFFFFFF;
        const int m = 21 + k % 10;
        // (d + 1) / 2 is the inverse of 2, because twice it is d + 1, which leaves 1. Multiplying
        // m times gives the inverse of 2^m, and the products of two numbers below 2^31 fit in 64
        // bits.
        int64_t inv2m = 1, base = (d + 1) / 2; // 2^-1 mod d
        for (int j = 0; j < m; ++j)
            inv2m = (inv2m * base) % d;
        // The remainder of n * 2^m by d becomes one of the two integers around d / 2, so the
        // quotient misses a half by only 1 / (2d). With d = 7 and m = 21, inv2m is 1, so the upper
        // target gives n = 4 and a fraction of 4 / 7.
        const int64_t target = (k & 1) ? (d - 1) / 2 : (d + 1) / 2;
        // n is below d, so the scaled quotient is below 2^m, at most 2^30. It cannot saturate, and
        // a wrong rounding stays visible.
        const int64_t n = int64_t((i128(target) * inv2m) % d);
        // Half of the divisors are negated, so the near-halves occur in negative quotients too.
        dv.push_back(int32_t((k & 2) ? -d : d));
        nv.push_back(int32_t(n));
        sfs.push_back(-m);
    }
    for (size_t k = 0; k < dv.size(); ++k) {
        // Each pair has its own scale factor, so the calls are made with length 1.
        int32_t d = 0;
        ASSERT_EQ(zylsDiv_32s_Sfs(&dv[k], &nv[k], &d, 1, sfs[k]), StatusOk);
        ASSERT_EQ(d, refDiv<int32_t>(nv[k], dv[k], sfs[k])) << nv[k] << " / " << dv[k] << " sf " << sfs[k];
    }
    for (int mode : {FE_TOWARDZERO, FE_DOWNWARD, FE_UPWARD}) {
        std::vector<int32_t> d(dv.size());
        // Only the library call runs under the changed direction. The results are kept and
        // compared afterwards in the caller's normal mode, with rndOf giving the reference the
        // matching rule.
        for (size_t k = 0; k < dv.size(); ++k)
            underRounding(mode, [&] { zylsDiv_32s_Sfs(&dv[k], &nv[k], &d[k], 1, sfs[k]); });
        for (size_t k = 0; k < dv.size(); ++k)
            ASSERT_EQ(d[k], refDiv<int32_t>(nv[k], dv[k], sfs[k], rndOf(mode))) << "mode " << mode << ": " << nv[k] << " / " << dv[k];
    }
}

TEST(DivInt, MixedWidthQuotients)
{
    // Every divisor against dividends with edges, in every position.
    std::vector<int16_t> a(65536 + 3);
    for (int i = 0; i < int(a.size()); ++i)
        a[i] = int16_t(i - 32768);
    auto b = randomVector<int32_t>(a.size());
    const int32_t edges[] = {0, 1, -1, 5, -9, 100000, INT32_MIN, INT32_MAX, 14811, -14811, 65535};
    // At positions divisible by 4 the divisor is a multiple of 4 as well. The zero divisor at
    // index 32768 thus meets edges[8] = 14811, and must give 32767 at each scale factor.
    for (size_t i = 0; i < b.size(); i += 4)
        b[i] = edges[(i / 4) % 11];
    // The arithmetic shift keeps the sign and spreads the sizes, so that some quotients fit in 16
    // bits without help from sf.
    for (size_t i = 1; i < b.size(); i += 4)
        b[i] >>= (i % 29);
    for (int sf : kAllScaleFactors) {
        std::vector<int16_t> d(a.size());
        ASSERT_EQ(zylsDiv_32s16s_Sfs(a.data(), b.data(), d.data(), int32_t(a.size()), sf), StatusWarnDivByZero);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_EQ(d[i], refDiv<int16_t>(b[i], a[i], sf)) << "sf " << sf << ": " << b[i] << " / " << a[i];
    }
    // The tie 14811 / 6 = 2468.5 goes to even, whatever divides beside it.
    for (int pos = 0; pos < 8; ++pos) {
        // The neighbours have the quotient -0.6, so they are no ties. The 6 moves through the
        // first eight positions of an 11-element vector.
        std::vector<int16_t> dv(11, int16_t(-24497));
        std::vector<int32_t> nv(11, 14811);
        dv[pos] = 6;
        std::vector<int16_t> q(11);
        ASSERT_EQ(zylsDiv_32s16s_Sfs(dv.data(), nv.data(), q.data(), 11, 0), StatusOk);
        EXPECT_EQ(q[pos], 2468) << "position " << pos;
    }
}

namespace {

// The exact complex quotient part p / m * 2^-sf, rounded to nearest even
// and saturated.
int16_t refCplxPart(int64_t p, int64_t m, int sf)
{
    // Must come first: for a very negative sf the code below picks a bound from the sign of p and
    // would turn 0 into -32768.
    if (p == 0)
        return 0;
    i128 q;
    // |p| and m are at most 2^31 here. A shift of 80 already pushes the quotient far below one
    // half, so larger factors are capped there; below -70 a nonzero quotient is at least 2^40 and
    // saturates.
    if (sf >= 0)
        q = refRound<i128>(p, i128(m) << (sf > 80 ? 80 : sf), Rnd::Even);
    else
        q = sf < -70 ? (p > 0 ? 32767 : -32768) : refRound<i128>(i128(p) << -sf, m, Rnd::Even);
    return int16_t(q < -32768 ? -32768 : (q > 32767 ? 32767 : q));
}

Zyl16sc refCplxDiv(Zyl16sc dv, Zyl16sc x, int sf)
{
    const int64_t a = x.re, b = x.im, c = dv.re, d = dv.im, m = c * c + d * d;
    // A complex integer divisor of zero gives 0 in both parts whatever the dividend, unlike the
    // real integer forms, which saturate by the dividend's sign.
    if (m == 0)
        return Zyl16sc{0, 0};
    return Zyl16sc{refCplxPart(a * c + b * d, m, sf), refCplxPart(b * c - a * d, m, sf)};
}

} // namespace

TEST(DivInt, ComplexQuotients)
{
    auto a = randomVector<int16_t>(2 * 700), b = randomVector<int16_t>(2 * 700);
    const int16_t edges[] = {0, 1, -1, 2, 3, -32768, 32767, 32766, 181};
    // i counts 16-bit values in steps of 2, so it names the real part of element i / 2. Element 0
    // gets the divisor (0, 0), so the warning is expected at each scale factor.
    for (int i = 0; i < 1400; i += 2) {
        if (i % 6 == 0) {
            a[i] = edges[(i / 6) % 9];
            a[i + 1] = edges[(i / 5) % 9];
        }
        if (i % 10 == 2) {
            // The shifts shrink the divisor parts to -32..31 and -8..7, which makes larger
            // quotients common.
            a[i] >>= 10;
            a[i + 1] >>= 12;
        }
        if (i % 14 == 4)
            b[i] = b[i + 1] = -32768;
    }
    // The squared magnitude of this divisor is 2^30 + 2^30 = 2^31, one more than a signed 32-bit
    // integer can hold.
    a[40] = a[41] = -32768;
    const auto* A = reinterpret_cast<const Zyl16sc*>(a.data());
    const auto* X = reinterpret_cast<const Zyl16sc*>(b.data());
    for (int sf : kAllScaleFactors) {
        std::vector<Zyl16sc> d(700), io(X, X + 700);
        ASSERT_EQ(zylsDiv_16sc_Sfs(A, X, d.data(), 700, sf), StatusWarnDivByZero);
        ASSERT_EQ(zylsDiv_16sc_ISfs(A, io.data(), 700, sf), StatusWarnDivByZero);
        for (int i = 0; i < 700; ++i) {
            const Zyl16sc w = refCplxDiv(A[i], X[i], sf);
            ASSERT_TRUE(d[i].re == w.re && d[i].im == w.im)
                << "sf " << sf << " (" << X[i].re << "," << X[i].im << ") / (" << A[i].re << "," << A[i].im << "): got "
                << d[i].re << "," << d[i].im << " want " << w.re << "," << w.im;
            ASSERT_TRUE(io[i].re == d[i].re && io[i].im == d[i].im);
        }
    }
    struct Case {
        Zyl16sc div, dvd;
        int sf;
        Zyl16sc want;
    };
    // (3 + 4i) / (1 + 2i) is 2.2 - 0.4i, rounding to (2, 0); with sf = -1 it doubles to 4.4 - 0.8i
    // and gives (4, -1). In the last row the real part is 2^33 / 2147287045, just over 4, while
    // the imaginary part saturates, so the two parts take different paths in one element.
    const Case cases[] = {
        {{1, 2}, {3, 4}, 0, {2, 0}},
        {{1, 2}, {3, 4}, -1, {4, -1}},
        {{-32768, -32768}, {-32768, -32768}, 0, {1, 0}},
        {{-1, 0}, {-32768, 0}, 0, {32767, 0}},
        {{-1, 0}, {-32768, 0}, -16, {32767, 0}},
        {{1, 1}, {3, 0}, -40, {32767, -32768}},
        {{32767, 32766}, {1, -1}, -33, {4, -32768}},
    };
    for (const auto& c : cases) {
        Zyl16sc q{};
        ASSERT_EQ(zylsDiv_16sc_Sfs(&c.div, &c.dvd, &q, 1, c.sf), StatusOk);
        EXPECT_TRUE(q.re == c.want.re && q.im == c.want.im) << "sf " << c.sf << ": " << q.re << "," << q.im;
    }
    // Zero band: zeros everywhere; the warning only for a divisor with both
    // parts zero.
    std::vector<Zyl16sc> dv(20, Zyl16sc{3, 4}), x(20, Zyl16sc{32767, 32767}), q(20, Zyl16sc{9, 9});
    // One zero part does not make a zero divisor, so the first call must succeed. Only the (0, 0)
    // added next brings the warning.
    dv[7] = Zyl16sc{0, 1};
    ASSERT_EQ(zylsDiv_16sc_Sfs(dv.data(), x.data(), q.data(), 20, 40), StatusOk);
    dv[13] = Zyl16sc{0, 0};
    ASSERT_EQ(zylsDiv_16sc_Sfs(dv.data(), x.data(), q.data(), 20, 40), StatusWarnDivByZero);
    for (const auto& v : q)
        EXPECT_TRUE(v.re == 0 && v.im == 0);
}

TEST(DivInt, ExamplesOfTheFamily)
{
    struct Case {
        int type; // 0 16s, 1 16u, 2 8u, 3 32s, 4 32s16s
        int64_t n, d;
        int sf;
        int64_t want;
    };
    // Some traced rows: 1 / 3 at -15 is 32768 / 3 = 10922.67, giving 10923; 100000 / 2 at 2 is
    // 50000 / 4 = 12500; 32767 / 1 at 16 is just below one half, giving 0. Rows with a zero
    // divisor show that the scale factor does not matter there.
    const Case cases[] = {
        {0, 7, 2, 0, 4}, {0, 5, 2, 0, 2}, {0, -7, 2, 0, -4}, {0, 5, 0, 0, 32767}, {0, -5, 0, 0, -32768},
        {0, 0, 0, 0, 0}, {0, 32767, 1, 16, 0}, {0, 3, 0, 16, 32767}, {0, 1, 32767, -31, 32767},
        {0, -1, 1, -31, -32768}, {0, 0, 5, -31, 0}, {0, 2, -3, -31, -32768}, {0, -32768, -1, 0, 32767},
        {0, 1, 3, -15, 10923}, {0, -32768, 1, 15, -1}, {0, -7, 0, 5, -32768},
        {1, 0, 7, -32, 0}, {1, 1, 65535, -32, 65535}, {1, 0, 0, -32, 0}, {1, 1, 0, -1, 65535},
        {1, 1, 65535, -31, 32769}, {1, 1, 1, -31, 65535}, {1, 7, 0, 0, 65535},
        {2, 200, 0, 9, 255}, {2, 255, 0, -15, 255}, {2, 200, 3, 9, 0}, {2, 7, 0, 0, 255},
        {3, 5, 2, 0, 2}, {3, 7, 2, 0, 4}, {3, -5, 2, 0, -2}, {3, INT32_MIN, -1, 0, INT32_MAX},
        {3, 1, 1, -31, INT32_MAX}, {3, 1, 1, -30, 1073741824}, {3, 1, 3, 32, 0}, {3, -3, 0, 0, INT32_MIN},
        {4, INT32_MIN, -1, 0, 32767}, {4, 100000, 3, 0, 32767}, {4, -9, 2, 0, -4}, {4, 100000, 2, 2, 12500},
        {4, -7, 0, 3, -32768},
    };
    for (const auto& c : cases) {
        // A 64-bit result holds both the signed and the unsigned types, so one comparison serves
        // the five cases.
        int64_t got = 0;
        StatusCode st = StatusOk;
        switch (c.type) {
        case 0: {
            int16_t d = int16_t(c.d), n = int16_t(c.n), q;
            st = zylsDiv_16s_Sfs(&d, &n, &q, 1, c.sf);
            got = q;
            break;
        }
        case 1: {
            uint16_t d = uint16_t(c.d), n = uint16_t(c.n), q;
            st = zylsDiv_16u_Sfs(&d, &n, &q, 1, c.sf);
            got = q;
            break;
        }
        case 2: {
            uint8_t d = uint8_t(c.d), n = uint8_t(c.n), q;
            st = zylsDiv_8u_Sfs(&d, &n, &q, 1, c.sf);
            got = q;
            break;
        }
        case 3: {
            int32_t d = int32_t(c.d), n = int32_t(c.n), q;
            st = zylsDiv_32s_Sfs(&d, &n, &q, 1, c.sf);
            got = q;
            break;
        }
        case 4: {
            int16_t d = int16_t(c.d), q;
            int32_t n = int32_t(c.n);
            st = zylsDiv_32s16s_Sfs(&d, &n, &q, 1, c.sf);
            got = q;
            break;
        }
        }
        EXPECT_EQ(got, c.want) << "type " << c.type << ": " << c.n << " / " << c.d << " sf " << c.sf;
        // The status depends on the divisor alone: saturating or rounding to zero still counts as
        // success.
        EXPECT_EQ(st, c.d == 0 ? StatusWarnDivByZero : StatusOk) << "type " << c.type;
    }
}

TEST(DivInt, PlainFormsRoundInTheCallersDirection)
{
    // In the kernel band the exact quotient is rounded the way the caller's
    // MXCSR says; the band fills do not depend on it.
    const std::vector<int16_t> divs = divisorSet<int16_t>();
    std::vector<int16_t> a, b;
    for (int16_t d : divs)
        for (int n = -40; n <= 40; ++n) {
            a.push_back(d);
            b.push_back(int16_t(n * 811));
        }
    std::vector<int16_t> q(a.size());
    for (int mode : {FE_TOWARDZERO, FE_DOWNWARD, FE_UPWARD}) {
        for (int sf : {-20, -3, 0, 2, 9}) {
            uint32_t before = 0, after = 0;
            underRounding(mode, [&] {
                // MXCSR is read inside the lambda, next to the call, since underRounding changes
                // it before and after.
                before = _mm_getcsr();
                zylsDiv_16s_Sfs(a.data(), b.data(), q.data(), int32_t(a.size()), sf);
                after = _mm_getcsr();
            });
            // The mask drops the low six bits, the sticky exception flags, which arithmetic may
            // set. The bits above them, with the rounding direction, the exception masks and the
            // denormal modes, must be unchanged.
            EXPECT_EQ(before & 0xFFC0u, after & 0xFFC0u);
            for (size_t i = 0; i < a.size(); ++i)
                ASSERT_EQ(q[i], refDiv<int16_t>(b[i], a[i], sf, rndOf(mode))) << "mode " << mode << " sf " << sf << ": " << b[i] << " / " << a[i];
        }
    }
    // 7 / 2 and -7 / 2 truncate to 3 and -3. Nearest would give 4 and -4 and rounding down -4 for
    // the second, so the pair tells truncation from both.
    int16_t d = 2, n7 = 7, nm7 = -7, r = 0;
    underRounding(FE_TOWARDZERO, [&] { zylsDiv_16s_Sfs(&d, &n7, &r, 1, 0); });
    EXPECT_EQ(r, 3);
    underRounding(FE_TOWARDZERO, [&] { zylsDiv_16s_Sfs(&d, &nm7, &r, 1, 0); });
    EXPECT_EQ(r, -3);
}

TEST(DivInt, LengthsAlignmentsAndGuards)
{
    for (int len : kernelLengths<int16_t>()) {
        for (size_t off : {0, 2, 6}) {
            auto a = randomVector<int16_t>(len), b = randomVector<int16_t>(len);
            // The shift leaves small divisors in -128..127, among them possibly zeros. The
            // returned statuses are not looked at in this test, only values and guards.
            for (int i = 0; i < len; i += 3)
                a[i] >>= 8;
            // Puts a zero divisor close to the end of the vector, where elements left over from
            // whole vector steps would lie.
            if (len > 4)
                a[len - 2] = 0;
            for (int sf : {-7, 0, 5}) {
                Guarded<int16_t> d(len, off);
                zylsDiv_16s_Sfs(a.data(), b.data(), d.p, len, sf);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(d.p[i], refDiv<int16_t>(b[i], a[i], sf)) << "len " << len << " sf " << sf;
                ASSERT_TRUE(d.guardsIntact()) << "len " << len;
                // The byte destination uses odd offsets. Its inputs are cut down from a and b by
                // wrapping casts, and the reference reads the cut values, so both sides see the
                // same operands.
                Guarded<uint8_t> e(len, off + 1);
                std::vector<uint8_t> ua(len), ub(len);
                for (int i = 0; i < len; ++i) {
                    ua[i] = uint8_t(a[i]);
                    ub[i] = uint8_t(b[i] >> 3);
                }
                zylsDiv_8u_Sfs(ua.data(), ub.data(), e.p, len, sf);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(e.p[i], refDiv<uint8_t>(ub[i], ua[i], sf));
                ASSERT_TRUE(e.guardsIntact());
                Guarded<int16_t> f(len, off);
                std::vector<int32_t> wb(len);
                for (int i = 0; i < len; ++i)
                    wb[i] = b[i] * 1000;
                // The products b[i] * 1000 stay below 33 million in size, so they fit in int32_t
                // but often exceed 16 bits and exercise the wide dividend.
                zylsDiv_32s16s_Sfs(a.data(), wb.data(), f.p, len, sf);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(f.p[i], refDiv<int16_t>(wb[i], a[i], sf));
                ASSERT_TRUE(f.guardsIntact());
                std::vector<int32_t> wa(len);
                // Growing factors give divisors of many sizes. The product fits in int32_t while
                // len is at most 65536.
                for (int i = 0; i < len; ++i)
                    wa[i] = a[i] * (i + 1);
                // Offsets 0, 2 and 6 become 0, 4 and 12, which keeps the 4-byte elements aligned.
                Guarded<int32_t> g(len, 4 * (off / 2));
                zylsDiv_32s_Sfs(wa.data(), wb.data(), g.p, len, sf);
                for (int i = 0; i < len; ++i)
                    ASSERT_EQ(g.p[i], refDiv<int32_t>(wb[i], wa[i], sf));
                ASSERT_TRUE(g.guardsIntact());
                std::vector<Zyl16sc> ca(len), cb(len);
                for (int i = 0; i < len; ++i) {
                    // Taking the imaginary parts from the mirrored index pairs unrelated values
                    // without another random vector.
                    ca[i] = Zyl16sc{a[i], int16_t(a[len - 1 - i] >> 3)};
                    cb[i] = Zyl16sc{b[i], b[len - 1 - i]};
                }
                Guarded<Zyl16sc> h(len, 4 * (off / 2));
                zylsDiv_16sc_Sfs(ca.data(), cb.data(), h.p, len, sf);
                for (int i = 0; i < len; ++i) {
                    const Zyl16sc w = refCplxDiv(ca[i], cb[i], sf);
                    ASSERT_TRUE(h.p[i].re == w.re && h.p[i].im == w.im) << "16sc len " << len << " i " << i;
                }
                ASSERT_TRUE(h.guardsIntact());
            }
        }
    }
}

TEST(Div, ArgumentChecks)
{
    float f[2] = {1, 1};
    double g[2] = {1, 1};
    Zyl32fc c[2] = {{1, 1}, {1, 1}};
    Zyl64fc z[2] = {{1, 1}, {1, 1}};
    uint8_t u8[2] = {1, 1};
    int16_t s16[2] = {1, 1};
    uint16_t u16[2] = {1, 1};
    int32_t s32[2] = {1, 1};
    Zyl16sc sc[2] = {{1, 1}, {1, 1}};
    struct Case {
        const char* what;
        StatusCode got, want;
    };
    // The calls run while the table is being built, and the loop only compares. The rows fix the
    // order of the checks: the forms without _L report a null pointer even when the length is 0,
    // while the _L forms report the bad length first. The rows with sf of 100 and -100 require the
    // same checks when the result would not depend on the quotient.
    const Case cases[] = {
        {"32f null divisor", zylsDiv_32f(nullptr, f, f, 2), StatusNullPointer},
        {"32f null dividend", zylsDiv_32f(f, nullptr, f, 2), StatusNullPointer},
        {"32f null destination, len 0", zylsDiv_32f(f, f, nullptr, 0), StatusNullPointer},
        {"32f len 0", zylsDiv_32f(f, f, f, 0), StatusBadSize},
        {"32f_I null", zylsDiv_32f_I(f, nullptr, 1), StatusNullPointer},
        {"32f_I len -1", zylsDiv_32f_I(f, f, -1), StatusBadSize},
        {"32f_L len 0, null", zylsDiv_32f_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"32f_L null", zylsDiv_32f_L(nullptr, f, f, 1), StatusNullPointer},
        {"32f_I_L len -5", zylsDiv_32f_I_L(nullptr, nullptr, -5), StatusBadSize},
        {"64f null", zylsDiv_64f(g, g, nullptr, 1), StatusNullPointer},
        {"64f len 0", zylsDiv_64f(g, g, g, 0), StatusBadSize},
        {"64f_I null", zylsDiv_64f_I(nullptr, g, 1), StatusNullPointer},
        {"64f_L len 0", zylsDiv_64f_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"64f_I_L len 0", zylsDiv_64f_I_L(g, g, 0), StatusBadSize},
        {"32fc null, len 0", zylsDiv_32fc(nullptr, c, c, 0), StatusNullPointer},
        {"32fc len 0", zylsDiv_32fc(c, c, c, 0), StatusBadSize},
        {"32fc_I null", zylsDiv_32fc_I(c, nullptr, 1), StatusNullPointer},
        {"32fc_L len 0", zylsDiv_32fc_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"32fc_I_L null", zylsDiv_32fc_I_L(nullptr, c, 1), StatusNullPointer},
        {"64fc null", zylsDiv_64fc(z, nullptr, z, 1), StatusNullPointer},
        {"64fc len -1", zylsDiv_64fc(z, z, z, -1), StatusBadSize},
        {"64fc_I len 0", zylsDiv_64fc_I(z, z, 0), StatusBadSize},
        {"64fc_L len 0", zylsDiv_64fc_L(nullptr, nullptr, nullptr, 0), StatusBadSize},
        {"64fc_I_L null", zylsDiv_64fc_I_L(z, nullptr, 2), StatusNullPointer},
        {"8u null", zylsDiv_8u_Sfs(nullptr, u8, u8, 2, 0), StatusNullPointer},
        {"8u null, zero band", zylsDiv_8u_Sfs(u8, u8, nullptr, 2, 100), StatusNullPointer},
        {"8u len 0, sign band", zylsDiv_8u_Sfs(u8, u8, u8, 0, -100), StatusBadSize},
        {"8u_I null", zylsDiv_8u_ISfs(u8, nullptr, 1, 0), StatusNullPointer},
        {"8u_I len 0", zylsDiv_8u_ISfs(u8, u8, 0, 0), StatusBadSize},
        {"16s null", zylsDiv_16s_Sfs(s16, nullptr, s16, 1, 0), StatusNullPointer},
        {"16s len 0", zylsDiv_16s_Sfs(s16, s16, s16, 0, 0), StatusBadSize},
        {"16s_I null", zylsDiv_16s_ISfs(nullptr, s16, 1, 0), StatusNullPointer},
        {"16s_I len -3", zylsDiv_16s_ISfs(s16, s16, -3, 0), StatusBadSize},
        {"16u null", zylsDiv_16u_Sfs(u16, u16, nullptr, 1, 0), StatusNullPointer},
        {"16u len 0", zylsDiv_16u_Sfs(u16, u16, u16, 0, 0), StatusBadSize},
        {"16u_I null", zylsDiv_16u_ISfs(nullptr, u16, 1, 0), StatusNullPointer},
        {"16u_I len 0", zylsDiv_16u_ISfs(u16, u16, 0, 30), StatusBadSize},
        {"32s null", zylsDiv_32s_Sfs(nullptr, s32, s32, 1, 0), StatusNullPointer},
        {"32s len 0", zylsDiv_32s_Sfs(s32, s32, s32, 0, 0), StatusBadSize},
        {"32s_I null", zylsDiv_32s_ISfs(s32, nullptr, 1, 0), StatusNullPointer},
        {"32s_I len 0", zylsDiv_32s_ISfs(s32, s32, 0, 0), StatusBadSize},
        {"16sc null", zylsDiv_16sc_Sfs(sc, nullptr, sc, 1, 0), StatusNullPointer},
        {"16sc null, len 0", zylsDiv_16sc_Sfs(nullptr, nullptr, nullptr, 0, 0), StatusNullPointer},
        {"16sc len 0", zylsDiv_16sc_Sfs(sc, sc, sc, 0, 50), StatusBadSize},
        {"16sc_I null", zylsDiv_16sc_ISfs(nullptr, sc, 1, 0), StatusNullPointer},
        {"16sc_I len 0", zylsDiv_16sc_ISfs(sc, sc, 0, 0), StatusBadSize},
        {"32s16s null", zylsDiv_32s16s_Sfs(s16, nullptr, s16, 1, 0), StatusNullPointer},
        {"32s16s len 0", zylsDiv_32s16s_Sfs(s16, s32, s16, 0, 0), StatusBadSize},
    };
    // Inside the loop c names the table row and hides the complex array c declared above; after
    // the loop the name means the array again.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    // Nothing was written by any failing call.
    EXPECT_TRUE(f[0] == 1 && g[0] == 1 && c[0].re == 1 && z[0].re == 1 && u8[0] == 1 && s16[0] == 1 && u16[0] == 1 &&
                s32[0] == 1 && sc[0].re == 1);
}

TEST(Div, EachElementAloneMatchesTheVector)
{
    // Vector steps and the element-by-element tail give the same bits, in
    // every position, also where extreme complex magnitudes take their own
    // path inside a step.
    const int n = 45;
    auto a = randomVector<double>(2 * n), b = randomVector<double>(2 * n);
    const double extremes[] = {1e-300, 3e250, 0x1p-1060, 0.0, -1e-200, 7e300};
    // Five and seven are odd, so the extremes fall on real and imaginary parts in turn, and an
    // extreme part often stands beside an ordinary one.
    for (int i = 0; i < 2 * n; i += 5)
        a[i] = extremes[(i / 5) % 6];
    for (int i = 3; i < 2 * n; i += 7)
        b[i] = extremes[(i / 7) % 6];
    // Element 5 becomes a zero divisor in the middle of ordinary ones.
    a[10] = a[11] = 0;
    const auto* A = reinterpret_cast<const Zyl64fc*>(a.data());
    const auto* B = reinterpret_cast<const Zyl64fc*>(b.data());
    std::vector<Zyl64fc> q(n);
    zylsDiv_64fc(A, B, q.data(), n);
    for (int i = 0; i < n; ++i) {
        Zyl64fc one;
        // A call of length 1 gives the element no neighbours, so any influence of one element on
        // another within the longer call shows up as a difference in bits.
        zylsDiv_64fc(&A[i], &B[i], &one, 1);
        ASSERT_EQ(std::memcmp(&one, &q[i], sizeof one), 0) << "64fc element " << i;
    }
    std::vector<float> fa(2 * n), fb(2 * n);
    for (int i = 0; i < 2 * n; ++i) {
        // fmod brings the huge divisors below 1e4, within float range, and the added 1e-3 * i
        // lifts the tiny ones, from index 1 on, to sizes a float can hold. Exact zeros are passed
        // through so that they remain zeros.
        fa[i] = float(a[i] == 0 ? 0.0 : std::fmod(a[i], 1e4) + 1e-3 * i);
        fb[i] = float(b[i]);
    }
    fa[20] = fa[21] = 0;
    const auto* FA = reinterpret_cast<const Zyl32fc*>(fa.data());
    const auto* FB = reinterpret_cast<const Zyl32fc*>(fb.data());
    std::vector<Zyl32fc> fq(n);
    zylsDiv_32fc(FA, FB, fq.data(), n);
    for (int i = 0; i < n; ++i) {
        Zyl32fc one;
        zylsDiv_32fc(&FA[i], &FB[i], &one, 1);
        // Equal bytes are required, so even the sign of a zero or the pattern of a NaN must not
        // depend on the position.
        ASSERT_EQ(std::memcmp(&one, &fq[i], sizeof one), 0) << "32fc element " << i;
    }
}
