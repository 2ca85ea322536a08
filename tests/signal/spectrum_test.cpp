// Packed spectra of real signals: products in the Pack and Perm layouts and
// expansion of Ccs, Pack and Perm into the full spectrum, against models that
// unpack the layouts here.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

using zyltest::randomVector;

namespace {

// Where X[n/2] sits is what separates the two layouts, and it exists only for even n. For n = 4,
// Pack holds re0, re1, im1, re2, while Perm holds re0, re2, re1, im1. For odd n positions() gives
// the same slots for both.
enum class Layout { Pack, Perm };

// Two reals in the order re, im with nothing between them. checkExpansions copies raw bytes into a
// vector of these and casts it to the library's complex type, so size and member order must stay
// equal to that type's.
template <class F>
struct Cx {
    F re, im;
};

// Positions of the real and imaginary parts of X[k] in a packed vector of n
// reals; -1 for an imaginary part that is not stored (X[0], X[n/2]).
inline void positions(Layout l, int n, int k, int& pr, int& pi)
{
    if (k == 0) {
        pr = 0;
        pi = -1;
    } else if (n % 2 == 0 && k == n / 2) {
        pr = l == Layout::Pack ? n - 1 : 1;
        pi = -1;
    } else {
        // Perm with even n has slot 1 taken by X[n/2], so its pairs start one slot later. For n =
        // 8 and k = 3, Pack gives slots 5 and 6, Perm gives 6 and 7. For n = 5 and k = 2 both give
        // 3 and 4, the last two slots.
        const int base = (l == Layout::Perm && n % 2 == 0) ? 2 * k : 2 * k - 1;
        pr = base;
        pi = base + 1;
    }
}

template <class F>
std::vector<Cx<F>> unpack(Layout l, const F* p, int n)
{
    // Integer division gives the right number of bins for both parities: n = 4 and n = 5 both have
    // bins 0 to 2. A part that is not stored becomes +0, and the sign matters because the results
    // are later compared bit by bit.
    std::vector<Cx<F>> x(n / 2 + 1);
    for (int k = 0; k <= n / 2; ++k) {
        int pr, pi;
        positions(l, n, k, pr, pi);
        x[k] = {p[pr], pi < 0 ? F(0) : p[pi]};
    }
    return x;
}

// Keeps a product rounded on its own (GCC 12 fuses alternating sums of
// products in its vectorizer even without contraction).
template <class F>
F rounded(F x)
{
    // The empty asm emits no instruction, but its operand is both read and written in an SSE
    // register. The compiler must therefore finish and round the product first, and cannot fold it
    // into a following add or subtract as a fused operation.
    asm("" : "+x"(x));
    return x;
}

// Compares bytes instead of values, so +0 and -0 differ and identical NaN patterns match. T must
// have no padding; here it is used with float and double.
template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The product of two packed spectra by the rules of each layout: reals once
// rounded; Pack fuses a.re*b.re and a.im*b.re, Perm fuses nothing.
template <class F>
std::vector<F> modelMul(Layout l, const F* a, const F* b, int n, bool conj)
{
    // The loop over the bins fills every slot exactly once: n odd has one real and (n - 1) / 2
    // pairs, n even has two reals and n / 2 - 1 pairs.
    std::vector<F> d(n);
    for (int k = 0; k <= n / 2; ++k) {
        int pr, pi;
        positions(l, n, k, pr, pi);
        if (pi < 0) {
            d[pr] = a[pr] * b[pr];
        } else if (conj) {
            // This is a times the conjugate of b, so swapping the operands flips the sign of the
            // imaginary part. With a = 1+2i and b = 3+4i the real part is 1*3 + 2*4 = 11 and the
            // imaginary part is 2*3 - 1*4 = 2.
            const F sr = a[pr], si = a[pi], dr = b[pr], di = b[pi];
            const F ii = si * di, ri = sr * di;
            d[pr] = std::fma(sr, dr, ii);
            d[pi] = std::fma(si, dr, -ri);
        } else if (l == Layout::Pack) {
            const F ar = a[pr], ai = a[pi], br = b[pr], bi = b[pi];
            // The products with b's imaginary part are rounded first and the others enter the fma
            // unrounded. Fusing the other product instead can change the last bit. With 1+2i times
            // 3+4i, ii = 8 and ri = 4, giving 3 - 8 = -5 and 6 + 4 = 10.
            const F ii = ai * bi, ri = ar * bi;
            d[pr] = std::fma(ar, br, -ii);
            d[pi] = std::fma(ai, br, ri);
        } else {
            const F ar = a[pr], ai = a[pi], br = b[pr], bi = b[pi];
            // Each product passes through rounded() so that the subtraction and the addition below
            // see two values already rounded to F. A fused operation would skip one rounding and
            // could miss the bit-exact comparison.
            const F rr = rounded(ar * br), ii = rounded(ai * bi), ir = rounded(ai * br), ri = rounded(ar * bi);
            d[pr] = rr - ii;
            d[pi] = ir + ri;
        }
    }
    return d;
}

std::vector<int> spectrumLengths()
{
    // The short lengths include n = 1, which has just X[0], and n = 2, which has two reals and no
    // complex pair. They also run through both parities and many loop remainders, with a few long
    // even and odd lengths after them.
    std::vector<int> l;
    for (int n = 1; n <= 41; ++n)
        l.push_back(n);
    for (int n : {64, 100, 255, 256, 1023, 4096})
        l.push_back(n);
    return l;
}

// Pack and Perm functions of the same form share one pointer type, so passing them in the wrong
// order still compiles and shows up as a value mismatch. The conjugate product comes in the
// in-place form alone and is checked apart from the loop over layouts.
template <class F>
void checkProducts(StatusCode (*pack)(const F*, const F*, F*, int32_t), StatusCode (*packI)(const F*, F*, int32_t),
                   StatusCode (*packConjI)(const F*, F*, int32_t), StatusCode (*perm)(const F*, const F*, F*, int32_t),
                   StatusCode (*permI)(const F*, F*, int32_t))
{
    for (int n : spectrumLengths()) {
        const auto a = randomVector<F>(n), b = randomVector<F>(n);
        struct Form {
            Layout l;
            StatusCode (*two)(const F*, const F*, F*, int32_t);
            StatusCode (*inPlace)(const F*, F*, int32_t);
        };
        for (const Form f : {Form{Layout::Pack, pack, packI}, Form{Layout::Perm, perm, permI}}) {
            const auto want = modelMul(f.l, a.data(), b.data(), n, false);
            // The extra element of d is a guard holding 77. The in-place form takes its second
            // operand from the destination, so io starts as a copy of b; first and second serve
            // the calls whose destination is also one of the sources.
            std::vector<F> d(n + 1, F(77)), io = b, first = a, second = b;
            ASSERT_EQ(f.two(a.data(), b.data(), d.data(), n), StatusOk);
            ASSERT_EQ(f.inPlace(a.data(), io.data(), n), StatusOk);
            // Here the output overwrites a, and in the next call it overwrites b. Both parts of a
            // bin must be read before either is written, or the imaginary part would be computed
            // from a real part already replaced.
            ASSERT_EQ(f.two(first.data(), b.data(), first.data(), n), StatusOk);
            ASSERT_EQ(f.two(a.data(), second.data(), second.data(), n), StatusOk);
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(sameBits(d[i], want[i]) && sameBits(io[i], want[i]) && sameBits(first[i], want[i]) &&
                            sameBits(second[i], want[i]))
                    << (f.l == Layout::Pack ? "Pack" : "Perm") << " n " << n << " i " << i;
            ASSERT_EQ(d[n], F(77)) << "nothing beyond n";
        }
        const auto wantConj = modelMul(Layout::Pack, a.data(), b.data(), n, true);
        // The destination holds b, so the result is the source times the conjugate of the old
        // destination, which is the operand order modelMul uses with conj set.
        std::vector<F> io = b;
        ASSERT_EQ(packConjI(a.data(), io.data(), n), StatusOk);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(sameBits(io[i], wantConj[i])) << "PackConj n " << n << " i " << i;
    }
}

TEST(PackedProducts, PackPermAndConjugate)
{
    checkProducts<float>(zylsMulPack_32f, zylsMulPack_32f_I, zylsMulPackConj_32f_I, zylsMulPerm_32f, zylsMulPerm_32f_I);
    checkProducts<double>(zylsMulPack_64f, zylsMulPack_64f_I, zylsMulPackConj_64f_I, zylsMulPerm_64f, zylsMulPerm_64f_I);
}

TEST(PackedProducts, ValuesGivenForTheFamily)
{
    // Worked by bins: X[0] gives 2*3 = 6, X[1] gives (1+2i)(3+4i) = -5+10i, and X[2], the last
    // slot, gives 3*5 = 15.
    const float a[4] = {2, 1, 2, 3}, b[4] = {3, 3, 4, 5};
    float d[4];
    ASSERT_EQ(zylsMulPack_32f(a, b, d, 4), StatusOk);
    EXPECT_TRUE(d[0] == 6 && d[1] == -5 && d[2] == 10 && d[3] == 15);
    const float s[4] = {1, 1, 2, 0};
    float t[4] = {1, 3, 4, 0};
    ASSERT_EQ(zylsMulPackConj_32f_I(s, t, 4), StatusOk);
    EXPECT_TRUE(t[0] == 1 && t[1] == 11 && t[2] == 2 && t[3] == 0);
    // For even n the first two slots of Perm are independent reals, 2*5 = 10 and 3*7 = 21, and the
    // complex pair (1+2i)(3+4i) follows.
    const double p[4] = {2, 3, 1, 2};
    double q[4] = {5, 7, 3, 4};
    ASSERT_EQ(zylsMulPerm_64f_I(p, q, 4), StatusOk);
    EXPECT_TRUE(q[0] == 10 && q[1] == 21 && q[2] == -5 && q[3] == 10);
    // With odd n slot 1 already belongs to a complex pair: (1+2i)(3+4i) = -5+10i, then
    // (3+0i)(1+1i) = 3+3i.
    const double p5[5] = {2, 1, 2, 3, 0};
    double q5[5] = {5, 3, 4, 1, 1};
    ASSERT_EQ(zylsMulPerm_64f_I(p5, q5, 5), StatusOk);
    EXPECT_TRUE(q5[0] == 10 && q5[1] == -5 && q5[2] == 10 && q5[3] == 3 && q5[4] == 3);
}

// ---- expansions --------------------------------------------------------------------------

// The full spectrum: Y[k] = X[k] up to n/2, Y[k] = conj(X[n - k]) above.
template <class F>
std::vector<Cx<F>> expand(const std::vector<Cx<F>>& x, int n)
{
    std::vector<Cx<F>> y(n);
    for (int k = 0; k < n; ++k) {
        // The middle bin is copied unchanged, with whatever imaginary part it holds. For n = 5,
        // Y[3] comes from X[2] and Y[4] from X[1].
        if (k <= n / 2) {
            y[k] = x[k];
        } else {
            y[k] = x[n - k];
            // Flips the sign bit whatever the value is, so an imaginary part of +0 turns into -0
            // in the mirrored half, and the bitwise comparison expects exactly that.
            y[k].im = std::copysign(y[k].im, std::signbit(y[k].im) ? F(1) : F(-1));
        }
    }
    return y;
}

// The length n counts complex outputs, not inputs: Ccs reads n/2 + 1 complex values, Pack and Perm
// read n reals. An in-place buffer must therefore have room for n complex values although the
// input fills only its beginning.
template <class F, class C>
void checkExpansions(StatusCode (*ccs)(const C*, C*, int32_t), StatusCode (*ccsI)(C*, int32_t),
                     StatusCode (*ccsL)(const C*, C*, int64_t), StatusCode (*ccsIL)(C*, int64_t),
                     StatusCode (*pack)(const F*, C*, int32_t), StatusCode (*packI)(C*, int32_t),
                     StatusCode (*packL)(const F*, C*, int64_t), StatusCode (*packIL)(C*, int64_t),
                     StatusCode (*perm)(const F*, C*, int32_t), StatusCode (*permI)(C*, int32_t))
{
    auto same = [](const C& c, const Cx<F>& x) { return sameBits(c.re, x.re) && sameBits(c.im, x.im); };
    for (int n : spectrumLengths()) {
        // Ccs: the stored imaginary parts of X[0] and X[n/2] are kept.
        const auto raw = randomVector<F>(2 * (n / 2 + 1));
        std::vector<Cx<F>> x(n / 2 + 1);
        std::memcpy(x.data(), raw.data(), raw.size() * sizeof(F));
        const auto want = expand(x, n);
        std::vector<C> d(n + 1), dl(n + 1), io(n + 1), iol(n + 1);
        std::memcpy(io.data(), x.data(), x.size() * sizeof(C));
        // The copy has to be taken before ccsI runs, because that call replaces the half spectrum
        // in io with the full one.
        iol = io;
        d[n] = C{F(55), F(55)};
        ASSERT_EQ(ccs(reinterpret_cast<const C*>(x.data()), d.data(), n), StatusOk);
        ASSERT_EQ(ccsL(reinterpret_cast<const C*>(x.data()), dl.data(), n), StatusOk);
        ASSERT_EQ(ccsI(io.data(), n), StatusOk);
        ASSERT_EQ(ccsIL(iol.data(), n), StatusOk);
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(same(d[k], want[k]) && same(dl[k], want[k]) && same(io[k], want[k]) && same(iol[k], want[k]))
                << "Ccs n " << n << " k " << k;
        ASSERT_EQ(d[n].re, F(55));

        struct Form {
            Layout l;
            StatusCode (*two)(const F*, C*, int32_t);
            StatusCode (*inPlace)(C*, int32_t);
            StatusCode (*twoL)(const F*, C*, int64_t);
            StatusCode (*inPlaceL)(C*, int64_t);
        };
        // Perm is given no functions with a 64-bit length, so its last two pointers are null and
        // the block under f.twoL is skipped for it.
        for (const Form f : {Form{Layout::Pack, pack, packI, packL, packIL}, Form{Layout::Perm, perm, permI, nullptr, nullptr}}) {
            const auto p = randomVector<F>(n);
            const auto w = expand(unpack(f.l, p.data(), n), n);
            std::vector<C> e(n + 1), buf(n + 1), same2(n + 1);
            e[n] = C{F(55), F(55)};
            ASSERT_EQ(f.two(p.data(), e.data(), n), StatusOk);
            // The n reals fill the first half of the buffer and the output grows over them. In
            // Pack with n = 5, writing Y[1] covers reals 2 and 3, which hold the imaginary part of
            // X[1] and the real part of X[2], so the order of reads and writes matters.
            std::memcpy(buf.data(), p.data(), n * sizeof(F));
            same2 = buf;
            ASSERT_EQ(f.inPlace(buf.data(), n), StatusOk);
            ASSERT_EQ(f.two(reinterpret_cast<const F*>(same2.data()), same2.data(), n), StatusOk); // equal pointers: in place
            for (int k = 0; k < n; ++k)
                ASSERT_TRUE(same(e[k], w[k]) && same(buf[k], w[k]) && same(same2[k], w[k]))
                    << (f.l == Layout::Pack ? "Pack" : "Perm") << " n " << n << " k " << k;
            ASSERT_EQ(e[n].re, F(55));
            if (f.twoL) {
                std::vector<C> el(n), bl(n);
                std::memcpy(bl.data(), p.data(), n * sizeof(F));
                ASSERT_EQ(f.twoL(p.data(), el.data(), n), StatusOk);
                ASSERT_EQ(f.inPlaceL(bl.data(), n), StatusOk);
                for (int k = 0; k < n; ++k)
                    ASSERT_TRUE(same(el[k], w[k]) && same(bl[k], w[k])) << "Pack_L n " << n;
            }
        }
    }
}

TEST(SpectrumExpansion, CcsPackPerm)
{
    checkExpansions<float, Zyl32fc>(zylsConjCcs_32fc, zylsConjCcs_32fc_I, zylsConjCcs_32fc_L, zylsConjCcs_32fc_I_L,
                                    zylsConjPack_32fc, zylsConjPack_32fc_I, zylsConjPack_32fc_L, zylsConjPack_32fc_I_L,
                                    zylsConjPerm_32fc, zylsConjPerm_32fc_I);
    checkExpansions<double, Zyl64fc>(zylsConjCcs_64fc, zylsConjCcs_64fc_I, zylsConjCcs_64fc_L, zylsConjCcs_64fc_I_L,
                                     zylsConjPack_64fc, zylsConjPack_64fc_I, zylsConjPack_64fc_L, zylsConjPack_64fc_I_L,
                                     zylsConjPerm_64fc, zylsConjPerm_64fc_I);
}

TEST(SpectrumExpansion, ValuesGivenForTheFamily)
{
    const float p5[5] = {1, 2, 3, 4, 5};
    Zyl32fc y[5];
    ASSERT_EQ(zylsConjPack_32fc(p5, y, 5), StatusOk);
    // X[1] = 2+3i and X[2] = 4+5i, so the upper half is their conjugates in reverse, 4-5i and then
    // 2-3i. The comparison by bytes also requires the imaginary part of X[0] to be +0.
    const float w5[10] = {1, 0, 2, 3, 4, 5, 4, -5, 2, -3};
    EXPECT_EQ(std::memcmp(y, w5, sizeof w5), 0);
    const float p4[4] = {1, 2, 3, 4};
    ASSERT_EQ(zylsConjPack_32fc(p4, y, 4), StatusOk);
    const float w4[8] = {1, 0, 2, 3, 4, 0, 2, -3};
    EXPECT_EQ(std::memcmp(y, w4, sizeof w4), 0);
    ASSERT_EQ(zylsConjPerm_32fc(p4, y, 4), StatusOk); // [a, d, b, c] with a=1 d=2 b=3 c=4
    const float v4[8] = {1, 0, 3, 4, 2, 0, 3, -4};
    EXPECT_EQ(std::memcmp(y, v4, sizeof v4), 0);
    // With n = 2 there is no complex pair, and both reals come out with an imaginary part of +0.
    ASSERT_EQ(zylsConjPerm_32fc(p4, y, 2), StatusOk);
    const float v2[4] = {1, 0, 2, 0};
    EXPECT_EQ(std::memcmp(y, v2, sizeof v2), 0);
    // The imaginary parts 7 and 8 of the first and middle bins are passed through, not cleared,
    // and the one mirrored value is the conjugate of bin 1.
    const Zyl32fc c[3] = {{1, 7}, {2, 3}, {4, 8}};
    ASSERT_EQ(zylsConjCcs_32fc(c, y, 4), StatusOk);
    const float u4[8] = {1, 7, 2, 3, 4, 8, 2, -3};
    EXPECT_EQ(std::memcmp(y, u4, sizeof u4), 0);
    ASSERT_EQ(zylsConjPack_32fc(p4, y, 1), StatusOk);
    EXPECT_TRUE(y[0].re == 1 && y[0].im == 0 && !std::signbit(y[0].im));
}

TEST(SpectrumChecks, StatusesAndNothingWritten)
{
    // The destinations are filled with 9 so that the last loop can tell whether a rejected call
    // wrote to them. The sources hold other values, so a stray copy would show.
    float f[4] = {9, 9, 9, 9};
    double g[4] = {9, 9, 9, 9};
    Zyl32fc c[4] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    Zyl64fc z[4] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    const float sf[4] = {1, 2, 3, 4};
    const double sg[4] = {1, 2, 3, 4};
    const Zyl32fc sc[4] = {};
    const Zyl64fc sz[4] = {};
    struct Case {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    // Some entries break two rules at once: a null pointer with length 0 must report the pointer,
    // which fixes the order of the checks. Lengths of -1 and -4 must be refused like 0.
    const Case cases[] = {
        {"MulPack_32f", [&] { return zylsMulPack_32f(nullptr, sf, f, 4); }, StatusNullPointer},
        {"MulPack_32f len", [&] { return zylsMulPack_32f(sf, sf, f, 0); }, StatusBadSize},
        {"MulPack_32f_I", [&] { return zylsMulPack_32f_I(sf, nullptr, 4); }, StatusNullPointer},
        {"MulPack_64f", [&] { return zylsMulPack_64f(sg, sg, nullptr, 0); }, StatusNullPointer},
        {"MulPack_64f_I len", [&] { return zylsMulPack_64f_I(sg, g, 0); }, StatusBadSize},
        {"MulPackConj_32f_I", [&] { return zylsMulPackConj_32f_I(nullptr, f, 4); }, StatusNullPointer},
        {"MulPackConj_64f_I len", [&] { return zylsMulPackConj_64f_I(sg, g, -1); }, StatusBadSize},
        {"MulPerm_32f", [&] { return zylsMulPerm_32f(sf, nullptr, f, 4); }, StatusNullPointer},
        {"MulPerm_32f_I len", [&] { return zylsMulPerm_32f_I(sf, f, 0); }, StatusBadSize},
        {"MulPerm_64f", [&] { return zylsMulPerm_64f(sg, sg, g, 0); }, StatusBadSize},
        {"MulPerm_64f_I", [&] { return zylsMulPerm_64f_I(nullptr, g, 4); }, StatusNullPointer},
        {"ConjCcs_32fc", [&] { return zylsConjCcs_32fc(sc, nullptr, 4); }, StatusNullPointer},
        {"ConjCcs_32fc_I len", [&] { return zylsConjCcs_32fc_I(c, 0); }, StatusBadSize},
        {"ConjCcs_32fc_L pointers first", [&] { return zylsConjCcs_32fc_L(nullptr, c, 0); }, StatusNullPointer},
        {"ConjCcs_32fc_I_L len", [&] { return zylsConjCcs_32fc_I_L(c, 0); }, StatusBadSize},
        {"ConjCcs_64fc", [&] { return zylsConjCcs_64fc(nullptr, z, 4); }, StatusNullPointer},
        {"ConjCcs_64fc_I", [&] { return zylsConjCcs_64fc_I(nullptr, 4); }, StatusNullPointer},
        {"ConjCcs_64fc_L len", [&] { return zylsConjCcs_64fc_L(sz, z, -4); }, StatusBadSize},
        {"ConjCcs_64fc_I_L", [&] { return zylsConjCcs_64fc_I_L(nullptr, 0); }, StatusNullPointer},
        {"ConjPack_32fc", [&] { return zylsConjPack_32fc(sf, nullptr, 4); }, StatusNullPointer},
        {"ConjPack_32fc_I len", [&] { return zylsConjPack_32fc_I(c, 0); }, StatusBadSize},
        {"ConjPack_32fc_L pointers first", [&] { return zylsConjPack_32fc_L(nullptr, c, 0); }, StatusNullPointer},
        {"ConjPack_32fc_I_L", [&] { return zylsConjPack_32fc_I_L(nullptr, 4); }, StatusNullPointer},
        {"ConjPack_64fc len", [&] { return zylsConjPack_64fc(sg, z, 0); }, StatusBadSize},
        {"ConjPack_64fc_I", [&] { return zylsConjPack_64fc_I(nullptr, 4); }, StatusNullPointer},
        {"ConjPack_64fc_L", [&] { return zylsConjPack_64fc_L(sg, nullptr, 4); }, StatusNullPointer},
        {"ConjPack_64fc_I_L len", [&] { return zylsConjPack_64fc_I_L(z, 0); }, StatusBadSize},
        {"ConjPerm_32fc", [&] { return zylsConjPerm_32fc(nullptr, c, 4); }, StatusNullPointer},
        {"ConjPerm_32fc_I len", [&] { return zylsConjPerm_32fc_I(c, 0); }, StatusBadSize},
        {"ConjPerm_64fc len", [&] { return zylsConjPerm_64fc(sg, z, 0); }, StatusBadSize},
        {"ConjPerm_64fc_I", [&] { return zylsConjPerm_64fc_I(nullptr, 4); }, StatusNullPointer},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(cs.call(), cs.want) << cs.name;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f[i] == 9 && g[i] == 9 && c[i].re == 9 && c[i].im == 9 && z[i].re == 9 && z[i].im == 9);
}

} // namespace
