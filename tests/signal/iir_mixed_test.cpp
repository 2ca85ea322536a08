// Mixed-precision IIR filtering: integer and single-precision data through
// single- or double-precision taps, the scaled, saturating output
// conversion, in-place forms, the direct-form-I 32-bit kind and the
// multi-channel forms.
#include "zylsignal.h"

#include "tests/signal/iir_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace iirtest;

namespace {

// Every mixed form behind one signature on LC data: taps are given in long
// double complex and converted to the tap type; data elements are converted
// to and from the data type.
struct Mixed {
    const char* name;
    bool cplx, tapDouble, biquad;
    // Width and format of one real part; complex kinds store two such parts for each element. It
    // also decides whether the scale factor has any effect, because the float kinds ignore it.
    int dataKind; // 0: int16, 1: int32, 2: float
    StatusCode (*sizeFn)(int32_t, int32_t*);
    // Taps arrive as raw bytes already in the tap type, and no delay line can be passed, so states
    // made through the table start with a null line.
    StatusCode (*initFn)(IIRState**, const void*, int32_t, uint8_t*);
    StatusCode (*filt)(const void*, void*, int32_t, IIRState*, int32_t);
    StatusCode (*filtI)(void*, int32_t, IIRState*, int32_t);
};

// Taking the library function as a template argument yields an ordinary function with the common
// signature, so its address fits in the table. The casts happen inside the wrapper, and the
// library function is called through its true type.
template <class C, StatusCode (*F)(IIRState**, const C*, int32_t, const C*, uint8_t*)>
StatusCode initM(IIRState** pp, const void* t, int32_t n, uint8_t* b)
{
    return F(pp, static_cast<const C*>(t), n, nullptr, b);
}
template <class D, StatusCode (*F)(const D*, D*, int32_t, IIRState*, int32_t)>
StatusCode fS(const void* s, void* d, int32_t n, IIRState* st, int32_t sf)
{
    return F(static_cast<const D*>(s), static_cast<D*>(d), n, st, sf);
}
template <class D, StatusCode (*F)(D*, int32_t, IIRState*, int32_t)>
StatusCode fSI(void* d, int32_t n, IIRState* st, int32_t sf)
{
    return F(static_cast<D*>(d), n, st, sf);
}
// Float outputs have no scale factor. The last parameter is accepted and dropped so that these
// forms share a signature with the scaled ones.
template <class D, StatusCode (*F)(const D*, D*, int32_t, IIRState*)>
StatusCode fF(const void* s, void* d, int32_t n, IIRState* st, int32_t)
{
    return F(static_cast<const D*>(s), static_cast<D*>(d), n, st);
}
template <class D, StatusCode (*F)(D*, int32_t, IIRState*)>
StatusCode fFI(void* d, int32_t n, IIRState* st, int32_t)
{
    return F(static_cast<D*>(d), n, st);
}

// The flags and the data kind must agree with the functions in the same row, because encodeTaps
// and encodeData lay out bytes from them alone. The arbitrary-order and biquad rows of a pair name
// the same filter functions; only the size and init functions differ.
const Mixed kMixed[] = {
    {"32f_16s", false, false, false, 0, zylsIIRGetStateSize32f_16s, initM<float, zylsIIRInit32f_16s>, fS<int16_t, zylsIIR32f_16s_Sfs>, fSI<int16_t, zylsIIR32f_16s_ISfs>},
    {"32f_BiQuad_16s", false, false, true, 0, zylsIIRGetStateSize32f_BiQuad_16s, initM<float, zylsIIRInit32f_BiQuad_16s>, fS<int16_t, zylsIIR32f_16s_Sfs>, fSI<int16_t, zylsIIR32f_16s_ISfs>},
    {"64f_16s", false, true, false, 0, zylsIIRGetStateSize64f_16s, initM<double, zylsIIRInit64f_16s>, fS<int16_t, zylsIIR64f_16s_Sfs>, fSI<int16_t, zylsIIR64f_16s_ISfs>},
    {"64f_BiQuad_16s", false, true, true, 0, zylsIIRGetStateSize64f_BiQuad_16s, initM<double, zylsIIRInit64f_BiQuad_16s>, fS<int16_t, zylsIIR64f_16s_Sfs>, fSI<int16_t, zylsIIR64f_16s_ISfs>},
    {"64f_32s", false, true, false, 1, zylsIIRGetStateSize64f_32s, initM<double, zylsIIRInit64f_32s>, fS<int32_t, zylsIIR64f_32s_Sfs>, fSI<int32_t, zylsIIR64f_32s_ISfs>},
    {"64f_BiQuad_32s", false, true, true, 1, zylsIIRGetStateSize64f_BiQuad_32s, initM<double, zylsIIRInit64f_BiQuad_32s>, fS<int32_t, zylsIIR64f_32s_Sfs>, fSI<int32_t, zylsIIR64f_32s_ISfs>},
    {"64f_32f", false, true, false, 2, zylsIIRGetStateSize64f_32f, initM<double, zylsIIRInit64f_32f>, fF<float, zylsIIR64f_32f>, fFI<float, zylsIIR64f_32f_I>},
    {"64f_BiQuad_32f", false, true, true, 2, zylsIIRGetStateSize64f_BiQuad_32f, initM<double, zylsIIRInit64f_BiQuad_32f>, fF<float, zylsIIR64f_32f>, fFI<float, zylsIIR64f_32f_I>},
    {"32fc_16sc", true, false, false, 0, zylsIIRGetStateSize32fc_16sc, initM<Zyl32fc, zylsIIRInit32fc_16sc>, fS<Zyl16sc, zylsIIR32fc_16sc_Sfs>, fSI<Zyl16sc, zylsIIR32fc_16sc_ISfs>},
    {"32fc_BiQuad_16sc", true, false, true, 0, zylsIIRGetStateSize32fc_BiQuad_16sc, initM<Zyl32fc, zylsIIRInit32fc_BiQuad_16sc>, fS<Zyl16sc, zylsIIR32fc_16sc_Sfs>, fSI<Zyl16sc, zylsIIR32fc_16sc_ISfs>},
    {"64fc_16sc", true, true, false, 0, zylsIIRGetStateSize64fc_16sc, initM<Zyl64fc, zylsIIRInit64fc_16sc>, fS<Zyl16sc, zylsIIR64fc_16sc_Sfs>, fSI<Zyl16sc, zylsIIR64fc_16sc_ISfs>},
    {"64fc_BiQuad_16sc", true, true, true, 0, zylsIIRGetStateSize64fc_BiQuad_16sc, initM<Zyl64fc, zylsIIRInit64fc_BiQuad_16sc>, fS<Zyl16sc, zylsIIR64fc_16sc_Sfs>, fSI<Zyl16sc, zylsIIR64fc_16sc_ISfs>},
    {"64fc_32sc", true, true, false, 1, zylsIIRGetStateSize64fc_32sc, initM<Zyl64fc, zylsIIRInit64fc_32sc>, fS<Zyl32sc, zylsIIR64fc_32sc_Sfs>, fSI<Zyl32sc, zylsIIR64fc_32sc_ISfs>},
    {"64fc_BiQuad_32sc", true, true, true, 1, zylsIIRGetStateSize64fc_BiQuad_32sc, initM<Zyl64fc, zylsIIRInit64fc_BiQuad_32sc>, fS<Zyl32sc, zylsIIR64fc_32sc_Sfs>, fSI<Zyl32sc, zylsIIR64fc_32sc_ISfs>},
    {"64fc_32fc", true, true, false, 2, zylsIIRGetStateSize64fc_32fc, initM<Zyl64fc, zylsIIRInit64fc_32fc>, fF<Zyl32fc, zylsIIR64fc_32fc>, fFI<Zyl32fc, zylsIIR64fc_32fc_I>},
    {"64fc_BiQuad_32fc", true, true, true, 2, zylsIIRGetStateSize64fc_BiQuad_32fc, initM<Zyl64fc, zylsIIRInit64fc_BiQuad_32fc>, fF<Zyl32fc, zylsIIR64fc_32fc>, fFI<Zyl32fc, zylsIIR64fc_32fc_I>},
};

size_t partBytes(const Mixed& m)
{
    return m.dataKind == 0 ? 2 : 4;
}
// A complex 16-bit element takes 4 bytes and a complex 32-bit or float one 8.
size_t elemBytes(const Mixed& m)
{
    return partBytes(m) * (m.cplx ? 2 : 1);
}

std::vector<uint8_t> encodeTaps(const Mixed& m, const std::vector<LC>& t)
{
    // pb is the size of one real part and eb of a whole tap. For real kinds eb equals pb, so the
    // copies below take only the real part and drop the imaginary one. Six complex double taps
    // make 96 bytes.
    const size_t pb = m.tapDouble ? 8 : 4, eb = pb * (m.cplx ? 2 : 1);
    std::vector<uint8_t> out(t.size() * eb);
    for (size_t i = 0; i < t.size(); ++i) {
        if (m.tapDouble) {
            const double v[2] = {double(t[i].real()), double(t[i].imag())};
            std::memcpy(out.data() + i * eb, v, eb);
        } else {
            const float v[2] = {float(t[i].real()), float(t[i].imag())};
            std::memcpy(out.data() + i * eb, v, eb);
        }
    }
    return out;
}

std::vector<uint8_t> encodeData(const Mixed& m, const std::vector<LC>& x)
{
    std::vector<uint8_t> out(x.size() * elemBytes(m));
    for (size_t i = 0; i < x.size(); ++i)
        for (int p = 0; p < (m.cplx ? 2 : 1); ++p) {
            const long double v = p ? x[i].imag() : x[i].real();
            // Parts are interleaved, real before imaginary. For complex 16-bit data, element 3 has
            // its imaginary part at 3 * 4 + 2 = 14.
            uint8_t* d = out.data() + i * elemBytes(m) + p * partBytes(m);
            if (m.dataKind == 0) {
                // The cast cuts off any fraction and is undefined outside the integer range, so
                // callers pass whole numbers that fit.
                const int16_t s = int16_t(v);
                std::memcpy(d, &s, 2);
            } else if (m.dataKind == 1) {
                const int32_t s = int32_t(v);
                std::memcpy(d, &s, 4);
            } else {
                const float s = float(v);
                std::memcpy(d, &s, 4);
            }
        }
    return out;
}

std::vector<LC> decodeData(const Mixed& m, const std::vector<uint8_t>& b)
{
    std::vector<LC> out(b.size() / elemBytes(m));
    for (size_t i = 0; i < out.size(); ++i) {
        // The imaginary part stays 0 for real kinds, which lets the comparisons treat real and
        // complex data alike.
        long double v[2] = {0, 0};
        for (int p = 0; p < (m.cplx ? 2 : 1); ++p) {
            const uint8_t* d = b.data() + i * elemBytes(m) + p * partBytes(m);
            if (m.dataKind == 0) {
                int16_t s;
                std::memcpy(&s, d, 2);
                v[p] = s;
            } else if (m.dataKind == 1) {
                int32_t s;
                std::memcpy(&s, d, 4);
                v[p] = s;
            } else {
                float s;
                std::memcpy(&s, d, 4);
                v[p] = s;
            }
        }
        out[i] = LC(v[0], v[1]);
    }
    return out;
}

// A state for one table row in a buffer of exactly the reported size. As in the plain tests, st
// depends on buf keeping its storage.
struct MState {
    std::vector<uint8_t> buf;
    IIRState* st = nullptr;
    MState(const Mixed& m, const std::vector<LC>& taps, int order)
    {
        int32_t size = 0;
        EXPECT_EQ(m.sizeFn(order, &size), StatusOk);
        buf.resize(size);
        // The encoded taps are a temporary that is gone after this line, so later filtering relies
        // on init having taken over the values.
        EXPECT_EQ(m.initFn(&st, encodeTaps(m, taps).data(), order, buf.data()), StatusOk);
    }
};

long double expected(const Mixed& m, long double v, int sf)
{
    // Float kinds only round to single precision; sf is not used.
    if (m.dataKind == 2)
        return float(v);
    // Multiplies by 2^-sf without rounding, so the only rounding is the one at the end.
    const long double s = std::ldexp(v, -sf);
    const long double hi = m.dataKind == 0 ? 32767 : 2147483647.0L, lo = m.dataKind == 0 ? -32768 : -2147483648.0L;
    // Limits are tested before rounding, so the result always fits the data type. In the default
    // rounding mode ties go to even: v = 10 with sf = 2 gives 2.5 and returns 2, while v = 200000
    // gives 50000 and returns 32767 for 16-bit data.
    return s >= hi ? hi : s <= lo ? lo : std::nearbyint(s);
}

// Random filters against the reference, whole and split, in and out of place.
TEST(IirMixed, MatchesReferenceWithScaling)
{
    for (const Mixed& m : kMixed) {
        // Two sections make 12 taps; order 3 makes 8, four of b followed by four of a.
        const int order = m.biquad ? 2 : 3;
        std::vector<LC> taps;
        if (m.biquad) {
            taps = randomSections(order, m.cplx);
        } else {
            taps = randomNumerator(order, m.cplx);
            const std::vector<LC> a = stableDenominator(order, m.cplx);
            taps.insert(taps.end(), a.begin(), a.end());
        }
        taps = toLv(fromLv<Zyl64fc>(taps)); // the reference sees the double taps
        // Single-precision kinds get the taps rounded to float as well, so that the reference and
        // the state use the same coefficients.
        if (!m.tapDouble)
            for (auto& v : taps)
                v = LC(float(v.real()), float(v.imag()));
        const long double amp = m.dataKind == 0 ? 3000 : m.dataKind == 1 ? 3e8 : 100;
        std::vector<LC> x(1500);
        // Samples are rounded to whole numbers so that encodeData loses nothing and the reference
        // filters the very same input.
        for (auto& v : x)
            v = LC(std::round(uni(-1, 1) * amp), m.cplx ? std::round(uni(-1, 1) * amp) : 0);
        const std::vector<uint8_t> xs = encodeData(m, x);
        const int sf = m.dataKind == 2 ? 0 : 2;
        std::vector<LC> ref;
        // The arbitrary-order taps are cut in two for the reference: with order 3, indices 0 to 3
        // are b and 4 to 7 are a.
        if (m.biquad)
            ref = refCascade(taps, x);
        else
            ref = refFilter({taps.begin(), taps.begin() + order + 1}, {taps.begin() + order + 1, taps.end()}, x);

        // Separate states of the same filter, because a takes the signal in one call and b in
        // several.
        MState a(m, taps, order), b(m, taps, order);
        std::vector<uint8_t> y1(xs.size()), y2 = xs;
        ASSERT_EQ(m.filt(xs.data(), y1.data(), int32_t(x.size()), a.st, sf), StatusOk) << m.name;
        int at = 0;
        // The lengths add up to 1500, the size of x, and must be adjusted along with it.
        for (int p : {1, 3, 17, 1024, 455}) {
            // y2 is a byte vector, so the sample position has to be turned into a byte offset.
            ASSERT_EQ(m.filtI(y2.data() + at * elemBytes(m), p, b.st, sf), StatusOk) << m.name;
            at += p;
        }
        const std::vector<LC> g1 = decodeData(m, y1), g2 = decodeData(m, y2);
        // Integer kinds may miss by one step, since a tiny error near a tie rounds to the
        // neighbouring integer. Single-precision taps add a part that grows with the amplitude: 1
        // + 2e-5 * 3000 = 1.06 for 16-bit data. Float data is allowed 2e-6 * 100 * 10 = 2e-3.
        const long double tol = m.dataKind == 2 ? 2e-6L * amp * 10 : 1.0L + (m.tapDouble ? 0 : 2e-5L * amp);
        for (size_t i = 0; i < x.size(); ++i) {
            const LC e(expected(m, ref[i].real(), sf), expected(m, ref[i].imag(), sf));
            ASSERT_LE(std::abs(g1[i].real() - e.real()), tol) << m.name << " at " << i;
            ASSERT_LE(std::abs(g1[i].imag() - e.imag()), tol) << m.name << " at " << i;
            // Compares the split run with the whole one. Other call lengths need not give the same
            // bits, so this too is a tolerance.
            ASSERT_LE(std::abs(g2[i] - g1[i]), 2 * tol) << m.name << " split at " << i;
        }
        // In place gives exactly the out-of-place result.
        MState c(m, taps, order);
        std::vector<uint8_t> y3 = xs;
        ASSERT_EQ(m.filtI(y3.data(), int32_t(x.size()), c.st, sf), StatusOk);
        // Both runs take the whole signal in one call from a fresh state, which is why equality of
        // bytes can be asked here and not for the split run.
        EXPECT_EQ(y3, y1) << m.name;
    }
}

// A gain filter shows the conversion: saturation on the side of the value,
// rounding to even, scaling by 2^-sf.
TEST(IirMixed, OutputConversion)
{
    struct Case {
        double gain;
        int sf;
        long double want16;
    };
    // Worked values: 5 with sf 1 is 2.5 and goes to 2, 7 with sf 1 is 3.5 and goes to 4, and 20000
    // with sf -1 doubles to 40000 and saturates. 1e12 and -1e30 lie far outside 32 bits as well,
    // so a conversion through a narrower integer would show.
    const Case cases[] = {{40000.4, 0, 32767}, {-40000.4, 0, -32768}, {2.5, 0, 2}, {3.5, 0, 4}, {5, 1, 2},
                          {7, 1, 4},         {20000, -1, 32767},    {1e12, 0, 32767}, {-1e30, 0, -32768}};
    for (const Mixed& m : kMixed) {
        if (m.dataKind != 0)
            continue;
        for (const Case& c : cases) {
            // Only b0 and a0 are nonzero, so y = gain * x in both layouts, with one section or
            // order 1.
            const std::vector<LC> taps = m.biquad ? std::vector<LC>{c.gain, 0, 0, 1, 0, 0}
                                                  : std::vector<LC>{c.gain, 0, 1, 0};
            // Leaves the -1e30 case to the double-precision taps.
            if (!m.tapDouble && std::abs(c.gain) > 1e20)
                continue;
            MState s(m, taps, 1);
            // Input 1 - i for complex kinds sends the two parts to opposite ends of the range in a
            // single sample.
            const std::vector<uint8_t> x = encodeData(m, {LC(1, m.cplx ? -1 : 0)});
            std::vector<uint8_t> y(x.size());
            ASSERT_EQ(m.filt(x.data(), y.data(), 1, s.st, c.sf), StatusOk);
            const LC got = decodeData(m, y)[0];
            EXPECT_EQ(got.real(), c.want16) << m.name << " gain " << c.gain;
            if (m.cplx) {
                // Negating the expected value is not enough at the limits, because the 16-bit
                // range is not symmetric: 32767 pairs with -32768.
                EXPECT_EQ(got.imag(), c.want16 == 32767 ? -32768 : c.want16 == -32768 ? 32767 : -c.want16)
                    << m.name << " gain " << c.gain;
            }
        }
        // A scale factor of 127 zeroes the single-precision forms.
        if (!m.tapDouble) {
            // 7 * 1000 = 7000 divided by 2^127 is far below one half, so the result has to be 0.
            MState s(m, m.biquad ? std::vector<LC>{1000, 0, 0, 1, 0, 0} : std::vector<LC>{1000, 0, 1, 0}, 1);
            const std::vector<uint8_t> x = encodeData(m, {LC(7, 7)});
            // Filled with 0xFF, which reads back as -1, so an output that was never written cannot
            // pass as zero.
            std::vector<uint8_t> y(x.size(), 0xFF);
            ASSERT_EQ(m.filt(x.data(), y.data(), 1, s.st, 127), StatusOk);
            EXPECT_EQ(decodeData(m, y)[0], LC(0)) << m.name;
        }
    }
}

// b0 = 1 returns every 32-bit integer and every finite float unchanged.
TEST(IirMixed, UnitFilterIsExact)
{
    std::vector<int32_t> xi(4000);
    std::vector<float> xf(4000);
    std::mt19937_64 g(3);
    for (size_t i = 0; i < xi.size(); ++i) {
        xi[i] = int32_t(g());
        uint32_t u;
        // Draws again while all eight exponent bits are set, which rules out infinities and NaNs.
        // Subnormal numbers stay in the data and have to come back unchanged too.
        do
            u = uint32_t(g());
        while (((u >> 23) & 0xFF) == 0xFF);
        std::memcpy(&xf[i], &u, 4);
    }
    // The two extremes are placed by hand, as random draws would hardly hit them. They must pass
    // through the saturating conversion untouched.
    xi[0] = std::numeric_limits<int32_t>::min();
    xi[1] = std::numeric_limits<int32_t>::max();
    const double arb[4] = {1, 0, 1, 0}, bq[6] = {1, 0, 0, 1, 0, 0};
    std::vector<uint8_t> buf(100000);
    IIRState* st;
    // All kinds share one buffer; each init builds a new state over the previous one, so only the
    // latest st may be used.
    for (int kind = 0; kind < 3; ++kind) {
        if (kind == 0)
            ASSERT_EQ(zylsIIRInit64f_32s(&st, arb, 1, nullptr, buf.data()), StatusOk);
        else if (kind == 1)
            ASSERT_EQ(zylsIIRInit64f_BiQuad_32s(&st, bq, 1, nullptr, buf.data()), StatusOk);
        else
            ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&st, bq, 1, nullptr, buf.data()), StatusOk);
        std::vector<int32_t> y(xi.size());
        ASSERT_EQ(zylsIIR64f_32s_Sfs(xi.data(), y.data(), int32_t(xi.size()), st, 0), StatusOk);
        EXPECT_EQ(y, xi) << kind;
    }
    ASSERT_EQ(zylsIIRInit64f_32f(&st, arb, 1, nullptr, buf.data()), StatusOk);
    std::vector<float> yf(xf.size());
    ASSERT_EQ(zylsIIR64f_32f(xf.data(), yf.data(), int32_t(xf.size()), st), StatusOk);
    // Compared as bytes, so that even the sign of a zero has to survive.
    EXPECT_EQ(std::memcmp(yf.data(), xf.data(), 4 * xf.size()), 0);
    const Zyl64fc arbc[4] = {{1, 0}, {0, 0}, {1, 0}, {0, 0}};
    ASSERT_EQ(zylsIIRInit64fc_32sc(&st, arbc, 1, nullptr, buf.data()), StatusOk);
    std::vector<Zyl32sc> yc(xi.size() / 2);
    // The 4000 integers are read as 2000 complex values, which puts both extremes into the first
    // element.
    ASSERT_EQ(zylsIIR64fc_32sc_Sfs(reinterpret_cast<const Zyl32sc*>(xi.data()), yc.data(), int32_t(yc.size()), st, 0),
              StatusOk);
    EXPECT_EQ(std::memcmp(yc.data(), xi.data(), 8 * yc.size()), 0);
}

// The direct-form-I line set between calls continues the signal.
TEST(IirMixed, DirectFormOneLineContinues)
{
    // Two sections of six taps. The first has a feedback part of 1, -0.4, 0.2 and the second of 1,
    // 0.1, 0.3.
    const double bq[12] = {0.5, 0.3, 0.2, 1, -0.4, 0.2, 1, -0.5, 0.25, 1, 0.1, 0.3};
    std::vector<int32_t> x(900);
    for (auto& v : x)
        v = int32_t(uni(-1e6, 1e6));
    std::vector<uint8_t> b1(100000), b2(100000);
    IIRState *s1, *s2;
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s1, bq, 2, nullptr, b1.data()), StatusOk);
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s2, bq, 2, nullptr, b2.data()), StatusOk);
    std::vector<int32_t> y1(x.size()), y2(x.size());
    ASSERT_EQ(zylsIIR64f_32s_Sfs(x.data(), y1.data(), int32_t(x.size()), s1, 0), StatusOk);
    // A long filter is integer-exact in its line only when the outputs are
    // integers; compare the outputs after handing over an integer line.
    ASSERT_EQ(zylsIIR64f_32s_Sfs(x.data(), y2.data(), 500, s2, 0), StatusOk);
    // Four values for each of the two sections, in the integer data type.
    int32_t line[8];
    ASSERT_EQ(zylsIIRGetDlyLine64f_DF1_32s(s2, line), StatusOk);
    // Within an input pair the older sample comes first.
    EXPECT_EQ(line[1], x[499]);
    EXPECT_EQ(line[0], x[498]);
    std::vector<uint8_t> b3(100000);
    IIRState* s3;
    // s3 knows the past only through line and takes over at sample 500, where s2 stopped.
    ASSERT_EQ(zylsIIRInit64f_BiQuad_DF1_32s(&s3, bq, 2, line, b3.data()), StatusOk);
    ASSERT_EQ(zylsIIR64f_32s_Sfs(x.data() + 500, y2.data() + 500, 400, s3, 0), StatusOk);
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_LE(std::abs(double(y1[i]) - y2[i]), 3.0) << i;
}

TEST(IirMixed, MultiChannel32s)
{
    const double bq[6] = {0.5, 0.3, 0.2, 1, -0.4, 0.2};
    std::vector<std::vector<uint8_t>> bufs(3, std::vector<uint8_t>(100000));
    IIRState* st[3];
    for (int c = 0; c < 3; ++c)
        ASSERT_EQ(zylsIIRInit64f_BiQuad_32s(&st[c], bq, 1, nullptr, bufs[c].data()), StatusOk);
    std::vector<std::vector<int32_t>> x(3, std::vector<int32_t>(64));
    for (auto& v : x)
        for (auto& e : v)
            e = int32_t(uni(-1e5, 1e5));
    std::vector<std::vector<int32_t>> y(3, std::vector<int32_t>(64, 0));
    const int32_t* src[3] = {x[0].data(), x[1].data(), x[2].data()};
    int32_t* dst[3] = {y[0].data(), y[1].data(), y[2].data()};
    const int32_t sf[3] = {0, 1, 2};
    // This form reports a channel count of 0 as an unsupported parameter, whereas zylsIIR_32f_P
    // and zylsIIR_32f_IP return StatusBadChannelCount.
    EXPECT_EQ(zylsIIR64f_32s_PSfs(src, dst, 64, 0, st, sf), StatusUnsupportedParam);
    EXPECT_EQ(zylsIIR64f_32s_PSfs(src, dst, 64, 3, st, nullptr), StatusNullPointer);
    // Only the last channel has a null state. Channel 1 is filtered before the call stops, and the
    // comparison further down uses its output.
    IIRState* withNull[3] = {st[0], st[1], nullptr};
    EXPECT_EQ(zylsIIR64f_32s_PSfs(src, dst, 64, 3, withNull, sf), StatusNullPointer);
    EXPECT_EQ(y[2], std::vector<int32_t>(64, 0));
    // Channel 1 was filtered with its own scale factor.
    std::vector<uint8_t> rb(100000);
    IIRState* ref;
    ASSERT_EQ(zylsIIRInit64f_BiQuad_32s(&ref, bq, 1, nullptr, rb.data()), StatusOk);
    std::vector<int32_t> r(64);
    ASSERT_EQ(zylsIIR64f_32s_Sfs(x[1].data(), r.data(), 64, ref, 1), StatusOk);
    // The reference starts from a fresh state, so equality also requires that the two refused
    // calls before did not advance the state of channel 1.
    EXPECT_EQ(r, y[1]);
    // The in-place form gives each channel what the out-of-place one gives.
    for (int c = 0; c < 3; ++c)
        ASSERT_EQ(zylsIIRInit64f_BiQuad_32s(&st[c], bq, 1, nullptr, bufs[c].data()), StatusOk);
    // Runs again from fresh states, since the earlier call had moved channels 0 and 1 on; y now
    // holds all three channels.
    ASSERT_EQ(zylsIIR64f_32s_PSfs(src, dst, 64, 3, st, sf), StatusOk);
    for (int c = 0; c < 3; ++c)
        ASSERT_EQ(zylsIIRInit64f_BiQuad_32s(&st[c], bq, 1, nullptr, bufs[c].data()), StatusOk);
    int32_t* io[3] = {x[0].data(), x[1].data(), x[2].data()};
    ASSERT_EQ(zylsIIR64f_32s_IPSfs(io, 64, 3, st, sf), StatusOk);
    // The in-place call has replaced the input by now, so x holds the outputs of all three
    // channels, each scaled by its own factor.
    EXPECT_EQ(x, y);
    // A kind of another combination is refused.
    IIRState* other;
    const double arb[4] = {1, 0, 1, 0};
    // Reuses the memory of ref, which is not used any more. Tap type and order would suit the call
    // below; the state differs in being made for 16-bit data.
    ASSERT_EQ(zylsIIRInit64f_16s(&other, arb, 1, nullptr, rb.data()), StatusOk);
    EXPECT_EQ(zylsIIR64f_32s_Sfs(x[0].data(), y[0].data(), 4, other, 0), StatusBadContext);
}

} // namespace
