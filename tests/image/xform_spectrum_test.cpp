// Packed spectra and complex images: products of packed spectra against the
// product of their full spectra (every parity of width and height, every
// layout, every aliasing of destination and sources), expansion against the
// DFT of a real image, packing back bit for bit, magnitude and phase of
// packed spectra and of complex images against the vector services on the
// expanded rows, polar conversion, and the argument checks.
#include "zylimage.h"
#include "zylsignal.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

using cd = std::complex<double>;

// F(u, v) of a one-channel packed spectrum (k-th of nc channels of ps
// floats) read by the layout rules: real columns 0 and (even W) W - 1 in the
// one-dimensional packed order, complex column pairs 2u - 1, 2u, the other
// half by conjugate symmetry.
cd fullOf(const GuardedImage<float>& P, int u, int v, int k)
{
    // Each mirrored call lands in the stored half, so the recursion ends after at most two steps.
    // With W = 5 and H = 4, F(4, 1) is the conjugate of F(1, 3), which sits in columns 1 and 2 of
    // row 3.
    const int W = P.width(), H = P.height();
    // The modulo keeps row 0 on itself: without it v = 0 would mirror to row H, which does not
    // exist.
    if (u > W / 2)
        return std::conj(fullOf(P, W - u, (H - v) % H, k));
    // Columns 0 and W / 2 are their own mirrors in u, so they hold only half of their rows as
    // independent values. That is why each fits into a single float column.
    if (u == 0 || (W % 2 == 0 && u == W / 2)) {
        const int c = u == 0 ? 0 : W - 1;
        // Only v is reflected here, because u is its own mirror. v = 0 cannot enter this branch,
        // so H - v stays between 1 and H - 1.
        if (v > H / 2)
            return std::conj(fullOf(P, u, H - v, k));
        // Entry v = 0 is self-conjugate and therefore real; converting the float to a complex
        // value gives the imaginary part +0.
        if (v == 0)
            return P.at(c, 0, k);
        // For even H the middle entry is real as well and takes the last row. With H = 4 the
        // column reads Re 0, Re 1, Im 1, Re 2 from top to bottom.
        if (H % 2 == 0 && v == H / 2)
            return P.at(c, H - 1, k);
        return cd(P.at(c, 2 * v - 1, k), P.at(c, 2 * v, k));
    }
    // Interior columns store every row v directly, so no folding in v is needed. For u = 2 the
    // real part is in column 3 and the imaginary part in column 4.
    return cd(P.at(2 * u - 1, v, k), P.at(2 * u, v, k));
}

// The reverse of fullOf: gives the float that belongs in row r, column c of the packed image when
// F holds the full W x H spectrum row by row. It reads only the stored half, so F must already
// have the conjugate symmetry for the two forms to agree.
double packedOf(const std::vector<cd>& F, int W, int H, int r, int c)
{
    auto at = [&](int u, int v) { return F[size_t(v) * W + u]; };
    // With W = 1 only the test for c == 0 applies. With W = 2 both columns are of this real kind
    // and no complex column pair exists.
    if (c == 0 || (W % 2 == 0 && c == W - 1)) {
        const int u = c == 0 ? 0 : W / 2;
        if (r == 0)
            return at(u, 0).real();
        if (H % 2 == 0 && r == H - 1)
            return at(u, H / 2).real();
        // Odd rows carry real parts and even rows imaginary parts: r = 3 gives Re of v = 2, and r
        // = 4 gives Im of v = 2.
        return r % 2 ? at(u, (r + 1) / 2).real() : at(u, r / 2).imag();
    }
    // The same integer division serves both halves of a pair: c = 3 and c = 4 both give u = 2, the
    // first its real part and the second its imaginary part.
    return c % 2 ? at((c + 1) / 2, r).real() : at((c + 1) / 2, r).imag();
}

// Entries are width, then height. Sizes of 1 and 2 reach the cases where a special column or row
// is missing or where no complex pairs remain.
const RoiSize kSizes[] = {{1, 1}, {1, 4}, {1, 5}, {2, 2}, {2, 3}, {5, 4}, {4, 3}, {4, 1}, {5, 1},
                          {7, 7}, {8, 6}, {33, 17}, {16, 2}};

using MulR = StatusCode (*)(const float*, int32_t, const float*, int32_t, float*, int32_t, RoiSize);
using MulIR = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);
// The first index selects the conjugating form, the second the layout. The layout order must match
// kChans and kComp, since the tests index all the tables with the same l.
const MulR kMulR[2][4] = {{zyliMulPack_32f_C1R, zyliMulPack_32f_C3R, zyliMulPack_32f_C4R, zyliMulPack_32f_AC4R},
                          {zyliMulPackConj_32f_C1R, zyliMulPackConj_32f_C3R, zyliMulPackConj_32f_C4R,
                           zyliMulPackConj_32f_AC4R}};
// The in-place operand is the second source as well as the destination. In the conjugating row it
// is therefore also the factor that gets conjugated.
const MulIR kMulIR[2][4] = {{zyliMulPack_32f_C1IR, zyliMulPack_32f_C3IR, zyliMulPack_32f_C4IR, zyliMulPack_32f_AC4IR},
                            {zyliMulPackConj_32f_C1IR, zyliMulPackConj_32f_C3IR, zyliMulPackConj_32f_C4IR,
                             zyliMulPackConj_32f_AC4IR}};
// kChans counts the floats stored per pixel and kComp the channels that are multiplied. They
// differ only for the last layout, whose fourth channel is skipped.
const int kChans[4] = {1, 3, 4, 4}, kComp[4] = {1, 3, 4, 3};

} // namespace

// The product of packed spectra is the packed form of the product of the
// full spectra; the destination coinciding with either source (or the
// in-place form) gives the same bits; alpha and guards stay untouched.
TEST(ImagePackedSpectrum, MultiplicationMatchesFullSpectra)
{
    for (RoiSize sz : kSizes) {
        const int W = sz.width, H = sz.height;
        for (int conj = 0; conj < 2; ++conj)
            for (int l = 0; l < 4; ++l) {
                SCOPED_TRACE(::testing::Message() << sizeName(sz) << " conj " << conj << " layout " << l);
                const int ch = kChans[l], nc = kComp[l];
                GuardedImage<float> a(W, H, ch), b(W, H, ch), d(W, H, ch);
                a.fillRandom(2.0);
                b.fillRandom(2.0);
                // NaN and infinity in the source alpha would spoil any colour channel they were
                // mixed into, and ASSERT_NEAR fails on NaN. The lambdas return the present value
                // for the other channels, so the random data stays.
                if (l == 3) {
                    a.fill([&](int x, int y, int k) { return k == 3 ? NAN : a.at(x, y, k); });
                    b.fill([&](int x, int y, int k) { return k == 3 ? INFINITY : b.at(x, y, k); });
                }
                const auto dBefore = d.snapshot();
                ASSERT_EQ(kMulR[conj][l](a.ptr(), a.step(), b.ptr(), b.step(), d.ptr(), d.step(), sz), StatusOk);
                // For the alpha layout the mask 0x8 has bit 3 set, which stands for channel k = 3,
                // so that channel must keep its earlier contents like the guards.
                d.expectOnlyRegion(dBefore, l == 3 ? 0x8u : 0u);
                for (int k = 0; k < nc; ++k) {
                    std::vector<cd> F(size_t(W) * H);
                    for (int v = 0; v < H; ++v)
                        for (int u = 0; u < W; ++u) {
                            const cd x = fullOf(a, u, v, k), y = fullOf(b, u, v, k);
                            // Only the second source is conjugated, so the two sources are not
                            // interchangeable and each aliasing below needs its own call.
                            F[size_t(v) * W + u] = x * (conj ? std::conj(y) : y);
                        }
                    // The reference is computed in double and the function works on floats, hence
                    // a tolerance here; the aliased calls further down are compared with d itself
                    // instead.
                    for (int r = 0; r < H; ++r)
                        for (int c = 0; c < W; ++c)
                            ASSERT_NEAR(d.at(c, r, k), packedOf(F, W, H, r, c), 4e-6) << r << " " << c << " " << k;
                }
                // Aliasing: destination = second source (the convolution use),
                // destination = first source, and the in-place form.
                auto copyOf = [&](const GuardedImage<float>& s) {
                    auto c = std::make_unique<GuardedImage<float>>(W, H, ch);
                    c->fill([&](int x, int y, int k) { return s.at(x, y, k); });
                    return c;
                };
                // Builds the expected image of an aliased call: computed channels come from d, the
                // result of the call with separate buffers, and alpha comes from keep, the
                // destination's contents before the call.
                auto wantAt = [&](const GuardedImage<float>& keep) {
                    return [&](int x, int y, int k) { return k < nc ? d.at(x, y, k) : keep.at(x, y, k); };
                };
                // Each call overwrites its operand, so it works on a fresh copy; a and b must
                // survive as sources and as the expected alpha.
                auto b2 = copyOf(b);
                ASSERT_EQ(kMulR[conj][l](a.ptr(), a.step(), b2->ptr(), b2->step(), b2->ptr(), b2->step(), sz), StatusOk);
                expectImage(*b2, ch, wantAt(b), "dst = src2");
                auto a2 = copyOf(a);
                ASSERT_EQ(kMulR[conj][l](a2->ptr(), a2->step(), b.ptr(), b.step(), a2->ptr(), a2->step(), sz), StatusOk);
                expectImage(*a2, ch, wantAt(a), "dst = src1");
                auto b3 = copyOf(b);
                ASSERT_EQ(kMulIR[conj][l](a.ptr(), a.step(), b3->ptr(), b3->step(), sz), StatusOk);
                expectImage(*b3, ch, wantAt(b), "in place");
            }
    }
}

TEST(ImagePackedSpectrum, MultiplicationArgumentChecks)
{
    // The calls combine several bad arguments to fix the order of the checks: a null pointer is
    // reported before an empty size, and a zero step before an empty size. The expansion and
    // packing functions tested below report the size before the step instead.
    float a[4] = {1, 2, 3, 4}, d[4] = {5, 6, 7, 8};
    for (int conj = 0; conj < 2; ++conj)
        for (int l = 0; l < 4; ++l) {
            EXPECT_EQ(kMulR[conj][l](nullptr, 16, a, 16, d, 16, {0, 0}), StatusNullPointer);
            EXPECT_EQ(kMulR[conj][l](a, 16, a, 16, nullptr, 16, {1, 1}), StatusNullPointer);
            EXPECT_EQ(kMulR[conj][l](a, 16, a, 0, d, 16, {0, 1}), StatusBadStep);
            EXPECT_EQ(kMulR[conj][l](a, 16, a, 16, d, 16, {0, 1}), StatusBadSize);
            EXPECT_EQ(kMulIR[conj][l](a, 16, nullptr, 16, {1, 1}), StatusNullPointer);
            EXPECT_EQ(kMulIR[conj][l](a, -16, d, 16, {1, 1}), StatusBadStep);
            EXPECT_EQ(kMulIR[conj][l](a, 16, d, 16, {1, -1}), StatusBadSize);
        }
    // The rejected calls must not have written to the destination, so its first and last values
    // are still the initial ones.
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[3], 8);
}

// The expansion of the packed DFT of a real image is that image's full DFT;
// packing the expansion gives the packed image back bit for bit (one channel
// and three); self-conjugate entries get the imaginary part +0.
TEST(ImagePackedSpectrum, ExpansionAndPacking)
{
    for (RoiSize sz : kSizes) {
        const int W = sz.width, H = sz.height;
        SCOPED_TRACE(sizeName(sz));
        GuardedImage<float> img(W, H, 1), P(W, H, 1), P3(W, H, 3), back(W, H, 1), back3(W, H, 3);
        // A complex pixel is two floats, so the one-channel expansion needs two float channels and
        // the three-channel one six.
        GuardedImage<float> full(W, H, 2), full3(W, H, 6);
        img.fillRandom(1.0);
        int32_t s[3];
        ASSERT_EQ(zyliDFTGetSize_R_32f(sz, 8, 0, &s[0], &s[1], &s[2]), StatusOk);
        // The extra byte keeps init non-empty when its reported size is 0, since data() of an
        // empty vector may be null.
        std::vector<uint8_t> spec(static_cast<size_t>(s[0])), init(static_cast<size_t>(s[1]) + 1), work(static_cast<size_t>(s[2]));
        ASSERT_EQ(zyliDFTInit_R_32f(sz, 8, 0, reinterpret_cast<DFT2DSpec*>(spec.data()), init.data()), StatusOk);
        ASSERT_EQ(zyliDFTFwd_RToPack_32f_C1R(img.ptr(), img.step(), P.ptr(), P.step(),
                                             reinterpret_cast<DFT2DSpec*>(spec.data()), work.data()),
                  StatusOk);
        const auto fullBefore = full.snapshot();
        ASSERT_EQ(zyliPackToCplxExtend_32f32fc_C1R(P.ptr(), sz, P.step(), reinterpret_cast<Zyl32fc*>(full.ptr()),
                                                   full.step()),
                  StatusOk);
        full.expectOnlyRegion(fullBefore);
        double err = 0, mag = 0;
        for (int v = 0; v < H; ++v)
            for (int u = 0; u < W; ++u) {
                // The direct sum has no 1 / (W * H) factor, so the comparison also fixes that the
                // forward transform is unscaled.
                cd ref = 0;
                // Taking u * x modulo W drops whole turns before the division and keeps the angle
                // small. For W = 33 and u = x = 32, 1024 % 33 = 1 leaves 1/33 of a turn.
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        ref += double(img.at(x, y)) *
                               std::polar(1.0, -2 * M_PI * (double(u * x % W) / W + double(v * y % H) / H));
                err = std::max(err, std::abs(cd(full.at(u, v, 0), full.at(u, v, 1)) - ref));
                mag = std::max(mag, std::abs(ref));
                // Bits: the expansion is the packed value or its conjugate.
                const cd want = fullOf(P, u, v, 0);
                EXPECT_EQ(full.at(u, v, 0), float(want.real()));
                EXPECT_EQ(full.at(u, v, 1), float(want.imag()));
            }
        // The error is measured against the largest reference magnitude, with a floor of 1 so that
        // a spectrum of small values does not demand an unreachable accuracy.
        EXPECT_LE(err, 1e-5 * std::max(1.0, mag));
        uint32_t bits;
        // EXPECT_EQ on floats treats -0 and +0 as equal, so the sign of this zero can only be
        // checked on its bits.
        std::memcpy(&bits, &full.at(0, 0, 1), 4);
        EXPECT_EQ(bits, 0u) << "F(0, 0) imaginary part +0";
        ASSERT_EQ(zyliCplxExtendToPack_32fc32f_C1R(reinterpret_cast<Zyl32fc*>(full.ptr()), full.step(), sz, back.ptr(),
                                                   back.step()),
                  StatusOk);
        expectImage(back, 1, [&](int x, int y, int) { return P.at(x, y); }, "packed back");
        // Three channels: channel k packs like the one-channel form.
        P3.fillRandom(5.0);
        // Each pass expands one channel alone and merges it into full3, leaving the other floats
        // as they were. Float c = 3 belongs to k = 1 and is its imaginary part, as 3 / 2 = 1 and 3
        // % 2 = 1.
        for (int k = 0; k < 3; ++k) {
            GuardedImage<float> pk(W, H, 1), fk(W, H, 2);
            pk.fill([&](int x, int y, int) { return P3.at(x, y, k); });
            ASSERT_EQ(zyliPackToCplxExtend_32f32fc_C1R(pk.ptr(), sz, pk.step(), reinterpret_cast<Zyl32fc*>(fk.ptr()),
                                                       fk.step()),
                      StatusOk);
            full3.fill([&](int x, int y, int c) { return c / 2 == k ? fk.at(x, y, c % 2) : full3.at(x, y, c); });
        }
        const auto b3Before = back3.snapshot();
        ASSERT_EQ(zyliCplxExtendToPack_32fc32f_C3R(reinterpret_cast<Zyl32fc*>(full3.ptr()), full3.step(), sz,
                                                   back3.ptr(), back3.step()),
                  StatusOk);
        back3.expectOnlyRegion(b3Before);
        expectImage(back3, 3, [&](int x, int y, int k) { return P3.at(x, y, k); }, "three channels back");
    }
    // The order of the checks is pointers, then size, then step: the second call has both an empty
    // width and a zero step and reports the size.
    float p[4] = {}, q[8] = {};
    EXPECT_EQ(zyliPackToCplxExtend_32f32fc_C1R(nullptr, {0, 0}, 0, reinterpret_cast<Zyl32fc*>(q), 8), StatusNullPointer);
    EXPECT_EQ(zyliPackToCplxExtend_32f32fc_C1R(p, {0, 1}, 0, reinterpret_cast<Zyl32fc*>(q), 8), StatusBadSize);
    EXPECT_EQ(zyliPackToCplxExtend_32f32fc_C1R(p, {1, 1}, 0, reinterpret_cast<Zyl32fc*>(q), 8), StatusBadStep);
    EXPECT_EQ(zyliCplxExtendToPack_32fc32f_C1R(reinterpret_cast<Zyl32fc*>(q), 8, {1, 1}, nullptr, 4), StatusNullPointer);
    EXPECT_EQ(zyliCplxExtendToPack_32fc32f_C3R(reinterpret_cast<Zyl32fc*>(q), 8, {1, 0}, p, 4), StatusBadSize);
    EXPECT_EQ(zyliCplxExtendToPack_32fc32f_C3R(reinterpret_cast<Zyl32fc*>(q), 8, {1, 1}, p, 0), StatusBadStep);
}

// Magnitude and phase of packed spectra: row by row the vector services on
// the expanded spectrum, bit for bit; the buffer size depends on the width
// and channel count only.
TEST(ImagePackedSpectrum, MagnitudeAndPhase)
{
    for (RoiSize sz : kSizes) {
        const int W = sz.width, H = sz.height;
        for (int nc : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << sizeName(sz) << " channels " << nc);
            int32_t n = 0, n2 = 0;
            ASSERT_EQ(zyliMagnitudePackGetBufferSize_32f(nc, sz, &n), StatusOk);
            // A height of -5 is accepted because only the width and the channel count enter the
            // result.
            ASSERT_EQ(zyliPhasePackGetBufferSize_32f(nc, {W, -5}, &n2), StatusOk);
            // For W = 33 and three channels this gives 33 * 8 * 3 + 64 = 856 bytes.
            EXPECT_EQ(n, W * 8 * nc + 64);
            EXPECT_EQ(n2, n);
            std::vector<uint8_t> buf(static_cast<size_t>(n));
            GuardedImage<float> P(W, H, nc), mag(W, H, nc), ph(W, H, nc);
            P.fillRandom(3.0);
            P.at(0, 0, 0) = -2.0f;  // a negative real entry: phase +pi
            const auto mb = mag.snapshot(), pb = ph.snapshot();
            // The buffer is passed one byte in, so the functions cannot rely on the caller to
            // align it.
            ASSERT_EQ((nc == 1 ? zyliMagnitudePack_32f_C1R : zyliMagnitudePack_32f_C3R)(
                          P.ptr(), P.step(), mag.ptr(), mag.step(), sz, buf.data() + 1),
                      StatusOk);
            ASSERT_EQ((nc == 1 ? zyliPhasePack_32f_C1R : zyliPhasePack_32f_C3R)(P.ptr(), P.step(), ph.ptr(), ph.step(),
                                                                              sz, buf.data() + 1),
                      StatusOk);
            mag.expectOnlyRegion(mb);
            ph.expectOnlyRegion(pb);
            // Holds one expanded row with interleaved channels, the same order as in the image, so
            // that a single vector call covers all W * nc values.
            std::vector<Zyl32fc> row(size_t(W) * nc);
            std::vector<float> wm(row.size()), wp(row.size());
            for (int v = 0; v < H; ++v) {
                for (int u = 0; u < W; ++u)
                    for (int k = 0; k < nc; ++k) {
                        const cd z = fullOf(P, u, v, k);
                        row[size_t(u * nc + k)] = {float(z.real()), float(z.imag())};
                    }
                ASSERT_EQ(zylsMagnitude_32fc(row.data(), wm.data(), int32_t(row.size())), StatusOk);
                ASSERT_EQ(zylsPhase_32fc(row.data(), wp.data(), int32_t(row.size())), StatusOk);
                for (int u = 0; u < W; ++u)
                    for (int k = 0; k < nc; ++k) {
                        ASSERT_TRUE(sameBits(mag.at(u, v, k), wm[size_t(u * nc + k)])) << u << " " << v;
                        ASSERT_TRUE(sameBits(ph.at(u, v, k), wp[size_t(u * nc + k)])) << u << " " << v;
                    }
            }
            // The phase is +pi only because the imaginary part of F(0, 0) expands to +0; with -0
            // the same negative real part would give -pi.
            EXPECT_FLOAT_EQ(ph.at(0, 0, 0), float(M_PI));
        }
    }
    int32_t n = -1;
    EXPECT_EQ(zyliMagnitudePackGetBufferSize_32f(2, {4, 4}, &n), StatusBadChannelCount);
    // Both the channel count and the width are bad here, and the size is the one reported.
    EXPECT_EQ(zyliMagnitudePackGetBufferSize_32f(2, {0, 4}, &n), StatusBadSize);
    EXPECT_EQ(zyliPhasePackGetBufferSize_32f(1, {4, 4}, nullptr), StatusNullPointer);
    // The failed queries leave the output value alone.
    EXPECT_EQ(n, -1);
    float p[4] = {}, d[4] = {};
    uint8_t b[128];
    EXPECT_EQ(zyliMagnitudePack_32f_C1R(p, 4, d, 4, {0, 0}, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliPhasePack_32f_C3R(p, 4, d, 4, {1, 0}, b), StatusBadSize);
    EXPECT_EQ(zyliPhasePack_32f_C1R(p, 0, d, 4, {1, 1}, b), StatusBadStep);
}

// Complex images: each row is one vector service call over all channels.
TEST(ImageComplexImages, MagnitudePhaseAndPolar)
{
    for (RoiSize sz : {RoiSize{1, 1}, RoiSize{7, 13}, RoiSize{40, 3}}) {
        const int W = sz.width, H = sz.height;
        for (int nc : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << sizeName(sz) << " channels " << nc);
            GuardedImage<float> z(W, H, 2 * nc), m(W, H, nc), p(W, H, nc), back(W, H, 2 * nc);
            z.fillRandom(10.0);
            // A negative real part with imaginary part -0 lies on the lower side of the branch
            // cut, so the phase checked at the end must be -pi, not +pi.
            z.at(0, 0, 0) = -1.0f;
            z.at(0, 0, 1) = -0.0f;
            const auto mb = m.snapshot(), pb = p.snapshot(), bb = back.snapshot();
            auto* zc = reinterpret_cast<Zyl32fc*>(z.ptr());
            ASSERT_EQ((nc == 1 ? zyliMagnitude_32fc32f_C1R : zyliMagnitude_32fc32f_C3R)(zc, z.step(), m.ptr(), m.step(), sz),
                      StatusOk);
            ASSERT_EQ((nc == 1 ? zyliPhase_32fc32f_C1R : zyliPhase_32fc32f_C3R)(zc, z.step(), p.ptr(), p.step(), sz),
                      StatusOk);
            // Polar conversion takes one step for both sources.
            ASSERT_EQ(m.step(), p.step());
            ASSERT_EQ((nc == 1 ? zyliPolarToCart_32fc_C1R : zyliPolarToCart_32fc_C3R)(
                          m.ptr(), p.ptr(), m.step(), sz, reinterpret_cast<Zyl32fc*>(back.ptr()), back.step()),
                      StatusOk);
            m.expectOnlyRegion(mb);
            p.expectOnlyRegion(pb);
            back.expectOnlyRegion(bb);
            std::vector<float> wm(size_t(W) * nc), wp(size_t(W) * nc);
            std::vector<Zyl32fc> wz(size_t(W) * nc);
            for (int y = 0; y < H; ++y) {
                const auto* row = reinterpret_cast<const Zyl32fc*>(&z.at(0, y, 0));
                ASSERT_EQ(zylsMagnitude_32fc(row, wm.data(), W * nc), StatusOk);
                ASSERT_EQ(zylsPhase_32fc(row, wp.data(), W * nc), StatusOk);
                // The reference starts from the computed magnitudes and phases, as the image call
                // did. Comparing with z instead would bring in the rounding of the round trip and
                // rule out a bitwise match.
                ASSERT_EQ(zylsPolarToCart_32fc(wm.data(), wp.data(), wz.data(), W * nc), StatusOk);
                // Index i runs over the row's interleaved values: with three channels, i = 5 is
                // channel 2 of pixel 1, stored in floats 4 and 5 of that pixel in back.
                for (int i = 0; i < W * nc; ++i) {
                    ASSERT_TRUE(sameBits(m.at(i / nc, y, i % nc), wm[size_t(i)]));
                    ASSERT_TRUE(sameBits(p.at(i / nc, y, i % nc), wp[size_t(i)]));
                    ASSERT_TRUE(sameBits(back.at(i / nc, y, 2 * (i % nc)), wz[size_t(i)].re));
                    ASSERT_TRUE(sameBits(back.at(i / nc, y, 2 * (i % nc) + 1), wz[size_t(i)].im));
                }
            }
            EXPECT_FLOAT_EQ(p.at(0, 0, 0), -float(M_PI));
        }
    }
    // As with the packed forms, null pointers come first and the size comes before the step: the
    // second call has a zero step and an empty width and must report the size.
    Zyl32fc c[2] = {};
    float f[2] = {};
    EXPECT_EQ(zyliMagnitude_32fc32f_C1R(nullptr, 8, f, 4, {0, 0}), StatusNullPointer);
    EXPECT_EQ(zyliPhase_32fc32f_C3R(c, 0, f, 4, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliMagnitude_32fc32f_C3R(c, 8, f, 0, {1, 1}), StatusBadStep);
    EXPECT_EQ(zyliPolarToCart_32fc_C1R(f, nullptr, 4, {1, 1}, c, 8), StatusNullPointer);
    EXPECT_EQ(zyliPolarToCart_32fc_C3R(f, f, 4, {1, 0}, c, 8), StatusBadSize);
    EXPECT_EQ(zyliPolarToCart_32fc_C1R(f, f, 4, {1, 1}, c, 0), StatusBadStep);
}
