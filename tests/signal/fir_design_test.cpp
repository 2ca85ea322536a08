// FIR design by the window method: every design, length parity, window and
// normalisation against the ideal response written out in long double, the
// argument checks, the buffer size and the exact symmetries.
#include "zylsignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The reference runs in long double so that its own rounding stays well below the 1e-12 allowed to
// the taps.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// Left unscoped because the trace message hands a Kind to std::to_string, which needs the implicit
// conversion to an integer.
enum Kind { Low, High, Pass, Stop };

// Codes other than 0 to 3 give weight 1, so 4 and -1 in the tests below both mean no window. Every
// shaped window divides by n - 1, so n must be at least 2.
long double windowL(int win, int32_t k, int32_t n)
{
    const long double t = 2 * kPiL * k / (n - 1);
    switch (win) {
    case 0: {
        // Folds the index about the middle so that both halves rise from 0: for n = 6, taps 2 and
        // 3 both get m = 2 and weight 4/5.
        const int32_t m = k <= (n - 1) / 2 ? k : n - 1 - k;
        return 2.0L * m / (n - 1);
    }
    case 1: {
        // The coefficient depends on n and makes the weights next to the ends zero, like the ends
        // themselves. For n = 5, q * q is 0.5 and a is -0.5, which gives the weights 0, 0, 1, 0,
        // 0.
        const long double q = 0.5L / cosl(kPiL / (n - 1));
        const long double a = -(q * q);
        return (a + 1) / 2 - 0.5L * cosl(t) - a / 2 * cosl(2 * t);
    }
    case 2:
        return 0.54L - 0.46L * cosl(t);
    case 3:
        return 0.5L - 0.5L * cosl(t);
    default:
        return 1;
    }
}

// The ideal response at distance m from the centre (m > 0), or the centre tap.
long double idealL(Kind kind, long double fL, long double fH, long double m, bool odd, int32_t i)
{
    auto S = [&](long double f) { return sinl(2 * kPiL * f * m); };
    // The general formulas would divide zero by zero here; sin(2 pi f m) / (pi m) tends to 2f.
    // Only odd lengths have a tap at distance 0.
    if (m == 0) {
        switch (kind) {
        case Low: return 2 * fL;
        case High: return 1 - 2 * fL;
        case Pass: return 2 * (fH - fL);
        case Stop: return 2 * (fL - fH) + 1;
        }
    }
    switch (kind) {
    case Low: return S(fL) / (kPiL * m);
    // An even-length highpass is antisymmetric, so its taps come from a sine integral between fL
    // and 0.5. The upper limit contributes cos(pi m), which is zero at the half-integer distances
    // of an even length.
    case High: return odd ? -S(fL) / (kPiL * m) : cosl(2 * kPiL * fL * m) / (kPiL * m);
    case Pass: return (S(fH) - S(fL)) / (kPiL * m);
    case Stop:
        // The alternating 1 is sin(pi m) at m = i + 0.5; at the whole distances of an odd length
        // that term is zero and drops out.
        return odd ? (S(fL) - S(fH)) / (kPiL * m) : (((i & 1) ? -1.0L : 1.0L) - (S(fH) - S(fL))) / (kPiL * m);
    }
    return 0;
}

std::vector<long double> referenceTaps(Kind kind, long double fL, long double fH, int32_t n, int win, bool norm)
{
    // Only the first half, plus the centre of an odd length, is computed, windowed and scaled; the
    // mirror step comes last so that it copies finished values.
    const int32_t h = n / 2;
    const bool odd = n & 1;
    std::vector<long double> t(n, 0);
    // Fills outwards from the centre: for n = 6, t[2], t[1], t[0] lie at distances 0.5, 1.5, 2.5;
    // for n = 7 they lie at 1, 2, 3 and t[3] is the centre.
    for (int32_t i = 0; i < h; ++i)
        t[h - 1 - i] = idealL(kind, fL, fH, odd ? i + 1.0L : i + 0.5L, odd, i);
    if (odd)
        t[h] = idealL(kind, fL, fH, 0, odd, 0);
    for (int32_t k = 0; k <= h - (odd ? 0 : 1); ++k)
        t[k] *= windowL(win, k, n);
    if (norm) {
        long double g = 0;
        // Each kind is scaled to unit gain at one frequency: zero for Low and Stop, 0.5 for High,
        // where the signs alternate, and the middle of the band for Pass. Every tap off the centre
        // counts twice, for itself and its mirror.
        const long double fc = (fL + fH) / 2;
        for (int32_t i = 0; i < h; ++i) {
            const long double m = odd ? i + 1.0L : i + 0.5L;
            switch (kind) {
            case Low:
            case Stop: g += 2 * t[i]; break;
            case High: g += 2 * ((i & 1) ? t[i] : -t[i]); break;
            case Pass: g += 2 * t[h - 1 - i] * cosl(2 * kPiL * fc * m); break;
            }
        }
        if (odd)
            g += kind == High ? ((h & 1) ? t[h] : -t[h]) : t[h];
        // For an even length t[h] is still zero here and is filled by the mirror loop.
        for (int32_t k = 0; k <= h; ++k)
            t[k] /= fabsl(g);
    }
    for (int32_t i = 0; i < h; ++i)
        t[n - 1 - i] = (kind == High && !odd) ? -t[i] : t[i];
    return t;
}

// fH is ignored for Low and High.
StatusCode run(Kind kind, double fL, double fH, double* taps, int32_t n, int win, int norm, uint8_t* buf)
{
    switch (kind) {
    case Low: return zylsFIRGenLowpass_64f(fL, taps, n, win, norm, buf);
    case High: return zylsFIRGenHighpass_64f(fL, taps, n, win, norm, buf);
    case Pass: return zylsFIRGenBandpass_64f(fL, fH, taps, n, win, norm, buf);
    case Stop: return zylsFIRGenBandstop_64f(fL, fH, taps, n, win, norm, buf);
    }
    return StatusError;
}

double maxError(Kind kind, double fL, double fH, int32_t n, int win, int norm, StatusCode* st)
{
    int32_t size = 0;
    EXPECT_EQ(zylsFIRGenGetBufferSize(n, &size), StatusOk);
    // The extra byte makes room for the shifted start, so the filter still has the full reported
    // size.
    std::vector<uint8_t> buf(size_t(size) + 1);
    std::vector<double> taps(n, std::numeric_limits<double>::quiet_NaN());
    // An odd buffer address: the tone arrays are aligned inside the reported size.
    *st = run(kind, fL, fH, taps.data(), n, win, norm, buf.data() + 1);
    const auto ref = referenceTaps(kind, fL, fH, n, win, norm != 0);
    double worst = 0;
    for (int32_t k = 0; k < n; ++k)
        worst = std::max(worst, double(fabsl(taps[k] - ref[k])));
    // Comparing sign bits is stricter than comparing values: an end tap that the window turns into
    // 0 must still be mirrored by a zero of the other sign.
    if (kind == High && n % 2 == 0) {
        for (int32_t i = 0; i < n / 2; ++i) {
            EXPECT_EQ(std::signbit(taps[i]), !std::signbit(taps[n - 1 - i])) << i;
        }
    }
    return worst;
}

// Covers 8 responses, 11 lengths, 6 window codes and both normalisations, 1056 designs in all.
TEST(FirDesign, AgainstIdealResponse)
{
    struct Case {
        Kind kind;
        double fL, fH;
    };
    const Case cases[] = {{Low, 0.1, 0}, {Low, 0.3, 0}, {High, 0.2, 0}, {High, 0.41, 0},
                          {Pass, 0.1, 0.3}, {Pass, 0.05, 0.45}, {Stop, 0.12, 0.27}, {Stop, 0.3, 0.4}};
    for (const Case& c : cases)
        for (int32_t n : {5, 6, 7, 8, 9, 12, 21, 22, 64, 65, 255})
            for (int win : {0, 1, 2, 3, 4, -1})
                for (int norm : {0, 1}) {
                    SCOPED_TRACE("kind " + std::to_string(c.kind) + " n " + std::to_string(n) + " win " +
                                 std::to_string(win) + " norm " + std::to_string(norm));
                    StatusCode st;
                    EXPECT_LE(maxError(c.kind, c.fL, c.fH, n, win, norm, &st), 1e-12);
                    EXPECT_EQ(st, StatusOk);
                }
}

TEST(FirDesign, WorkedValuesAndGains)
{
    uint8_t buf[128];
    double t[5];
    ASSERT_EQ(zylsFIRGenLowpass_64f(0.25, t, 5, 4, 0, buf), StatusOk);
    // With f = 0.25 and no window, the centre is 2f = 0.5, distance 1 gives sin(pi/2) / pi, and
    // distance 2 gives sin(pi) / (2 pi), which is zero up to rounding.
    EXPECT_EQ(t[2], 0.5);
    EXPECT_NEAR(t[1], 1 / M_PI, 1e-16);
    EXPECT_EQ(t[1], t[3]);
    EXPECT_LT(std::fabs(t[0]), 1e-15);
    std::vector<uint8_t> big(4096);
    std::vector<double> taps(101);
    ASSERT_EQ(zylsFIRGenLowpass_64f(0.2, taps.data(), 101, 2, 1, big.data()), StatusOk);
    double sum = 0;
    for (double x : taps)
        sum += x;
    EXPECT_NEAR(sum, 1.0, 1e-14);
    ASSERT_EQ(zylsFIRGenHighpass_64f(0.2, taps.data(), 100, 3, 1, big.data()), StatusOk);
    double alt = 0;
    for (int k = 0; k < 100; ++k)
        alt += (k & 1) ? -taps[k] : taps[k];
    // The absolute value is taken because normalisation fixes the size of the gain, not its sign.
    EXPECT_NEAR(std::fabs(alt), 1.0, 1e-14);
    double exact = 0; // each tap cancels its mirror
    for (int k = 0; k < 50; ++k)
        exact += taps[k] + taps[99 - k];
    EXPECT_EQ(exact, 0.0);
}

// Frequencies whose tone phase rounds up to 2 pi: the taps are still right.
TEST(FirDesign, PhaseAtTwoPi)
{
    for (double f : {0.24999999999999997, 0.24999999999999994, 0.24999999999999992})
        for (Kind k : {Low, Stop}) {
            StatusCode st;
            EXPECT_LE(maxError(k, k == Low ? f : 0.1, k == Low ? 0 : f, 21, 2, 1, &st), 1e-12) << f;
            EXPECT_EQ(st, StatusOk);
        }
    // The largest double that the range check still accepts, since 0.5 itself is refused.
    const double nearHalf = std::nextafter(0.5, 0.0);
    for (double f : {nearHalf, std::nextafter(nearHalf, 0.0)})
        for (Kind k : {Low, Pass}) {
            StatusCode st;
            EXPECT_LE(maxError(k, k == Low ? f : 0.2, k == Low ? 0 : f, 22, 3, 0, &st), 1e-12) << f;
            EXPECT_EQ(st, StatusOk);
        }
}

TEST(FirDesign, ArgumentChecks)
{
    uint8_t buf[256];
    // The sevens show at the end that no refused call wrote to the taps.
    double t[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(zylsFIRGenLowpass_64f(0.2, nullptr, 8, 0, 0, buf), StatusNullPointer);
    EXPECT_EQ(zylsFIRGenBandstop_64f(0.1, 0.2, t, 8, 0, 0, nullptr), StatusNullPointer);
    for (double f : {0.0, 0.5, -0.1, 0.7, nan})
        EXPECT_EQ(zylsFIRGenHighpass_64f(f, t, 8, 0, 0, buf), StatusBadSize) << f;
    EXPECT_EQ(zylsFIRGenLowpass_64f(0.2, t, 4, 0, 0, buf), StatusBadSize);
    // The lower edge must be strictly below the upper one, so equal edges are refused too.
    EXPECT_EQ(zylsFIRGenBandpass_64f(0.2, 0.2, t, 8, 0, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsFIRGenBandpass_64f(0.3, 0.2, t, 8, 0, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsFIRGenBandpass_64f(nan, 0.2, t, 8, 0, 0, buf), StatusBadSize);
    EXPECT_EQ(zylsFIRGenBandstop_64f(0.1, nan, t, 8, 0, 0, buf), StatusBadSize);
    for (double x : t)
        EXPECT_EQ(x, 7.0);
    int32_t size = -1;
    // These sizes follow 32 * (n / 4) + 48 with whole-number division: 5, 6 and 7 give 80, and 100
    // gives 848.
    const int32_t sizes[][2] = {{5, 80}, {6, 80}, {7, 80}, {8, 112}, {100, 848}};
    for (const auto& s : sizes) {
        ASSERT_EQ(zylsFIRGenGetBufferSize(s[0], &size), StatusOk);
        EXPECT_EQ(size, s[1]);
    }
    size = -1;
    EXPECT_EQ(zylsFIRGenGetBufferSize(4, &size), StatusBadSize);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(zylsFIRGenGetBufferSize(5, nullptr), StatusNullPointer);
    // A size that would not fit 32 bits is refused rather than wrapped.
    EXPECT_EQ(zylsFIRGenGetBufferSize(std::numeric_limits<int32_t>::max(), &size), StatusBadSize);
    EXPECT_EQ(size, -1);
}

} // namespace
