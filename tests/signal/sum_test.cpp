// Sums and means: integer forms against exact references, float forms bit
// for bit against a model of their grouping of the additions.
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

// ---- models of the float groupings -----------------------------------------------

int64_t headCount(const void* p, int size, int64_t n)
{
    // Elements before the next 32-byte boundary, capped at n. An address 8 bytes past a boundary
    // leaves 24 bytes, which is 6 floats or 3 doubles.
    const int64_t h = ((32 - int64_t(reinterpret_cast<uintptr_t>(p) & 31)) & 31) / size;
    return h < n ? h : n;
}

// Folds 16 lanes to 4. Lane j collects j, j + 4, j + 8 and j + 12, so even lanes stay even and odd
// lanes odd. The complex models rely on this to keep real and imaginary parts apart.
void fold16(const double* s, double* t)
{
    for (int j = 0; j < 4; ++j)
        t[j] = (s[j] + s[j + 4]) + (s[j + 8] + s[j + 12]);
}

// Model for the hints other than 1. Lanes are counted from p[0] without an alignment head, so the
// result depends on the values alone and not on the address.
double modelAccurate32f(const float* p, int64_t n)
{
    double s[16] = {}, t[4];
    const int64_t main = n / 16 * 16;
    for (int64_t i = 0; i < main; ++i)
        s[i % 16] += p[i];
    fold16(s, t);
    double total = (t[0] + t[2]) + (t[1] + t[3]);
    const int64_t r = n - main;
    // Nine or more leftovers get four fresh sums that are folded and then added; eight or fewer
    // are added to the total one after another. Length 25 takes the first path and length 24 the
    // second.
    if (r >= 9) {
        double u[4] = {};
        for (int64_t k = 0; k < r; ++k)
            u[k % 4] += p[main + k];
        total += (u[0] + u[2]) + (u[1] + u[3]);
    } else {
        for (int64_t k = 0; k < r; ++k)
            total += p[main + k];
    }
    return total;
}

// The block part of the fast sum: totals t (lane j of t holds elements
// j and j + 4 of every block's folded vector).
void modelFastBlocks(const float* p, int64_t n, double* t)
{
    for (int64_t b = 0; b < n; b += 8192) {
        const int64_t m = std::min<int64_t>(8192, n - b);
        const float* q = p + b;
        // These sums start at zero in each block and are float, so the size of a lane and its
        // rounding error are bounded by the block and not by the whole length.
        float s[32] = {}, P[8], Q[8], v[8];
        const int64_t main = m / 32 * 32;
        for (int64_t i = 0; i < main; ++i)
            s[i % 32] += q[i];
        for (int j = 0; j < 8; ++j) {
            P[j] = s[j] + s[j + 16];
            Q[j] = s[j + 8] + s[j + 24];
        }
        int64_t off = main;
        const int64_t r = m - main;
        // A group of 16 leftovers enters P and Q before the two are joined, while the smaller
        // groups are added to the joined v. A tail of 29 is thus split as 16, then 8, 4 and 1.
        if (r & 16) {
            for (int j = 0; j < 8; ++j) {
                P[j] += q[off + j];
                Q[j] += q[off + 8 + j];
            }
            off += 16;
        }
        for (int j = 0; j < 8; ++j)
            v[j] = P[j] + Q[j];
        for (int w = 8; w >= 1; w /= 2)
            if (r & w) {
                for (int j = 0; j < w; ++j)
                    v[j] += q[off + j];
                off += w;
            }
        // Both halves are widened before they are added, so from here on the block results are
        // accumulated in double.
        for (int j = 0; j < 4; ++j)
            t[j] += double(v[j]) + double(v[j + 4]);
    }
}

double modelFast32f(const float* p, int64_t n)
{
    // An address off a 4-byte boundary cannot reach 32-byte alignment by whole floats, so the fast
    // path is replaced by the accurate one.
    if (reinterpret_cast<uintptr_t>(p) & 3)
        return modelAccurate32f(p, n);
    const int64_t h = headCount(p, 4, n);
    // The head, at most seven elements, is summed in float one by one and then seeds total 0. The
    // blocks of 8192 are counted from the end of the head.
    float head = 0;
    for (int64_t k = 0; k < h; ++k)
        head += p[k];
    double t[4] = {head, 0, 0, 0};
    modelFastBlocks(p + h, n - h, t);
    // This final fold pairs 0 with 1 and 2 with 3, unlike the accurate model, which pairs 0 with 2
    // and 1 with 3.
    return (t[0] + t[1]) + (t[2] + t[3]);
}

// Treats the complex array as 2 * len floats with real parts at even indices. The head can have an
// odd length, and then the real parts land in the odd lanes; the two writes at the end undo that.
void modelAccurate32fc(const Zyl32fc* src, int64_t len, double* out)
{
    const float* f = &src->re;
    const int64_t n = 2 * len, h = headCount(f, 4, n);
    double s[16] = {}, t[4];
    // The head fills the last h lanes, which gives it the same even and odd pattern as the
    // elements after it. With h = 7, the real part f[0] goes to lane 9, and f[7], an imaginary
    // part, opens lane 0.
    for (int64_t k = 0; k < h; ++k)
        s[16 - h + k] += f[k];
    const int64_t main = (n - h) / 16 * 16;
    for (int64_t i = 0; i < main; ++i)
        s[i % 16] += f[h + i];
    int64_t off = h + main;
    const int64_t r = n - off;
    for (int w = 8; w >= 1; w /= 2)
        if (r & w) {
            for (int l = 0; l < w; ++l)
                s[l] += f[off + l];
            off += w;
        }
    fold16(s, t);
    // Even lanes hold real parts when h is even and imaginary parts when it is odd, so h % 2
    // selects the output slot.
    out[h % 2] = t[0] + t[2];
    out[1 - h % 2] = t[1] + t[3];
}

void modelFast32fc(const Zyl32fc* src, int64_t len, double* out)
{
    const float* f = &src->re;
    const int64_t n = 2 * len, h = headCount(f, 4, n);
    float head[2] = {};
    for (int64_t k = 0; k < h; ++k)
        head[k % 2] += f[k];
    // Lane 0 of the block part begins with element h, so the head sum of the same parity must be
    // the one that seeds it. Swapping the two would mix real and imaginary parts.
    double t[4] = {head[h % 2], head[1 - h % 2], 0, 0};
    modelFastBlocks(f + h, n - h, t);
    out[h % 2] = t[0] + t[2];
    out[1 - h % 2] = t[1] + t[3];
}

// The whole head, up to three doubles, goes into lane 0 one after another. The rest is dealt round
// the 16 lanes, and the tail simply continues that pattern without a step of its own.
double model64f(const double* p, int64_t n)
{
    double s[16] = {}, t[4];
    const int64_t h = headCount(p, 8, n);
    for (int64_t k = 0; k < h; ++k)
        s[0] += p[k];
    for (int64_t i = h; i < n; ++i)
        s[(i - h) % 16] += p[i];
    fold16(s, t);
    return (t[0] + t[2]) + (t[1] + t[3]);
}

// The head takes the last lanes and the outputs are chosen by the parity of h, as in
// modelAccurate32fc. The leftovers need no splitting by powers of two here.
void model64fc(const Zyl64fc* src, int64_t len, double* out)
{
    const double* d = &src->re;
    const int64_t n = 2 * len, h = headCount(d, 8, n);
    double s[16] = {}, t[4];
    for (int64_t k = 0; k < h; ++k)
        s[16 - h + k] += d[k];
    for (int64_t i = h; i < n; ++i)
        s[(i - h) % 16] += d[i];
    fold16(s, t);
    out[h % 2] = t[0] + t[2];
    out[1 - h % 2] = t[1] + t[3];
}

// Used for exact comparisons: a sum that differs in its last bit, or a zero of the other sign,
// fails the test.
uint32_t bits(float x)
{
    return std::bit_cast<uint32_t>(x);
}
uint64_t bits(double x)
{
    return std::bit_cast<uint64_t>(x);
}

// Lengths 1 to 70 cover the small tails with up to two groups of 32. The others surround one and
// three blocks of 8192; 8192 + 49, for example, leaves 32, 16 and 1 after a full block when there
// is no head.
std::vector<int64_t> floatLengths()
{
    std::vector<int64_t> l;
    for (int64_t n = 1; n <= 70; ++n)
        l.push_back(n);
    for (int64_t n : {255, 1000, 8191, 8192, 8193, 8192 + 7, 8192 + 31, 8192 + 49, 3 * 8192 + 61})
        l.push_back(n);
    return l;
}

// Values of many magnitudes, so that the order of the additions shows in the
// last bits.
template <class T>
std::vector<T> wideValues(size_t n)
{
    auto v = randomVector<T>(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        v[i] = std::ldexp(v[i], int(i * 7 % 41) - 20);
    return v;
}

// Exact rational a / b rounded to nearest with ties to even (b > 0).
i128 divRoundEven(i128 a, i128 b)
{
    // Integer division truncates towards zero, so a negative remainder is moved to the floor form
    // first, with 0 <= r < b. For -5 / 2 this gives q = -3 and r = 1, a tie with an odd quotient,
    // and the result is -2.
    i128 q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q & 1)))
        ++q;
    return q;
}

template <class T>
T clampTo(i128 v)
{
    // The comparison is made in 128 bits, before the cast, so that a value out of range saturates
    // and does not wrap.
    const i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return T(v < lo ? lo : (v > hi ? hi : v));
}

// The mean of the 16-bit forms: sum / n * 2^-sf, exactly rounded (the double
// steps of the library give the same for these data, which hold no
// half-way quotients that double rounding could move).
int16_t refMean16(i128 s, int64_t n, int sf)
{
    // Scaling down multiplies the divisor, so the quotient is rounded once. Above 100 the result
    // is 0 for these sums, and the shortcut also keeps the shift within 128 bits.
    if (sf >= 0)
        return clampTo<int16_t>(sf > 100 ? 0 : divRoundEven(s, i128(n) << sf));
    // With at most 200001 elements a nonzero mean is at least about 2^-18 in size, so scaling it
    // by 2^61 or more saturates. The early return also avoids shifting the sum out of 128 bits.
    if (sf < -60)
        return s == 0 ? 0 : (s > 0 ? 32767 : -32768);
    return clampTo<int16_t>(divRoundEven(s << -sf, n));
}

// zylsMean_32s_Sfs by its rule: the mean rounded first where the text says
// so, then shifted.
int32_t refMean32(i128 s, int64_t n, int sf)
{
    const i128 mag = s < 0 ? -s : s;
    const auto sign = [&](i128 q) { return s < 0 ? -q : q; };
    // Two roundings in a row: the mean to an integer, then the scaled value. For a sum of 9 over 2
    // elements and factor 3, 4.5 becomes 4 and 4 / 8 becomes 0, whereas a single rounding of 9 /
    // 16 would give 1.
    if (sf >= 0) {
        const i128 q = divRoundEven(mag, n);
        return clampTo<int32_t>(sign(sf >= 100 ? 0 : divRoundEven(q, i128(1) << sf)));
    }
    if (sf >= -31) {
        // A sum that fits 32 bits is scaled before the division and keeps its fraction: 3 over 2
        // elements with factor -1 is 6 / 2 = 3. A larger sum is rounded to an integer mean first
        // and shifted afterwards.
        if (s >= INT32_MIN && s <= INT32_MAX)
            return clampTo<int32_t>(sign(divRoundEven(mag << -sf, n)));
        return clampTo<int32_t>(sign(divRoundEven(mag, n)) << -sf);
    }
    // Below -31 only the sign of the rounded mean counts. A sum of 1 over 3 elements rounds to 0
    // and stays 0, while 4 over 5 rounds to 1 and saturates.
    const i128 q = sign(divRoundEven(mag, n));
    return q == 0 ? 0 : (q > 0 ? INT32_MAX : INT32_MIN);
}

// The factors crowd around 16, 32 and 64, where shifts and saturation change behaviour, and end at
// the limits of int, where a plain negation of INT32_MIN would overflow.
const int kScaleFactors[] = {0, 1, 2, 3, 5, 15, 16, 17, 30, 31, 32, 33, 47, 62, 63, 64, 65, 1000, 2147483647,
                             -1, -2, -15, -16, -30, -31, -32, -33, -63, -64, -1000, INT32_MIN};

} // namespace

// The calls run while the table is being built, and the loop then compares the collected codes.
// Rows with both a null pointer and a length of 0 show that the pointer is checked first.
TEST(SumMean, ArgumentChecks)
{
    int16_t s16 = 0;
    int32_t s32 = 0;
    float f = 0;
    double d = 0;
    Zyl16sc c16{};
    Zyl32sc c32{};
    Zyl32fc cf{};
    Zyl64fc cd{};
    const int16_t* n16 = nullptr;
    const int32_t* n32 = nullptr;
    const float* nf = nullptr;
    const double* nd = nullptr;
    const Zyl16sc* nc16 = nullptr;
    const Zyl32fc* ncf = nullptr;
    const Zyl64fc* ncd = nullptr;
    int16_t a16[1] = {1};
    int32_t a32[1] = {1};
    float af[1] = {1};
    double ad[1] = {1};
    Zyl16sc ac16[1] = {{1, 1}};
    Zyl32fc acf[1] = {{1, 1}};
    Zyl64fc acd[1] = {{1, 1}};
    struct Case {
        StatusCode got, want;
    } cases[] = {
        {zylsSum_16s_Sfs(n16, 0, &s16, 0), StatusNullPointer},
        {zylsSum_16s_Sfs(a16, 1, nullptr, 0), StatusNullPointer},
        {zylsSum_16s_Sfs(a16, 0, &s16, 0), StatusBadSize},
        {zylsSum_16s_Sfs(a16, -5, &s16, 0), StatusBadSize},
        {zylsSum_16s32s_Sfs(n16, 1, &s32, 0), StatusNullPointer},
        {zylsSum_16s32s_Sfs(a16, 0, &s32, 0), StatusBadSize},
        {zylsSum_16sc_Sfs(nc16, 1, &c16, 0), StatusNullPointer},
        {zylsSum_16sc_Sfs(ac16, 0, &c16, 0), StatusBadSize},
        {zylsSum_16sc32sc_Sfs(ac16, 1, nullptr, 0), StatusNullPointer},
        {zylsSum_16sc32sc_Sfs(ac16, -1, &c32, 0), StatusBadSize},
        {zylsSum_32s_Sfs(n32, 1, &s32, 0), StatusNullPointer},
        {zylsSum_32s_Sfs(a32, 0, &s32, 0), StatusBadSize},
        {zylsSum_32f(nf, 0, &f, 0), StatusNullPointer},
        {zylsSum_32f(af, 0, &f, 1), StatusBadSize},
        {zylsSum_32f_L(af, -1, &f, 0), StatusBadSize},
        {zylsSum_32f_L(af, 1, nullptr, 0), StatusNullPointer},
        {zylsSum_32fc(ncf, 1, &cf, 0), StatusNullPointer},
        {zylsSum_32fc_L(acf, 0, &cf, 0), StatusBadSize},
        {zylsSum_64f(nd, 1, &d), StatusNullPointer},
        {zylsSum_64f_L(ad, 0, &d), StatusBadSize},
        {zylsSum_64fc(ncd, 1, &cd), StatusNullPointer},
        {zylsSum_64fc_L(acd, -3, &cd), StatusBadSize},
        {zylsMean_16s_Sfs(n16, 1, &s16, 0), StatusNullPointer},
        {zylsMean_16s_Sfs(a16, 0, &s16, 0), StatusBadSize},
        {zylsMean_16sc_Sfs(ac16, 1, nullptr, 0), StatusNullPointer},
        {zylsMean_16sc_Sfs(ac16, 0, &c16, 0), StatusBadSize},
        {zylsMean_32s_Sfs(n32, 0, &s32, 0), StatusNullPointer},
        {zylsMean_32s_Sfs(a32, -1, &s32, 0), StatusBadSize},
        {zylsMean_32f(af, 1, nullptr, 0), StatusNullPointer},
        {zylsMean_32f(af, 0, &f, 0), StatusBadSize},
        {zylsMean_32f_L(nf, 1, &f, 0), StatusNullPointer},
        {zylsMean_32f_L(af, 0, &f, 0), StatusBadSize},
        {zylsMean_32fc(acf, 0, &cf, 0), StatusBadSize},
        {zylsMean_32fc_L(acf, 1, nullptr, 0), StatusNullPointer},
        {zylsMean_64f(ad, 0, &d), StatusBadSize},
        {zylsMean_64f_L(nd, 1, &d), StatusNullPointer},
        {zylsMean_64fc(acd, 0, &cd), StatusBadSize},
        {zylsMean_64fc_L(ncd, 1, &cd), StatusNullPointer},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // The outputs began at 0 and the valid inputs hold 1, so a sum written in spite of the error
    // would show here.
    EXPECT_EQ(s16, 0);
    EXPECT_EQ(s32, 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(cf.re, 0.0f);
    EXPECT_EQ(d, 0.0);
}

TEST(SumMean, SixteenBitExact)
{
    for (int64_t len : {1, 2, 3, 17, 1000, 65536, 65537, 200001}) {
        auto v = zyltest::withEdges<int16_t>(size_t(len));
        if (len == 200001)
            for (auto& x : v)
                x = -32768; // the block sums reach -2^31 exactly
        std::vector<Zyl16sc> c(static_cast<size_t>(len));
        i128 s = 0, sr = 0, si = 0;
        for (int64_t i = 0; i < len; ++i) {
            // The imaginary part takes another element of v with some bits flipped, so the two
            // sums differ in general and an exchange of the parts would be noticed.
            c[i] = Zyl16sc{v[i], int16_t(v[(i * 5 + 3) % len] ^ 0x5A5A)};
            s += v[i];
            sr += c[i].re;
            si += c[i].im;
        }
        for (int sf : kScaleFactors) {
            int32_t r32 = 0;
            int16_t r16 = 0;
            Zyl32sc c32{};
            Zyl16sc c16{};
            ASSERT_EQ(zylsSum_16s32s_Sfs(v.data(), int32_t(len), &r32, sf), StatusOk);
            ASSERT_EQ(zylsSum_16s_Sfs(v.data(), int32_t(len), &r16, sf), StatusOk);
            EXPECT_EQ(r32, refScale<int32_t>(s, sf)) << len << " sf " << sf;
            EXPECT_EQ(r16, refScale<int16_t>(s, sf)) << len << " sf " << sf;
            ASSERT_EQ(zylsSum_16sc32sc_Sfs(c.data(), int32_t(len), &c32, sf), StatusOk);
            ASSERT_EQ(zylsSum_16sc_Sfs(c.data(), int32_t(len), &c16, sf), StatusOk);
            EXPECT_EQ(c32.re, refScale<int32_t>(sr, sf));
            EXPECT_EQ(c32.im, refScale<int32_t>(si, sf));
            EXPECT_EQ(c16.re, refScale<int16_t>(sr, sf));
            EXPECT_EQ(c16.im, refScale<int16_t>(si, sf));
            ASSERT_EQ(zylsMean_16s_Sfs(v.data(), int32_t(len), &r16, sf), StatusOk);
            EXPECT_EQ(r16, refMean16(s, len, sf)) << len << " sf " << sf;
            ASSERT_EQ(zylsMean_16sc_Sfs(c.data(), int32_t(len), &c16, sf), StatusOk);
            EXPECT_EQ(c16.re, refMean16(sr, len, sf));
            EXPECT_EQ(c16.im, refMean16(si, len, sf));
        }
    }
    // The sum is 98301. Unscaled it saturates the 16-bit form, but with factor 2 both forms give
    // 98301 / 4 = 24575, so scaling must come before saturation.
    const int16_t three[] = {32767, 32767, 32767};
    int32_t r32;
    int16_t r16;
    zylsSum_16s32s_Sfs(three, 3, &r32, 0);
    zylsSum_16s_Sfs(three, 3, &r16, 0);
    EXPECT_EQ(r32, 98301);
    EXPECT_EQ(r16, 32767);
    zylsSum_16s32s_Sfs(three, 3, &r32, 2);
    zylsSum_16s_Sfs(three, 3, &r16, 2);
    EXPECT_EQ(r32, 24575);
    EXPECT_EQ(r16, 24575);
    // The means 1.5, 2.5 and -2.5 are ties and go to the even neighbours 2, 2 and -2.
    const int16_t m1[] = {1, 2}, m2[] = {2, 3}, m3[] = {-3, -2};
    zylsMean_16s_Sfs(m1, 2, &r16, 0);
    EXPECT_EQ(r16, 2);
    zylsMean_16s_Sfs(m2, 2, &r16, 0);
    EXPECT_EQ(r16, 2);
    zylsMean_16s_Sfs(m3, 2, &r16, 0);
    EXPECT_EQ(r16, -2);
}

// The 16-bit forms convert in the caller's rounding mode and leave it as it
// was.
TEST(SumMean, SixteenBitFollowsRoundingMode)
{
    const unsigned saved = _mm_getcsr();
    const int16_t three[] = {3};
    int32_t r = 0;
    int16_t m = 0;
    // Bits 0x6000 of the register select the rounding mode, and both set means towards zero. The
    // value 3 / 2 then becomes 1; under the default mode, checked at the end, it becomes 2.
    _mm_setcsr((saved & ~0x6000u) | 0x6000u); // toward zero
    EXPECT_EQ(zylsSum_16s32s_Sfs(three, 1, &r, 1), StatusOk);
    EXPECT_EQ(zylsMean_16s_Sfs(three, 1, &m, 1), StatusOk);
    const unsigned during = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(m, 1);
    // The mask drops the six exception flags, which an inexact conversion may raise, and compares
    // the control bits alone.
    EXPECT_EQ(during & 0xFFC0u, (saved & ~0x6000u & 0xFFC0u) | 0x6000u);
    zylsSum_16s32s_Sfs(three, 1, &r, 1);
    EXPECT_EQ(r, 2);
}

TEST(SumMean, ThirtyTwoBitExact)
{
    for (int64_t len : {1, 2, 3, 5, 64, 1001, 70000}) {
        auto v = zyltest::withEdges<int32_t>(size_t(len));
        i128 s = 0;
        for (auto x : v)
            s += x;
        for (int sf : kScaleFactors) {
            int32_t r = 0;
            ASSERT_EQ(zylsSum_32s_Sfs(v.data(), int32_t(len), &r, sf), StatusOk);
            EXPECT_EQ(r, refScale<int32_t>(s, sf)) << len << " sf " << sf;
            ASSERT_EQ(zylsMean_32s_Sfs(v.data(), int32_t(len), &r, sf), StatusOk);
            EXPECT_EQ(r, refMean32(s, len, sf)) << len << " sf " << sf;
        }
        // A sum that fits 32 bits takes the other branch of the negative
        // scale factors.
        for (auto& x : v)
            x >>= 12;
        // The elements have just been shifted, so the old sum no longer belongs to them and the
        // reference has to be formed again.
        s = 0;
        for (auto x : v)
            s += x;
        // The range crosses -31, below which the rule for the mean changes, so both sides of that
        // limit are visited.
        for (int sf = -33; sf <= 0; ++sf) {
            int32_t r = 0;
            zylsMean_32s_Sfs(v.data(), int32_t(len), &r, sf);
            EXPECT_EQ(r, refMean32(s, len, sf)) << len << " sf " << sf;
        }
    }
    // Sum and mean part ways where their rounding or range differs. {0, 0, 1} with -32 saturates
    // the sum but has a mean that rounds to 0. Twice 2147483647 with factor 1 gives a sum of
    // 2147483647 and a mean of 1073741823.5, which goes to the even 1073741824.
    struct Case {
        std::vector<int32_t> v;
        int sf;
        int32_t sum, mean;
    } cases[] = {
        {{3}, 1, 2, 2},
        {{5}, 1, 2, 2},
        {{7}, 1, 4, 4},
        {{-3}, 1, -2, -2},
        {{2147483647, 2147483647}, 0, 2147483647, 2147483647},
        {{2147483647, 2147483647}, 1, 2147483647, 1073741824},
        {{1}, -31, 2147483647, 2147483647},
        {{-1}, -31, INT32_MIN, INT32_MIN},
        {{1, 2}, 0, 3, 2},
        {{1, 4}, 0, 5, 2},
        {{-1, -2}, 0, -3, -2},
        {{1, 2}, -1, 6, 3},
        {{5, 6}, 1, 6, 3},
        {{6}, 2, 2, 2},
        {{0, 1, 1, 1, 1}, -32, 2147483647, 2147483647},
        {{0, 0, 1}, -32, 2147483647, 0},
        {{12345}, 64, 0, 0},
    };
    for (const auto& c : cases) {
        int32_t s = 0, m = 0;
        zylsSum_32s_Sfs(c.v.data(), int32_t(c.v.size()), &s, c.sf);
        zylsMean_32s_Sfs(c.v.data(), int32_t(c.v.size()), &m, c.sf);
        EXPECT_EQ(s, c.sum) << c.v[0] << " sf " << c.sf;
        EXPECT_EQ(m, c.mean) << c.v[0] << " sf " << c.sf;
    }
}

TEST(SumMean, IntegerZerosAtEveryScaleFactor)
{
    const int16_t z16[5] = {};
    const int32_t z32[5] = {};
    const Zyl16sc zc[5] = {};
    for (int sf : kScaleFactors) {
        // The outputs start at 1 so that a call which writes nothing fails. The OR below is zero
        // only if all five results are.
        int16_t a = 1;
        int32_t b = 1, c = 1;
        Zyl16sc d{1, 1};
        zylsSum_16s_Sfs(z16, 5, &a, sf);
        zylsSum_32s_Sfs(z32, 5, &b, sf);
        zylsMean_32s_Sfs(z32, 5, &c, sf);
        zylsMean_16sc_Sfs(zc, 5, &d, sf);
        EXPECT_EQ(a | b | c | d.re | d.im, 0) << sf;
    }
}

TEST(SumMean, FloatGroupingBitExact)
{
    for (int64_t len : floatLengths()) {
        const auto v = wideValues<float>(size_t(len));
        std::vector<Zyl32fc> cv(static_cast<size_t>(len));
        const auto cparts = wideValues<float>(size_t(2 * len));
        std::memcpy(cv.data(), cparts.data(), cparts.size() * sizeof(float));
        // Eight offsets of one float run through the head lengths from 0 to 7. For complex data
        // the odd ones split a pair at the boundary and exercise the exchange of lanes.
        for (int off = 0; off < 8; ++off) {
            Guarded<float> g(size_t(len), size_t(off) * 4);
            std::memcpy(g.p, v.data(), size_t(len) * 4);
            Guarded<Zyl32fc> gc(size_t(len), size_t(off) * 4);
            std::memcpy(gc.p, cv.data(), size_t(len) * 8);
            // Only the value 1 selects the fast grouping; 0, 2 and -7 must all give the accurate
            // one.
            for (int hint : {0, 1, 2, -7}) {
                const double model = hint == 1 ? modelFast32f(g.p, len) : modelAccurate32f(g.p, len);
                float s = 0, m = 0, ml = 0, sl = 0;
                ASSERT_EQ(zylsSum_32f(g.p, int32_t(len), &s, hint), StatusOk);
                ASSERT_EQ(zylsSum_32f_L(g.p, len, &sl, hint), StatusOk);
                ASSERT_EQ(zylsMean_32f(g.p, int32_t(len), &m, hint), StatusOk);
                ASSERT_EQ(zylsMean_32f_L(g.p, len, &ml, hint), StatusOk);
                ASSERT_EQ(bits(s), bits(float(model))) << "len " << len << " off " << off << " hint " << hint;
                ASSERT_EQ(bits(sl), bits(s));
                // The plain form divides the float sum in double and then narrows, while the _L
                // form below divides float by float. The sum is rounded to float first in both.
                ASSERT_EQ(bits(m), bits(float(double(float(model)) / double(len))));
                ASSERT_EQ(bits(ml), bits(float(model) / float(len)));

                double cm[2];
                if (hint == 1)
                    modelFast32fc(gc.p, len, cm);
                else
                    modelAccurate32fc(gc.p, len, cm);
                Zyl32fc cs{}, csl{}, cmean{}, cmeanl{};
                ASSERT_EQ(zylsSum_32fc(gc.p, int32_t(len), &cs, hint), StatusOk);
                ASSERT_EQ(zylsSum_32fc_L(gc.p, len, &csl, hint), StatusOk);
                ASSERT_EQ(zylsMean_32fc(gc.p, int32_t(len), &cmean, hint), StatusOk);
                ASSERT_EQ(zylsMean_32fc_L(gc.p, len, &cmeanl, hint), StatusOk);
                ASSERT_EQ(bits(cs.re), bits(float(cm[0]))) << "len " << len << " off " << off << " hint " << hint;
                ASSERT_EQ(bits(cs.im), bits(float(cm[1])));
                ASSERT_EQ(bits(csl.re), bits(cs.re));
                ASSERT_EQ(bits(csl.im), bits(cs.im));
                // The complex mean multiplies the double sums by a reciprocal and does not divide,
                // which can differ in the last bit. The _L form narrows the sums first and uses a
                // float reciprocal.
                const double inv = 1.0 / double(len);
                ASSERT_EQ(bits(cmean.re), bits(float(cm[0] * inv)));
                ASSERT_EQ(bits(cmean.im), bits(float(cm[1] * inv)));
                const float finv = 1.0f / float(len);
                ASSERT_EQ(bits(cmeanl.re), bits(float(cm[0]) * finv));
                ASSERT_EQ(bits(cmeanl.im), bits(float(cm[1]) * finv));
            }
        }
    }
}

// Off a 4-byte boundary the fast hint gives the accurate sum.
TEST(SumMean, MisalignedFloatsTakeTheAccurateSum)
{
    const int64_t len = 8192 + 77;
    const auto v = wideValues<float>(size_t(2 * len));
    // The 64 spare bytes make room for the shifted copies, whose start moves by up to 5 bytes.
    std::vector<unsigned char> raw(size_t(2 * len) * 4 + 64);
    for (int byteOff : {1, 2, 3, 5}) {
        unsigned char* p = raw.data() + byteOff;
        std::memcpy(p, v.data(), size_t(2 * len) * 4);
        // The model reads floats directly, so it is given an ordinary vector. That is valid
        // because its result does not depend on the address.
        std::vector<float> aligned(v.begin(), v.begin() + len);
        float fast = 0, acc = 0;
        zylsSum_32f(reinterpret_cast<const float*>(p), int32_t(len), &fast, 1);
        zylsSum_32f(reinterpret_cast<const float*>(p), int32_t(len), &acc, 0);
        EXPECT_EQ(bits(fast), bits(acc));
        EXPECT_EQ(bits(fast), bits(float(modelAccurate32f(aligned.data(), len))));

        // Complex: four sums per part over groups of four elements.
        double re[4] = {}, im[4] = {};
        for (int64_t e = 0; e < len / 4 * 4; ++e) {
            re[e % 4] += v[2 * e];
            im[e % 4] += v[2 * e + 1];
        }
        double tre = (re[0] + re[2]) + (re[1] + re[3]), tim = (im[0] + im[2]) + (im[1] + im[3]);
        // The length 8269 leaves one element after the groups of four. It is added after the fold,
        // straight to the total of its part.
        for (int64_t e = len / 4 * 4; e < len; ++e) {
            tre += v[2 * e];
            tim += v[2 * e + 1];
        }
        Zyl32fc cf{}, ca{};
        zylsSum_32fc(reinterpret_cast<const Zyl32fc*>(p), int32_t(len), &cf, 1);
        zylsSum_32fc(reinterpret_cast<const Zyl32fc*>(p), int32_t(len), &ca, 0);
        EXPECT_EQ(bits(cf.re), bits(float(tre)));
        EXPECT_EQ(bits(cf.im), bits(float(tim)));
        EXPECT_EQ(bits(ca.re), bits(cf.re));
        EXPECT_EQ(bits(ca.im), bits(cf.im));
    }
}

TEST(SumMean, DoubleGroupingBitExact)
{
    for (int64_t len : floatLengths()) {
        const auto v = wideValues<double>(size_t(len));
        const auto cparts = wideValues<double>(size_t(2 * len));
        // Four offsets of 8 bytes cover the head lengths 0 to 3 before a 32-byte boundary.
        for (int off = 0; off < 4; ++off) {
            Guarded<double> g(size_t(len), size_t(off) * 8);
            std::memcpy(g.p, v.data(), size_t(len) * 8);
            Guarded<Zyl64fc> gc(size_t(len), size_t(off) * 8);
            std::memcpy(gc.p, cparts.data(), size_t(len) * 16);
            const double model = model64f(g.p, len);
            double s = 0, sl = 0, m = 0, ml = 0;
            ASSERT_EQ(zylsSum_64f(g.p, int32_t(len), &s), StatusOk);
            ASSERT_EQ(zylsSum_64f_L(g.p, len, &sl), StatusOk);
            ASSERT_EQ(zylsMean_64f(g.p, int32_t(len), &m), StatusOk);
            ASSERT_EQ(zylsMean_64f_L(g.p, len, &ml), StatusOk);
            ASSERT_EQ(bits(s), bits(model)) << "len " << len << " off " << off;
            ASSERT_EQ(bits(sl), bits(model));
            // Both real forms divide the double sum by the length and so agree bit for bit, while
            // the complex forms below multiply by the reciprocal.
            ASSERT_EQ(bits(m), bits(model / double(len)));
            ASSERT_EQ(bits(ml), bits(m));
            double cm[2];
            model64fc(gc.p, len, cm);
            Zyl64fc cs{}, cmean{}, cmeanl{};
            ASSERT_EQ(zylsSum_64fc(gc.p, int32_t(len), &cs), StatusOk);
            ASSERT_EQ(zylsMean_64fc(gc.p, int32_t(len), &cmean), StatusOk);
            ASSERT_EQ(zylsMean_64fc_L(gc.p, len, &cmeanl), StatusOk);
            ASSERT_EQ(bits(cs.re), bits(cm[0])) << "len " << len << " off " << off;
            ASSERT_EQ(bits(cs.im), bits(cm[1]));
            const double inv = 1.0 / double(len);
            ASSERT_EQ(bits(cmean.re), bits(cm[0] * inv));
            ASSERT_EQ(bits(cmean.im), bits(cm[1] * inv));
            ASSERT_EQ(bits(cmeanl.re), bits(cmean.re));
            ASSERT_EQ(bits(cmeanl.im), bits(cmean.im));
        }
    }
}

TEST(SumMean, FloatValues)
{
    // 2^24 and 255 ones spread over the 32 lanes: the fast sum loses them.
    Guarded<float> g(8192, 0);
    for (int i = 0; i < 8192; ++i)
        g.p[i] = 0;
    g.p[0] = 16777216.0f;
    // Multiples of 32 fall into the same float lane as the 2^24 at index 0, and 2^24 + 1 rounds
    // back to 2^24, so the fast sum stays put. In double the total is 16777471, halfway between
    // two floats, and the even one is 16777472.
    for (int i = 32; i < 8192; i += 32)
        g.p[i] = 1.0f;
    float fast = 0, acc = 0;
    zylsSum_32f(g.p, 8192, &fast, 1);
    zylsSum_32f(g.p, 8192, &acc, 0);
    EXPECT_EQ(fast, 16777216.0f);
    EXPECT_EQ(acc, 16777472.0f);

    // The true sum of 6e38 lies above the largest float, about 3.4e38, so the result becomes
    // infinite when it is returned as float, even where the adding was done in double.
    const float big[] = {3.0e38f, 3.0e38f};
    const float nan[] = {1.0f, std::nanf(""), 2.0f};
    for (int hint : {0, 1}) {
        float s = 0;
        zylsSum_32f(big, 2, &s, hint);
        EXPECT_EQ(s, std::numeric_limits<float>::infinity());
        zylsSum_32f(nan, 3, &s, hint);
        EXPECT_TRUE(std::isnan(s));
        float seq[16];
        for (int i = 0; i < 16; ++i)
            seq[i] = float(i + 1);
        float m = 0, ml = 0;
        zylsSum_32f(seq, 16, &s, hint);
        zylsMean_32f(seq, 16, &m, hint);
        zylsMean_32f_L(seq, 16, &ml, hint);
        EXPECT_EQ(s, 136.0f);
        EXPECT_EQ(m, 8.5f);
        EXPECT_EQ(ml, 8.5f);
    }
}

// A length beyond 2^31 through the _L forms (about 8 GiB of floats).
TEST(SumMean, HugeLengths)
{
    // The vector needs about 8 GiB, so the test is skipped unless it is asked for.
    if (!zyltest::bigTests())
        GTEST_SKIP() << "ZYL_BIG_TESTS=1 runs it";
    // This length does not fit int32_t, so only the _L forms can take it. A length cut to 32 bits
    // would change the sum.
    const int64_t len = (int64_t(1) << 31) + 33;
    std::vector<float> v(size_t(len), 0.5f);
    float s = 0, m = 0;
    ASSERT_EQ(zylsSum_32f_L(v.data(), len, &s, 0), StatusOk);
    // The exact sum is 2^30 + 16.5. Floats are 128 apart there, so the expected value is 2^30, and
    // dividing by the length rounded to 2^31 gives a mean of 0.5.
    EXPECT_EQ(s, float(double(len) * 0.5));
    ASSERT_EQ(zylsMean_32f_L(v.data(), len, &m, 0), StatusOk);
    EXPECT_EQ(m, float(double(len) * 0.5) / float(len));
}
