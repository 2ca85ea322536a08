// Two-dimensional FFT and DFT of images: accuracy against a double-precision
// reference (FFTW) for every channel layout, flag and a spread of sizes that
// cross the column block sizes, the packed layout in every parity, round
// trips, in-place forms, untouched alpha and guards, sizing and the
// argument checks.
#include "zylimage.h"
#include "zylsignal.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using namespace zyltest;

namespace {

using cd = std::complex<double>;

using CFn = StatusCode (*)(const Zyl32fc*, int32_t, Zyl32fc*, int32_t, const void*, uint8_t*);
using CFnI = StatusCode (*)(Zyl32fc*, int32_t, const void*, uint8_t*);
using RFn = StatusCode (*)(const float*, int32_t, float*, int32_t, const void*, uint8_t*);
using RFnI = StatusCode (*)(float*, int32_t, const void*, uint8_t*);

// The exports take their own spec object types; the tests hold the
// caller's memory as bytes.
#define ZC(f) reinterpret_cast<CFn>(&f)
#define ZCI(f) reinterpret_cast<CFnI>(&f)
#define ZR(f) reinterpret_cast<RFn>(&f)
#define ZRI(f) reinterpret_cast<RFnI>(&f)

// One table of entry points per transform family, so a single test body can run over both. pow2
// tells the helpers whether a size goes to the library as two orders (logarithms) or as a width
// and height.
struct Family {
    const char* name;
    bool pow2;
    CFn cFwd, cInv;
    CFnI cFwdI, cInvI;
    // The index in these arrays is the layout number l of the real tests and must agree with
    // chans, comp and names there.
    RFn rFwd[4], rInv[4];  // C1, C3, C4, AC4
    RFnI rFwdI[4], rInvI[4];
};

// The initialiser is positional, and the casts in ZC and ZR remove type checking between entries
// of the same shape, so a swapped forward and inverse would still compile. Keep the order of the
// members of Family.
const Family kFft = {"FFT",
                     true,
                     ZC(zyliFFTFwd_CToC_32fc_C1R),
                     ZC(zyliFFTInv_CToC_32fc_C1R),
                     ZCI(zyliFFTFwd_CToC_32fc_C1IR),
                     ZCI(zyliFFTInv_CToC_32fc_C1IR),
                     {ZR(zyliFFTFwd_RToPack_32f_C1R), ZR(zyliFFTFwd_RToPack_32f_C3R), ZR(zyliFFTFwd_RToPack_32f_C4R),
                      ZR(zyliFFTFwd_RToPack_32f_AC4R)},
                     {ZR(zyliFFTInv_PackToR_32f_C1R), ZR(zyliFFTInv_PackToR_32f_C3R), ZR(zyliFFTInv_PackToR_32f_C4R),
                      ZR(zyliFFTInv_PackToR_32f_AC4R)},
                     {ZRI(zyliFFTFwd_RToPack_32f_C1IR), ZRI(zyliFFTFwd_RToPack_32f_C3IR),
                      ZRI(zyliFFTFwd_RToPack_32f_C4IR), ZRI(zyliFFTFwd_RToPack_32f_AC4IR)},
                     {ZRI(zyliFFTInv_PackToR_32f_C1IR), ZRI(zyliFFTInv_PackToR_32f_C3IR),
                      ZRI(zyliFFTInv_PackToR_32f_C4IR), ZRI(zyliFFTInv_PackToR_32f_AC4IR)}};

const Family kDft = {"DFT",
                     false,
                     ZC(zyliDFTFwd_CToC_32fc_C1R),
                     ZC(zyliDFTInv_CToC_32fc_C1R),
                     ZCI(zyliDFTFwd_CToC_32fc_C1IR),
                     ZCI(zyliDFTInv_CToC_32fc_C1IR),
                     {ZR(zyliDFTFwd_RToPack_32f_C1R), ZR(zyliDFTFwd_RToPack_32f_C3R), ZR(zyliDFTFwd_RToPack_32f_C4R),
                      ZR(zyliDFTFwd_RToPack_32f_AC4R)},
                     {ZR(zyliDFTInv_PackToR_32f_C1R), ZR(zyliDFTInv_PackToR_32f_C3R), ZR(zyliDFTInv_PackToR_32f_C4R),
                      ZR(zyliDFTInv_PackToR_32f_AC4R)},
                     {ZRI(zyliDFTFwd_RToPack_32f_C1IR), ZRI(zyliDFTFwd_RToPack_32f_C3IR),
                      ZRI(zyliDFTFwd_RToPack_32f_C4IR), ZRI(zyliDFTFwd_RToPack_32f_AC4IR)},
                     {ZRI(zyliDFTInv_PackToR_32f_C1IR), ZRI(zyliDFTInv_PackToR_32f_C3IR),
                      ZRI(zyliDFTInv_PackToR_32f_C4IR), ZRI(zyliDFTInv_PackToR_32f_AC4IR)}};

// Smallest k with 2^k >= n: 1 gives 0, 8 gives 3, and 5 also gives 3. The result is an exact order
// only for powers of two, so the sizes given to the FFT family have to be powers of two.
int log2i(int n)
{
    int k = 0;
    while ((1 << k) < n)
        ++k;
    return k;
}

// A built spec object in memory that is deliberately not 64-byte aligned,
// with a work buffer of the reported size, also off alignment.
struct Plan {
    // initMem is used only while the constructor runs; specMem and workMem back the pointers
    // handed out by spec() and work(), so the Plan must outlive every call that uses them.
    std::vector<uint8_t> specMem, initMem, workMem;
    // Holds the status of the sizing call, or of the set-up call if sizing succeeded. Check it
    // before using spec() or work(): after a failed sizing the vectors are empty and the offsets
    // below point at nothing.
    StatusCode status = StatusOk;
    int32_t sizes[3] = {};
    // The offset 3 has to match the one used for sp in the constructor, or the transforms would be
    // given an address where no spec was built.
    const void* spec() const { return specMem.data() + 3; }
    uint8_t* work() { return workMem.data() + 5; }

    // Asks for the three sizes, allocates, then builds the spec. The size, flag and real or
    // complex form are fixed here; the direction is not, so one Plan serves forward and inverse
    // calls.
    Plan(const Family& f, bool real, int W, int H, int flag, int hint = 0)
    {
        int32_t* s = sizes;
        if (f.pow2) {
            const int ox = log2i(W), oy = log2i(H);
            status = real ? zyliFFTGetSize_R_32f(ox, oy, flag, hint, &s[0], &s[1], &s[2])
                          : zyliFFTGetSize_C_32fc(ox, oy, flag, hint, &s[0], &s[1], &s[2]);
        } else {
            status = real ? zyliDFTGetSize_R_32f({W, H}, flag, hint, &s[0], &s[1], &s[2])
                          : zyliDFTGetSize_C_32fc({W, H}, flag, hint, &s[0], &s[1], &s[2]);
        }
        // Leaves with the sizing status, so tests can read a refused flag directly from a Plan.
        if (status != StatusOk)
            return;
        // The extra 3, 7 and 5 bytes make room for the offsets, leaving exactly the reported size
        // after each. The 0xEE fill means that set-up and transforms do not find zeroed memory
        // they could come to depend on.
        specMem.assign(size_t(s[0]) + 3, 0xEE);
        initMem.assign(size_t(s[1]) + 7, 0xEE);
        workMem.assign(size_t(s[2]) + 5, 0xEE);
        uint8_t* sp = specMem.data() + 3;
        // A reported set-up size of zero is passed on as a null pointer, which checks that the
        // buffer may really be left out in that case.
        uint8_t* in = s[1] ? initMem.data() + 7 : nullptr;
        if (f.pow2) {
            const int ox = log2i(W), oy = log2i(H);
            status = real ? zyliFFTInit_R_32f(ox, oy, flag, hint, reinterpret_cast<FFT2DSpec*>(sp), in)
                          : zyliFFTInit_C_32fc(ox, oy, flag, hint, reinterpret_cast<FFT2DSpec*>(sp), in);
        } else {
            status = real ? zyliDFTInit_R_32f({W, H}, flag, hint, reinterpret_cast<DFT2DSpec*>(sp), in)
                          : zyliDFTInit_C_32fc({W, H}, flag, hint, reinterpret_cast<DFT2DSpec*>(sp), in);
        }
    }
};

// Factor the library is expected to apply to the unscaled sum: flag 1 divides by W*H on the
// forward, flag 2 on the inverse, flag 4 by the square root both ways, flag 8 not at all. For 4 x
// 2 with flag 1 the forward factor is 1/8 and the inverse factor 1.
double scaleOf(int flag, bool fwd, int W, int H)
{
    const double n = double(W) * H;
    if (flag == 4)
        return 1 / std::sqrt(n);
    if ((flag == 1 && fwd) || (flag == 2 && !fwd))
        return 1 / n;
    return 1;
}

// Full spectrum, row-major H x W, of a complex image, by the separable
// definition in double precision (or FFTW when present).
std::vector<cd> reference(const std::vector<cd>& x, int W, int H, bool fwd)
{
    std::vector<cd> y(x.size());
#ifdef ZYL_HAVE_FFTW
    // FFTW takes a non-const input pointer, so it is given a copy and x stays const.
    std::vector<cd> in = x;
    // FFTW wants the slowest-varying dimension first, hence H before W for row-major data. Its
    // transforms are unscaled in both directions, like the fallback below, so callers apply
    // scaleOf themselves.
    fftw_plan p = fftw_plan_dft_2d(H, W, reinterpret_cast<fftw_complex*>(in.data()),
                                   reinterpret_cast<fftw_complex*>(y.data()), fwd ? FFTW_FORWARD : FFTW_BACKWARD,
                                   FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
#else
    // The forward transform has the negative exponent, the same convention as FFTW_FORWARD.
    const double sg = fwd ? -1 : 1;
    std::vector<cd> t(x.size());
    for (int r = 0; r < H; ++r)
        for (int u = 0; u < W; ++u) {
            cd s = 0;
            // Reducing u*c modulo W keeps the angle within one turn, where the double-precision
            // sine and cosine lose less: for W = 6, u = 5, c = 4 the product 20 becomes 2. The
            // 64-bit product cannot overflow for int operands.
            for (int c = 0; c < W; ++c)
                s += x[size_t(r) * W + c] * std::polar(1.0, sg * 2 * M_PI * double(int64_t(u) * c % W) / W);
            t[size_t(r) * W + u] = s;
        }
    // The second pass transforms the columns of t, which already holds row spectra. Splitting the
    // sum costs about W*H*(W+H) steps instead of (W*H)^2.
    for (int v = 0; v < H; ++v)
        for (int u = 0; u < W; ++u) {
            cd s = 0;
            for (int r = 0; r < H; ++r)
                s += t[size_t(r) * W + u] * std::polar(1.0, sg * 2 * M_PI * double(int64_t(v) * r % H) / H);
            y[size_t(v) * W + u] = s;
        }
#endif
    return y;
}

// Position (r, c) of the packed spectrum read from the full spectrum F.
double packedAt(const std::vector<cd>& F, int W, int H, int r, int c)
{
    // u is the horizontal frequency and v the vertical one; F is stored with v as the row.
    auto at = [&](int u, int v) { return F[size_t(v) * W + u]; };
    // Column 0 and, for even W, the last column belong to horizontal frequencies 0 and W/2. For a
    // real image these columns are conjugate-symmetric in v, so H real numbers describe each of
    // them and they are packed downwards.
    if (c == 0 || (W % 2 == 0 && c == W - 1)) {
        const int u = c == 0 ? 0 : W / 2;
        if (r == 0)
            return at(u, 0).real();
        if (H % 2 == 0 && r == H - 1)
            return at(u, H / 2).real();
        // Odd rows hold a real part and even rows the imaginary part of the same frequency. H = 4
        // gives Re0, Re1, Im1, Re2; H = 5 gives Re0, Re1, Im1, Re2, Im2, with no lone last entry.
        return r % 2 ? at(u, (r + 1) / 2).real() : at(u, r / 2).imag();
    }
    // The remaining columns come in pairs, real then imaginary, with v equal to the row. For W = 6
    // columns 1 and 2 hold u = 1, columns 3 and 4 hold u = 2, and column 5 was handled above as u
    // = 3.
    const int u = (c + 1) / 2;
    return c % 2 ? at(u, r).real() : at(u, r).imag();
}

// Allowed relative error, growing with the logarithm of the size as rounding in a fast transform
// does. An 8 x 8 FFT gets 2*(3+3+2) = 16 epsilons, an 8 x 8 DFT 6*(5+5) = 60. The constants inside
// keep the bound above zero for 1 x 1.
double boundOf(const Family& f, int W, int H)
{
    const double eps = std::numeric_limits<float>::epsilon();
    if (f.pow2)
        return 2 * eps * (log2i(W) + log2i(H) + 2);
    return 6 * eps * (std::log2(4.0 * W) + std::log2(4.0 * H));
}

// Root-mean-square style error over a whole image relative to the size of the reference, so one
// small coefficient is not judged on its own. A NaN result makes value() NaN, and the EXPECT_LE on
// it then fails.
struct RelErr {
    double num = 0, den = 0;
    void add(double got, double want)
    {
        num += (got - want) * (got - want);
        den += want * want;
    }
    // With an all-zero reference there is nothing to divide by, so the absolute error is returned
    // instead.
    double value() const { return den > 0 ? std::sqrt(num / den) : std::sqrt(num); }
};

// The FFT list must hold powers of two because Plan turns sizes into orders with log2i. The DFT
// list mixes odd and even widths and heights, since packedAt takes different branches for each
// parity.
std::vector<RoiSize> sizesOf(const Family& f)
{
    if (f.pow2)
        return {{1, 1}, {1, 8}, {8, 1}, {2, 2}, {2, 4}, {4, 2}, {4, 8}, {8, 8}, {32, 16}, {16, 64}, {64, 64}, {512, 4},
                {4, 128}};
    return {{1, 1}, {1, 5}, {6, 1}, {2, 2}, {3, 3}, {5, 3}, {4, 7}, {6, 9}, {17, 10}, {33, 2}, {20, 35}, {100, 30},
            {45, 64}, {8, 8}};
}

// Complex images hold one 8-byte element per pixel, so that their rows keep
// the 8-byte alignment the one-dimensional engine reads complex values with.
using CImage = GuardedImage<double>;

inline float& part(CImage& img, int x, int y, int k)
{
    // The double is only a container for two floats: k = 0 is the real part, k = 1 the imaginary
    // part. Its value as a double has no meaning.
    return reinterpret_cast<float*>(&img.at(x, y))[k];
}

inline float part(const CImage& img, int x, int y, int k)
{
    // The const_cast is there to reach at() through a const image; the element is only read.
    return reinterpret_cast<const float*>(&const_cast<CImage&>(img).at(x, y))[k];
}

inline void fillComplex(CImage& img)
{
    std::uniform_real_distribution<float> d(-1, 1);
    img.fill([&](int, int, int) {
        // Values in a braced list are evaluated left to right, so the real part is drawn first and
        // the random sequence is the same with every compiler.
        const float v[2] = {d(rng()), d(rng())};
        double r;
        // Copies the two floats bit by bit into the pixel; a conversion to double would destroy
        // them.
        std::memcpy(&r, v, 8);
        return r;
    });
}

inline Zyl32fc* cptr(CImage& img) { return reinterpret_cast<Zyl32fc*>(img.ptr()); }

// The parameter is a pointer to a Family, so each TEST_P below runs once for the FFT and once for
// the DFT.
class Fourier2D : public ::testing::TestWithParam<const Family*> {};

// Complex forms: forward and inverse in every flag against the reference;
// in place equals out of place bit for bit; source and guards untouched.
TEST_P(Fourier2D, ComplexMatchesReference)
{
    const Family& f = *GetParam();
    for (RoiSize sz : sizesOf(f)) {
        const int W = sz.width, H = sz.height;
        for (int flag : {1, 2, 4, 8}) {
            // The flag is part of the spec, so a new Plan is needed for each flag, while both
            // directions share it.
            Plan p(f, false, W, H, flag);
            // This has to stop the test, because the transforms below would otherwise run on a
            // spec that was not built.
            ASSERT_EQ(p.status, StatusOk) << f.name << " " << sizeName(sz);
            for (bool fwd : {true, false}) {
                SCOPED_TRACE(::testing::Message() << f.name << " " << sizeName(sz) << " flag " << flag << " fwd " << fwd);
                CImage src(W, H, 1), dst(W, H, 1);
                fillComplex(src);
                // Both snapshots are taken before the call, as they are the evidence for what it
                // may change: nothing in src, and no guard bytes in dst.
                const auto srcBefore = src.snapshot();
                const auto dstBefore = dst.snapshot();
                std::vector<cd> x(size_t(W) * H);
                for (int y = 0; y < H; ++y)
                    for (int c = 0; c < W; ++c)
                        x[size_t(y) * W + c] = cd(part(src, c, y, 0), part(src, c, y, 1));
                const auto F = reference(x, W, H, fwd);
                const double sc = scaleOf(flag, fwd, W, H);
                auto fn = fwd ? f.cFwd : f.cInv;
                ASSERT_EQ(fn(cptr(src), src.step(), cptr(dst), dst.step(), p.spec(), p.work()), StatusOk);
                RelErr e;
                for (int y = 0; y < H; ++y)
                    for (int c = 0; c < W; ++c) {
                        // The reference is unscaled, so the factor for this flag and direction is
                        // applied here. Real and imaginary parts go into the same error sum.
                        e.add(part(dst, c, y, 0), F[size_t(y) * W + c].real() * sc);
                        e.add(part(dst, c, y, 1), F[size_t(y) * W + c].imag() * sc);
                    }
                EXPECT_LE(e.value(), boundOf(f, W, H));
                EXPECT_EQ(src.snapshot(), srcBefore);
                dst.expectOnlyRegion(dstBefore);
                // Overwrites src, so it must follow the check that the source is unchanged. dst
                // serves as the expected result, and the work buffer is deliberately not reset
                // after the previous call.
                ASSERT_EQ((fwd ? f.cFwdI : f.cInvI)(cptr(src), src.step(), p.spec(), p.work()), StatusOk);
                expectImage(src, 1, [&](int c, int y, int) { return dst.at(c, y); }, "in place");
            }
        }
    }
}

// Real forms in every layout: the forward result is the packed layout of the
// reference spectrum per channel; AC4 neither reads source alpha nor writes
// destination alpha; the inverse brings back the image (times W*H with
// flag 8); the in-place forms give the same bits.
TEST_P(Fourier2D, RealPackedMatchesReferenceAndRoundTrips)
{
    const Family& f = *GetParam();
    // chans counts the floats stored per pixel and comp the ones transformed; they differ for AC4
    // alone, where the fourth float is alpha.
    const int chans[4] = {1, 3, 4, 4}, comp[4] = {1, 3, 4, 3};
    const char* names[4] = {"C1", "C3", "C4", "AC4"};
    for (RoiSize sz : sizesOf(f)) {
        const int W = sz.width, H = sz.height;
        for (int flag : {1, 2, 4, 8}) {
            Plan p(f, true, W, H, flag);
            ASSERT_EQ(p.status, StatusOk) << f.name << " " << sizeName(sz);
            for (int l = 0; l < 4; ++l) {
                // C1 runs with all four flags, the other layouts with flags 4 and 8.
                if (l > 0 && flag != 4 && flag != 8)
                    continue;  // the layouts share the passes; every flag once is enough
                SCOPED_TRACE(::testing::Message() << f.name << " " << sizeName(sz) << " flag " << flag << " " << names[l]);
                const int ch = chans[l], nc = comp[l];
                GuardedImage<float> src(W, H, ch), dst(W, H, ch), back(W, H, ch);
                src.fillRandom(1.0);
                // NaN in the source alpha reveals any arithmetic use of it: it would spread into
                // the colour results and make the error below NaN.
                if (l == 3)
                    src.fill([&](int x, int y, int k) {
                        return k == 3 ? std::numeric_limits<float>::quiet_NaN() : src.at(x, y, k);
                    });
                const auto srcBefore = src.snapshot();
                const auto dstBefore = dst.snapshot();
                ASSERT_EQ(f.rFwd[l](src.ptr(), src.step(), dst.ptr(), dst.step(), p.spec(), p.work()), StatusOk);
                EXPECT_EQ(src.snapshot(), srcBefore);
                // The mask 0x8 has bit 3 set, for component 3, so for AC4 the destination alpha
                // must keep its earlier contents.
                dst.expectOnlyRegion(dstBefore, l == 3 ? 0x8u : 0u, "forward");
                const double sc = scaleOf(flag, true, W, H);
                RelErr e;
                for (int k = 0; k < nc; ++k) {
                    // Each component is transformed separately as a complex image with zero
                    // imaginary part, which gives the full spectrum that packedAt reads from.
                    std::vector<cd> x(size_t(W) * H);
                    for (int y = 0; y < H; ++y)
                        for (int c = 0; c < W; ++c)
                            x[size_t(y) * W + c] = src.at(c, y, k);
                    const auto F = reference(x, W, H, true);
                    for (int y = 0; y < H; ++y)
                        for (int c = 0; c < W; ++c)
                            e.add(dst.at(c, y, k), packedAt(F, W, H, y, c) * sc);
                }
                EXPECT_LE(e.value(), boundOf(f, W, H)) << "forward";

                const auto backBefore = back.snapshot();
                // Kept to prove that the inverse does not use its source as scratch space.
                const auto packed = dst.snapshot();
                ASSERT_EQ(f.rInv[l](dst.ptr(), dst.step(), back.ptr(), back.step(), p.spec(), p.work()), StatusOk);
                EXPECT_EQ(dst.snapshot(), packed) << "inverse source changed";
                back.expectOnlyRegion(backBefore, l == 3 ? 0x8u : 0u, "inverse");
                // Flags 1, 2 and 4 divide by W*H in total over the two directions, so the image
                // comes back as it was. Flag 8 never divides, so an 8 x 8 image comes back 64
                // times larger.
                const double rt = flag == 8 ? double(W) * H : 1.0;
                RelErr r;
                for (int y = 0; y < H; ++y)
                    for (int c = 0; c < W; ++c)
                        for (int k = 0; k < nc; ++k)
                            r.add(back.at(c, y, k), src.at(c, y, k) * rt);
                // The result has passed through two transforms, each with its own rounding error,
                // hence twice the bound.
                EXPECT_LE(r.value(), 2 * boundOf(f, W, H)) << "round trip";

                // In place: forward on a copy of the source, inverse on a copy
                // of the packed spectrum.
                GuardedImage<float> io(W, H, ch);
                io.fill([&](int x, int y, int k) { return src.at(x, y, k); });
                ASSERT_EQ(f.rFwdI[l](io.ptr(), io.step(), p.spec(), p.work()), StatusOk);
                // For AC4 the expected alpha is the source's, because an in-place call has to
                // leave that component as it found it.
                expectImage(io, ch, [&](int x, int y, int k) { return k < nc ? dst.at(x, y, k) : src.at(x, y, k); },
                            "forward in place");
                // Refilled from dst rather than carried on from the forward call, so that the
                // inverse starts from the same input as the out-of-place one, alpha included.
                io.fill([&](int x, int y, int k) { return dst.at(x, y, k); });
                ASSERT_EQ(f.rInvI[l](io.ptr(), io.step(), p.spec(), p.work()), StatusOk);
                expectImage(io, ch, [&](int x, int y, int k) { return k < nc ? back.at(x, y, k) : dst.at(x, y, k); },
                            "inverse in place");
            }
        }
    }
}

// A single column with contiguous steps (the direct path) and with padded
// steps gives the same bits.
TEST_P(Fourier2D, SingleColumnContiguousOrNot)
{
    const Family& f = *GetParam();
    // 15 rows for the DFT also bring in the odd-height packing; the FFT needs a power of two.
    const int H = f.pow2 ? 16 : 15;
    Plan p(f, true, 1, H, 4);
    ASSERT_EQ(p.status, StatusOk);
    std::vector<float> a = randomVector<float>(size_t(H), 1.0), packed(static_cast<size_t>(H)), back(static_cast<size_t>(H));
    // A step of 4 bytes is exactly one float, so the column is contiguous in memory.
    ASSERT_EQ(f.rFwd[0](a.data(), 4, packed.data(), 4, p.spec(), p.work()), StatusOk);
    ASSERT_EQ(f.rInv[0](packed.data(), 4, back.data(), 4, p.spec(), p.work()), StatusOk);
    GuardedImage<float> s(1, H, 1, 20), d(1, H, 1, 8);
    s.fill([&](int, int y, int) { return a[size_t(y)]; });
    ASSERT_EQ(f.rFwd[0](s.ptr(), s.step(), d.ptr(), d.step(), p.spec(), p.work()), StatusOk);
    expectImage(d, 1, [&](int, int y, int) { return packed[size_t(y)]; }, "strided forward");
    // s is reused as the destination, which is possible because the forward has finished reading
    // it. d was just found equal to packed, so both inverses have the same input.
    ASSERT_EQ(f.rInv[0](d.ptr(), d.step(), s.ptr(), s.step(), p.spec(), p.work()), StatusOk);
    expectImage(s, 1, [&](int, int y, int) { return back[size_t(y)]; }, "strided inverse");

    Plan pc(f, false, 1, H, 4);
    ASSERT_EQ(pc.status, StatusOk);
    std::vector<float> ca = randomVector<float>(size_t(2 * H), 1.0), cz(static_cast<size_t>(2 * H));
    // One complex value takes 8 bytes, so a step of 8 is the contiguous case here.
    ASSERT_EQ(f.cFwd(reinterpret_cast<Zyl32fc*>(ca.data()), 8, reinterpret_cast<Zyl32fc*>(cz.data()), 8, pc.spec(),
                     pc.work()),
              StatusOk);
    // The paddings 24 and 40 are multiples of 8, which keeps the complex rows on the alignment
    // described at CImage.
    CImage cs(1, H, 1, 24), cdst(1, H, 1, 40);
    cs.fill([&](int, int y, int) {
        double r;
        std::memcpy(&r, &ca[size_t(2 * y)], 8);
        return r;
    });
    ASSERT_EQ(f.cFwd(cptr(cs), cs.step(), cptr(cdst), cdst.step(), pc.spec(), pc.work()), StatusOk);
    for (int y = 0; y < H; ++y)
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(sameBits(part(cdst, 0, y, k), cz[size_t(2 * y + k)])) << "strided complex " << y;
}

// Column blocks of rows a multiple of 1024 bytes apart share one pass for a
// block's scatter and the next block's gather; padded steps move each block
// on its own. Both give the same bits (complex and packed real, 8 and 6 rows,
// so the row-step tails are met too).
TEST_P(Fourier2D, ColumnBlockPassesAnyStep)
{
    const Family& f = *GetParam();
    const int H = f.pow2 ? 8 : 6;
    {
        // 128 complex values of 8 bytes make 1024, so unpadded rows lie exactly that far apart.
        const int W = 128;  // 1024 bytes a row
        Plan pc(f, false, W, H, 4);
        ASSERT_EQ(pc.status, StatusOk);
        std::vector<float> a = randomVector<float>(size_t(2 * W * H), 1.0), z(size_t(2 * W * H));
        ASSERT_EQ(f.cFwd(reinterpret_cast<Zyl32fc*>(a.data()), 8 * W, reinterpret_cast<Zyl32fc*>(z.data()), 8 * W,
                         pc.spec(), pc.work()),
                  StatusOk);
        // Inside this block cd names the destination image and hides the alias for
        // std::complex<double>.
        CImage cs(W, H, 1, 24), cd(W, H, 1, 8);
        cs.fill([&](int x, int y, int) {
            double r;
            // Pixel (x, y) starts at float 2*(y*W + x) of the interleaved vector; both its parts
            // are copied at once.
            std::memcpy(&r, &a[size_t(2 * (y * W + x))], 8);
            return r;
        });
        ASSERT_EQ(f.cFwd(cptr(cs), cs.step(), cptr(cd), cd.step(), pc.spec(), pc.work()), StatusOk);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int k = 0; k < 2; ++k)
                    ASSERT_TRUE(sameBits(part(cd, x, y, k), z[size_t(2 * (y * W + x) + k)])) << x << " " << y;
    }
    {
        // 256 floats of 4 bytes make 1024. Columns 0 and 255 stand alone in the packed layout,
        // which leaves 254 columns, or 127 pairs.
        const int W = 256;  // 1024 bytes a row; 127 column pairs
        Plan pr(f, true, W, H, 4);
        ASSERT_EQ(pr.status, StatusOk);
        std::vector<float> a = randomVector<float>(size_t(W * H), 1.0), packed(a.size()), back(a.size());
        ASSERT_EQ(f.rFwd[0](a.data(), 4 * W, packed.data(), 4 * W, pr.spec(), pr.work()), StatusOk);
        ASSERT_EQ(f.rInv[0](packed.data(), 4 * W, back.data(), 4 * W, pr.spec(), pr.work()), StatusOk);
        GuardedImage<float> s(W, H, 1, 12), d(W, H, 1, 20);
        s.fill([&](int x, int y, int) { return a[size_t(y * W + x)]; });
        ASSERT_EQ(f.rFwd[0](s.ptr(), s.step(), d.ptr(), d.step(), pr.spec(), pr.work()), StatusOk);
        expectImage(d, 1, [&](int x, int y, int) { return packed[size_t(y * W + x)]; }, "padded forward");
        // As in the single-column test, s turns from forward source into inverse destination.
        ASSERT_EQ(f.rInv[0](d.ptr(), d.step(), s.ptr(), s.step(), pr.spec(), pr.work()), StatusOk);
        expectImage(s, 1, [&](int x, int y, int) { return back[size_t(y * W + x)]; }, "padded inverse");
    }
}

// Every compute function refuses, in order and writing nothing: a null
// spec object, one of the other form, a null image, a step below 1 (after
// the pointers), a null work buffer.
TEST_P(Fourier2D, ArgumentChecks)
{
    const Family& f = *GetParam();
    Plan pr(f, true, 8, 4, 8), pc(f, false, 8, 4, 8);
    ASSERT_EQ(pr.status, StatusOk);
    ASSERT_EQ(pc.status, StatusOk);
    // Each vector has 256 floats, or 1024 bytes. The cases use at most 4 rows of 128 bytes, and
    // 128 is the width of a C4 row of 8 pixels, so a call that wrongly went ahead would still stay
    // inside.
    std::vector<float> a(8 * 4 * 8, 1.0f), b(8 * 4 * 8, 2.0f);
    const auto bBefore = b;
    struct Case {
        bool real;
        const void* spec;
        bool nullSrc, nullDst;
        int32_t srcStep, dstStep;
        bool nullBuf;
        StatusCode want;
    };
    // Some rows break two rules at once to pin the order of the checks: a null source together
    // with a step of 0 must report the null pointer, not the step.
    const Case cases[] = {
        {true, nullptr, false, false, 128, 128, false, StatusNullPointer},
        {true, pc.spec(), false, false, 128, 128, false, StatusBadContext},
        {false, pr.spec(), false, false, 128, 128, false, StatusBadContext},
        {true, pr.spec(), true, false, 128, 128, false, StatusNullPointer},
        {true, pr.spec(), false, true, 128, 128, false, StatusNullPointer},
        {true, pr.spec(), true, false, 0, 128, false, StatusNullPointer},
        {true, pr.spec(), false, false, 0, 128, false, StatusBadStep},
        {true, pr.spec(), false, false, 128, -4, false, StatusBadStep},
        {true, pr.spec(), false, false, 128, 128, true, StatusNullPointer},
        {false, pc.spec(), false, false, 0, 128, false, StatusBadStep},
        {false, pc.spec(), false, false, 128, 128, true, StatusNullPointer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << f.name << " case " << (&c - cases));
        // The work buffer follows the function being called, not the spec, so in the wrong-form
        // cases the spec is the sole bad argument.
        uint8_t* buf = c.nullBuf ? nullptr : (c.real ? pr.work() : pc.work());
        const float* s = c.nullSrc ? nullptr : a.data();
        float* d = c.nullDst ? nullptr : b.data();
        if (c.real) {
            for (int l = 0; l < 4; ++l) {
                EXPECT_EQ(f.rFwd[l](s, c.srcStep, d, c.dstStep, c.spec, buf), c.want);
                EXPECT_EQ(f.rInv[l](s, c.srcStep, d, c.dstStep, c.spec, buf), c.want);
                // The in-place functions have one image and one step, so cases that need a null
                // image or two different steps do not carry over to them.
                if (!c.nullSrc && !c.nullDst && c.srcStep == c.dstStep) {
                    EXPECT_EQ(f.rFwdI[l](d, c.dstStep, c.spec, buf), c.want);
                    EXPECT_EQ(f.rInvI[l](d, c.dstStep, c.spec, buf), c.want);
                }
            }
        } else {
            const auto* cs = reinterpret_cast<const Zyl32fc*>(s);
            auto* cdp = reinterpret_cast<Zyl32fc*>(d);
            EXPECT_EQ(f.cFwd(cs, c.srcStep, cdp, c.dstStep, c.spec, buf), c.want);
            EXPECT_EQ(f.cInv(cs, c.srcStep, cdp, c.dstStep, c.spec, buf), c.want);
        }
        // Compared after every case, so a stray write is reported under the case that caused it.
        EXPECT_EQ(b, bBefore);
    }
}

// The family name becomes the suffix of the test name. GoogleTest requires these suffixes to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Image, Fourier2D, ::testing::Values(&kFft, &kDft),
                         [](const auto& i) { return std::string(i.param->name); });

// Worked values: 2 x 2 and an impulse at (1, 0) of a 4 x 2 image (flag 8),
// exactly.
TEST(ImageFourier2D, WorkedPackedValues)
{
    for (const Family* f : {&kFft, &kDft}) {
        Plan p(*f, true, 2, 2, 8);
        ASSERT_EQ(p.status, StatusOk);
        const float x[4] = {1, 2, 4, 8};  // f00 f01 / f10 f11
        float y[4];
        ASSERT_EQ(f->rFwd[0](x, 8, y, 8, p.spec(), p.work()), StatusOk);
        // The sums of small integers are exact in float, so equality can be demanded. The four
        // results are 15, -5, -9 and 3: the sum, the horizontal difference, the vertical
        // difference and the mixed one.
        EXPECT_EQ(y[0], 15.0f);
        EXPECT_EQ(y[1], 1 - 2 + 4 - 8.0f);
        EXPECT_EQ(y[2], 1 + 2 - 4 - 8.0f);
        EXPECT_EQ(y[3], 1 - 2 - 4 + 8.0f);

        Plan q(*f, true, 4, 2, 8);
        ASSERT_EQ(q.status, StatusOk);
        const float imp[8] = {0, 1, 0, 0, 0, 0, 0, 0};
        float z[8];
        ASSERT_EQ(f->rFwd[0](imp, 16, z, 16, q.spec(), q.work()), StatusOk);
        // An impulse at x = 1 has the spectrum (-i)^u for every v: 1, -i, -1 for u = 0, 1, 2.
        // Packed, that is 1, then 0 and -1 for the pair, then -1, and both rows are equal.
        const float want[8] = {1, 0, -1, -1, 1, 0, -1, -1};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(z[i], want[i], 1e-6) << f->name << " " << i;
        // A packed spectrum zero except in the last column comes back with
        // signs alternating along every row.
        const float last[8] = {0, 0, 0, 2, 0, 0, 0, 6};
        float r[8];
        ASSERT_EQ(f->rInv[0](last, 16, r, 16, q.spec(), q.work()), StatusOk);
        for (int x0 = 0; x0 < 4; ++x0) {
            EXPECT_NEAR(r[x0], (x0 % 2 ? -1 : 1) * 8.0f, 1e-5) << f->name;
            EXPECT_NEAR(r[4 + x0], (x0 % 2 ? -1 : 1) * -4.0f, 1e-5) << f->name;
        }
    }
}

// The sizes are sums of the one-dimensional sizes as documented, and the
// sizing and set-up refuse what they must.
TEST(ImageFourier2D, FftSizingAndSetUp)
{
    auto c1 = [](int o, int32_t* s) { return zylsFFTGetSize_C_32fc(o, 8, 0, &s[0], &s[1], &s[2]); };
    auto r1 = [](int o, int32_t* s) { return zylsFFTGetSize_R_32f(o, 8, 0, &s[0], &s[1], &s[2]); };
    // Rounds up to a multiple of 64: 65 becomes 128, while 0 and 64 stay as they are.
    auto r64 = [](int64_t v) { return (v + 63) & ~int64_t(63); };
    // Adds 64 bytes to a size that is not zero; zero stays zero, so a buffer that is not needed is
    // still reported as such.
    auto plus = [](int64_t v) { return v > 0 ? v + 64 : 0; };
    // {3, 3} covers equal orders, where one spec is counted for both directions; {0, 5} is a
    // single column.
    for (auto [ox, oy] : {std::pair{3, 3}, {4, 2}, {0, 5}, {12, 11}}) {
        const int64_t W = int64_t(1) << ox, H = int64_t(1) << oy;
        // y starts at zero so that with equal orders its spec and set-up sizes add nothing. Its
        // work size is still copied from x below, because the column pass needs work memory in
        // either case.
        int32_t x[3], y[3] = {0, 0, 0}, cy[3], got[3];
        ASSERT_EQ(c1(ox, x), StatusOk);
        if (oy != ox)
            ASSERT_EQ(c1(oy, y), StatusOk);
        else
            y[2] = x[2];
        ASSERT_EQ(zyliFFTGetSize_C_32fc(ox, oy, 8, 0, &got[0], &got[1], &got[2]), StatusOk);
        EXPECT_EQ(got[0], plus(r64(x[0]) + r64(oy != ox ? y[0] : 0) + 128));
        EXPECT_EQ(got[1], plus(r64(x[1]) + r64(oy != ox ? y[1] : 0)));
        // A maximum rather than a sum: the row and column passes are expected to share one work
        // buffer.
        EXPECT_EQ(got[2], plus(r64(std::max<int64_t>(x[2], y[2] + 64 * H))));
        ASSERT_EQ(r1(ox, x), StatusOk);
        y[0] = y[1] = 0;
        if (oy != ox)
            ASSERT_EQ(r1(oy, y), StatusOk);
        else
            y[2] = x[2];
        // The real form also counts a complex spec for the columns, even when both orders are
        // equal.
        ASSERT_EQ(c1(oy, cy), StatusOk);
        ASSERT_EQ(zyliFFTGetSize_R_32f(ox, oy, 8, 0, &got[0], &got[1], &got[2]), StatusOk);
        EXPECT_EQ(got[0], plus(r64(x[0]) + r64(y[0]) + r64(cy[0]) + 128));
        EXPECT_EQ(got[1], plus(r64(x[1]) + r64(y[1]) + r64(cy[1])));
        EXPECT_EQ(got[2], plus(r64(std::max({x[2] + 16 * W, y[2] + 16 * H, cy[2] + 64 * H}))));
    }
    int32_t s[3] = {-1, -1, -1};
    EXPECT_EQ(zyliFFTGetSize_C_32fc(3, 3, 3, 0, &s[0], &s[1], &s[2]), StatusBadFftFlag);
    // An order the one-dimensional sizing refuses is refused with its status.
    const StatusCode c29 = zylsFFTGetSize_R_32f(29, 8, 0, &s[0], &s[1], &s[2]);
    // Makes sure that order 29 really is refused; otherwise the comparison below would prove
    // nothing.
    ASSERT_NE(c29, StatusOk);
    s[0] = s[1] = s[2] = -1;
    EXPECT_EQ(zyliFFTGetSize_R_32f(3, 29, 8, 0, &s[0], &s[1], &s[2]), c29);
    EXPECT_EQ(zyliFFTGetSize_R_32f(3, 3, 8, 0, nullptr, &s[1], &s[2]), StatusNullPointer);
    // Still -1 after both refused calls, so neither wrote to these outputs.
    EXPECT_EQ(s[0], -1);
    EXPECT_EQ(s[2], -1);
    std::vector<uint8_t> mem(4096, 0x5A);
    const auto before = mem;
    // One order just below zero and one far too large, given as the horizontal order to the
    // complex form and as the vertical one to the real form, so both arguments are checked.
    for (int o : {-1, 31}) {
        EXPECT_EQ(zyliFFTInit_C_32fc(o, 2, 8, 0, reinterpret_cast<FFT2DSpec*>(mem.data()), nullptr), StatusBadFftOrder);
        EXPECT_EQ(zyliFFTInit_R_32f(2, o, 8, 0, reinterpret_cast<FFT2DSpec*>(mem.data()), nullptr), StatusBadFftOrder);
    }
    EXPECT_EQ(mem, before);
    EXPECT_EQ(zyliFFTInit_R_32f(2, 2, 8, 0, nullptr, nullptr), StatusNullPointer);
    // Sizing refuses flag 3, so the constructor returns early and status is the answer of the
    // sizing call.
    Plan bad(kFft, true, 4, 4, 3);
    EXPECT_EQ(bad.status, StatusBadFftFlag);
}

TEST(ImageFourier2D, DftSizingAndSetUp)
{
    auto r64 = [](int64_t v) { return (v + 63) & ~int64_t(63); };
    // Covers a square size, two different lengths, a single column and a single row.
    for (auto [W, H] : {std::pair{5, 5}, {12, 7}, {1, 100}, {31, 1}}) {
        int32_t x[3], y[3] = {0, 0, 0}, cy[3], got[3];
        ASSERT_EQ(zylsDFTGetSize_C_32fc(W, 8, 0, &x[0], &x[1], &x[2]), StatusOk);
        if (H != W)
            ASSERT_EQ(zylsDFTGetSize_C_32fc(H, 8, 0, &y[0], &y[1], &y[2]), StatusOk);
        else
            y[2] = x[2];
        ASSERT_EQ(zyliDFTGetSize_C_32fc({W, H}, 8, 0, &got[0], &got[1], &got[2]), StatusOk);
        // Unlike the FFT form, the 64 bytes at both ends are counted unconditionally; with W equal
        // to H, y[0] is zero and a single spec is counted.
        EXPECT_EQ(got[0], 64 + r64(x[0]) + r64(y[0]) + 64);
        const int64_t in = r64(x[1]) + r64(y[1]);
        EXPECT_EQ(got[1], in > 0 ? in + 64 : 0);
        EXPECT_EQ(got[2], r64(std::max<int64_t>(x[2], y[2] + 64 * H)) + 64);
        ASSERT_EQ(zylsDFTGetSize_R_32f(W, 8, 0, &x[0], &x[1], &x[2]), StatusOk);
        y[0] = y[1] = 0;
        if (H != W)
            ASSERT_EQ(zylsDFTGetSize_R_32f(H, 8, 0, &y[0], &y[1], &y[2]), StatusOk);
        else
            y[2] = x[2];
        ASSERT_EQ(zylsDFTGetSize_C_32fc(H, 8, 0, &cy[0], &cy[1], &cy[2]), StatusOk);
        ASSERT_EQ(zyliDFTGetSize_R_32f({W, H}, 8, 0, &got[0], &got[1], &got[2]), StatusOk);
        EXPECT_EQ(got[0], 64 + r64(x[0]) + r64(y[0]) + r64(cy[0]) + 64);
        const int64_t ri = r64(x[1]) + r64(y[1]) + r64(cy[1]);
        EXPECT_EQ(got[1], ri > 0 ? ri + 64 : 0);
        // W and H are int here, so the casts give the three entries the one common type that
        // std::max needs for a list, and do the sums in 64 bits.
        EXPECT_EQ(got[2], r64(std::max({int64_t(x[2]) + 16 * W, int64_t(y[2]) + 16 * H, int64_t(cy[2]) + 64 * H})) + 64);
    }
    int32_t s[3] = {-1, -1, -1};
    EXPECT_EQ(zyliDFTGetSize_C_32fc({0, 4}, 8, 0, &s[0], &s[1], &s[2]), StatusBadSize);
    // The null pointer is the middle one, so the loop below would also catch a function that
    // stored the first size before checking the rest.
    EXPECT_EQ(zyliDFTGetSize_R_32f({4, 4}, 8, 0, &s[0], nullptr, &s[2]), StatusNullPointer);
    EXPECT_EQ(zyliDFTGetSize_R_32f({4, 4}, 6, 0, &s[0], &s[1], &s[2]), StatusBadFftFlag);
    // The width is 2^27 + 1, with a height of 1, so it is refused for its length and not for the
    // other dimension.
    EXPECT_EQ(zyliDFTGetSize_C_32fc({134217729, 1}, 8, 0, &s[0], &s[1], &s[2]), StatusBadSize);
    for (int v : s)
        EXPECT_EQ(v, -1);  // nothing written on failure
    std::vector<uint8_t> mem(4096);
    EXPECT_EQ(zyliDFTInit_C_32fc({4, 4}, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliDFTInit_R_32f({4, -1}, 8, 0, reinterpret_cast<DFT2DSpec*>(mem.data()), nullptr), StatusBadSize);
    Plan bad(kDft, false, 6, 6, 7);
    EXPECT_EQ(bad.status, StatusBadFftFlag);
}

} // namespace
