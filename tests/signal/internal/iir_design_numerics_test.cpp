// The IIR design's internals: pole matrix, cofactor inverse, bilinear map,
// eigenvalues (including matrices that never settle), and the scalar
// tangent and power against MPFR.
#include "signal/fp/fpcontrol.h"
#include "signal/iir/iir_design.h"

#include "vmath/ulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

namespace {

using Mat = std::vector<double>;
using C = std::complex<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Strides are in bytes: 8 * n from row to row and 8 from column to column, which is a dense
// row-major matrix. `out` is not resized, so it must already hold n * n values.
StatusCode invert(const Mat& a, Mat& out, int n)
{
    Mat work(size_t(n) * n);
    return ownsInvertMatrix_64f(a.data(), 8 * n, 8, work.data(), out.data(), 8 * n, 8, n);
}

// Forms the product a * b and returns its largest absolute deviation from the identity.
double maxOffIdentity(const Mat& a, const Mat& b, int n)
{
    double worst = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double s = 0;
            for (int k = 0; k < n; ++k)
                s += a[i * n + k] * b[k * n + j];
            worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
        }
    return worst;
}

// Takes the matrix by value, so the caller's copy stays intact whatever the routine does to its
// working storage.
std::vector<C> eigen(Mat h, int n)
{
    std::vector<double> wr(n), wi(n);
    EXPECT_EQ(ownsEigenvalues_64f(h.data(), n, wr.data(), wi.data()), 0);
    std::vector<C> r(n);
    for (int i = 0; i < n; ++i)
        r[i] = C(wr[i], wi[i]);
    return r;
}

// Largest distance from each expected value to the nearest value found.
double matchError(std::vector<C> got, const std::vector<C>& want)
{
    // The error is absolute for values up to magnitude 1 and relative above: an expected 10
    // matched by 10.1 counts as 0.01. `got` needs at least as many entries as `want`.
    double worst = 0;
    for (const C& w : want) {
        auto it = std::min_element(got.begin(), got.end(),
                                   [&](const C& a, const C& b) { return std::abs(a - w) < std::abs(b - w); });
        worst = std::max(worst, std::abs(*it - w) / std::max(1.0, std::abs(w)));
        // Each found value may serve once, so a repeated eigenvalue cannot stand in for a missing
        // one.
        got.erase(it);
    }
    return worst;
}

// Stable poles: conjugate pairs and, for odd n, one real pole.
std::vector<Zyl64fc> randomPoles(int n, std::mt19937_64& g)
{
    // Real parts stay negative, and imaginary parts stay at least 0.05 away from zero, so a pair
    // never collapses into two real poles.
    std::uniform_real_distribution<double> re(-2.0, -0.05), im(0.05, 2.0);
    std::vector<Zyl64fc> p;
    for (int k = 0; k < n / 2; ++k) {
        const double x = re(g), y = im(g);
        p.push_back({x, y});
        p.push_back({x, -y});
    }
    if (n & 1)
        p.push_back({re(g), 0.0});
    // The shuffle separates conjugates, so the code under test has to find the pairs and the real
    // pole itself.
    std::shuffle(p.begin(), p.end(), g);
    return p;
}

// Takes the poles by reference because the routine reorders them, and PoleMatrixLayout checks the
// new order. The matrix starts filled with 7.0, so an entry that should be zero but was never
// written is noticed.
Mat poleMatrix(std::vector<Zyl64fc>& p)
{
    const int n = int(p.size());
    Mat a(size_t(n) * n, 7.0);
    std::vector<int32_t> index(n);
    std::vector<Zyl64fc> s1(n), s2(n);
    ownsIirGenPoleMatrix_64f(p.data(), n, a.data(), index.data(), s1.data(), s2.data());
    return a;
}

} // namespace

TEST(IirDesignNumerics, PoleMatrixLayout)
{
    // The pair lies on the unit circle. Its block {2 re, -wn; wn, 0} has trace 2 re and
    // determinant wn squared, so with wn = 1 its characteristic polynomial is x^2 + sqrt(2) x + 1,
    // whose roots are the two poles.
    const double h = std::sqrt(0.5);
    std::vector<Zyl64fc> p = {{-h, h}, {-h, -h}};
    Mat a = poleMatrix(p);
    EXPECT_NEAR(a[0], -2 * h, 1e-15);
    EXPECT_NEAR(a[1], -1.0, 1e-15);
    EXPECT_NEAR(a[2], 1.0, 1e-15);
    EXPECT_EQ(a[3], 0.0);
    EXPECT_LT(p[0].im, 0.0); // the negative imaginary part comes first
    // Odd order: the real pole top left, the first pair coupled to it by 1,
    // the next pair by 1/wn of the first.
    std::vector<Zyl64fc> q = {{-0.5, 2.0}, {-3.0, 0.0}, {-0.5, -2.0}, {-1.0, 1.0}, {-1.0, -1.0}};
    Mat b = poleMatrix(q);
    const int n = 5;
    EXPECT_EQ(b[0], -3.0);
    EXPECT_EQ(b[1 * n + 0], 1.0);
    // The real pole ends up last in the list although its matrix entry is first. The pairs before
    // it are sorted by real part, -1 ahead of -0.5.
    EXPECT_EQ(q[4].re, -3.0);
    EXPECT_EQ(q[0].re, -1.0); // ascending real parts
    // The first pair is -1 ± i, so its wn is sqrt(2). It fills rows 1 and 2, which puts the
    // coupling of the next pair at row 3, column 2.
    EXPECT_NEAR(b[3 * n + 2], 1.0 / std::sqrt(2.0), 1e-15);
    // Entries beyond the diagonal and its two neighbours must be exactly zero.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (j > i + 1 || j < i - 1) {
                EXPECT_EQ(b[i * n + j], 0.0) << i << " " << j;
            }
}

TEST(IirDesignNumerics, PoleMatrixEigenvaluesAreThePoles)
{
    std::mt19937_64 g(28);
    for (int n = 1; n <= 12; ++n)
        for (int rep = 0; rep < 5; ++rep) {
            std::vector<Zyl64fc> p = randomPoles(n, g);
            std::vector<C> want;
            for (auto& v : p)
                want.emplace_back(v.re, v.im);
            // The expected values were copied before this call reorders `p`. matchError pairs
            // values by distance, so neither order matters to the result.
            const Mat a = poleMatrix(p);
            EXPECT_LT(matchError(eigen(a, n), want), 1e-11) << n;
        }
}

TEST(IirDesignNumerics, InverseOfDesignMatrices)
{
    std::mt19937_64 g(5);
    for (int n = 1; n <= 12; ++n) {
        std::vector<Zyl64fc> p = randomPoles(n, g);
        const Mat a = poleMatrix(p);
        // `t` becomes I - A/4, the matrix form of the denominator in the map (4 + s) / (4 - s)
        // that the bilinear test uses, so both matrices are of the kind the design works with.
        Mat t(a.size()), inv(a.size(), 9.0);
        for (int i = 0; i < n * n; ++i)
            t[i] = (i % (n + 1) == 0 ? 1.0 : 0.0) - 0.25 * a[i];
        for (const Mat* m : {&a, static_cast<const Mat*>(&t)}) {
            ASSERT_EQ(invert(*m, inv, n), StatusOk) << n;
            EXPECT_LT(maxOffIdentity(inv, *m, n), 1e-12) << n;
        }
    }
    // Powers of two on the diagonal have exact reciprocals, so the comparison can demand equality.
    Mat d = {2, 0, 0, 0, -4, 0, 0, 0, 0.5}, di(9);
    ASSERT_EQ(invert(d, di, 3), StatusOk);
    EXPECT_EQ(di, (Mat{0.5, 0, 0, 0, -0.25, 0, 0, 0, 2}));
    // The swap matrix is its own inverse and has a zero diagonal, so a method that divided by the
    // first diagonal element would fail on it.
    Mat s = {0, 1, 1, 0}, si(4);
    ASSERT_EQ(invert(s, si, 2), StatusOk);
    EXPECT_EQ(si, s);
    // Strides: a column-major source gives the inverse of the transpose.
    Mat u = {4, 1, 0, 3}, ui(4), work(4);
    // A row stride of 8 and a column stride of 16 read `u` as {4, 0; 1, 3}. Its determinant is 12,
    // so the inverse is {3, 0; -1, 4} / 12, written row by row.
    ASSERT_EQ(ownsInvertMatrix_64f(u.data(), 8, 16, work.data(), ui.data(), 16, 8, 2), StatusOk);
    const Mat want = {0.25, 0, -1.0 / 12, 1.0 / 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(ui[i], want[i], 1e-16) << i;
}

TEST(IirDesignNumerics, InverseFailures)
{
    Mat a = {1, 2, 3, 4}, out(4, 7.0), work(4);
    struct Case {
        const double* src;
        double* work;
        double* dst;
        int32_t rs, cs, n;
        StatusCode want;
    };
    // Each row breaks one argument and leaves the others valid. A stride of 4 is refused because
    // it is smaller than a double, and zero and negative strides are refused as well.
    const Case cases[] = {
        {nullptr, work.data(), out.data(), 16, 8, 2, StatusNullPointer},
        {a.data(), nullptr, out.data(), 16, 8, 2, StatusNullPointer},
        {a.data(), work.data(), nullptr, 16, 8, 2, StatusNullPointer},
        {a.data(), work.data(), out.data(), 16, 8, 0, StatusBadSize},
        {a.data(), work.data(), out.data(), 16, 4, 2, StatusBadMatrixStride},
        {a.data(), work.data(), out.data(), 0, 8, 2, StatusBadMatrixStride},
        {a.data(), work.data(), out.data(), -16, 8, 2, StatusBadMatrixStride},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownsInvertMatrix_64f(c.src, c.rs, c.cs, c.work, c.dst, 16, 8, c.n), c.want);
    // A zero stride is refused before the (singular) values are looked at.
    Mat z = {0, 0, 0, 0};
    EXPECT_EQ(ownsInvertMatrix_64f(z.data(), 0, 8, work.data(), out.data(), 16, 8, 2), StatusBadMatrixStride);
    EXPECT_EQ(invert(z, out, 2), StatusSingularMatrix);
    // For n = 1 the determinant is the element itself. A value of 2^-53 is not zero but already
    // counts as singular, and so does NaN.
    Mat tiny = {0x1p-53}, one = {7.0};
    EXPECT_EQ(invert(tiny, one, 1), StatusSingularMatrix);
    EXPECT_EQ(invert(Mat{kNaN}, one, 1), StatusSingularMatrix);
    // The second row is twice the first, and the determinant 1 * 4 - 2 * 2 is exactly zero without
    // rounding.
    Mat rank1 = {1, 2, 2, 4};
    EXPECT_EQ(invert(rank1, out, 2), StatusSingularMatrix);
    EXPECT_EQ(out, Mat(4, 7.0)); // nothing written on failure
    EXPECT_EQ(one[0], 7.0);
}

TEST(IirDesignNumerics, BilinearMapOfThePoles)
{
    std::mt19937_64 g(7);
    for (int n = 1; n <= 12; ++n) {
        std::vector<Zyl64fc> p = randomPoles(n, g);
        Mat a = poleMatrix(p);
        std::vector<C> want;
        for (auto& v : p) {
            const C s(v.re, v.im);
            // The eigenvalues of a matrix function are the function of the eigenvalues, so each
            // pole can be mapped alone. For example, s = -1 goes to 3/5, and poles in the left
            // half plane land inside the unit circle.
            want.push_back((4.0 + s) / (4.0 - s));
        }
        // The routine needs room for four n by n matrices. It leaves its result in `a`, which is
        // why `a` is passed to eigen afterwards.
        Mat work(4 * size_t(n) * n);
        ownsIirGenBilinear_64f(a.data(), n, work.data());
        EXPECT_LT(matchError(eigen(a, n), want), 1e-10) << n;
    }
}

TEST(IirDesignNumerics, EigenvaluesOfSmallCases)
{
    // Upper triangular: the diagonal, no imaginary parts.
    Mat u = {3, 1, 4, 1, 0, -5, 9, 2, 0, 0, 6, 5, 0, 0, 0, -3};
    std::vector<double> wr(4), wi(4);
    Mat h = u;
    ownsEigenvalues_64f(h.data(), 4, wr.data(), wi.data());
    for (int k = 0; k < 4; ++k) {
        // In a 4 by 4 matrix k * 5 is the index of diagonal element k. Equality is expected, in
        // the original order, since there is nothing below the diagonal to eliminate.
        EXPECT_EQ(wr[k], u[k * 5]);
        EXPECT_EQ(wi[k], 0.0);
    }
    // A rotation block: the negative imaginary part at the lower index.
    Mat r = {0, -2, 2, 0};
    ownsEigenvalues_64f(r.data(), 2, wr.data(), wi.data());
    EXPECT_EQ(wr[0], 0.0);
    EXPECT_EQ(wi[0], -2.0);
    EXPECT_EQ(wi[1], 2.0);
    Mat one = {-0.25};
    ownsEigenvalues_64f(one.data(), 1, wr.data(), wi.data());
    EXPECT_EQ(wr[0], -0.25);
}

TEST(IirDesignNumerics, EigenvaluesEndOnMatricesThatNeverSettle)
{
    // NaN entries, and the cyclic shift (eigenvalues 1, -1, i, -i), on
    // which double-shift QR without exceptional shifts may stall: the
    // routine returns, with NaN for what it could not find.
    Mat nanMat(16, 1.0);
    // Index 5 is row 1, column 1, so the NaN sits on the diagonal.
    nanMat[5] = kNaN;
    std::vector<double> wr(4, 7.0), wi(4, 7.0);
    EXPECT_EQ(ownsEigenvalues_64f(nanMat.data(), 4, wr.data(), wi.data()), 0);
    EXPECT_TRUE(std::any_of(wr.begin(), wr.end(), [](double v) { return std::isnan(v); }));
    Mat shift = {0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(ownsEigenvalues_64f(shift.data(), 4, wr.data(), wi.data()), 0);
    for (int k = 0; k < 4; ++k) {
        // A value that was not found must be NaN in both parts. The others must lie on the unit
        // circle, as the four eigenvalues of the shift do.
        const bool nan = std::isnan(wr[k]) && std::isnan(wi[k]);
        const bool onCircle = std::fabs(std::hypot(wr[k], wi[k]) - 1.0) < 1e-12;
        EXPECT_TRUE(nan || onCircle) << k << " " << wr[k] << " " << wi[k];
    }
}

TEST(IirDesignNumerics, TangentSpecialArguments)
{
    // The tolerance is just above 2^-52, the spacing of doubles directly above 1.
    EXPECT_NEAR(ownsTanAnyArg_64f(M_PI / 4), 1.0, 2.3e-16);
    // tan x is x + x^3/3 + ..., and for x below 2^-29 the cubic term is less than 2^-59 of x, far
    // under half a unit in the last place, so x itself is the rounded result.
    for (double x : {0x1p-30, 1e-300, 4.9e-324, 0x1.fffffffffffffp-30})
        EXPECT_EQ(ownsTanAnyArg_64f(x), x);
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint64_t>(ownsTanAnyArg_64f(-0.0)), std::bit_cast<uint64_t>(-0.0));
    for (double x : {kInf, -kInf, kNaN})
        EXPECT_TRUE(std::isnan(ownsTanAnyArg_64f(x)));
    EXPECT_TRUE(std::isnan(ownsTanScalar_64f(0x1p17)));
    std::mt19937_64 g(3);
    // The range stops at 12800, where ownsTanAnyArg_64f changes to its extended-precision routine.
    // Within it, odd symmetry has to be exact.
    std::uniform_real_distribution<double> d(0.0, 12800.0);
    for (int i = 0; i < 2000; ++i) {
        const double x = d(g);
        EXPECT_EQ(ownsTanAnyArg_64f(-x), -ownsTanAnyArg_64f(x)) << x;
    }
}

#if defined(ZYL_HAVE_MPFR)
namespace {

// At 200 bits the argument converts exactly and the rounding of the reference is negligible beside
// one unit of a double.
double tanUlp(double x)
{
    vmtest::VmRef ax(200), ex(200);
    mpfr_set_d(ax, x, MPFR_RNDN);
    mpfr_tan(ex, ax, MPFR_RNDN);
    return vmtest::ulpError(ownsTanAnyArg_64f(x), ex);
}

double powUlp(double x, double y)
{
    vmtest::VmRef ax(200), ay(200), ex(400);
    mpfr_set_d(ax, x, MPFR_RNDN);
    mpfr_set_d(ay, y, MPFR_RNDN);
    mpfr_pow(ex, ax, ay, MPFR_RNDN);
    return vmtest::ulpError(ownsPowStub_64f(x, y), ex);
}

} // namespace

TEST(IirDesignNumerics, TangentAgainstMpfr)
{
    std::mt19937_64 g(11);
    vmtest::WorstError<double> table, design;
    for (int i = 0; i < 30000; ++i) {
        const double u = std::uniform_real_distribution<double>(0, 1)(g);
        // The exponent is uniform, so small and large arguments get equal shares instead of nearly
        // all samples falling near the top of the range.
        double x = std::exp2(-29 + u * 42.6); // up to 12800
        // Every third sample is moved to the nearest multiple of pi/256 and then shifted by -5 to
        // 5 steps of 1e-12, scaled up with x when it exceeds 1. Odd multiples of pi/2 are among
        // these points, and there the tangent has its poles.
        if (i % 3 == 1) // next to multiples of pi/256, and next to the poles
            x = std::nearbyint(x * 256 / M_PI) * (M_PI / 256) + (double(i % 11) - 5) * 1e-12 * std::max(1.0, x);
        table.take(tanUlp(i & 1 ? -x : x), x);
        // Tracks arguments pi * fc with fc between 0 and 0.5, that is from 0 to pi/2, apart from
        // the others, so that a failure shows which range it came from.
        const double fc = std::uniform_real_distribution<double>(1e-9, 0.5)(g);
        design.take(tanUlp(M_PI * fc), M_PI * fc);
    }
    for (double x : {12288.0, 12799.5})
        table.take(tanUlp(x), x);
    // The table kernel itself holds to its limit of 2^17.
    for (int i = 0; i < 3000; ++i) {
        const double x = std::uniform_real_distribution<double>(12800.0, 0x1p17)(g);
        vmtest::VmRef ax(200), ex(200);
        mpfr_set_d(ax, x, MPFR_RNDN);
        mpfr_tan(ex, ax, MPFR_RNDN);
        table.take(vmtest::ulpError(ownsTanScalar_64f(x), ex), x);
    }
    // From 12800 on, the extended-precision routine: its reduction by a
    // 64-bit pi/4 leaves about |x| 2^-64 of absolute error in the argument.
    for (double x : {12800.0, 1e5, 3e8, 1e22})
        EXPECT_LE(tanUlp(x) * 0x1p-52, std::max(1e-14, x * 0x1p-58)) << x;
    EXPECT_LE(table.error, 1.0) << table.arg;
    EXPECT_LE(design.error, 1.0) << design.arg;

}

TEST(IirDesignNumerics, PowerAgainstMpfr)
{
    std::mt19937_64 g(13);
    vmtest::WorstError<std::pair<double, double>> design, general;
    for (int i = 0; i < 30000; ++i) {
        // Covers 10^y from about 0.035 up to 1, with its own record of the worst error.
        const double y = std::uniform_real_distribution<double>(-1.45, 0.0)(g);
        design.take(powUlp(10.0, y), {10.0, y});
        const double x = std::exp2(std::uniform_real_distribution<double>(-1070, 1020)(g));
        // Keeps |z * log2 x| at or below 1000, so x^z stays between 2^-1000 and 2^1000, clear of
        // overflow and denormal results. For x = 2^500 the limit is 2.
        const double lim = 1000.0 / std::max(1.0, std::fabs(std::log2(x)));
        const double z = std::uniform_real_distribution<double>(-lim, lim)(g);
        general.take(powUlp(x, z), {x, z});
        // Bases next to 1, where log2 x is small.
        const double b = 1.0 + std::uniform_real_distribution<double>(-0.3, 0.6)(g);
        general.take(powUlp(b, z * 50), {b, z * 50});
    }
    EXPECT_LE(design.error, 1.0) << design.arg.second;
    EXPECT_LE(general.error, 1.0) << general.arg.first << " " << general.arg.second;

}
#endif

TEST(IirDesignNumerics, PowerSpecialValuesAndControlRegister)
{
    EXPECT_EQ(ownsPowStub_64f(2.0, 1024.0), kInf);
    EXPECT_EQ(ownsPowStub_64f(2.0, -1100.0), 0.0);
    EXPECT_EQ(ownsPowStub_64f(2.0, -1074.0), 0x1p-1074);
    // 4^-511.5 is 2^-1023, a denormal that is exactly representable, so a fractional exponent must
    // still give the exact result.
    EXPECT_EQ(ownsPowStub_64f(4.0, -511.5), 0x1p-1023);
    EXPECT_EQ(ownsPowStub_64f(2.0, 1023.0), 0x1p1023);
    // The true result differs from 1 by about 1e-21, far less than half the spacing of doubles
    // there.
    EXPECT_EQ(ownsPowStub_64f(0.9, 1e-20), 1.0);
    EXPECT_EQ(ownsPowStub_64f(-2.0, 3.0), -8.0);
    EXPECT_EQ(ownsPowStub_64f(0.0, -1.0), kInf);
    // The C standard defines pow(1, y) as 1 even when y is NaN.
    EXPECT_EQ(ownsPowStub_64f(1.0, kNaN), 1.0);
    EXPECT_EQ(ownsPowStub_64f(0x1p-1060, 0.5), 0x1p-530);
    EXPECT_TRUE(std::isnan(ownsPowStub_64f(-2.0, 0.5)));
    for (double x : {1e-300, 0.5, 1.0, 10.0, 1e300})
        EXPECT_EQ(ownsPowStub_64f(x, 0.0), 1.0);
    // The caller's rounding direction and flags come back unchanged.
    const uint32_t saved = ownsGetMxcsr();
    // Clears the rounding field (0x6000) and the six flags (0x3F), then selects rounding toward
    // zero with inexact already raised. The exception masks stay as they were.
    const uint32_t mine = (saved & ~0x603Fu) | kMxcsrRoundZero | 0x20u;
    ownsSetMxcsr(mine);
    const double v = ownsPowStub_64f(10.0, -0.15);
    // Read the register first and restore it next, so that the checks and the test framework run
    // in the original rounding mode.
    const uint32_t after = ownsGetMxcsr();
    ownsSetMxcsr(saved);
    EXPECT_EQ(after & ~0x3Fu, mine & ~0x3Fu);
    EXPECT_EQ(after & 0x20u, 0x20u);
    EXPECT_NEAR(v, 0.7079457843841379, 3e-16);
}
