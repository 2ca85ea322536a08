// Floating-point multiplication by a constant and of two vectors, against
// scalar models written here with the fused and rounded products each form
// prescribes (the tests are built without contraction).
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

// Compares object bytes instead of using ==, so +0 and -0 count as different and a NaN matches a
// NaN with the same payload. For the complex structs one call covers both parts.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Draws 2n scalars and copies them over n complex values, so F must be the component type of C and
// C must hold just its two parts with no padding. With any other F the memcpy would read the wrong
// number of bytes from p.
template <class C, class F>
std::vector<C> randomComplex(size_t n, double r = 1000.0)
{
    const auto p = randomVector<F>(2 * n, r);
    std::vector<C> v(n);
    std::memcpy(v.data(), p.data(), n * sizeof(C));
    return v;
}

// The products by a complex constant c + di of a + bi:
// re = fma(c, a, -rnd(b d)), im = fma(c, b, rnd(a d)); the last n mod 4
// elements of the 64fc forms take im = fma(d, a, rnd(c b)).
template <class C>
C modelMulC(const C& x, const C& c, bool tail)
{
    // Both imaginary formulas have the same exact value and differ only in which product is
    // rounded before the fused add. The body rounds a d and fuses c b, while the tail rounds c b
    // and fuses d a, so results can differ in the last bit.
    C r;
    const auto bd = x.im * c.im, ad = x.re * c.im, cb = c.re * x.im;
    r.re = std::fma(c.re, x.re, -bd);
    r.im = tail ? std::fma(c.im, x.re, cb) : std::fma(c.re, x.im, ad);
    return r;
}

// Products of two vectors: re = fma(a.re, b.re, -rnd(a.im b.im)),
// im = fma(a.re, b.im, rnd(a.im b.re)).
template <class C>
C modelMul(const C& a, const C& b)
{
    // Only the second product of each part is rounded by itself; the first enters the fma exactly.
    // The imaginary part is therefore not symmetric in a and b: swapping the arguments rounds the
    // other cross product and may change the last bit.
    C r;
    const auto ii = a.im * b.im, ir = a.im * b.re;
    r.re = std::fma(a.re, b.re, -ii);
    r.im = std::fma(a.re, b.im, ir);
    return r;
}

// Sets the rounding mode of the SSE control register for one scope. 0x6000 masks the two rounding
// bits: 0x4000 rounds up and 0x6000 rounds toward zero. The argument is ORed in unmasked, so it
// must hold no other bits. The destructor writes back the whole saved register, also when an
// ASSERT leaves the test early.
class MxcsrScope {
public:
    explicit MxcsrScope(unsigned roundField) : saved_(_mm_getcsr()) { _mm_setcsr((saved_ & ~0x6000u) | roundField); }
    ~MxcsrScope() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
};

// ---- by a real constant --------------------------------------------------------------------

template <class F>
void checkRealMulC(StatusCode (*fn)(const F*, F, F*, int32_t), StatusCode (*fnI)(F, F*, int32_t),
                   StatusCode (*fnL)(const F*, F, F*, int64_t), StatusCode (*fnIL)(F, F*, int64_t))
{
    // Runs the four forms (out of place, in place, and both with a 64-bit length) on the same
    // data. Each must match the plain product s[i] * c bit for bit, which leaves room for one
    // rounding only.
    for (int len : kernelLengths<F>()) {
        const auto s = randomVector<F>(len);
        // With the smallest subnormal as constant, elements of moderate size give subnormal or
        // zero products. A kernel that flushed subnormals to zero would then fail the bit
        // comparison.
        for (F c : {F(0.37), F(-3), F(1e30), F(std::numeric_limits<F>::denorm_min())}) {
            Guarded<F> d(len, sizeof(F)), dl(len, 3 * sizeof(F));
            ASSERT_EQ(fn(s.data(), c, d.p, len), StatusOk);
            ASSERT_EQ(fnL(s.data(), c, dl.p, len), StatusOk);
            // The in-place forms overwrite their input, so each gets its own copy and s stays
            // intact for computing the expected value.
            std::vector<F> io = s, iol = s;
            ASSERT_EQ(fnI(c, io.data(), len), StatusOk);
            ASSERT_EQ(fnIL(c, iol.data(), len), StatusOk);
            for (int i = 0; i < len; ++i) {
                const F want = s[i] * c;
                ASSERT_TRUE(sameBits(d.p[i], want) && sameBits(dl.p[i], want) && sameBits(io[i], want) &&
                            sameBits(iol[i], want))
                    << "len " << len << " i " << i;
            }
            // The element loop sees only indices 0 to len - 1. The guards catch a vector loop that
            // stores past either end of the destination.
            ASSERT_TRUE(d.guardsIntact() && dl.guardsIntact());
        }
    }
    // Short cuts: 1 copies every bit pattern, +-0 writes +0 without reading,
    // a NaN constant multiplies.
    F nan1;
    // Both patterns are signaling NaNs: the exponent is all ones and the top mantissa bit is
    // clear. An SSE multiplication by 1 would set that bit, turning 0x7FA12345 into 0x7FE12345, so
    // the byte comparisons below can tell a copy from a product.
    if constexpr (sizeof(F) == 4)
        nan1 = std::bit_cast<F>(uint32_t(0x7FA12345u));
    else
        nan1 = std::bit_cast<F>(uint64_t(0x7FF4000000ABCDEFull));
    // These elements also expose a real multiplication by zero: NaN and -infinity would give NaN,
    // and -3 * 0 would give -0. An all +0 result therefore shows that the source values played no
    // part.
    const std::vector<F> s = {nan1, -std::numeric_limits<F>::infinity(), F(-3), F(-0.0), F(2)};
    std::vector<F> d(5, F(7));
    ASSERT_EQ(fn(s.data(), F(1), d.data(), 5), StatusOk);
    EXPECT_EQ(std::memcmp(d.data(), s.data(), 5 * sizeof(F)), 0);
    std::vector<F> io = s;
    ASSERT_EQ(fnI(F(1), io.data(), 5), StatusOk);
    EXPECT_EQ(std::memcmp(io.data(), s.data(), 5 * sizeof(F)), 0);
    for (F zero : {F(0), F(-0.0)}) {
        // The lambdas have different types, so each is wrapped in std::function to let one braced
        // list hold them all.
        for (auto call : {std::function<StatusCode()>([&] { return fn(s.data(), zero, d.data(), 5); }),
                          std::function<StatusCode()>([&] { return fnL(s.data(), zero, d.data(), 5); }),
                          std::function<StatusCode()>([&] { return fnIL(zero, d.data(), 5); })}) {
            // Reloading d gives the in-place call the special values as input, and gives the other
            // two calls old contents that they must overwrite.
            d = s;
            ASSERT_EQ(call(), StatusOk);
            for (F v : d)
                EXPECT_TRUE(sameBits(v, F(0)));
        }
    }
    ASSERT_EQ(fnL(s.data(), F(1), d.data(), 5), StatusOk);
    EXPECT_EQ(std::memcmp(d.data(), s.data(), 5 * sizeof(F)), 0);
    // A NaN is unordered against 0 and 1. A comparison that took unordered for equal would zero or
    // copy the vector here, whereas a multiplication makes each element NaN, the -0 one included.
    ASSERT_EQ(fn(s.data(), std::numeric_limits<F>::quiet_NaN(), d.data(), 5), StatusOk);
    for (F v : d)
        EXPECT_TRUE(std::isnan(v));
}

TEST(MulCFloat, RealConstants)
{
    checkRealMulC<float>(zylsMulC_32f, zylsMulC_32f_I, zylsMulC_32f_L, zylsMulC_32f_I_L);
    checkRealMulC<double>(zylsMulC_64f, zylsMulC_64f_I, zylsMulC_64f_L, zylsMulC_64f_I_L);
}

TEST(MulCFloat, ComplexConstantsFuseAsPrescribed)
{
    // The 32fc forms take the constant by value and the 64fc forms by pointer. All eight functions
    // are compared bit for bit with modelMulC, so a kernel that fuses the wrong product fails even
    // though its result is almost equal.
    for (int len : kernelLengths<Zyl32fc>()) {
        const auto s32 = randomComplex<Zyl32fc, float>(len);
        const auto s64 = randomComplex<Zyl64fc, double>(len);
        const Zyl32fc c32{0.7123f, -1.3371f};
        const Zyl64fc c64{0.7123456789, -1.3371};
        Guarded<Zyl32fc> d32(len, 4), l32(len, 8);
        Guarded<Zyl64fc> d64(len, 8), l64(len, 24);
        std::vector<Zyl32fc> io32 = s32, il32 = s32;
        std::vector<Zyl64fc> io64 = s64, il64 = s64;
        ASSERT_EQ(zylsMulC_32fc(s32.data(), c32, d32.p, len), StatusOk);
        ASSERT_EQ(zylsMulC_32fc_L(s32.data(), c32, l32.p, len), StatusOk);
        ASSERT_EQ(zylsMulC_32fc_I(c32, io32.data(), len), StatusOk);
        ASSERT_EQ(zylsMulC_32fc_I_L(c32, il32.data(), len), StatusOk);
        ASSERT_EQ(zylsMulC_64fc(s64.data(), &c64, d64.p, len), StatusOk);
        ASSERT_EQ(zylsMulC_64fc_L(s64.data(), &c64, l64.p, len), StatusOk);
        ASSERT_EQ(zylsMulC_64fc_I(&c64, io64.data(), len), StatusOk);
        ASSERT_EQ(zylsMulC_64fc_I_L(&c64, il64.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const Zyl32fc w = modelMulC(s32[i], c32, false);
            ASSERT_TRUE(sameBits(d32.p[i], w) && sameBits(l32.p[i], w) && sameBits(io32[i], w) && sameBits(il32[i], w))
                << "32fc len " << len << " i " << i;
            // The tail begins at the last multiple of four. For len 7 that is 7 - 3 = 4, so
            // elements 4 to 6 use the tail formula; for len 8 no element does, and for len 3 all
            // of them do. The 32fc comparison above uses the body formula at each index.
            const Zyl64fc v = modelMulC(s64[i], c64, i >= len - len % 4);
            ASSERT_TRUE(sameBits(d64.p[i], v) && sameBits(l64.p[i], v) && sameBits(io64[i], v) && sameBits(il64[i], v))
                << "64fc len " << len << " i " << i;
        }
        ASSERT_TRUE(d32.guardsIntact() && l32.guardsIntact() && d64.guardsIntact() && l64.guardsIntact());
    }
    // The tail rule is visible: on random data the two imaginary formulas
    // differ in the last bit often enough for the comparisons above to tell.
    const auto rnd = randomComplex<Zyl64fc, double>(200);
    int differ = 0;
    // Adds one for each element whose two imaginary results differ in any bit. More than 10 of the
    // 200 must differ, or the body and tail comparisons would prove little.
    for (const auto& x : rnd)
        differ += !sameBits(modelMulC(x, Zyl64fc{0.7123456789, -1.3371}, false).im,
                            modelMulC(x, Zyl64fc{0.7123456789, -1.3371}, true).im);
    ASSERT_GT(differ, 10);
    // The 64fc constant is read once: it may lie inside the destination.
    std::vector<Zyl64fc> v = {{2, 3}, {1, 1}, {4, -1}, {0.5, 2}, {3, 3}};
    // The call overwrites v[0], so the model needs the old values. The constant 2 + 3i becomes its
    // own square, -5 + 12i, and a kernel that read it again would multiply the later elements by
    // that. With five elements only index 4 belongs to the tail.
    const std::vector<Zyl64fc> v0 = v;
    ASSERT_EQ(zylsMulC_64fc_I(&v[0], v.data(), 5), StatusOk);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(sameBits(v[i], modelMulC(v0[i], v0[0], i >= 4))) << i;
    // No short cut for (1, 0): an infinite part times 0 is NaN.
    const Zyl32fc inf{2.0f, INFINITY};
    Zyl32fc r{};
    // The real part is fma(1, 2, -(infinity * 0)), which is NaN, and the imaginary part is fma(1,
    // infinity, 2 * 0), which stays infinite. A copying short cut would have returned 2 for the
    // real part.
    ASSERT_EQ(zylsMulC_32fc(&inf, Zyl32fc{1.0f, 0.0f}, &r, 1), StatusOk);
    EXPECT_TRUE(std::isnan(r.re));
    EXPECT_EQ(r.im, INFINITY);
}

TEST(MulCFloat, SinglePrecisionInto16Bits)
{
    // Scales one value. The expected results follow x * c * 2^-sf, rounded to nearest with ties to
    // even and then limited to the int16 range.
    auto sfs = [](float x, float c, int sf) {
        int16_t d = 0;
        zylsMulC_32f16s_Sfs(&x, c, &d, 1, sf);
        return int(d);
    };
    // The three products scale to 1.5, 2.5 and 3.5, which are all ties, and the even neighbours
    // are 2, 2 and 4.
    EXPECT_EQ(sfs(3.0f, 1.0f, 1), 2);
    EXPECT_EQ(sfs(5.0f, 1.0f, 1), 2);
    EXPECT_EQ(sfs(7.0f, 1.0f, 1), 4);
    EXPECT_EQ(sfs(2.5f, 1.0f, 0), 2);
    EXPECT_EQ(sfs(-2.5f, 1.0f, 0), -2);
    EXPECT_EQ(sfs(1e9f, 1.0f, 0), 32767);
    EXPECT_EQ(sfs(-1e9f, 1.0f, 0), -32768);
    // NaN ends at the upper limit here, unlike in the Low form tested further down, where it gives
    // -32768.
    EXPECT_EQ(sfs(NAN, 1.0f, 0), 32767);
    EXPECT_EQ(sfs(INFINITY, 1.0f, 0), 32767);
    EXPECT_EQ(sfs(-INFINITY, 1.0f, 0), -32768);
    // 3 * 2^125 is 1.5 * 2^126, so a factor of 126 leaves 1.5, which rounds to 2. Without the
    // clamp, 2^-300 would underflow to zero in single precision and the result would be 0.
    EXPECT_EQ(sfs(std::ldexp(3.0f, 125), 1.0f, 300), sfs(std::ldexp(3.0f, 125), 1.0f, 126)); // clamped to 126
    EXPECT_EQ(sfs(std::ldexp(3.0f, 125), 1.0f, 126), 2);
    EXPECT_EQ(sfs(1.0f, std::ldexp(1.0f, -126), -300), 2); // 2^-126 * 2^127

    for (int len : kernelLengths<float>()) {
        auto s = randomVector<float>(len, 40000.0);
        // These values become ties at scale factor -2, where the combined constant is 7: 0.5 * 7 =
        // 3.5 rounds to 4 and 5.5 * 7 = 38.5 rounds to 38. Truncation would turn the 3.5 into 3.
        for (int i = 0; i < len; i += 5)
            s[i] = float(i) + 0.5f; // ties
        const float specials[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f};
        // Cycles through the five specials at indices 3, 10, 17, 24 and 31, then starts again. It
        // runs after the tie loop, so at a shared index such as 10 the special value wins.
        for (int i = 3; i < len; i += 7)
            s[i] = specials[(i / 7) % 5];
        for (int sf : {0, 1, -2, 7}) {
            Guarded<int16_t> d(len, 2);
            {
                // The inner block ends before the expected values are computed, because the
                // product and nearbyint in the model must run in the normal round-to-nearest mode.
                MxcsrScope zero(0x6000); // the caller's toward-zero mode is not used...
                ASSERT_EQ(zylsMulC_32f16s_Sfs(s.data(), 1.75f, d.p, len, sf), StatusOk);
                EXPECT_EQ(_mm_getcsr() & 0x6000u, 0x6000u); // ...and is in force again afterwards
            }
            // Scaling 1.75 by a power of two is exact for these factors, so s[i] * c is the only
            // rounding before the conversion to an integer.
            const float c = sf ? 1.75f * std::ldexp(1.0f, -sf) : 1.75f;
            for (int i = 0; i < len; ++i) {
                float y = s[i] * c;
                // The order and direction of the comparisons matter. NaN fails y <= 32767 and so
                // becomes 32767, which then passes the lower test. Clamping comes before the cast
                // because converting an out-of-range float to int16_t is undefined.
                y = y <= 32767.0f ? y : 32767.0f; // NaN too
                y = y >= -32768.0f ? y : -32768.0f;
                ASSERT_EQ(d.p[i], int16_t(std::nearbyint(y))) << s[i] << " sf " << sf;
            }
            ASSERT_TRUE(d.guardsIntact());
        }
    }
}

// This form goes through a 32-bit integer, which explains the odd looking values. 40000 fits 32
// bits and then saturates to 32767, but 3e9, NaN and infinity do not fit, turn into INT32_MIN and
// end at -32768.
TEST(MulCFloat, SinglePrecisionInto16BitsLow)
{
    auto low = [](float x) {
        int16_t d = 0;
        zylsMulC_Low_32f16s(&x, 1.0f, &d, 1);
        return int(d);
    };
    EXPECT_EQ(low(2.5f), 2);
    EXPECT_EQ(low(40000.0f), 32767);
    EXPECT_EQ(low(-40000.0f), -32768);
    EXPECT_EQ(low(3e9f), -32768);
    EXPECT_EQ(low(NAN), -32768);
    EXPECT_EQ(low(INFINITY), -32768);
    {
        // Rounding up changes 2.5 from 2 to 3, so this form follows the caller's rounding mode,
        // while the Sfs form ignores it.
        MxcsrScope up(0x4000);
        EXPECT_EQ(low(2.5f), 3);
    }
    for (int len : kernelLengths<float>()) {
        // An element near 3e9 gives about 3e7 after the multiplication by 0.01. That fits 32 bits
        // but not 16, so the second saturation step is exercised.
        auto s = randomVector<float>(len, 3e9);
        const float specials[] = {NAN, INFINITY, -INFINITY, 2.5f, -0.5f};
        for (int i = 2; i < len; i += 5)
            s[i] = specials[(i / 5) % 5];
        Guarded<int16_t> d(len, 6);
        ASSERT_EQ(zylsMulC_Low_32f16s(s.data(), 0.01f, d.p, len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const float y = s[i] * 0.01f;
            // The comparison is false for NaN and for infinities, so those take INT32_MIN without
            // reaching the cast, which would be undefined for them. Using < also sends -2^31
            // there, which is its correct value anyway.
            const int32_t q = std::fabs(y) < 2147483648.0f ? int32_t(std::nearbyint(y)) : INT32_MIN;
            ASSERT_EQ(d.p[i], int16_t(std::clamp(q, -32768, 32767)));
        }
        ASSERT_TRUE(d.guardsIntact());
    }
}

// ---- two vectors ---------------------------------------------------------------------------

template <class F>
void checkRealMul(StatusCode (*fn)(const F*, const F*, F*, int32_t), StatusCode (*fnI)(const F*, F*, int32_t),
                  StatusCode (*fnL)(const F*, const F*, F*, int64_t), StatusCode (*fnIL)(const F*, F*, int64_t))
{
    // The in-place forms multiply the second vector by the first, so io and iol start as copies of
    // b.
    for (int len : kernelLengths<F>()) {
        const auto a = randomVector<F>(len), b = randomVector<F>(len);
        Guarded<F> d(len, sizeof(F)), dl(len, 5 * sizeof(F));
        std::vector<F> io = b, iol = b;
        ASSERT_EQ(fn(a.data(), b.data(), d.p, len), StatusOk);
        ASSERT_EQ(fnL(a.data(), b.data(), dl.p, len), StatusOk);
        ASSERT_EQ(fnI(a.data(), io.data(), len), StatusOk);
        ASSERT_EQ(fnIL(a.data(), iol.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const F w = a[i] * b[i];
            ASSERT_TRUE(sameBits(d.p[i], w) && sameBits(dl.p[i], w) && sameBits(io[i], w) && sameBits(iol[i], w));
        }
        ASSERT_TRUE(d.guardsIntact() && dl.guardsIntact());
    }
}

template <class C>
void checkComplexMul(StatusCode (*fn)(const C*, const C*, C*, int32_t), StatusCode (*fnI)(const C*, C*, int32_t),
                     StatusCode (*fnL)(const C*, const C*, C*, int64_t), StatusCode (*fnIL)(const C*, C*, int64_t))
{
    using F = decltype(C{}.re);
    for (int len : kernelLengths<C>()) {
        const auto a = randomComplex<C, F>(len), b = randomComplex<C, F>(len);
        Guarded<C> d(len, sizeof(F)), dl(len, 3 * sizeof(F));
        // The copy named first is both first source and destination of the out-of-place function,
        // and io covers the second source as destination. A kernel that stored the real part
        // before computing the imaginary part would fail in either case.
        std::vector<C> io = b, iol = b, first = a;
        ASSERT_EQ(fn(a.data(), b.data(), d.p, len), StatusOk);
        ASSERT_EQ(fnL(a.data(), b.data(), dl.p, len), StatusOk);
        ASSERT_EQ(fnI(a.data(), io.data(), len), StatusOk);
        ASSERT_EQ(fnIL(a.data(), iol.data(), len), StatusOk);
        ASSERT_EQ(fn(first.data(), b.data(), first.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            // The same formula holds at each index and for both precisions; there is no separate
            // tail rule as in the 64fc products by a constant.
            const C w = modelMul(a[i], b[i]);
            ASSERT_TRUE(sameBits(d.p[i], w) && sameBits(dl.p[i], w) && sameBits(io[i], w) && sameBits(iol[i], w) &&
                        sameBits(first[i], w))
                << "len " << len << " i " << i;
        }
        ASSERT_TRUE(d.guardsIntact() && dl.guardsIntact());
    }
    // A hand-checked value that does not depend on the model: 1*3 - 2*4 = -5 and 1*4 + 2*3 = 10.
    const C x{1, 2}, y{3, 4};
    C r{};
    ASSERT_EQ(fn(&x, &y, &r, 1), StatusOk);
    EXPECT_TRUE(r.re == -5 && r.im == 10);
}

TEST(MulFloat, RealAndComplexProducts)
{
    checkRealMul<float>(zylsMul_32f, zylsMul_32f_I, zylsMul_32f_L, zylsMul_32f_I_L);
    checkRealMul<double>(zylsMul_64f, zylsMul_64f_I, zylsMul_64f_L, zylsMul_64f_I_L);
    checkComplexMul<Zyl32fc>(zylsMul_32fc, zylsMul_32fc_I, zylsMul_32fc_L, zylsMul_32fc_I_L);
    checkComplexMul<Zyl64fc>(zylsMul_64fc, zylsMul_64fc_I, zylsMul_64fc_L, zylsMul_64fc_I_L);
}

TEST(MulFloat, MixedTypes)
{
    // The integer product is at most 2^30 in magnitude, so it fits int32_t and the conversion to
    // float is the only rounding. A real factor scales both complex parts separately, with no
    // cross terms and no fused operation.
    for (int len : kernelLengths<float>()) {
        const auto a = randomVector<int16_t>(len), b = randomVector<int16_t>(len);
        Guarded<float> d(len, 4);
        ASSERT_EQ(zylsMul_16s32f(a.data(), b.data(), d.p, len), StatusOk);
        for (int i = 0; i < len; ++i)
            ASSERT_EQ(d.p[i], float(int32_t(a[i]) * b[i]));
        ASSERT_TRUE(d.guardsIntact());

        const auto r = randomVector<float>(len);
        const auto c = randomComplex<Zyl32fc, float>(len);
        Guarded<Zyl32fc> e(len, 4);
        std::vector<Zyl32fc> io = c;
        ASSERT_EQ(zylsMul_32f32fc(r.data(), c.data(), e.p, len), StatusOk);
        ASSERT_EQ(zylsMul_32f32fc_I(r.data(), io.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) {
            const Zyl32fc w{r[i] * c[i].re, r[i] * c[i].im};
            ASSERT_TRUE(sameBits(e.p[i], w) && sameBits(io[i], w));
        }
        ASSERT_TRUE(e.guardsIntact());
    }
    // The exact 32-bit product is converted in the caller's rounding mode.
    const int16_t a = 24929, b = 673; // 16777217
    float f = 0;
    ASSERT_EQ(zylsMul_16s32f(&a, &b, &f, 1), StatusOk);
    EXPECT_EQ(f, 16777216.0f);
    {
        MxcsrScope up(0x4000);
        ASSERT_EQ(zylsMul_16s32f(&a, &b, &f, 1), StatusOk);
    }
    EXPECT_EQ(f, 16777218.0f);
    // The largest 16-bit product, 2^30, is a power of two and so converts exactly.
    const int16_t m = -32768;
    ASSERT_EQ(zylsMul_16s32f(&m, &m, &f, 1), StatusOk);
    EXPECT_EQ(f, 1073741824.0f);
    const float two = 2.0f;
    const Zyl32fc z{1.5f, -0.25f};
    Zyl32fc w{};
    ASSERT_EQ(zylsMul_32f32fc(&two, &z, &w, 1), StatusOk);
    EXPECT_TRUE(w.re == 3.0f && w.im == -0.5f);
}

// ---- argument checks -----------------------------------------------------------------------------

TEST(MulFloatChecks, StatusesAndNothingWritten)
{
    // The destinations hold 9 throughout. Since each call in the table must fail, any other value
    // at the end means that a function wrote before it had finished its checks.
    float f[4] = {9, 9, 9, 9};
    double g[4] = {9, 9, 9, 9};
    Zyl32fc c[2] = {{9, 9}, {9, 9}};
    Zyl64fc z[2] = {{9, 9}, {9, 9}};
    int16_t h[4] = {9, 9, 9, 9};
    const float sf[4] = {1, 2, 3, 4};
    const double sg[4] = {1, 2, 3, 4};
    const Zyl32fc sc[2] = {{1, 2}, {3, 4}};
    const Zyl64fc sz[2] = {{1, 2}, {3, 4}};
    const int16_t sh[4] = {1, 2, 3, 4};
    const Zyl64fc k{2, 3};
    struct Case {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // The order of the checks differs between the families. The MulC forms test pointers first, so
    // a null pointer with length 0 gives StatusNullPointer, while the _L forms of Mul test the
    // length first and give StatusBadSize. Rows with constants 0 and 1 show that the short cuts do
    // not skip the checks.
    const Case cases[] = {
        {"MulC_32f", [&] { return zylsMulC_32f(nullptr, 2, f, 0); }, StatusNullPointer},
        {"MulC_32f len", [&] { return zylsMulC_32f(sf, 0, f, 0); }, StatusBadSize},
        {"MulC_32f_I", [&] { return zylsMulC_32f_I(1, nullptr, 4); }, StatusNullPointer},
        {"MulC_32f_I len", [&] { return zylsMulC_32f_I(1, f, 0); }, StatusBadSize},
        {"MulC_32f_L pointers first", [&] { return zylsMulC_32f_L(sf, 2, nullptr, 0); }, StatusNullPointer},
        {"MulC_32f_L len", [&] { return zylsMulC_32f_L(sf, 1, f, -1); }, StatusBadSize},
        {"MulC_32f_I_L pointers first", [&] { return zylsMulC_32f_I_L(0, nullptr, 0); }, StatusNullPointer},
        {"MulC_64f", [&] { return zylsMulC_64f(sg, 1, nullptr, 4); }, StatusNullPointer},
        {"MulC_64f_I len", [&] { return zylsMulC_64f_I(0, g, 0); }, StatusBadSize},
        {"MulC_64f_L", [&] { return zylsMulC_64f_L(nullptr, 3, g, 0); }, StatusNullPointer},
        {"MulC_64f_I_L len", [&] { return zylsMulC_64f_I_L(3, g, 0); }, StatusBadSize},
        {"MulC_32fc", [&] { return zylsMulC_32fc(sc, Zyl32fc{1, 1}, nullptr, 2); }, StatusNullPointer},
        {"MulC_32fc_I len", [&] { return zylsMulC_32fc_I(Zyl32fc{1, 1}, c, 0); }, StatusBadSize},
        {"MulC_32fc_L pointers first", [&] { return zylsMulC_32fc_L(nullptr, Zyl32fc{1, 1}, c, 0); }, StatusNullPointer},
        {"MulC_32fc_I_L len", [&] { return zylsMulC_32fc_I_L(Zyl32fc{1, 1}, c, 0); }, StatusBadSize},
        {"MulC_64fc constant", [&] { return zylsMulC_64fc(sz, nullptr, z, 2); }, StatusNullPointer},
        {"MulC_64fc", [&] { return zylsMulC_64fc(nullptr, &k, z, 0); }, StatusNullPointer},
        {"MulC_64fc len", [&] { return zylsMulC_64fc(sz, &k, z, 0); }, StatusBadSize},
        {"MulC_64fc_I", [&] { return zylsMulC_64fc_I(&k, nullptr, 2); }, StatusNullPointer},
        {"MulC_64fc_L pointers first", [&] { return zylsMulC_64fc_L(sz, &k, nullptr, 0); }, StatusNullPointer},
        {"MulC_64fc_I_L len", [&] { return zylsMulC_64fc_I_L(&k, z, 0); }, StatusBadSize},
        {"MulC_32f16s_Sfs", [&] { return zylsMulC_32f16s_Sfs(nullptr, 1, h, 4, 0); }, StatusNullPointer},
        {"MulC_32f16s_Sfs len", [&] { return zylsMulC_32f16s_Sfs(sf, 1, h, 0, 0); }, StatusBadSize},
        {"MulC_Low_32f16s", [&] { return zylsMulC_Low_32f16s(sf, 1, nullptr, 4); }, StatusNullPointer},
        {"MulC_Low_32f16s len", [&] { return zylsMulC_Low_32f16s(sf, 1, h, 0); }, StatusBadSize},
        {"Mul_32f", [&] { return zylsMul_32f(sf, nullptr, f, 4); }, StatusNullPointer},
        {"Mul_32f len", [&] { return zylsMul_32f(sf, sf, f, 0); }, StatusBadSize},
        {"Mul_32f_I", [&] { return zylsMul_32f_I(nullptr, f, 4); }, StatusNullPointer},
        {"Mul_32f_L length first", [&] { return zylsMul_32f_L(nullptr, nullptr, nullptr, 0); }, StatusBadSize},
        {"Mul_32f_L", [&] { return zylsMul_32f_L(sf, sf, nullptr, 4); }, StatusNullPointer},
        {"Mul_32f_I_L", [&] { return zylsMul_32f_I_L(nullptr, f, 0); }, StatusBadSize},
        {"Mul_64f", [&] { return zylsMul_64f(nullptr, sg, g, 4); }, StatusNullPointer},
        {"Mul_64f_I len", [&] { return zylsMul_64f_I(sg, g, 0); }, StatusBadSize},
        {"Mul_64f_L", [&] { return zylsMul_64f_L(sg, nullptr, g, 4); }, StatusNullPointer},
        {"Mul_64f_I_L", [&] { return zylsMul_64f_I_L(sg, g, -4); }, StatusBadSize},
        {"Mul_32fc", [&] { return zylsMul_32fc(sc, sc, nullptr, 2); }, StatusNullPointer},
        {"Mul_32fc_I len", [&] { return zylsMul_32fc_I(sc, c, 0); }, StatusBadSize},
        {"Mul_32fc_L", [&] { return zylsMul_32fc_L(nullptr, sc, c, 2); }, StatusNullPointer},
        {"Mul_32fc_I_L", [&] { return zylsMul_32fc_I_L(nullptr, nullptr, 0); }, StatusBadSize},
        {"Mul_64fc", [&] { return zylsMul_64fc(nullptr, sz, z, 2); }, StatusNullPointer},
        {"Mul_64fc_I len", [&] { return zylsMul_64fc_I(sz, z, 0); }, StatusBadSize},
        {"Mul_64fc_L", [&] { return zylsMul_64fc_L(sz, sz, nullptr, 2); }, StatusNullPointer},
        {"Mul_64fc_I_L", [&] { return zylsMul_64fc_I_L(sz, nullptr, 2); }, StatusNullPointer},
        {"Mul_32f32fc", [&] { return zylsMul_32f32fc(nullptr, sc, c, 2); }, StatusNullPointer},
        {"Mul_32f32fc len", [&] { return zylsMul_32f32fc(sf, sc, c, 0); }, StatusBadSize},
        {"Mul_32f32fc_I", [&] { return zylsMul_32f32fc_I(sf, nullptr, 2); }, StatusNullPointer},
        {"Mul_16s32f", [&] { return zylsMul_16s32f(sh, sh, nullptr, 4); }, StatusNullPointer},
        {"Mul_16s32f len", [&] { return zylsMul_16s32f(sh, sh, f, 0); }, StatusBadSize},
    };
    // The lambdas run only here, and EXPECT rather than ASSERT lets one wrong status leave the
    // remaining rows running.
    for (const auto& cs : cases)
        EXPECT_EQ(cs.call(), cs.want) << cs.name;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f[i] == 9 && g[i] == 9 && h[i] == 9);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(c[i].re == 9 && c[i].im == 9 && z[i].re == 9 && z[i].im == 9);
}

} // namespace
