// Products added to an accumulator: floating-point forms against scalar
// models that fuse exactly where each form fuses, integer forms against an
// exact 128-bit model of the scale rule (the 32s form against a model of its
// one rounding to double precision).
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using zyltest::Guarded;
using zyltest::kernelLengths;
using zyltest::randomVector;

namespace {

using i128 = __int128;

// ---- floating-point models ------------------------------------------------------------
//
// A product meant to be rounded on its own passes through a volatile: the
// compiler cannot fuse it into a later addition (GCC 12 forms vfmaddsub from
// a product and an alternating subtraction and addition even with
// contraction off).

template <class F>
F rounded(F x)
{
    volatile F v = x;
    return v;
}

// The accumulator comes first, then the two factors in either order. The product is rounded to F
// before the addition, so the result carries two roundings where std::fma carries one.
template <class F>
F sepC(F d, F s, F c)
{
    return d + rounded(c * s);
}

// Forms the whole complex product first, each of its four partial products rounded, then adds it
// to the accumulator. Each part therefore passes through three roundings: the partial products,
// their sum or difference, and the final addition. n counts complex elements, so both arrays hold
// 2 * n scalars, real part first.
template <class F>
void refCplxSeparate(const F* s, F cr, F ci, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F p = rounded(s[2 * i] * cr), q = rounded(s[2 * i + 1] * ci), r = rounded(s[2 * i] * ci),
                t = rounded(s[2 * i + 1] * cr);
        const F re = rounded(p - q), im = rounded(r + t);
        d[2 * i] = d[2 * i] + re;
        d[2 * i + 1] = d[2 * i + 1] + im;
    }
}

// Only the products with the imaginary part of s are rounded on their own; those with its real
// part stay exact inside the fma. The accumulator takes no part in the fma and is added
// afterwards, which is what sets this model apart from refCplxProduct.
template <class F>
void refCplxFused(const F* s, F cr, F ci, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F q = rounded(s[2 * i + 1] * ci), t = rounded(s[2 * i + 1] * cr);
        const F re = std::fma(s[2 * i], cr, -q), im = std::fma(s[2 * i], ci, t);
        d[2 * i] = d[2 * i] + re;
        d[2 * i + 1] = d[2 * i + 1] + im;
    }
}

// The accumulator goes into the fma together with the product of the real part of a, and the
// rounded product of its imaginary part follows in a second step. The order matters for the last
// bit: adding a finished product to d, as refCplxFused does, rounds different intermediate values.
// Both parts are computed before either is stored.
template <class F>
void refCplxProduct(const F* a, const F* b, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F q = rounded(a[2 * i + 1] * b[2 * i + 1]), t = rounded(a[2 * i + 1] * b[2 * i]);
        const F re = std::fma(a[2 * i], b[2 * i], d[2 * i]) - q;
        const F im = std::fma(a[2 * i], b[2 * i + 1], d[2 * i + 1]) + t;
        d[2 * i] = re;
        d[2 * i + 1] = im;
    }
}

// The same with every product rounded on its own.
template <class F>
void refCplxProductSeparate(const F* a, const F* b, F* d, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        const F p = rounded(a[2 * i] * b[2 * i]), q = rounded(a[2 * i + 1] * b[2 * i + 1]);
        const F r = rounded(a[2 * i] * b[2 * i + 1]), t = rounded(a[2 * i + 1] * b[2 * i]);
        d[2 * i] = (d[2 * i] + p) - q;
        d[2 * i + 1] = (d[2 * i + 1] + r) + t;
    }
}

// Twin for the real constant forms, which round twice. It reads only c[0] but takes a pointer, so
// that it fits the signature checkFloatForm calls.
template <class F>
void refRealFusedC(const F* s, const F* c, F* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = std::fma(c[0], s[i], d[i]);
}

// Twin for the real two-vector forms, which round once.
template <class F>
void refRealSeparate(const F* a, const F* b, F* d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = sepC(d[i], a[i], b[i]);
}

// The byte comparison tells +0 from -0, which == would accept as equal. NaNs match each other
// whatever their sign or payload.
template <class F>
bool sameValue(F a, F b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(F)) == 0;
}

// Lengths in elements of P parts; each call gets fresh guarded copies at odd
// offsets. `twin` is the same operation with the opposite fusing: the data
// must tell the two apart somewhere, or the comparison would prove nothing.
template <class F, int P, class Call, class Ref, class Twin>
void checkFloatForm(const char* name, Call call, Ref ref, Twin twin)
{
    using Elem = F[P];
    // Summed over all lengths, because a short vector may well round the same way under both
    // models; one differing scalar anywhere is enough for the check at the end.
    int64_t differs = 0;
    for (int len : kernelLengths<Elem>()) {
        // len counts elements and n counts scalars: 5 elements of 2 parts make 10 scalars. The
        // call and both models take len, while the copies and comparisons use n.
        const size_t n = size_t(len) * P;
        const auto a = randomVector<F>(n, 100.0), b = randomVector<F>(n, 100.0), acc = randomVector<F>(n, 1e4);
        std::vector<F> want = acc, other = acc;
        // Both models start from the same accumulator values as the call, each in its own copy,
        // since all three update the accumulator in place.
        ref(a.data(), b.data(), want.data(), len);
        twin(a.data(), b.data(), other.data(), len);
        for (size_t i = 0; i < n; ++i)
            differs += want[i] != other[i];
        Guarded<F> ga(n, sizeof(F)), gb(n, 3 * sizeof(F)), gd(n, 2 * sizeof(F));
        std::memcpy(ga.p, a.data(), n * sizeof(F));
        std::memcpy(gb.p, b.data(), n * sizeof(F));
        std::memcpy(gd.p, acc.data(), n * sizeof(F));
        // A failed ASSERT leaves only this helper, so the test that called it still goes on to its
        // next form.
        ASSERT_EQ(call(ga.p, gb.p, gd.p, len), StatusOk) << name;
        for (size_t i = 0; i < n; ++i)
            ASSERT_TRUE(sameValue(gd.p[i], want[i])) << name << " len " << len << " i " << i << " got " << gd.p[i]
                                                     << " want " << want[i];
        ASSERT_TRUE(ga.guardsIntact() && gb.guardsIntact() && gd.guardsIntact()) << name;
        ASSERT_EQ(std::memcmp(ga.p, a.data(), n * sizeof(F)), 0) << name << ": a source was written";
    }
    EXPECT_GT(differs, 0) << name;
}

} // namespace

// Each block names a form and passes the call, the model it must match bit for bit and the
// oppositely fused twin. For the constant forms the second random vector only carries the
// constant: its first scalar, or its first two for a complex one.
TEST(AddProductFloat, FusedExactlyWhereEachFormSays)
{
    // acc + c * s with two roundings; c is the first element of the second
    // vector.
    checkFloatForm<float, 1>(
        "AddProductC_32f", [](const float* s, const float* c, float* d, int n) { return zylsAddProductC_32f(s, c[0], d, n); },
        [](const float* s, const float* c, float* d, int n) {
            for (int i = 0; i < n; ++i)
                d[i] = sepC(d[i], s[i], c[0]);
        },
        refRealFusedC<float>);
    checkFloatForm<double, 1>(
        "AddProductC_64f", [](const double* s, const double* c, double* d, int n) { return zylsAddProductC_64f(s, c[0], d, n); },
        [](const double* s, const double* c, double* d, int n) {
            for (int i = 0; i < n; ++i)
                d[i] = sepC(d[i], s[i], c[0]);
        },
        refRealFusedC<double>);
    // a * b + acc with one rounding.
    checkFloatForm<float, 1>(
        "AddProduct_32f", zylsAddProduct_32f,
        [](const float* a, const float* b, float* d, int n) {
            for (int i = 0; i < n; ++i)
                d[i] = std::fma(a[i], b[i], d[i]);
        },
        refRealSeparate<float>);
    checkFloatForm<double, 1>(
        "AddProduct_64f", zylsAddProduct_64f,
        [](const double* a, const double* b, double* d, int n) {
            for (int i = 0; i < n; ++i)
                d[i] = std::fma(a[i], b[i], d[i]);
        },
        refRealSeparate<double>);
    // Complex constants: separate steps (32fc); fused in blocks of eight and
    // separate for the last len mod 8 elements (64fc).
    checkFloatForm<float, 2>(
        "AddProductC_32fc",
        [](const float* s, const float* c, float* d, int n) {
            // The casts view an interleaved array of real and imaginary scalars as complex
            // elements, so n is already the complex length and needs no halving.
            return zylsAddProductC_32fc(reinterpret_cast<const Zyl32fc*>(s), Zyl32fc{c[0], c[1]},
                                        reinterpret_cast<Zyl32fc*>(d), n);
        },
        [](const float* s, const float* c, float* d, int n) { refCplxSeparate(s, c[0], c[1], d, n); },
        [](const float* s, const float* c, float* d, int n) { refCplxFused(s, c[0], c[1], d, n); });
    checkFloatForm<double, 2>(
        "AddProductC_64fc",
        [](const double* s, const double* c, double* d, int n) {
            // This form takes its constant through a pointer, so the pair needs an object of its
            // own that lives until the call returns.
            const Zyl64fc k{c[0], c[1]};
            return zylsAddProductC_64fc(reinterpret_cast<const Zyl64fc*>(s), &k, reinterpret_cast<Zyl64fc*>(d), n);
        },
        [](const double* s, const double* c, double* d, int n) {
            // With n = 11, blocks is 8 and the last 3 elements use the separate model, starting 2
            // * 8 = 16 scalars in. The twin is separate throughout, so only the fused blocks can
            // tell the two apart and lengths below 8 add nothing to the count of differences.
            const int blocks = n - n % 8;
            refCplxFused(s, c[0], c[1], d, blocks);
            refCplxSeparate(s + 2 * blocks, c[0], c[1], d + 2 * blocks, n - blocks);
        },
        [](const double* s, const double* c, double* d, int n) { refCplxSeparate(s, c[0], c[1], d, n); });
    // Two complex vectors: the real part of the first source in the fused
    // steps, its imaginary part in rounded products.
    checkFloatForm<float, 2>(
        "AddProduct_32fc",
        [](const float* a, const float* b, float* d, int n) {
            return zylsAddProduct_32fc(reinterpret_cast<const Zyl32fc*>(a), reinterpret_cast<const Zyl32fc*>(b),
                                       reinterpret_cast<Zyl32fc*>(d), n);
        },
        refCplxProduct<float>, refCplxProductSeparate<float>);
    checkFloatForm<double, 2>(
        "AddProduct_64fc",
        [](const double* a, const double* b, double* d, int n) {
            return zylsAddProduct_64fc(reinterpret_cast<const Zyl64fc*>(a), reinterpret_cast<const Zyl64fc*>(b),
                                       reinterpret_cast<Zyl64fc*>(d), n);
        },
        refCplxProduct<double>, refCplxProductSeparate<double>);
}

TEST(AddProductFloat, ExactValues)
{
    // (1 + 2^-12)^2 - (1 + 2^-11) is 2^-24 exactly; rounding the product
    // first loses it.
    const float a = 1.000244140625f, acc0 = -1.00048828125f;
    float d = acc0;
    ASSERT_EQ(zylsAddProduct_32f(&a, &a, &d, 1), StatusOk);
    EXPECT_EQ(d, std::ldexp(1.0f, -24));
    // The previous call overwrote the accumulator, so it is set back before the same numbers go
    // through the other form.
    d = acc0;
    // The exact square is 1 + 2^-11 + 2^-24. Floats just above 1 are 2^-23 apart, so this is a
    // tie, and it goes to the even neighbour 1 + 2^-11, which the accumulator cancels to zero.
    ASSERT_EQ(zylsAddProductC_32f(&a, a, &d, 1), StatusOk);
    EXPECT_EQ(d, 0.0f);
    // The same construction in double: the square is 1 + 2^-26 + 2^-54, and with a spacing of
    // 2^-52 the last term is only a quarter step, so a separately rounded product drops it.
    const double a64 = 1.0 + std::ldexp(1.0, -27), acc64 = -(1.0 + std::ldexp(1.0, -26));
    double d64 = acc64;
    ASSERT_EQ(zylsAddProduct_64f(&a64, &a64, &d64, 1), StatusOk);
    EXPECT_EQ(d64, std::ldexp(1.0, -54));
    d64 = acc64;
    ASSERT_EQ(zylsAddProductC_64f(&a64, a64, &d64, 1), StatusOk);
    EXPECT_EQ(d64, 0.0);

    // With zero imaginary parts the cross product subtracted from the real part is zero, so the
    // real part repeats the scalar cases above: fused for two vectors, separate for the constant
    // form.
    const Zyl32fc z{a, 0.0f};
    Zyl32fc dz{acc0, 0.0f};
    ASSERT_EQ(zylsAddProduct_32fc(&z, &z, &dz, 1), StatusOk);
    EXPECT_EQ(dz.re, std::ldexp(1.0f, -24));
    dz = Zyl32fc{acc0, 0.0f};
    ASSERT_EQ(zylsAddProductC_32fc(&z, z, &dz, 1), StatusOk);
    EXPECT_EQ(dz.re, 0.0f);

    // Nine equal elements: the block of eight is fused (2^-54 survives), the
    // ninth is not.
    const Zyl64fc c{1.0 + std::ldexp(1.0, -27), 1.0 + std::ldexp(1.0, -26)};
    std::vector<Zyl64fc> s(9, Zyl64fc{1.0 + std::ldexp(1.0, -27), 1.0}), acc(9, Zyl64fc{0.0, 0.0});
    ASSERT_EQ(zylsAddProductC_64fc(s.data(), &c, acc.data(), 9), StatusOk);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(acc[i].re, std::ldexp(1.0, -54)) << i;
    EXPECT_EQ(acc[8].re, 0.0);
}

TEST(AddProductFloat, ConstantAndSourcesInTheAccumulator)
{
    // The 64fc constant lies in the accumulator: its value on entry is used
    // for every element.
    std::vector<Zyl64fc> acc(11), src(11);
    // These are small multiples of a quarter, so all products and sums are exact in double and
    // fusing makes no difference here. A mismatch points to the constant or to the element order,
    // not to rounding.
    for (int i = 0; i < 11; ++i) {
        acc[i] = Zyl64fc{0.5 * i - 2, 1.25 + i};
        src[i] = Zyl64fc{3.0 - i, 0.75 * i};
    }
    std::vector<Zyl64fc> want = acc;
    // Copied before anything is written. Element 2 lies in the first block of eight, so a form
    // that read the constant again for elements 8 to 10 would see the updated value and miss the
    // expected result.
    const Zyl64fc c = acc[2];
    refCplxFused(&src[0].re, c.re, c.im, &want[0].re, 8);
    refCplxSeparate(&src[8].re, c.re, c.im, &want[8].re, 3);
    ASSERT_EQ(zylsAddProductC_64fc(src.data(), &acc[2], acc.data(), 11), StatusOk);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(acc[i].re == want[i].re && acc[i].im == want[i].im) << i;

    // Sources identical to the accumulator: each element is read before it
    // is written.
    auto v = randomVector<float>(100);
    // The expected values come from a copy, because the call overwrites v, which is both sources
    // and the accumulator: each x becomes x * x + x with one rounding.
    std::vector<float> w = v;
    for (float& x : w)
        x = std::fma(x, x, x);
    ASSERT_EQ(zylsAddProduct_32f(v.data(), v.data(), v.data(), 100), StatusOk);
    EXPECT_EQ(v, w);
    auto u = randomVector<double>(50);
    std::vector<double> t = u;
    for (double& x : t)
        x = sepC(x, x, 3.0);
    ASSERT_EQ(zylsAddProductC_64f(u.data(), 3.0, u.data(), 50), StatusOk);
    EXPECT_EQ(u, t);
}

// ---- integers -------------------------------------------------------------------------------

namespace {

// x / 2^sf rounded half to even (sf > 0) or x * 2^-sf (sf < 0), clamped to T.
template <class T>
T refScale(i128 x, int sf)
{
    // The limits are held in 128 bits so that the final clamp compares against the unclamped
    // result without any narrowing before it.
    const i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    i128 v;
    if (sf > 0) {
        // The callers' sums stay within about 2^62 in magnitude, so anything divided by more than
        // 2^120 rounds to zero. Leaving early also keeps the shift below valid for factors as
        // large as INT32_MAX.
        if (sf > 120) {
            v = 0;
        } else {
            const i128 p = i128(1) << sf;
            i128 q = x / p, r = x % p;
            // C++ division truncates toward zero, so a negative remainder is moved into 0..p-1 and
            // the quotient lowered to the floor. For x = -3 and sf = 1, q = -1 and r = -1 become q
            // = -2 and r = 1.
            if (r < 0) {
                r += p;
                q -= 1;
            }
            // The comparison adds 0 or 1 to the floor. In the example of -3 / 2, r equals p / 2
            // and q = -2 is even, so the result is -2; for -5 / 2 the floor -3 is odd and moves up
            // to -2 as well.
            v = q + (r > p / 2 || (r == p / 2 && (q & 1)));
        }
    } else if (sf < 0) {
        // Widened before the sign change, since negating INT32_MIN in 32 bits would overflow.
        const int64_t s = -int64_t(sf);
        // Any nonzero x times 2^41 or more is beyond the 32-bit range, so it goes straight to a
        // limit. Up to 2^40 the product of a 63-bit value still fits in 128 bits. Multiplying
        // instead of shifting keeps negative x well defined.
        v = x == 0 ? 0 : (s > 40 ? (x > 0 ? hi : lo) : x * (i128(1) << s));
    } else {
        v = x;
    }
    return T(v < lo ? lo : (v > hi ? hi : v));
}

// x rounded to 53 significant bits, ties to even: what one fused
// multiply-add in double precision holds of it.
i128 round53(i128 x)
{
    // The work is done on the magnitude and the sign put back at the end, which is sound because
    // rounding to nearest even is symmetric about zero.
    const i128 m = x < 0 ? -x : x;
    int bits = 0;
    while (bits < 127 && (m >> bits) != 0)
        ++bits;
    if (bits <= 53)
        return x;
    // k is the number of low bits a double cannot hold. For 2^62 + 1000, bits is 63, k is 10 and
    // unit is 1024; the remainder 1000 exceeds 512, so the result is 2^62 + 1024. With 2^62 + 100
    // the remainder is dropped.
    const int k = bits - 53;
    const i128 unit = i128(1) << k;
    i128 q = m >> k;
    const i128 r = m & (unit - 1);
    if (r > unit / 2 || (r == unit / 2 && (q & 1)))
        ++q;
    // If the increment carried q up to 2^53, the shift still gives the right power of two, so no
    // renormalising is needed.
    const i128 v = q << k;
    return x < 0 ? -v : v;
}

// At scale factor 0 the sum is exact and only clamped. In the scaled range it is rounded twice,
// first to 53 bits and then by the scale, and the two can land elsewhere than a single exact
// rounding would.
int32_t ref32s(int32_t a, int32_t b, int32_t d, int sf)
{
    const i128 x = i128(a) * b + d;
    if (sf == 0)
        return refScale<int32_t>(x, 0);
    // The sum is at most 2^62 + 2^31 in magnitude, less than half of 2^64, so it rounds to zero.
    // At 63 it can still pass the half, which is why the band does not start there.
    if (sf >= 64)
        return 0;
    // Times 2^31, even x = 1 exceeds INT32_MAX and x = -1 lands exactly on INT32_MIN, so the sign
    // alone decides.
    if (sf <= -31)
        return x > 0 ? INT32_MAX : (x < 0 ? INT32_MIN : 0);
    return refScale<int32_t>(round53(x), sf);
}

// Values cluster on both sides of the points where a form changes over to all zeros (32, 33 and
// 64) or to full saturation. The two extremes of int catch a scale factor that is negated or used
// as a shift count without a range check.
const int kScaleFactors[] = {INT32_MIN, -100, -40, -32, -31, -30, -29, -16, -15, -14, -13, -2, -1, 0, 1, 2, 3,
                             15, 16, 17, 29, 30, 31, 32, 33, 34, 50, 53, 54, 61, 62, 63, 64, 65, 100, INT32_MAX};

// Even positions cycle through the ten edge values and odd positions stay random: v[0] is the
// minimum, v[2] the maximum, and v[20] the minimum again.
template <class T>
std::vector<T> withEdges(size_t n)
{
    auto v = randomVector<T>(n);
    using L = std::numeric_limits<T>;
    const T e[] = {L::min(), L::max(), T(0), T(1), T(-1), T(2), T(3), T(L::max() / 2), T(L::min() / 2), T(L::min() + 1)};
    for (size_t i = 0; i < n; i += 2)
        v[i] = e[(i / 2) % 10];
    return v;
}

template <class S, class T, class Fn, class Ref>
void checkInteger(const char* name, Fn fn, Ref ref)
{
    for (int len : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 64, 65, 100, 1027}) {
        // The offsets 3 and 1 decide which values meet. At even i the edge value is in a, while b
        // and acc are random; at odd i, a is random and b and acc hold neighbouring edges, for
        // example 0 and the maximum at i = 1. The extra elements keep the offset reads within the
        // vectors.
        const auto a = withEdges<S>(len), b = withEdges<S>(len + 3), acc = withEdges<T>(len + 1);
        for (int sf : kScaleFactors) {
            std::vector<T> want(len);
            for (int i = 0; i < len; ++i)
                want[i] = ref(a[i], b[i + 3], acc[i + 1], sf);
            // A fresh copy for every scale factor, because the call replaces the accumulator it
            // reads.
            Guarded<T> d(len, sizeof(T));
            std::memcpy(d.p, acc.data() + 1, len * sizeof(T));
            ASSERT_EQ(fn(a.data(), b.data() + 3, d.p, len, sf), StatusOk) << name;
            for (int i = 0; i < len; ++i)
                ASSERT_EQ(d.p[i], want[i]) << name << " len " << len << " sf " << sf << ": " << a[i] << " * " << b[i + 3]
                                           << " + " << acc[i + 1];
            ASSERT_TRUE(d.guardsIntact()) << name;
        }
    }
}

} // namespace

TEST(AddProductInteger, MatchesTheScaleRule)
{
    checkInteger<int16_t, int16_t>("AddProduct_16s_Sfs", zylsAddProduct_16s_Sfs, [](int16_t a, int16_t b, int16_t d, int sf) {
        return refScale<int16_t>(i128(a) * b + d, sf);
    });
    checkInteger<int16_t, int32_t>("AddProduct_16s32s_Sfs", zylsAddProduct_16s32s_Sfs,
                                   [](int16_t a, int16_t b, int32_t d, int sf) { return refScale<int32_t>(i128(a) * b + d, sf); });
    checkInteger<int32_t, int32_t>("AddProduct_32s_Sfs", zylsAddProduct_32s_Sfs, ref32s);
}

TEST(AddProductInteger, ExactValues)
{
    // Operands are held as 32-bit values for all three forms; the loop below narrows them where a
    // form takes 16 bits.
    struct Case {
        int form; // 0 16s, 1 16s32s, 2 32s
        int32_t a, b, d;
        int sf;
        int32_t want;
    };
    // Some rows traced: 200 * 200 + 100 = 40100 clamps to 32767. 2^30 + 1 over 2^31 is just above
    // a half and gives 1, while 2^30 alone is a tie and gives 0. (2^30 + 1) * 2^30 + 1 over 2^31
    // is just above 2^29 + 1/2, but rounding to 53 bits first drops the final 1, so the tie goes
    // to the even 2^29. 46341 * 46341 exceeds INT32_MAX, yet the sum with INT32_MIN is 4633, so
    // nothing may be clamped before the addition.
    const Case cases[] = {
        {0, 200, 200, 100, 0, 32767}, {0, 3, 1, 0, 1, 2}, {0, 1, 1, 0, 1, 0}, {0, -3, 1, 0, 1, -2},
        {0, -32768, -32768, 1, 31, 1}, {0, -32768, -32768, 0, 31, 0}, {0, 123, 45, 6, 32, 0},
        {0, 1, 1, 0, -15, 32767}, {0, -1, 1, 0, -15, -32768}, {0, 2, 3, -6, -15, 0}, {0, 1, 1, 0, -14, 16384},
        {1, 1, 1, INT32_MAX, 0, INT32_MAX}, {1, 2, 2, INT32_MAX, 32, 1}, {1, 1, 1, INT32_MAX, 32, 0},
        {1, -32768, 32767, INT32_MIN, 0, INT32_MIN}, {1, 77, 77, 77, 33, 0}, {1, 1, 1, 0, -31, INT32_MAX},
        {2, 3, 1, 2, 1, 2}, {2, 1073741825, 1073741824, 1, 31, 536870912}, {2, INT32_MIN, INT32_MIN, 0, 62, 1},
        {2, 5, 5, 5, 63, 0}, {2, 1, 1, 0, -31, INT32_MAX}, {2, -1, 1, 0, -31, INT32_MIN},
        {2, INT32_MIN, INT32_MIN, 0, 0, INT32_MAX}, {2, 46341, 46341, INT32_MIN, 0, 4633},
        // (-2^31)^2 + d is above 2^62: at scale factor 63 it rounds to 1 once
        // its double lies above the tie, and to 0 on the tie (d < 512).
        {2, INT32_MIN, INT32_MIN, 1000, 63, 1}, {2, INT32_MIN, INT32_MIN, 100, 63, 0}, {2, INT32_MIN, INT32_MIN, 1000, 64, 0},
    };
    for (const auto& k : cases) {
        int32_t got = -12345;
        if (k.form == 0) {
            const int16_t a = int16_t(k.a), b = int16_t(k.b);
            int16_t d = int16_t(k.d);
            ASSERT_EQ(zylsAddProduct_16s_Sfs(&a, &b, &d, 1, k.sf), StatusOk);
            got = d;
        } else if (k.form == 1) {
            const int16_t a = int16_t(k.a), b = int16_t(k.b);
            int32_t d = k.d;
            ASSERT_EQ(zylsAddProduct_16s32s_Sfs(&a, &b, &d, 1, k.sf), StatusOk);
            got = d;
        } else {
            int32_t d = k.d;
            ASSERT_EQ(zylsAddProduct_32s_Sfs(&k.a, &k.b, &d, 1, k.sf), StatusOk);
            got = d;
        }
        EXPECT_EQ(got, k.want) << "form " << k.form << ": " << k.a << " * " << k.b << " + " << k.d << " sf " << k.sf;
    }
}

TEST(AddProductInteger, DoublePrecisionFormRoundsToNearestInEveryMode)
{
    // 3.5, 2.5, -3.5 and -2.5 round to 4, 2, -4 and -2 whatever the caller's
    // rounding mode, and the caller's mode is still set afterwards.
    const int32_t a[4] = {3, 3, -3, -3}, b[4] = {1, 1, 1, 1}, acc[4] = {4, 2, -4, -2};
    // The sums are 7, 5, -7 and -5, halved by scale factor 1. Under the caller's upward mode 2.5
    // would become 3, and toward zero 3.5 would become 3.
    const int32_t want[4] = {4, 2, -4, -2};
    const int old = std::fegetround();
    for (int mode : {FE_TOWARDZERO, FE_UPWARD, FE_DOWNWARD, FE_TONEAREST}) {
        int32_t d[4];
        std::memcpy(d, acc, sizeof d);
        std::fesetround(mode);
        const StatusCode st = zylsAddProduct_32s_Sfs(a, b, d, 4, 1);
        const int after = std::fegetround();
        // The old mode comes back before the first assertion, since a failing ASSERT leaves the
        // test and would otherwise carry the changed mode into later ones. The mode after the call
        // has to be read before this.
        std::fesetround(old);
        ASSERT_EQ(st, StatusOk);
        EXPECT_EQ(after, mode);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d[i], want[i]) << "mode " << mode << " i " << i;
    }
}

TEST(AddProductInteger, ZeroBandsLeaveTheSourcesUnread)
{
    // The zero bands zero the accumulator; long vectors take the string store.
    const int n = 1 << 20;
    // The accumulators start at 99, so a zero at the end shows that the element was written.
    std::vector<int16_t> a(n, 7), d16(n, 99);
    std::vector<int32_t> d32(n, 99), e32(n, 99);
    // For 16-bit data the sum is at most 2^30 + 2^15, below half of 2^32, so the band starts at
    // 32.
    ASSERT_EQ(zylsAddProduct_16s_Sfs(a.data(), a.data(), d16.data(), n, 32), StatusOk);
    EXPECT_EQ(d16, std::vector<int16_t>(n, 0));
    // A 32-bit accumulator lifts the sum to as much as 3 * 2^30, which over 2^32 still rounds to
    // 1, so here the band starts one later, at 33.
    ASSERT_EQ(zylsAddProduct_16s32s_Sfs(a.data(), a.data(), d32.data(), n, 33), StatusOk);
    EXPECT_EQ(d32, std::vector<int32_t>(n, 0));
    std::vector<int32_t> b(n, 5);
    ASSERT_EQ(zylsAddProduct_32s_Sfs(b.data(), b.data(), e32.data(), n, 64), StatusOk);
    EXPECT_EQ(e32, std::vector<int32_t>(n, 0));
}

// Where a row has both a null pointer and a bad length, the null pointer must win. The rows with
// scale factors 40 and 70 make sure that the shortcut to zeros does not skip these checks.
TEST(AddProductChecks, PointersThenLengthNothingWritten)
{
    float af[4] = {9, 9, 9, 9};
    double ad[4] = {9, 9, 9, 9};
    int16_t a16[4] = {9, 9, 9, 9};
    int32_t a32[4] = {9, 9, 9, 9};
    float* f = af;
    double* g = ad;
    int16_t* h = a16;
    int32_t* w = a32;
    auto* cf = reinterpret_cast<Zyl32fc*>(f);
    auto* cd = reinterpret_cast<Zyl64fc*>(g);
    const Zyl64fc k{1, 1};
    const Zyl64fc* kp = &k;
    const Zyl64fc* nk = nullptr;
    const StatusCode N = StatusNullPointer, S = StatusBadSize;
    struct Case {
        std::string what;
        // The lambdas have different types, so std::function gives them one. They capture pointers
        // by value, and so still refer to the arrays inspected at the end.
        std::function<StatusCode()> call;
        StatusCode want;
    };
    const Case cases[] = {
        {"AddProductC_32f null src, len 0", [=] { return zylsAddProductC_32f(nullptr, 1.0f, f, 0); }, N},
        {"AddProductC_32f null acc", [=] { return zylsAddProductC_32f(f, 1.0f, nullptr, 2); }, N},
        {"AddProductC_32f len 0", [=] { return zylsAddProductC_32f(f, 1.0f, f, 0); }, S},
        {"AddProductC_64f null acc, len 0", [=] { return zylsAddProductC_64f(g, 1.0, nullptr, 0); }, N},
        {"AddProductC_64f len -1", [=] { return zylsAddProductC_64f(g, 1.0, g, -1); }, S},
        {"AddProductC_32fc null src", [=] { return zylsAddProductC_32fc(nullptr, Zyl32fc{1, 1}, cf, 1); }, N},
        {"AddProductC_32fc len 0", [=] { return zylsAddProductC_32fc(cf, Zyl32fc{1, 1}, cf, 0); }, S},
        {"AddProductC_64fc null src", [=] { return zylsAddProductC_64fc(nullptr, kp, cd, 1); }, N},
        {"AddProductC_64fc null constant", [=] { return zylsAddProductC_64fc(cd, nk, cd, 1); }, N},
        {"AddProductC_64fc null acc, len 0", [=] { return zylsAddProductC_64fc(cd, kp, nullptr, 0); }, N},
        {"AddProductC_64fc len 0", [=] { return zylsAddProductC_64fc(cd, kp, cd, 0); }, S},
        {"AddProduct_32f null first", [=] { return zylsAddProduct_32f(nullptr, f, f, 2); }, N},
        {"AddProduct_32f null second, len 0", [=] { return zylsAddProduct_32f(f, nullptr, f, 0); }, N},
        {"AddProduct_32f len 0", [=] { return zylsAddProduct_32f(f, f, f, 0); }, S},
        {"AddProduct_64f null acc", [=] { return zylsAddProduct_64f(g, g, nullptr, 2); }, N},
        {"AddProduct_64f len -4", [=] { return zylsAddProduct_64f(g, g, g, -4); }, S},
        {"AddProduct_32fc null second", [=] { return zylsAddProduct_32fc(cf, nullptr, cf, 1); }, N},
        {"AddProduct_32fc len 0", [=] { return zylsAddProduct_32fc(cf, cf, cf, 0); }, S},
        {"AddProduct_64fc null first, len 0", [=] { return zylsAddProduct_64fc(nullptr, cd, cd, 0); }, N},
        {"AddProduct_64fc len 0", [=] { return zylsAddProduct_64fc(cd, cd, cd, 0); }, S},
        {"AddProduct_16s_Sfs null first", [=] { return zylsAddProduct_16s_Sfs(nullptr, h, h, 4, 0); }, N},
        {"AddProduct_16s_Sfs null acc, zero band", [=] { return zylsAddProduct_16s_Sfs(h, h, nullptr, 4, 40); }, N},
        {"AddProduct_16s_Sfs len 0, zero band", [=] { return zylsAddProduct_16s_Sfs(h, h, h, 0, 40); }, S},
        {"AddProduct_16s32s_Sfs null second", [=] { return zylsAddProduct_16s32s_Sfs(h, nullptr, w, 4, 0); }, N},
        {"AddProduct_16s32s_Sfs len 0", [=] { return zylsAddProduct_16s32s_Sfs(h, h, w, 0, 1); }, S},
        {"AddProduct_32s_Sfs null acc, len 0", [=] { return zylsAddProduct_32s_Sfs(w, w, nullptr, 0, 3); }, N},
        {"AddProduct_32s_Sfs len 0", [=] { return zylsAddProduct_32s_Sfs(w, w, w, 0, 3); }, S},
        {"AddProduct_32s_Sfs len -1, zero band", [=] { return zylsAddProduct_32s_Sfs(w, w, w, -1, 70); }, S},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.want) << c.what;
    // Checked once after all calls, as every one of them must fail and leave the shared arrays at
    // 9.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(af[i] == 9 && ad[i] == 9 && a16[i] == 9 && a32[i] == 9) << "written";
}
