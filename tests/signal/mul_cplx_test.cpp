// Complex element movement: conjugation, reversed conjugation, planes.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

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

template <class C, class F>
std::vector<C> randomComplex(size_t n)
{
    auto p = randomVector<F>(2 * n);
    if constexpr (std::is_floating_point_v<F>) {
        // Signed zeros, infinities and NaNs with payloads must pass bit for bit.
        const F specials[] = {F(0), F(-0.0), std::numeric_limits<F>::infinity(), -std::numeric_limits<F>::infinity(),
                              std::numeric_limits<F>::quiet_NaN(), -std::numeric_limits<F>::signaling_NaN()};
        for (size_t i = 0; i < 2 * n; i += 7)
            p[i] = specials[(i / 7) % 6];
    } else {
        for (size_t i = 1; i < 2 * n; i += 5)
            p[i] = std::numeric_limits<F>::min();
    }
    std::vector<C> v(n);
    std::memcpy(v.data(), p.data(), n * sizeof(C));
    return v;
}

template <class F>
uint64_t bitsOf(F x)
{
    if constexpr (sizeof(F) == 2)
        return std::bit_cast<uint16_t>(x);
    else if constexpr (sizeof(F) == 4)
        return std::bit_cast<uint32_t>(x);
    else
        return std::bit_cast<uint64_t>(x);
}

// The conjugate: floating-point parts get their sign bit flipped, 16-bit ones
// are negated with saturation.
template <class C>
C refConj(C x)
{
    using F = decltype(x.re);
    if constexpr (std::is_floating_point_v<F>)
        x.im = std::copysign(x.im, std::signbit(x.im) ? F(1) : F(-1));
    else
        x.im = x.im == std::numeric_limits<F>::min() ? std::numeric_limits<F>::max() : F(-x.im);
    return x;
}

template <class C>
bool same(const C& a, const C& b)
{
    return bitsOf(a.re) == bitsOf(b.re) && bitsOf(a.im) == bitsOf(b.im);
}

template <class C>
void checkConj(StatusCode (*fn)(const C*, C*, int32_t), StatusCode (*fnI)(C*, int32_t),
               StatusCode (*flip)(const C*, C*, int32_t))
{
    using F = decltype(C{}.re);
    for (int len : kernelLengths<C>()) {
        const auto s = randomComplex<C, F>(len);
        for (size_t off : {size_t(0), sizeof(F)}) {
            Guarded<C> d(len, off), f(len, off);
            std::vector<C> io = s;
            ASSERT_EQ(fn(s.data(), d.p, len), StatusOk);
            ASSERT_EQ(fnI(io.data(), len), StatusOk);
            ASSERT_EQ(flip(s.data(), f.p, len), StatusOk);
            for (int i = 0; i < len; ++i) {
                ASSERT_TRUE(same(d.p[i], refConj(s[i])) && same(io[i], refConj(s[i]))) << "len " << len << " i " << i;
                ASSERT_TRUE(same(f.p[i], refConj(s[len - 1 - i]))) << "flip len " << len << " i " << i;
            }
            ASSERT_TRUE(d.guardsIntact() && f.guardsIntact());
        }
    }
}

TEST(Conj, EveryTypeForwardAndReversed)
{
    checkConj<Zyl16sc>(zylsConj_16sc, zylsConj_16sc_I, zylsConjFlip_16sc);
    checkConj<Zyl32fc>(zylsConj_32fc, zylsConj_32fc_I, zylsConjFlip_32fc);
    checkConj<Zyl64fc>(zylsConj_64fc, zylsConj_64fc_I, zylsConjFlip_64fc);

    const Zyl16sc s[2] = {{5, -32768}, {-32768, 32767}};
    Zyl16sc d[2];
    ASSERT_EQ(zylsConj_16sc(s, d, 2), StatusOk);
    EXPECT_TRUE(d[0].re == 5 && d[0].im == 32767 && d[1].re == -32768 && d[1].im == -32767);
    const Zyl32fc z{1.0f, 0.0f};
    Zyl32fc w;
    ASSERT_EQ(zylsConj_32fc(&z, &w, 1), StatusOk);
    EXPECT_TRUE(w.re == 1.0f && std::signbit(w.im) && w.im == 0.0f);
    const Zyl32fc t[3] = {{1, 2}, {3, 4}, {5, 6}};
    Zyl32fc u[3];
    ASSERT_EQ(zylsConjFlip_32fc(t, u, 3), StatusOk);
    EXPECT_TRUE(u[0].re == 5 && u[0].im == -6 && u[1].re == 3 && u[1].im == -4 && u[2].re == 1 && u[2].im == -2);
}

TEST(Conj, SixtyFourBitLengths)
{
    const auto s = randomComplex<Zyl32fc, float>(300);
    const auto t = randomComplex<Zyl64fc, double>(300);
    std::vector<Zyl32fc> d(300), io = s;
    std::vector<Zyl64fc> e(300), jo = t;
    ASSERT_EQ(zylsConj_32fc_L(s.data(), d.data(), 300), StatusOk);
    ASSERT_EQ(zylsConj_32fc_I_L(io.data(), 300), StatusOk);
    ASSERT_EQ(zylsConj_64fc_L(t.data(), e.data(), 300), StatusOk);
    ASSERT_EQ(zylsConj_64fc_I_L(jo.data(), 300), StatusOk);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(same(d[i], refConj(s[i])) && same(io[i], refConj(s[i])));
        ASSERT_TRUE(same(e[i], refConj(t[i])) && same(jo[i], refConj(t[i])));
    }
}

// ---- planes ----------------------------------------------------------------------------------

template <class C>
void checkPlanes(StatusCode (*re)(const C*, decltype(C{}.re)*, int32_t), StatusCode (*im)(const C*, decltype(C{}.re)*, int32_t),
                 StatusCode (*both)(const C*, decltype(C{}.re)*, decltype(C{}.re)*, int32_t),
                 StatusCode (*join)(const decltype(C{}.re)*, const decltype(C{}.re)*, C*, int32_t), std::vector<int> lens)
{
    using F = decltype(C{}.re);
    for (int len : lens) {
        const auto s = randomComplex<C, F>(len);
        for (size_t off : {size_t(0), sizeof(F)}) {
            Guarded<F> r(len, off), i(len, off), r2(len, off), i2(len, off);
            Guarded<C> j(len, off), jr(len, off), ji(len, off);
            ASSERT_EQ(re(s.data(), r.p, len), StatusOk);
            ASSERT_EQ(im(s.data(), i.p, len), StatusOk);
            ASSERT_EQ(both(s.data(), r2.p, i2.p, len), StatusOk);
            ASSERT_EQ(join(r.p, i.p, j.p, len), StatusOk);
            ASSERT_EQ(join(r.p, nullptr, jr.p, len), StatusOk);
            ASSERT_EQ(join(nullptr, i.p, ji.p, len), StatusOk);
            for (int k = 0; k < len; ++k) {
                ASSERT_TRUE(bitsOf(r.p[k]) == bitsOf(s[k].re) && bitsOf(i.p[k]) == bitsOf(s[k].im)) << len << " " << k;
                ASSERT_TRUE(bitsOf(r2.p[k]) == bitsOf(s[k].re) && bitsOf(i2.p[k]) == bitsOf(s[k].im));
                ASSERT_TRUE(same(j.p[k], s[k]));
                ASSERT_TRUE(same(jr.p[k], C{s[k].re, F(0)}) && same(ji.p[k], C{F(0), s[k].im}));
            }
            ASSERT_TRUE(r.guardsIntact() && i.guardsIntact() && r2.guardsIntact() && i2.guardsIntact() &&
                        j.guardsIntact() && jr.guardsIntact() && ji.guardsIntact());
        }
    }
}

TEST(Planes, SplitAndJoin)
{
    checkPlanes<Zyl16sc>(zylsReal_16sc, zylsImag_16sc, zylsCplxToReal_16sc, zylsRealToCplx_16s, kernelLengths<Zyl16sc>());
    checkPlanes<Zyl32fc>(zylsReal_32fc, zylsImag_32fc, zylsCplxToReal_32fc, zylsRealToCplx_32f, kernelLengths<Zyl32fc>());
    // Past 174770 elements the 64fc planes stream their stores.
    auto lens = kernelLengths<Zyl64fc>();
    lens.push_back(174771);
    lens.push_back(200003);
    checkPlanes<Zyl64fc>(zylsReal_64fc, zylsImag_64fc, zylsCplxToReal_64fc, zylsRealToCplx_64f, lens);
}

TEST(Planes, SixtyFourBitLengths)
{
    const auto s = randomComplex<Zyl32fc, float>(100);
    std::vector<float> r(100), i(100);
    std::vector<Zyl32fc> j(100);
    ASSERT_EQ(zylsCplxToReal_32fc_L(s.data(), r.data(), i.data(), 100), StatusOk);
    ASSERT_EQ(zylsRealToCplx_32f_L(r.data(), i.data(), j.data(), 100), StatusOk);
    EXPECT_EQ(std::memcmp(j.data(), s.data(), 100 * sizeof(Zyl32fc)), 0);
    ASSERT_EQ(zylsRealToCplx_32f_L(nullptr, i.data(), j.data(), 100), StatusOk);
    EXPECT_TRUE(j[7].re == 0.0f && !std::signbit(j[7].re));
    const auto t = randomComplex<Zyl64fc, double>(100);
    std::vector<double> a(100), b(100);
    std::vector<Zyl64fc> k(100);
    ASSERT_EQ(zylsCplxToReal_64fc_L(t.data(), a.data(), b.data(), 100), StatusOk);
    ASSERT_EQ(zylsRealToCplx_64f_L(a.data(), b.data(), k.data(), 100), StatusOk);
    EXPECT_EQ(std::memcmp(k.data(), t.data(), 100 * sizeof(Zyl64fc)), 0);
    ASSERT_EQ(zylsRealToCplx_64f_L(a.data(), nullptr, k.data(), 100), StatusOk);
    EXPECT_TRUE(k[3].im == 0.0 && !std::signbit(k[3].im));
}

// Interleaving into a destination that overlaps a source gives the values of
// one element at a time in ascending order.
TEST(Planes, RealToCplxOverlap)
{
    std::vector<double> buf(64);
    for (int i = 0; i < 64; ++i)
        buf[i] = i + 0.5;
    std::vector<double> ref = buf;
    const double* re = ref.data() + 8;
    for (int i = 0; i < 20; ++i) {
        const double r = re[i], m = ref[40 + i];
        ref[2 * i] = r;
        ref[2 * i + 1] = m;
    }
    ASSERT_EQ(zylsRealToCplx_64f(buf.data() + 8, buf.data() + 40, reinterpret_cast<Zyl64fc*>(buf.data()), 20), StatusOk);
    EXPECT_EQ(buf, ref);
}

TEST(ConjAndPlanesChecks, StatusesAndNothingWritten)
{
    Zyl16sc a[2] = {{9, 9}, {9, 9}};
    Zyl32fc b[2] = {{9, 9}, {9, 9}};
    Zyl64fc c[2] = {{9, 9}, {9, 9}};
    int16_t h[2] = {9, 9};
    float f[2] = {9, 9};
    double g[2] = {9, 9};
    const Zyl16sc sa[2] = {{1, 2}, {3, 4}};
    const Zyl32fc sb[2] = {{1, 2}, {3, 4}};
    const Zyl64fc sc[2] = {{1, 2}, {3, 4}};
    const int16_t sh[2] = {1, 2};
    const float sf[2] = {1, 2};
    const double sg[2] = {1, 2};
    struct Case {
        const char* name;
        std::function<StatusCode()> call;
        StatusCode want;
    };
    const Case cases[] = {
        {"Conj_16sc", [&] { return zylsConj_16sc(nullptr, a, 0); }, StatusNullPointer},
        {"Conj_16sc len", [&] { return zylsConj_16sc(sa, a, 0); }, StatusBadSize},
        {"Conj_16sc_I", [&] { return zylsConj_16sc_I(nullptr, 2); }, StatusNullPointer},
        {"Conj_32fc", [&] { return zylsConj_32fc(sb, nullptr, 2); }, StatusNullPointer},
        {"Conj_32fc_I len", [&] { return zylsConj_32fc_I(b, -2); }, StatusBadSize},
        {"Conj_64fc", [&] { return zylsConj_64fc(nullptr, c, 2); }, StatusNullPointer},
        {"Conj_64fc_I len", [&] { return zylsConj_64fc_I(c, 0); }, StatusBadSize},
        {"Conj_32fc_L length first", [&] { return zylsConj_32fc_L(nullptr, nullptr, 0); }, StatusBadSize},
        {"Conj_32fc_L", [&] { return zylsConj_32fc_L(sb, nullptr, 2); }, StatusNullPointer},
        {"Conj_32fc_I_L", [&] { return zylsConj_32fc_I_L(nullptr, 2); }, StatusNullPointer},
        {"Conj_64fc_L", [&] { return zylsConj_64fc_L(nullptr, c, 0); }, StatusBadSize},
        {"Conj_64fc_I_L", [&] { return zylsConj_64fc_I_L(nullptr, 2); }, StatusNullPointer},
        {"ConjFlip_16sc", [&] { return zylsConjFlip_16sc(sa, nullptr, 2); }, StatusNullPointer},
        {"ConjFlip_32fc len", [&] { return zylsConjFlip_32fc(sb, b, 0); }, StatusBadSize},
        {"ConjFlip_64fc", [&] { return zylsConjFlip_64fc(nullptr, c, 0); }, StatusNullPointer},
        {"Real_16sc", [&] { return zylsReal_16sc(sa, nullptr, 2); }, StatusNullPointer},
        {"Real_32fc len", [&] { return zylsReal_32fc(sb, f, 0); }, StatusBadSize},
        {"Real_64fc", [&] { return zylsReal_64fc(nullptr, g, 2); }, StatusNullPointer},
        {"Imag_16sc len", [&] { return zylsImag_16sc(sa, h, 0); }, StatusBadSize},
        {"Imag_32fc", [&] { return zylsImag_32fc(nullptr, f, 0); }, StatusNullPointer},
        {"Imag_64fc", [&] { return zylsImag_64fc(sc, nullptr, 2); }, StatusNullPointer},
        {"CplxToReal_16sc", [&] { return zylsCplxToReal_16sc(sa, h, nullptr, 2); }, StatusNullPointer},
        {"CplxToReal_32fc", [&] { return zylsCplxToReal_32fc(sb, f, nullptr, 2); }, StatusNullPointer},
        {"CplxToReal_64fc len", [&] { return zylsCplxToReal_64fc(sc, g, g, 0); }, StatusBadSize},
        {"CplxToReal_32fc_L", [&] { return zylsCplxToReal_32fc_L(sb, nullptr, f, 2); }, StatusNullPointer},
        {"CplxToReal_64fc_L length first", [&] { return zylsCplxToReal_64fc_L(nullptr, nullptr, nullptr, 0); }, StatusBadSize},
        {"RealToCplx_16s dst", [&] { return zylsRealToCplx_16s(sh, sh, nullptr, 0); }, StatusNullPointer},
        {"RealToCplx_16s len", [&] { return zylsRealToCplx_16s(nullptr, nullptr, a, 0); }, StatusBadSize},
        {"RealToCplx_16s both null", [&] { return zylsRealToCplx_16s(nullptr, nullptr, a, 2); }, StatusNullPointer},
        {"RealToCplx_32f both null", [&] { return zylsRealToCplx_32f(nullptr, nullptr, b, 2); }, StatusNullPointer},
        {"RealToCplx_64f len", [&] { return zylsRealToCplx_64f(sg, sg, c, -1); }, StatusBadSize},
        {"RealToCplx_32f_L", [&] { return zylsRealToCplx_32f_L(sf, sf, nullptr, 2); }, StatusNullPointer},
        {"RealToCplx_64f_L both null", [&] { return zylsRealToCplx_64f_L(nullptr, nullptr, c, 2); }, StatusNullPointer},
        {"RealToCplx_64f_L len", [&] { return zylsRealToCplx_64f_L(sg, sg, nullptr, 0); }, StatusBadSize},
    };
    for (const auto& cs : cases)
        EXPECT_EQ(cs.call(), cs.want) << cs.name;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(a[i].re == 9 && a[i].im == 9 && b[i].re == 9 && b[i].im == 9 && c[i].re == 9 && c[i].im == 9);
        EXPECT_TRUE(h[i] == 9 && f[i] == 9 && g[i] == 9);
    }
}

} // namespace
