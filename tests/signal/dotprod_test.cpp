// Dot products: exact integer references, and each float and double form bit
// for bit against a model of its grouping of the additions.
#include "zylsignal.h"

#include "common/scale_ref.h"
#include "common/test_data.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using zyltest::Guarded;
using zyltest::i128;
using zyltest::randomVector;
using zyltest::refScale;

namespace {

// Comparing bit patterns does what == cannot: it tells -0 from +0 and lets a NaN equal a NaN with
// the same payload. T has to be four or eight bytes wide, or the bit_cast does not compile.
template <class T>
auto bits(T x)
{
    if constexpr (sizeof(T) == 4)
        return std::bit_cast<uint32_t>(x);
    else
        return std::bit_cast<uint64_t>(x);
}

// Scales random values by 2^e with e = (i * 7 + seed) % 23 - 11, which stays in [-11, 11]. Since 7
// and 23 share no factor, 23 consecutive elements visit each exponent once; seed 1 starts with
// -10, -3, 4. The mixed magnitudes make sums round differently when the additions are grouped
// differently, and the bit comparisons rely on that.
template <class T>
std::vector<T> wideValues(size_t n, int seed)
{
    auto v = randomVector<T>(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        v[i] = std::ldexp(v[i], int((i * 7 + size_t(seed)) % 23) - 11);
    return v;
}

// Lengths 1 to 100 reach each remainder of the 4, 8, 16 and 32 element blocks, with and without
// full blocks in front. Zero is absent because the functions are expected to answer it with
// StatusBadSize.
std::vector<int> lengths()
{
    std::vector<int> l;
    for (int n = 1; n <= 100; ++n)
        l.push_back(n);
    for (int n : {255, 256, 257, 1000, 4099})
        l.push_back(n);
    return l;
}

// ---- models ----------------------------------------------------------------------------

float model32f(const float* a, const float* b, int n)
{
    // Element i of the full blocks goes to running sum i % 32, and each fma rounds once. The 32
    // sums act as four groups of eight lanes.
    float s[32] = {}, v[8], w[4];
    const int main = n / 32 * 32;
    for (int i = 0; i < main; ++i)
        s[i % 32] = std::fma(a[i], b[i], s[i % 32]);
    // The fold order is part of the expected result: first the same lane across the four groups,
    // then lanes four apart, then the even and odd halves. Another order can change the last bits.
    for (int j = 0; j < 8; ++j)
        v[j] = (s[j] + s[j + 8]) + (s[j + 16] + s[j + 24]);
    for (int j = 0; j < 4; ++j)
        w[j] = v[j] + v[j + 4];
    float total = (w[0] + w[2]) + (w[1] + w[3]);
    const int r = n - main;
    // A remainder of 11 or more gets eight fresh sums, a shorter one is fused straight onto the
    // total. With n = 43, r is 11, so u[0] to u[2] take two products and u[3] to u[7] one; with n
    // = 42 the ten products go onto the total in turn.
    if (r >= 11) {
        float u[8] = {};
        for (int k = 0; k < r; ++k)
            u[k % 8] = std::fma(a[main + k], b[main + k], u[k % 8]);
        for (int j = 0; j < 4; ++j)
            w[j] = u[j] + u[j + 4];
        // The folded remainder joins the total in a single rounded addition, unlike the short
        // path, which rounds once per element.
        total += (w[0] + w[2]) + (w[1] + w[3]);
    } else {
        for (int k = 0; k < r; ++k)
            total = std::fma(a[main + k], b[main + k], total);
    }
    return total;
}

template <class T>
T fold8(const T* s)
{
    return ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
}

template <class T>
T fold4(const T* u)
{
    return (u[0] + u[2]) + (u[1] + u[3]);
}

// The complex product's four steps, each fused.
template <class T>
void cmac(T ar, T ai, T br, T bi, T& re, T& im)
{
    // The order of the two steps per part matters, since each rounds. For (1 + 2i)(3 + 4i) from
    // zero, re goes 3, then 3 - 8 = -5, and im goes 6, then 6 + 4 = 10.
    re = std::fma(br, ar, re);
    re = std::fma(-ai, bi, re);
    im = std::fma(ai, br, im);
    im = std::fma(bi, ar, im);
}

// Complex results with K running sums per part over groups of K elements,
// then the trailing elements one by one. step(i, re, im) adds element i.
template <class T, int K, class Step>
void modelComplex(int64_t n, T* out, Step step)
{
    // With n = 11 and K = 8, elements 0 to 7 fill one lane each and 8 to 10 are stepped onto the
    // folded totals. If n < K the folds give zero and the trailing loop does the whole job.
    T re[K] = {}, im[K] = {};
    const int64_t main = n / K * K;
    for (int64_t i = 0; i < main; ++i)
        step(i, re[i % K], im[i % K]);
    T tre, tim;
    // K other than 8 falls through to fold4, which reads just four sums, so this model fits K = 8
    // and K = 4 only.
    if constexpr (K == 8) {
        tre = fold8(re);
        tim = fold8(im);
    } else {
        tre = fold4(re);
        tim = fold4(im);
    }
    for (int64_t i = main; i < n; ++i)
        step(i, tre, tim);
    out[0] = tre;
    out[1] = tim;
}

double model32f64f(const float* a, const float* b, int n)
{
    // A product of two floats needs at most 48 significant bits and is exact in double. Only the
    // additions round, so a plain += matches a fused step here.
    double s[16] = {}, t[4];
    const int main = n / 16 * 16;
    for (int i = 0; i < main; ++i)
        s[i % 16] += double(a[i]) * double(b[i]);
    for (int j = 0; j < 4; ++j)
        t[j] = (s[j] + s[j + 4]) + (s[j + 8] + s[j + 12]);
    double total = (t[0] + t[2]) + (t[1] + t[3]);
    const int r = n - main;
    // Seven is the smallest remainder that gets its own four sums. With n = 23, u[0] to u[2] take
    // two products and u[3] one; with n = 22 the six products are added to the total one by one.
    if (r >= 7) {
        double u[4] = {};
        for (int k = 0; k < r; ++k)
            u[k % 4] += double(a[main + k]) * double(b[main + k]);
        total += fold4(u);
    } else {
        for (int k = 0; k < r; ++k)
            total += double(a[main + k]) * double(b[main + k]);
    }
    return total;
}

double model64f(const double* a, const double* b, int n)
{
    double s[16] = {};
    int i = 0;
    for (; i + 16 <= n; i += 16)
        for (int l = 0; l < 16; ++l)
            s[l] = std::fma(a[i + l], b[i + l], s[l]);
    // Fewer than 16 elements are left here, so this half block runs at most once and touches only
    // the first eight sums.
    if (n - i >= 8) {
        for (int l = 0; l < 8; ++l)
            s[l] = std::fma(a[i + l], b[i + l], s[l]);
        i += 8;
    }
    // The last elements, at most seven, go into s[0] before the fold, not onto a finished total as
    // in the other models. With n = 27, 16 elements fill the sums, 8 more go to s[0] to s[7], and
    // 3 end in s[0].
    for (; i < n; ++i)
        s[0] = std::fma(a[i], b[i], s[0]);
    double c[4];
    // The four groups are added from left to right and then neighbours are paired, which is
    // neither the grouping of model32f nor that of fold4.
    for (int j = 0; j < 4; ++j)
        c[j] = ((s[j] + s[j + 4]) + s[j + 8]) + s[j + 12];
    return (c[0] + c[1]) + (c[2] + c[3]);
}

// The scaled double forms: four running sums (the head of the 16-bit source
// before its 16-byte boundary into the first), trailing elements into the
// total, times 2^-f with f in [-31, 93], then saturated or rounded to even.
template <class A, class B>
int32_t modelScaled(const A* a, const B* b, int n, int sf, bool head)
{
    int h = 0;
    if (head) {
        // Counts the 16-bit elements up to the next 16-byte boundary: an address ending in 6
        // leaves 10 bytes, so 5 elements. The outer & 15 turns the 16 of an aligned address into
        // 0. The result thus depends on the pointer, and the caller must pass the model the same
        // one as the function.
        h = int(((16 - (reinterpret_cast<uintptr_t>(a) & 15)) & 15) / 2);
        h = h < n ? h : n;
    }
    double u[4] = {};
    int i = 0;
    for (; i < h; ++i)
        u[0] += double(a[i]) * double(b[i]);
    // The groups of four start at the end of the head, so the head length decides which sum an
    // element lands in. A 16 by 32 bit product is exact in double, but a 32 by 32 bit one can need
    // 62 bits and is then rounded before it is added.
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k)
            u[k] += double(a[i + k]) * double(b[i + k]);
    double total = fold4(u);
    for (; i < n; ++i)
        total += double(a[i]) * double(b[i]);
    const int k = sf < -31 ? -31 : (sf > 93 ? 93 : sf);
    const double v = total * std::ldexp(1.0, -k);
    // The range is checked before the cast, because converting a double outside the int32_t range
    // is undefined behaviour. Both limits are exact as doubles.
    if (v > 2147483647.0)
        return INT32_MAX;
    if (v < -2147483648.0)
        return INT32_MIN;
    // nearbyint follows the current rounding mode, so the model expects the default one, where 0.5
    // gives 0 and 1.5 gives 2.
    return int32_t(std::nearbyint(v));
}

// The list has values on both sides of the limits -31 and 93 that modelScaled clamps to. INT32_MIN
// is there because it has no positive counterpart in int32_t, so negating it before clamping would
// overflow.
const int kScaleFactors[] = {0, 1, 2, 7, 15, 16, 30, 31, 32, 33, 62, 63, 64, 93, 94, 500, INT32_MAX,
                             -1, -2, -15, -30, -31, -32, -40, -1000, INT32_MIN};

} // namespace

TEST(DotProd, ArgumentChecks)
{
    int16_t s16[1] = {1};
    int32_t s32[1] = {1};
    float f[1] = {1};
    double d[1] = {1};
    Zyl16sc c16[1] = {{1, 1}};
    Zyl32fc cf[1] = {{1, 1}};
    Zyl64fc cd[1] = {{1, 1}};
    // The results start at 7 so that the checks at the end can tell whether a rejected call wrote
    // to them.
    int64_t r64 = 7;
    int32_t r32 = 7;
    float rf = 7;
    double rd = 7;
    Zyl64sc rc64{7, 7};
    Zyl32fc rcf{7, 7};
    Zyl64fc rcd{7, 7};
    // The calls run while this array is being initialised. The first entry has both a null source
    // and length 0, and fixes that the null pointer is reported first.
    struct Case {
        StatusCode got, want;
    } cases[] = {
        {zylsDotProd_16s64s(nullptr, s16, 0, &r64), StatusNullPointer},
        {zylsDotProd_16s64s(s16, nullptr, 1, &r64), StatusNullPointer},
        {zylsDotProd_16s64s(s16, s16, 1, nullptr), StatusNullPointer},
        {zylsDotProd_16s64s(s16, s16, 0, &r64), StatusBadSize},
        {zylsDotProd_16s32f(s16, s16, -1, &rf), StatusBadSize},
        {zylsDotProd_16s32s_Sfs(s16, s16, 0, &r32, 0), StatusBadSize},
        {zylsDotProd_16s32s32s_Sfs(s16, s32, 0, &r32, 0), StatusBadSize},
        {zylsDotProd_16s32s32s_Sfs(s16, nullptr, 1, &r32, 0), StatusNullPointer},
        {zylsDotProd_32s_Sfs(s32, s32, 0, &r32, 0), StatusBadSize},
        {zylsDotProd_16s16sc64sc(s16, c16, 0, &rc64), StatusBadSize},
        {zylsDotProd_16sc64sc(c16, c16, 1, nullptr), StatusNullPointer},
        {zylsDotProd_32f(f, f, 1, nullptr), StatusNullPointer},
        {zylsDotProd_32f(f, f, 0, &rf), StatusBadSize},
        {zylsDotProd_32f64f(f, f, 0, &rd), StatusBadSize},
        {zylsDotProd_32f64f_L(f, f, -1, &rd), StatusBadSize},
        {zylsDotProd_32f32fc(f, cf, 0, &rcf), StatusBadSize},
        {zylsDotProd_32f32fc64fc(f, nullptr, 1, &rcd), StatusNullPointer},
        {zylsDotProd_32f32fc64fc_L(f, cf, 0, &rcd), StatusBadSize},
        {zylsDotProd_32fc(cf, cf, 0, &rcf), StatusBadSize},
        {zylsDotProd_32fc64fc(cf, cf, 0, &rcd), StatusBadSize},
        {zylsDotProd_32fc64fc_L(nullptr, cf, 1, &rcd), StatusNullPointer},
        {zylsDotProd_64f(d, d, 0, &rd), StatusBadSize},
        {zylsDotProd_64f_L(d, nullptr, 1, &rd), StatusNullPointer},
        {zylsDotProd_64f64fc(d, cd, 0, &rcd), StatusBadSize},
        {zylsDotProd_64f64fc_L(d, cd, -2, &rcd), StatusBadSize},
        {zylsDotProd_64fc(cd, cd, 0, &rcd), StatusBadSize},
        {zylsDotProd_64fc_L(cd, cd, 1, nullptr), StatusNullPointer},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    EXPECT_EQ(r64, 7);
    EXPECT_EQ(r32, 7);
    EXPECT_EQ(rf, 7.0f);
    EXPECT_EQ(rd, 7.0);
    EXPECT_EQ(rcf.re, 7.0f);
    EXPECT_EQ(rcd.re, 7.0);
}

TEST(DotProd, SixteenBitExact)
{
    for (int len : lengths()) {
        auto a = zyltest::withEdges<int16_t>(size_t(len));
        auto b = zyltest::withEdges<int16_t>(size_t(len));
        // Runs of (-32768, -32768) pairs: every 32-bit pair sum that a
        // vector path forms is 2^31 there.
        for (int i = 0; i + 1 < len; i += 5)
            a[i] = a[i + 1] = b[i] = b[i + 1] = -32768;
        std::vector<Zyl16sc> ca(static_cast<size_t>(len)), cb(static_cast<size_t>(len));
        // The references are summed as exact integers, so the order of additions has no influence
        // and one loop serves all the 16-bit forms.
        i128 d = 0, mr = 0, mi = 0, cr = 0, ci = 0;
        for (int i = 0; i < len; ++i) {
            // The complex operands reuse a and b at rotated positions, so their parts differ
            // without further test data. The modulo keeps the index valid for short lengths; with
            // len = 1 it is 0.
            ca[i] = Zyl16sc{a[i], b[(i + 3) % len]};
            cb[i] = Zyl16sc{b[i], a[(i + 7) % len]};
            d += i128(a[i]) * b[i];
            mr += i128(a[i]) * cb[i].re;
            mi += i128(a[i]) * cb[i].im;
            cr += i128(ca[i].re) * cb[i].re - i128(ca[i].im) * cb[i].im;
            ci += i128(ca[i].re) * cb[i].im + i128(ca[i].im) * cb[i].re;
        }
        int64_t r64 = 0;
        float rf = 0;
        ASSERT_EQ(zylsDotProd_16s64s(a.data(), b.data(), len, &r64), StatusOk);
        ASSERT_EQ(r64, int64_t(d)) << len;
        ASSERT_EQ(zylsDotProd_16s32f(a.data(), b.data(), len, &rf), StatusOk);
        // The expected float is the exact integer sum rounded once. Summing in float would round
        // at each step and could miss it.
        ASSERT_EQ(rf, float(int64_t(d)));
        for (int sf : kScaleFactors) {
            int32_t r = 0;
            ASSERT_EQ(zylsDotProd_16s32s_Sfs(a.data(), b.data(), len, &r, sf), StatusOk);
            ASSERT_EQ(r, refScale<int32_t>(d, sf)) << len << " sf " << sf;
        }
        Zyl64sc rc{};
        ASSERT_EQ(zylsDotProd_16s16sc64sc(a.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(rc.re, int64_t(mr));
        ASSERT_EQ(rc.im, int64_t(mi));
        ASSERT_EQ(zylsDotProd_16sc64sc(ca.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(rc.re, int64_t(cr));
        ASSERT_EQ(rc.im, int64_t(ci));
    }
    // 65536 products of 2^30 add up to 2^46, far beyond what a 32-bit running sum could hold.
    std::vector<int16_t> m(65536, -32768);
    int64_t r64 = 0;
    zylsDotProd_16s64s(m.data(), m.data(), 65536, &r64);
    EXPECT_EQ(r64, int64_t(1) << 46);
    // The two products of mm add up to 2^31, one more than INT32_MAX, so factor 0 saturates and
    // factor 1 gives 2^30 = 1073741824. The other two pairs show ties going to even: 3 / 2 = 1.5
    // and 5 / 2 = 2.5 both become 2.
    const int16_t mm[] = {-32768, -32768}, three[] = {3}, five[] = {5}, one[] = {1};
    int32_t r = 0;
    zylsDotProd_16s32s_Sfs(mm, mm, 2, &r, 0);
    EXPECT_EQ(r, 2147483647);
    zylsDotProd_16s32s_Sfs(mm, mm, 2, &r, 1);
    EXPECT_EQ(r, 1073741824);
    zylsDotProd_16s32s_Sfs(three, one, 1, &r, 1);
    EXPECT_EQ(r, 2);
    zylsDotProd_16s32s_Sfs(five, one, 1, &r, 1);
    EXPECT_EQ(r, 2);
    // Neither operand is conjugated: (1 + 2i)(3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i.
    const Zyl16sc p{1, 2}, q{3, 4};
    Zyl64sc rc{};
    zylsDotProd_16sc64sc(&p, &q, 1, &rc);
    EXPECT_EQ(rc.re, -5);
    EXPECT_EQ(rc.im, 10);
    const int16_t two[] = {2};
    const Zyl16sc z{3, -4};
    zylsDotProd_16s16sc64sc(two, &z, 1, &rc);
    EXPECT_EQ(rc.re, 6);
    EXPECT_EQ(rc.im, -8);
}

TEST(DotProd, ScaledDoubleForms)
{
    for (int len : lengths()) {
        // Eight spare elements keep the shifted source inside the buffer, as off goes up to 6.
        const auto a16 = zyltest::withEdges<int16_t>(size_t(len) + 8);
        const auto b32 = zyltest::withEdges<int32_t>(size_t(len));
        const auto a32 = zyltest::withEdges<int32_t>(size_t(len));
        // Offsets 0, 3 and 6 move the source by 0, 6 and 12 bytes. If the buffer starts on a
        // 16-byte boundary, the heads are 0, 5 and 2 elements long.
        for (int off = 0; off < 8; off += 3) {
            const int16_t* a = a16.data() + off; // the head follows the 16-bit source's alignment
            for (int sf : kScaleFactors) {
                int32_t r = 0;
                ASSERT_EQ(zylsDotProd_16s32s32s_Sfs(a, b32.data(), len, &r, sf), StatusOk);
                ASSERT_EQ(r, modelScaled(a, b32.data(), len, sf, true)) << len << " sf " << sf;
                ASSERT_EQ(zylsDotProd_32s_Sfs(a32.data(), b32.data(), len, &r, sf), StatusOk);
                ASSERT_EQ(r, modelScaled(a32.data(), b32.data(), len, sf, false)) << len << " sf " << sf;
            }
        }
    }
    // With factor -31 the product 1 becomes 2^31 and saturates. With factor 1, 1 becomes 0.5 and
    // goes to 0, while 3 becomes 1.5 and goes to 2.
    const int32_t one[] = {1}, three[] = {3};
    int32_t r = 0;
    zylsDotProd_32s_Sfs(one, one, 1, &r, -31);
    EXPECT_EQ(r, 2147483647);
    zylsDotProd_32s_Sfs(one, one, 1, &r, 1);
    EXPECT_EQ(r, 0);
    zylsDotProd_32s_Sfs(three, one, 1, &r, 1);
    EXPECT_EQ(r, 2);
}

// The two scaled double forms work to nearest under any caller mode and
// give the caller's register back exactly.
TEST(DotProd, ScaledFormsRoundToNearest)
{
    const unsigned saved = _mm_getcsr();
    // The sums are picked so that directed rounding shows. The first is 4294967303, and a quarter
    // of it is 1073741825.75: nearest gives ...826, down or toward zero ...825. The second is
    // 1073741849, and an eighth of it is 134217731.125: nearest gives ...731, up ...732.
    const int32_t a[] = {3, 1, 0x40000001}, b[] = {1, 0x40000001, 3};
    const int16_t a16[] = {3, 1, 7};
    // These are the MXCSR rounding fields for down, up and toward zero.
    for (unsigned mode : {0x2000u, 0x4000u, 0x6000u}) {
        // The mask clears the rounding field and the six exception flags, then one flag is set
        // again. The inexact results would raise a further flag, so the comparison with after also
        // covers the flags, not just the mode.
        const unsigned caller = (saved & ~0x603Fu) | mode | 0x1u; // with a raised invalid flag
        int32_t r1 = 0, r2 = 0, n1 = 0, n2 = 0;
        _mm_setcsr(caller);
        zylsDotProd_32s_Sfs(a, b, 3, &r1, 2);
        zylsDotProd_16s32s32s_Sfs(a16, b, 3, &r2, 3);
        const unsigned after = _mm_getcsr();
        // The saved register goes back before the reference calls and the gtest checks, so n1 and
        // n2 come from the mode the test started in.
        _mm_setcsr(saved);
        zylsDotProd_32s_Sfs(a, b, 3, &n1, 2);
        zylsDotProd_16s32s32s_Sfs(a16, b, 3, &n2, 3);
        EXPECT_EQ(after, caller);
        EXPECT_EQ(r1, n1);
        EXPECT_EQ(r2, n2);
    }
}

TEST(DotProd, FloatGroupingBitExact)
{
    for (int len : lengths()) {
        const auto a = wideValues<float>(size_t(len), 1), b = wideValues<float>(size_t(len), 5);
        // Each complex vector is filled from 2 * len scalars by memcpy, which relies on re and im
        // lying next to each other without padding.
        const auto c1 = wideValues<float>(size_t(2 * len), 2), c2 = wideValues<float>(size_t(2 * len), 9);
        std::vector<Zyl32fc> ca(static_cast<size_t>(len)), cb(static_cast<size_t>(len));
        std::memcpy(ca.data(), c1.data(), c1.size() * 4);
        std::memcpy(cb.data(), c2.data(), c2.size() * 4);
        float r = 0;
        ASSERT_EQ(zylsDotProd_32f(a.data(), b.data(), len, &r), StatusOk);
        ASSERT_EQ(bits(r), bits(model32f(a.data(), b.data(), len))) << len;

        float m[2];
        Zyl32fc rc{};
        modelComplex<float, 8>(len, m, [&](int64_t i, float& re, float& im) {
            re = std::fma(a[i], cb[i].re, re);
            im = std::fma(a[i], cb[i].im, im);
        });
        ASSERT_EQ(zylsDotProd_32f32fc(a.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(bits(rc.re), bits(m[0])) << len;
        ASSERT_EQ(bits(rc.im), bits(m[1])) << len;
        modelComplex<float, 8>(len, m, [&](int64_t i, float& re, float& im) {
            cmac(ca[i].re, ca[i].im, cb[i].re, cb[i].im, re, im);
        });
        ASSERT_EQ(zylsDotProd_32fc(ca.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(bits(rc.re), bits(m[0])) << len;
        ASSERT_EQ(bits(rc.im), bits(m[1])) << len;

        double rd = 0, rdl = 0;
        ASSERT_EQ(zylsDotProd_32f64f(a.data(), b.data(), len, &rd), StatusOk);
        ASSERT_EQ(zylsDotProd_32f64f_L(a.data(), b.data(), len, &rdl), StatusOk);
        ASSERT_EQ(bits(rd), bits(model32f64f(a.data(), b.data(), len))) << len;
        ASSERT_EQ(bits(rdl), bits(rd));

        double md[2];
        Zyl64fc rcd{}, rcdl{};
        // The widened products are exact, so this step needs no fma to match a fused
        // implementation.
        modelComplex<double, 4>(len, md, [&](int64_t i, double& re, double& im) {
            re += double(a[i]) * double(cb[i].re);
            im += double(a[i]) * double(cb[i].im);
        });
        ASSERT_EQ(zylsDotProd_32f32fc64fc(a.data(), cb.data(), len, &rcd), StatusOk);
        ASSERT_EQ(zylsDotProd_32f32fc64fc_L(a.data(), cb.data(), len, &rcdl), StatusOk);
        ASSERT_EQ(bits(rcd.re), bits(md[0]));
        ASSERT_EQ(bits(rcd.im), bits(md[1]));
        ASSERT_EQ(bits(rcdl.re), bits(md[0]));
        // The template argument is spelled out because the operands are float and the sums double,
        // so deduction would find two types for T. Widening the operands is exact.
        modelComplex<double, 4>(len, md, [&](int64_t i, double& re, double& im) {
            cmac<double>(ca[i].re, ca[i].im, cb[i].re, cb[i].im, re, im);
        });
        ASSERT_EQ(zylsDotProd_32fc64fc(ca.data(), cb.data(), len, &rcd), StatusOk);
        ASSERT_EQ(zylsDotProd_32fc64fc_L(ca.data(), cb.data(), len, &rcdl), StatusOk);
        ASSERT_EQ(bits(rcd.re), bits(md[0]));
        ASSERT_EQ(bits(rcd.im), bits(md[1]));
        ASSERT_EQ(bits(rcdl.im), bits(md[1]));
    }
}

TEST(DotProd, DoubleGroupingBitExact)
{
    for (int len : lengths()) {
        const auto a = wideValues<double>(size_t(len), 3), b = wideValues<double>(size_t(len), 4);
        const auto c1 = wideValues<double>(size_t(2 * len), 6), c2 = wideValues<double>(size_t(2 * len), 8);
        std::vector<Zyl64fc> ca(static_cast<size_t>(len)), cb(static_cast<size_t>(len));
        std::memcpy(ca.data(), c1.data(), c1.size() * 8);
        std::memcpy(cb.data(), c2.data(), c2.size() * 8);
        double r = 0, rl = 0;
        ASSERT_EQ(zylsDotProd_64f(a.data(), b.data(), len, &r), StatusOk);
        ASSERT_EQ(zylsDotProd_64f_L(a.data(), b.data(), len, &rl), StatusOk);
        ASSERT_EQ(bits(r), bits(model64f(a.data(), b.data(), len))) << len;
        ASSERT_EQ(bits(rl), bits(r));
        double m[2];
        Zyl64fc rc{}, rcl{};
        // Unlike the widened float products, double products are generally inexact, so the fma is
        // needed here to get the single rounding per step.
        modelComplex<double, 4>(len, m, [&](int64_t i, double& re, double& im) {
            re = std::fma(a[i], cb[i].re, re);
            im = std::fma(a[i], cb[i].im, im);
        });
        ASSERT_EQ(zylsDotProd_64f64fc(a.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(zylsDotProd_64f64fc_L(a.data(), cb.data(), len, &rcl), StatusOk);
        ASSERT_EQ(bits(rc.re), bits(m[0]));
        ASSERT_EQ(bits(rc.im), bits(m[1]));
        ASSERT_EQ(bits(rcl.re), bits(m[0]));
        modelComplex<double, 4>(len, m, [&](int64_t i, double& re, double& im) {
            cmac(ca[i].re, ca[i].im, cb[i].re, cb[i].im, re, im);
        });
        ASSERT_EQ(zylsDotProd_64fc(ca.data(), cb.data(), len, &rc), StatusOk);
        ASSERT_EQ(zylsDotProd_64fc_L(ca.data(), cb.data(), len, &rcl), StatusOk);
        ASSERT_EQ(bits(rc.re), bits(m[0])) << len;
        ASSERT_EQ(bits(rc.im), bits(m[1])) << len;
        ASSERT_EQ(bits(rcl.im), bits(m[1]));
    }
}

TEST(DotProd, Values)
{
    // Floats near 1e8 are 8 apart, so adding 1 is lost and the float sum is 0, while double keeps
    // it and gives 1. r starts at 1 so that the 0 has to come from the call.
    const float a[] = {100000000.0f, 1.0f, -100000000.0f}, ones[] = {1, 1, 1};
    float r = 1;
    double rd = 0;
    zylsDotProd_32f(a, ones, 3, &r);
    zylsDotProd_32f64f(a, ones, 3, &rd);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(rd, 1.0);
    const Zyl32fc p{1, 2}, q{3, 4};
    Zyl32fc rc{};
    zylsDotProd_32fc(&p, &q, 1, &rc);
    EXPECT_EQ(rc.re, -5.0f);
    EXPECT_EQ(rc.im, 10.0f);
    const float inf[] = {std::numeric_limits<float>::infinity(), 1.0f}, nan[] = {1.0f, std::nanf("")};
    zylsDotProd_32f(inf, ones, 2, &r);
    EXPECT_EQ(r, std::numeric_limits<float>::infinity());
    zylsDotProd_32f(nan, ones, 2, &r);
    EXPECT_TRUE(std::isnan(r));
}
