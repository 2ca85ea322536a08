// Half-precision FFTs and DFTs through the exports: argument checks, sizes,
// and the converting path (what runs without half-precision arithmetic),
// which must equal the single-precision transform of the widened input
// rounded to nearest even, at every spec alignment with fenced buffers; the
// Direct DFT against FFTW; and, with half-precision arithmetic shown present,
// the dedicated forms: their sizes, scales and results against FFTW.
#include "zylsignal.h"

#include "common/core_spy.h"
#include "common/fenced.h"
#include "common/test_data.h"

#include <gtest/gtest.h>
#include <immintrin.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using zyltest::rng;

namespace {

// Lengths of the DFTs that must run without a work buffer in HalfDedicated. Each is a multiple of
// 12 with no prime factor above 5; power-of-two sizes are covered through the FFT orders instead.
constexpr int32_t kDedicated[53] = {12,   24,   36,   48,   60,   72,   96,   108,  120,  144,  180,
                                    192,  216,  240,  288,  300,  324,  360,  384,  432,  480,  540,
                                    576,  600,  648,  720,  768,  864,  900,  960,  972,  1080, 1152,
                                    1200, 1296, 1440, 1500, 1536, 1620, 1728, 1800, 1920, 1944, 2160,
                                    2304, 2400, 2592, 2700, 2880, 2916, 3000, 3072, 3240};

// Widening is exact, since every half value is also a float. The intrinsic needs a processor with
// F16C.
float widen(uint16_t h)
{
    return _cvtsh_ss(h);
}

// The rounding mode is given in the instruction, so the result does not depend on the mode set in
// MXCSR. Values too large for a half become infinity.
uint16_t narrow(float x)
{
    return _cvtss_sh(x, _MM_FROUND_TO_NEAREST_INT);
}

// Draws from the shared generator, so the data a test sees depends on how many draws came before
// it.
std::vector<Zyl16fc> randomHalf(int32_t n, float amp = 1.0f)
{
    std::uniform_real_distribution<float> d(-amp, amp);
    std::vector<Zyl16fc> v(static_cast<size_t>(n));
    for (auto& z : v)
        z = {narrow(d(rng())), narrow(d(rng()))};
    return v;
}

// Comparing bytes tells -0 from +0 and lets identical NaNs match, which a floating-point
// comparison would not do.
bool sameBits(const Zyl16fc* a, const Zyl16fc* b, int32_t n)
{
    return std::memcmp(a, b, size_t(n) * sizeof(Zyl16fc)) == 0;
}

// The reference of the converting path: widen, single-precision transform,
// round to nearest even.
std::vector<Zyl16fc> singleRounded(const std::vector<Zyl16fc>& x, bool fft, int32_t len, int32_t flag, bool inv)
{
    // The point count comes from x, while len is the order for an FFT. The caller must keep the
    // two consistent, so x.size() is 1 << len in that case.
    const int32_t n = int32_t(x.size());
    std::vector<Zyl32fc> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        a[size_t(i)] = {widen(x[size_t(i)].re), widen(x[size_t(i)].im)};
    int32_t s, i0, w;
    if (fft) {
        // EXPECT is used throughout because ASSERT needs a function returning void.
        EXPECT_EQ(zylsFFTGetSize_C_32fc(len, flag, 0, &s, &i0, &w), StatusOk);
        // The extra byte keeps the init and work vectors non-empty when a reported size is 0, so
        // data() is a usable pointer.
        std::vector<uint8_t> spec(static_cast<size_t>(s)), init(size_t(i0) + 1), work(size_t(w) + 1);
        FFTSpec_C_32fc* fs;
        EXPECT_EQ(zylsFFTInit_C_32fc(&fs, len, flag, 0, spec.data(), init.data()), StatusOk);
        // The FFT branch transforms b in place, so the widened input is copied first; the DFT
        // branch reads a and writes b.
        b = a;
        EXPECT_EQ(inv ? zylsFFTInv_CToC_32fc_I(b.data(), fs, work.data()) : zylsFFTFwd_CToC_32fc_I(b.data(), fs, work.data()),
                  StatusOk);
    } else {
        EXPECT_EQ(zylsDFTGetSize_C_32fc(len, flag, 0, &s, &i0, &w), StatusOk);
        std::vector<uint8_t> spec(static_cast<size_t>(s)), init(size_t(i0) + 1), work(size_t(w) + 1);
        // The DFT spec is the start of the buffer itself, whereas the FFT Init hands back its own
        // pointer into the memory.
        auto* ds = reinterpret_cast<DFTSpec_C_32fc*>(spec.data());
        EXPECT_EQ(zylsDFTInit_C_32fc(len, flag, 0, ds, init.data()), StatusOk);
        EXPECT_EQ(inv ? zylsDFTInv_CToC_32fc(a.data(), b.data(), ds, work.data())
                      : zylsDFTFwd_CToC_32fc(a.data(), b.data(), ds, work.data()),
                  StatusOk);
    }
    std::vector<Zyl16fc> y(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        y[size_t(k)] = {narrow(b[size_t(k)].re), narrow(b[size_t(k)].im)};
    return y;
}

// A half-precision FFT or DFT set up in fenced memory at a given skew.
struct HalfTransform {
    bool fft;
    int32_t len; // order for the FFT
    int32_t n;
    int32_t specSize = 0, initSize = 0, workSize = 0;
    std::vector<uint8_t> specRaw;
    uint8_t* specMem = nullptr;
    const void* spec = nullptr;
    // spec points into the memory owned by specF, so the transform can be run only while this
    // object lives.
    std::unique_ptr<zyltest::Fenced> specF, workF;
    size_t gap = 0;

    // Checks the pattern between the reported end of the spec and the protected page. The page
    // catches writes past the block, and this catches those that fall in the gap.
    bool tailIntact() const
    {
        for (size_t i = 0; i < gap; ++i)
            if (specMem[size_t(specSize) + i] != 0xA5)
                return false;
        return true;
    }

    // Asks for the sizes, places the spec at the wanted skew and runs Init, so that run can be
    // called any number of times afterwards. A feature override must be active before
    // construction, since sizes and Init depend on it.
    HalfTransform(bool fft_, int32_t len_, int32_t flag, int32_t skew) : fft(fft_), len(len_), n(fft_ ? 1 << len_ : len_)
    {
        const StatusCode st = fft ? zylsFFTGetSize_C_16fc(len, flag, 0, &specSize, &initSize, &workSize)
                                  : zylsDFTGetSize_C_16fc(len, flag, 0, &specSize, &initSize, &workSize);
        EXPECT_EQ(st, StatusOk);
        // The spec starts `skew` past a 64-byte boundary; the bytes between
        // its reported end and the protected page hold a pattern that must
        // stay.
        gap = size_t(((-(int64_t(specSize) + skew)) % 64 + 64) % 64);
        // The block ends at a page boundary, so its start is set by its length. For a size of 48
        // and a skew of 13, the gap is 3 and the block is 51 bytes, which begins 13 past a 64-byte
        // boundary. The extra + 64 above is needed because % of a negative number is negative or
        // zero.
        specF = std::make_unique<zyltest::Fenced>(size_t(specSize) + gap);
        specMem = specF->data();
        std::memset(specMem + specSize, 0xA5, gap);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(specMem) % 64, uintptr_t(skew));
        // The init buffer lives only to the end of the constructor; run does not need it.
        std::vector<uint8_t> init(size_t(initSize) + 1);
        if (fft) {
            FFTSpec_C_16fc* p = nullptr;
            EXPECT_EQ(zylsFFTInit_C_16fc(&p, len, flag, 0, specMem, init.data()), StatusOk);
            // The FFT spec is wherever Init put it, which need not be the start of the memory.
            spec = p;
        } else {
            EXPECT_EQ(zylsDFTInit_C_16fc(len, flag, 0, reinterpret_cast<DFTSpec_C_16fc*>(specMem), init.data()),
                      StatusOk);
            spec = specMem;
        }
        workF = std::make_unique<zyltest::Fenced>(static_cast<size_t>(workSize));
    }
    // Passing the same pointer for x and y makes this the in-place transform.
    StatusCode run(const Zyl16fc* x, Zyl16fc* y, bool inv)
    {
        // A reported work size of 0 is taken at its word: a null pointer is passed, so a transform
        // that still used the buffer would fail.
        uint8_t* w = workSize ? workF->data() : nullptr;
        if (fft) {
            auto* s = static_cast<const FFTSpec_C_16fc*>(spec);
            return inv ? zylsFFTInv_CToC_16fc(x, y, s, w) : zylsFFTFwd_CToC_16fc(x, y, s, w);
        }
        auto* s = static_cast<const DFTSpec_C_16fc*>(spec);
        return inv ? zylsDFTInv_CToC_16fc(x, y, s, w) : zylsDFTFwd_CToC_16fc(x, y, s, w);
    }
};

// Output of n values into fenced memory ending at a protected page.
struct Out {
    // The size is exactly n elements, so even one element written too far reaches the protected
    // page.
    zyltest::Fenced f;
    explicit Out(int32_t n) : f(size_t(n) * sizeof(Zyl16fc)) {}
    Zyl16fc* p() { return reinterpret_cast<Zyl16fc*>(f.data()); }
};

#ifdef ZYL_HAVE_FFTW
// Relative RMS error of y against FFTW's double transform of x (widened).
double relRms(const std::vector<Zyl16fc>& x, const Zyl16fc* y, bool inv, double scale = 1.0)
{
    // The result is sqrt(Σ|y - scale·b|² / Σ|scale·b|²). FFTW's transforms are unscaled, so scale
    // must carry whatever factor the flag under test applies. The input must not be all zero, or
    // the divisor is 0.
    const int n = int(x.size());
    std::vector<std::complex<double>> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        a[size_t(i)] = {widen(x[size_t(i)].re), widen(x[size_t(i)].im)};
    // Planning with FFTW_ESTIMATE leaves the arrays alone, so a can be filled beforehand.
    fftw_plan p = fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(a.data()), reinterpret_cast<fftw_complex*>(b.data()),
                                   inv ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
    double e = 0, r = 0;
    for (int k = 0; k < n; ++k) {
        const std::complex<double> z(widen(y[k].re), widen(y[k].im));
        e += std::norm(z - scale * b[size_t(k)]);
        r += std::norm(scale * b[size_t(k)]);
    }
    return std::sqrt(e / r);
}
#endif

} // namespace

// ---- argument checks ----------------------------------------------------------------------

TEST(HalfTransform, ArgumentChecks)
{
    int32_t s, i, w;
    EXPECT_EQ(zylsFFTGetSize_C_16fc(4, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(zylsFFTGetSize_C_16fc(31, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTGetSize_C_16fc(-1, 8, 0, &s, &i, &w), StatusBadFftOrder);
    // The accepted flags are the single values 1, 2, 4 and 8; 3 combines two of them and is
    // refused.
    EXPECT_EQ(zylsFFTGetSize_C_16fc(4, 3, 0, &s, &i, &w), StatusBadFftFlag);
    EXPECT_EQ(zylsDFTGetSize_C_16fc(12, 8, 0, &s, nullptr, &w), StatusNullPointer);
    EXPECT_EQ(zylsDFTGetSize_C_16fc(0, 8, 0, &s, &i, &w), StatusBadSize);
    // The shift binds tighter than the |, so this is 2^27 + 1 points. At 16 bytes a point the work
    // size would exceed an int32.
    EXPECT_EQ(zylsDFTGetSize_C_16fc(1 << 27 | 1, 8, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(zylsDFTGetSize_C_16fc(12, 0, 0, &s, &i, &w), StatusBadFftFlag);

    std::vector<uint8_t> mem(4096);
    FFTSpec_C_16fc* fs = nullptr;
    EXPECT_EQ(zylsFFTInit_C_16fc(nullptr, 4, 8, 0, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTInit_C_16fc(&fs, 4, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTInit_C_16fc(&fs, 31, 8, 0, mem.data(), nullptr), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTInit_C_16fc(&fs, 4, 16, 0, mem.data(), nullptr), StatusBadFftFlag);
    auto* ds = reinterpret_cast<DFTSpec_C_16fc*>(mem.data());
    EXPECT_EQ(zylsDFTInit_C_16fc(12, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDFTInit_C_16fc(0, 8, 0, ds, nullptr), StatusBadSize);
    EXPECT_EQ(zylsDFTInit_C_16fc(12, 5, 0, ds, nullptr), StatusBadFftFlag);

    // A spec whose Init was refused, or memory that never held one, is not
    // taken for a spec.
    Zyl16fc x[16] = {}, y[16];
    uint8_t work[1024];
    // Zeroed memory stands for a spec that was not set up; the run functions must answer
    // StatusBadContext, which is distinct from the null-pointer status.
    std::memset(mem.data(), 0, mem.size());
    auto* notFft = reinterpret_cast<const FFTSpec_C_16fc*>(mem.data());
    EXPECT_EQ(zylsFFTFwd_CToC_16fc(x, y, nullptr, work), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_16fc(x, y, notFft, work), StatusBadContext);
    EXPECT_EQ(zylsDFTInv_CToC_16fc(x, y, ds, work), StatusBadContext);
    // A refused Init must not leave a usable spec behind, so the forward call after it has to fail
    // too.
    EXPECT_EQ(zylsDFTInit_C_16fc(12, 5, 0, ds, nullptr), StatusBadFftFlag);
    EXPECT_EQ(zylsDFTFwd_CToC_16fc(x, y, ds, work), StatusBadContext);

    HalfTransform f(true, 4, 8, 0), d(false, 12, 8, 0);
    EXPECT_EQ(zylsFFTInv_CToC_16fc(nullptr, y, static_cast<const FFTSpec_C_16fc*>(f.spec), work), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_16fc(x, nullptr, static_cast<const FFTSpec_C_16fc*>(f.spec), work), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_16fc(x, y, static_cast<const FFTSpec_C_16fc*>(f.spec), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDFTFwd_CToC_16fc(x, y, static_cast<const DFTSpec_C_16fc*>(d.spec), nullptr), StatusNullPointer);
    // A valid DFT spec given to an FFT function must be refused, so the check covers the kind of
    // spec and not only whether one is there.
    EXPECT_EQ(zylsFFTFwd_CToC_16fc(x, y, reinterpret_cast<const FFTSpec_C_16fc*>(d.spec), work), StatusBadContext);

    EXPECT_EQ(zylsDFTFwd_Direct_CToC_16fc(nullptr, y, 12), StatusNullPointer);
    EXPECT_EQ(zylsDFTInv_Direct_CToC_16fc(x, nullptr, 12), StatusNullPointer);
    // The Direct DFT serves fixed lengths only: 2060 lies between served sizes, and 8192 is a
    // power of two beyond the largest one.
    for (int32_t n : {0, 1, 2, 13, 2048 + 12, 8192, -12})
        EXPECT_EQ(zylsDFTFwd_Direct_CToC_16fc(x, y, n), StatusBadSize) << n;
}

// ---- sizes ----------------------------------------------------------------------------------

TEST(HalfTransform, ConvertingSizesAddTheWidenedData)
{
    for (int32_t order : {0, 1, 2, 7, 12, 16}) {
        int32_t s, i, w, s32, i32, w32;
        ASSERT_EQ(zylsFFTGetSize_C_16fc(order, 2, 0, &s, &i, &w), StatusOk);
        ASSERT_EQ(zylsFFTGetSize_C_32fc(order, 2, 0, &s32, &i32, &w32), StatusOk);
        EXPECT_EQ(s, s32 + 24) << order;
        EXPECT_EQ(i, i32);
        // A widened complex value takes 8 bytes, so 8 << order is one copy of the data: 32768
        // bytes at order 12.
        EXPECT_EQ(w, w32 + (8 << order));
    }
    for (int32_t n : {1, 12, 13, 1000, 4096}) {
        int32_t s, i, w, s32, i32, w32;
        ASSERT_EQ(zylsDFTGetSize_C_16fc(n, 1, 0, &s, &i, &w), StatusOk);
        ASSERT_EQ(zylsDFTGetSize_C_32fc(n, 1, 0, &s32, &i32, &w32), StatusOk);
        EXPECT_EQ(s, s32 + 48) << n;
        EXPECT_EQ(i, i32);
        // The DFT asks for 16 bytes a point, twice the FFT's share, which is room for two widened
        // arrays.
        EXPECT_EQ(w, w32 + 16 * n);
    }
    // 8N at the largest orders is computed in 64 bits: order 27 fits, and
    // orders the single-precision FFT refuses report its status with no
    // wrapped sizes; a DFT whose 16n would pass an int32 is refused.
    int32_t s, i, w, s32, i32, w32;
    ASSERT_EQ(zylsFFTGetSize_C_16fc(27, 8, 0, &s, &i, &w), StatusOk);
    ASSERT_EQ(zylsFFTGetSize_C_32fc(27, 8, 0, &s32, &i32, &w32), StatusOk);
    // 8 << 27 is 2^30 and still fits an int32 by itself. The sum is formed in 64 bits so that the
    // expected value cannot wrap.
    EXPECT_EQ(int64_t(w), int64_t(w32) + (int64_t(8) << 27));
    for (int32_t order : {28, 30}) {
        // The outputs are preset to -1, so a refused call that still stored a size would be
        // noticed.
        s = i = w = -1;
        EXPECT_EQ(zylsFFTGetSize_C_16fc(order, 8, 0, &s, &i, &w), zylsFFTGetSize_C_32fc(order, 8, 0, &s32, &i32, &w32));
        EXPECT_NE(zylsFFTGetSize_C_16fc(order, 8, 0, &s, &i, &w), StatusOk);
        EXPECT_EQ(w, -1);
    }
    s = w = -1;
    // 16 · 2^27 is 2^31, one more than an int32 can hold.
    EXPECT_EQ(zylsDFTGetSize_C_16fc(1 << 27, 8, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(w, -1);
}

// ---- the converting path --------------------------------------------------------------------

struct ConvCase {
    bool fft;
    int32_t len;
};

class HalfConverting : public ::testing::TestWithParam<ConvCase> {};

// Every flag, both directions, out of place and in place, spec at several
// alignments ending at a protected page, fenced work and output.
TEST_P(HalfConverting, EqualsSingleRounded)
{
    const ConvCase c = GetParam();
    const int32_t n = c.fft ? 1 << c.len : c.len;
    // The skew advances by 13 for each transform, giving 0, 13, 26, 39, 52, 1, 14 and 27 over the
    // eight combinations of flag and direction.
    int skew = 0;
    for (int32_t flag : {1, 2, 4, 8}) {
        for (bool inv : {false, true}) {
            HalfTransform t(c.fft, c.len, flag, skew);
            skew = (skew + 13) % 64;
            const auto x = randomHalf(n, 4.0f);
            // The reference is computed from x before either run, so the same values serve the
            // separate-buffer and the in-place check.
            const auto want = singleRounded(x, c.fft, c.len, flag, inv);
            Out y(n);
            ASSERT_EQ(t.run(x.data(), y.p(), inv), StatusOk);
            EXPECT_TRUE(sameBits(y.p(), want.data(), n)) << "flag " << flag << " inv " << inv;
            Out z(n);
            std::memcpy(z.p(), x.data(), size_t(n) * sizeof(Zyl16fc));
            ASSERT_EQ(t.run(z.p(), z.p(), inv), StatusOk);
            EXPECT_TRUE(sameBits(z.p(), want.data(), n)) << "in place, flag " << flag;
        }
    }
}

// Orders 0 and 1 are transforms of one and two points. The DFT lengths mix primes such as 7 and 13
// with 12 and 3240, which also have dedicated forms.
INSTANTIATE_TEST_SUITE_P(Lengths, HalfConverting,
                         ::testing::Values(ConvCase{true, 0}, ConvCase{true, 1}, ConvCase{true, 3}, ConvCase{true, 7},
                                           ConvCase{true, 10}, ConvCase{true, 13}, ConvCase{false, 1},
                                           ConvCase{false, 7}, ConvCase{false, 12}, ConvCase{false, 13},
                                           ConvCase{false, 64}, ConvCase{false, 1000}, ConvCase{false, 3240}));

// Every alignment of the spec pointer fits the reported size.
TEST(HalfTransform, ConvertingSpecFitsAnyAlignment)
{
    for (int32_t skew = 0; skew < 64; ++skew) {
        // The FFT has 32 points and the DFT 20, so one input and one output of 32 elements serve
        // both. Trying all 64 skews shows that the reported size includes enough room for aligning
        // the spec.
        HalfTransform f(true, 5, 8, skew), d(false, 20, 8, skew);
        const auto x = randomHalf(32);
        Out y(32);
        ASSERT_EQ(f.run(x.data(), y.p(), false), StatusOk);
        ASSERT_EQ(d.run(x.data(), y.p(), true), StatusOk);
        EXPECT_TRUE(f.tailIntact()) << skew;
        EXPECT_TRUE(d.tailIntact()) << skew;
    }
}

// Without the conversion instructions the integer conversions give the same
// bits (denormal, infinite and NaN halves included).
TEST(HalfTransform, ConvertingWithoutConversionInstructions)
{
    for (const ConvCase c : {ConvCase{true, 6}, ConvCase{false, 100}}) {
        const int32_t n = c.fft ? 1 << c.len : c.len;
        auto x = randomHalf(n, 1e-3f);
        // 0x0001 is the smallest positive denormal half and 0x83FF the negative denormal of
        // largest magnitude.
        x[1] = {0x0001, 0x83FF};
        // 0x7C00 is infinity and 0x7E00 a quiet NaN. They spread through the sums, so this input
        // tests the special values and the finite replacement below tests the arithmetic.
        x[2] = {0x7C00, 0x7E00};
        HalfTransform t(c.fft, c.len, 8, 0);
        std::vector<Zyl16fc> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
        ASSERT_EQ(t.run(x.data(), a.data(), false), StatusOk);
        {
            // The feature is hidden only inside this block; the spec was set up before it, so only
            // the run itself changes its conversions.
            zyltest::HideFeatures off(FeatureF16c);
            ASSERT_EQ(t.run(x.data(), b.data(), false), StatusOk);
        }
        EXPECT_TRUE(sameBits(a.data(), b.data(), n));
        // 0x7BFF is 65504, the largest finite half, and 0x0200 is the denormal 2^-15.
        x[2] = {0x7BFF, 0x0200};
        ASSERT_EQ(t.run(x.data(), a.data(), true), StatusOk);
        EXPECT_TRUE(sameBits(a.data(), singleRounded(x, c.fft, c.len, 8, true).data(), n));
    }
}

TEST(HalfTransform, FftInitLeavesTheCallersModes)
{
    const unsigned saved = _mm_getcsr();
    // 0x8040 covers the flush-to-zero bit (0x8000) and the denormals-are-zero bit (0x0040) of
    // MXCSR. Both are cleared first, so if Init left either one set, it would show.
    _mm_setcsr(saved & ~0x8040u);
    std::vector<uint8_t> mem(8192);
    FFTSpec_C_16fc* fs;
    EXPECT_EQ(zylsFFTInit_C_16fc(&fs, 5, 8, 0, mem.data(), nullptr), StatusOk);
    EXPECT_EQ(_mm_getcsr() & 0x8040u, 0u);
    // The refused order must leave the modes alone as well, so the early return is covered too.
    EXPECT_NE(zylsFFTInit_C_16fc(&fs, 29, 8, 0, mem.data(), nullptr), StatusOk);
    EXPECT_EQ(_mm_getcsr() & 0x8040u, 0u);
    _mm_setcsr(saved);
}

#ifdef ZYL_HAVE_FFTW
// ---- Direct DFT -----------------------------------------------------------------------------

TEST(HalfTransform, DirectAgainstFftw)
{
    for (int32_t n : {4, 12, 64, 300, 1024, 3240}) {
        for (bool inv : {false, true}) {
            const auto x = randomHalf(n);
            std::vector<Zyl16fc> y(static_cast<size_t>(n));
            ASSERT_EQ(inv ? zylsDFTInv_Direct_CToC_16fc(x.data(), y.data(), n)
                          : zylsDFTFwd_Direct_CToC_16fc(x.data(), y.data(), n),
                      StatusOk);
            // The default scale of 1 applies, because the Direct functions take no flag and are
            // unscaled in both directions.
            EXPECT_LT(relRms(x, y.data(), inv), 2e-3) << n;
            auto z = x;
            ASSERT_EQ(inv ? zylsDFTInv_Direct_CToC_16fc(z.data(), z.data(), n)
                          : zylsDFTFwd_Direct_CToC_16fc(z.data(), z.data(), n),
                      StatusOk);
            EXPECT_TRUE(sameBits(z.data(), y.data(), n)) << "in place " << n;
        }
    }
}

// ---- dedicated forms (half-precision arithmetic shown present) ------------------------------

TEST(HalfTransform, DedicatedSizesAndForms)
{
    // The override lasts as long as this object, so every size and Init call in the test sees
    // half-precision arithmetic as present.
    zyltest::ShowFeatures on(FeatureHalfArith);
    int32_t s, i, w;
    ASSERT_EQ(zylsDFTGetSize_C_16fc(12, 4, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 48);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(w, 0);
    // 13 is not a dedicated length, so even with the feature shown the converting sizes apply: 48
    // more bytes of spec and 208 more of work than single precision.
    ASSERT_EQ(zylsDFTGetSize_C_16fc(13, 4, 0, &s, &i, &w), StatusOk);
    int32_t s32, i32, w32;
    ASSERT_EQ(zylsDFTGetSize_C_32fc(13, 4, 0, &s32, &i32, &w32), StatusOk);
    EXPECT_EQ(s, s32 + 48);
    EXPECT_EQ(w, w32 + 16 * 13);
    ASSERT_EQ(zylsFFTGetSize_C_16fc(3, 4, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 136);
    EXPECT_EQ(w, 0);
    // Orders 1 and 13 lie just outside the dedicated range of 2 to 12, and a non-zero work size
    // shows that they take the converting path.
    for (int32_t order : {1, 13}) {
        ASSERT_EQ(zylsFFTGetSize_C_16fc(order, 4, 0, &s, &i, &w), StatusOk);
        EXPECT_GT(w, 0) << order;
    }
    // The 4096-point Direct DFT is served; the dedicated spec returned by the
    // FFT's Init is the 64-byte boundary of the caller's memory.
    std::vector<Zyl16fc> x = randomHalf(4096), y(4096);
    EXPECT_EQ(zylsDFTFwd_Direct_CToC_16fc(x.data(), y.data(), 4096), StatusOk);
    EXPECT_LT(relRms(x, y.data(), false), 3e-3);
    EXPECT_EQ(zylsDFTFwd_Direct_CToC_16fc(x.data(), y.data(), 13), StatusBadSize);
    std::vector<uint8_t> mem(200);
    FFTSpec_C_16fc* fs;
    // The memory is offered one byte in, so an aligned result must come from Init moving the
    // pointer. The 136 reported bytes from there still fit in the 200 allocated.
    ASSERT_EQ(zylsFFTInit_C_16fc(&fs, 3, 4, 0, mem.data() + 1, nullptr), StatusOk);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(fs) % 64, 0u);
    EXPECT_LT(reinterpret_cast<uint8_t*>(fs) - (mem.data() + 1), 64);
}

struct DedCase {
    bool fft;
    int32_t len;
};

class HalfDedicated : public ::testing::TestWithParam<DedCase> {};

// Results within half-precision rounding of FFTW, each flag's scale applied
// in half precision, in place equal to out of place, no work buffer.
TEST_P(HalfDedicated, AgainstFftw)
{
    zyltest::ShowFeatures on(FeatureHalfArith);
    const DedCase c = GetParam();
    const int32_t n = c.fft ? 1 << c.len : c.len;
    for (int32_t flag : {1, 2, 4, 8}) {
        HalfTransform t(c.fft, c.len, flag, 8);
        EXPECT_EQ(t.workSize, 0);
        for (bool inv : {false, true}) {
            const auto x = randomHalf(n);
            Out y(n);
            ASSERT_EQ(t.run(x.data(), y.p(), inv), StatusOk);
            // Flag 1 scales the forward transform by 1/n, flag 2 the inverse by 1/n, flag 4 both
            // by 1/sqrt(n), and flag 8 neither. For n = 16, flag 4 gives 0.25.
            const bool scaled = flag == 4 || flag == (inv ? 2 : 1);
            const double scale = !scaled ? 1.0 : flag == 4 ? 1.0 / std::sqrt(double(n)) : 1.0 / n;
            EXPECT_LT(relRms(x, y.p(), inv, scale), 3e-3) << n << " flag " << flag << " inv " << inv;
            auto z = x;
            ASSERT_EQ(t.run(z.data(), z.data(), inv), StatusOk);
            EXPECT_TRUE(sameBits(z.data(), y.p(), n));
        }
    }
}

// Orders 2 to 12 give 11 FFT cases of 4 to 4096 points, followed by one DFT case for each length
// in kDedicated.
std::vector<DedCase> dedicatedCases()
{
    std::vector<DedCase> v;
    for (int32_t o = 2; o <= 12; ++o)
        v.push_back({true, o});
    for (int32_t n : kDedicated)
        v.push_back({false, n});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Lengths, HalfDedicated, ::testing::ValuesIn(dedicatedCases()));
#endif

// The scales of the dedicated forms are half-precision values, applied with
// one rounding per value: an impulse shows them exactly.
TEST(HalfTransform, DedicatedScales)
{
    zyltest::ShowFeatures on(FeatureHalfArith);
    struct Case {
        bool fft;
        int32_t len, flag;
        float value; // every output of a unit impulse
    } cases[] = {
        {true, 3, 4, 0.353515625f},        {true, 3, 1, 0.125f},          {true, 7, 1, 1.0f / 128},
        {true, 10, 4, 0.03125f},           {false, 12, 4, 0.28857421875f}, {false, 3240, 1, 1.0f / 3240},
        {false, 900, 8, 1.0f},
    };
    for (const Case& c : cases) {
        HalfTransform t(c.fft, c.len, c.flag, 0);
        std::vector<Zyl16fc> x(size_t(t.n)), y(size_t(t.n));
        // 0x3C00 is 1.0 in half precision. With every other input 0, each output of the unscaled
        // transform is exactly 1, so what comes out is the scale itself.
        x[0].re = 0x3C00;
        ASSERT_EQ(t.run(x.data(), y.data(), false), StatusOk);
        for (int32_t k = 0; k < t.n; ++k) {
            // Passing the expected value through narrow and widen rounds it to a half as well,
            // which 1/3240 needs because it is not exact.
            ASSERT_EQ(widen(y[size_t(k)].re), widen(narrow(c.value))) << c.len << " k " << k;
            ASSERT_EQ(widen(y[size_t(k)].im), 0.0f);
        }
    }
}
