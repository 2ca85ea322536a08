// Cosine transform: sizes and classes, argument and life-cycle checks, and
// results of every length class against FFTW's REDFT10 / REDFT01 (double,
// orthonormal scaling), in place and out of place, with round trips.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using zyltest::rng;

namespace {

// Orthonormal DCT-II / DCT-III in double: FFTW when present, the definition
// otherwise (long double sums).
std::vector<double> refDct(const std::vector<double>& x, bool fwd)
{
    const int n = int(x.size());
    std::vector<double> y(n);
#ifdef ZYL_HAVE_FFTW
    // The inverse scales its input before transforming and FFTW takes a non-const pointer, so it
    // works on a copy.
    std::vector<double> in(x);
    if (!fwd) {
        // REDFT01 counts element 0 once and doubles the others. Element 0 therefore gets an extra
        // factor 2, and the halving of the whole array below leaves weights of sqrt(1/n) for
        // element 0 and sqrt(2/n) for the rest.
        in[0] *= std::sqrt(1.0 / n) * 2.0;
        for (int k = 1; k < n; ++k)
            in[k] *= std::sqrt(2.0 / n);
        for (int k = 0; k < n; ++k)
            in[k] *= 0.5;
    }
    // Planning with FFTW_ESTIMATE leaves the arrays untouched, so the input may be filled before
    // the plan is made. Other planning modes can overwrite it.
    fftw_plan p = fftw_plan_r2r_1d(n, in.data(), y.data(), fwd ? FFTW_REDFT10 : FFTW_REDFT01, FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
    if (fwd) {
        // REDFT10 returns twice the plain cosine sum, hence the 0.5 beside the orthonormal
        // weights.
        y[0] *= 0.5 * std::sqrt(1.0 / n);
        for (int k = 1; k < n; ++k)
            y[k] *= 0.5 * std::sqrt(2.0 / n);
    }
#else
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int o = 0; o < n; ++o) {
        long double s = 0;
        // In the forward sum o is the frequency and its weight can wait until the sum is complete.
        // In the inverse i is the frequency, so the weight changes with each term and belongs
        // inside the loop.
        for (int i = 0; i < n; ++i) {
            if (fwd)
                s += (long double)x[i] * std::cos(pi * (2 * i + 1) * o / (2.0L * n));
            else
                s += (long double)x[i] * std::cos(pi * (2 * o + 1) * i / (2.0L * n)) * (i == 0 ? std::sqrt(1.0L / n) : std::sqrt(2.0L / n));
        }
        y[o] = double(fwd ? s * (o == 0 ? std::sqrt(1.0L / n) : std::sqrt(2.0L / n)) : s);
    }
#endif
    return y;
}

template <class T>
struct DctOps;
template <>
struct DctOps<float> {
    // The forward and inverse queries have the same signature, so the flag selects the function
    // and the arguments are written once.
    static StatusCode size(bool f, int n, int* s, int* i, int* w) { return (f ? zylsDCTFwdGetSize_32f : zylsDCTInvGetSize_32f)(n, 0, s, i, w); }
    static StatusCode init(bool f, DCTSpec** p, int n, uint8_t* s, uint8_t* i) { return f ? zylsDCTFwdInit_32f(p, n, 0, s, i) : zylsDCTInvInit_32f(p, n, 0, s, i); }
    static StatusCode run(bool f, const float* a, float* b, const DCTSpec* s, uint8_t* w) { return f ? zylsDCTFwd_32f(a, b, s, w) : zylsDCTInv_32f(a, b, s, w); }
    static StatusCode runI(bool f, float* a, const DCTSpec* s, uint8_t* w) { return f ? zylsDCTFwd_32f_I(a, s, w) : zylsDCTInv_32f_I(a, s, w); }
    // This is the base of the error bound; the tests scale it by the length and, against the
    // reference, by the largest output.
    static constexpr double tol = 4e-6;
};
template <>
struct DctOps<double> {
    static StatusCode size(bool f, int n, int* s, int* i, int* w) { return (f ? zylsDCTFwdGetSize_64f : zylsDCTInvGetSize_64f)(n, 0, s, i, w); }
    static StatusCode init(bool f, DCTSpec** p, int n, uint8_t* s, uint8_t* i) { return f ? zylsDCTFwdInit_64f(p, n, 0, s, i) : zylsDCTInvInit_64f(p, n, 0, s, i); }
    static StatusCode run(bool f, const double* a, double* b, const DCTSpec* s, uint8_t* w) { return f ? zylsDCTFwd_64f(a, b, s, w) : zylsDCTInv_64f(a, b, s, w); }
    static StatusCode runI(bool f, double* a, const DCTSpec* s, uint8_t* w) { return f ? zylsDCTFwd_64f_I(a, s, w) : zylsDCTInv_64f_I(a, s, w); }
    static constexpr double tol = 1e-13;
};

// A spec built in a deliberately misaligned buffer of exactly the reported
// sizes (spec, init and work), each with guard bytes on both sides.
template <class T>
struct Dct {
    // This many guard bytes follow each buffer. In front, the guard is just the misalignment
    // offset of 3, 1 or 5 bytes.
    static constexpr size_t kGuard = 32;
    std::vector<uint8_t> spec, init, work;
    int sizes[3] = {0, 0, 0};
    // Init sets this pointer to the spec it builds in the buffer below, so copying a Dct would
    // leave the copy pointing into the original's memory.
    DCTSpec* p = nullptr;
    StatusCode st;
    Dct(int n, bool fwd)
    {
        st = DctOps<T>::size(fwd, n, &sizes[0], &sizes[1], &sizes[2]);
        // When the size query fails, the buffers stay empty and p stays null, so callers look at
        // st before using either.
        if (st != StatusOk)
            return;
        // Each buffer has its own fill byte and its own odd offset. The offsets appear again in
        // the init call, in wk() and in guardsIntact(), and must be changed together.
        spec.assign(size_t(sizes[0]) + 3 + kGuard, 0xAB);
        init.assign(size_t(sizes[1]) + 1 + kGuard, 0xCD);
        work.assign(size_t(sizes[2]) + 5 + kGuard, 0xEF);
        st = DctOps<T>::init(fwd, &p, n, spec.data() + 3, init.data() + 1);
    }
    // The offset must equal the 5 leading bytes reserved for work, or the transform would run into
    // a guard.
    uint8_t* wk() { return work.data() + 5; }
    bool guardsIntact() const
    {
        // The three arrays follow the order of sizes: spec, init, work.
        const std::vector<uint8_t>* v[3] = {&spec, &init, &work};
        const size_t lead[3] = {3, 1, 5};
        const uint8_t fill[3] = {0xAB, 0xCD, 0xEF};
        for (int b = 0; b < 3; ++b) {
            const std::vector<uint8_t>& m = *v[b];
            // Only bytes outside the reported range are compared. A buffer of reported size 0 is
            // all guard: an empty work buffer has 5 + 32 = 37 bytes that must stay unchanged.
            for (size_t i = 0; i < m.size(); ++i)
                if ((i < lead[b] || i >= lead[b] + size_t(sizes[b])) && m[i] != fill[b])
                    return false;
        }
        return true;
    }
};

template <class T>
class DctTest : public ::testing::Test {};
using DctTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(DctTest, DctTypes);

// Every class: tiny, direct, powers of two, chirp with even and odd c, near
// the class borders of both precisions.
TYPED_TEST(DctTest, MatchesReferenceEveryClass)
{
    using T = TypeParam;
    std::uniform_real_distribution<double> d(-1, 1);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 31, 32, 35, 36, 37, 38, 45, 46, 47, 64, 100, 127, 128, 250, 256, 1000, 1024, 4096, 4097}) {
        std::vector<T> x(n);
        std::vector<double> xd(n);
        // The value is rounded to T first and widened afterwards, so the reference transforms
        // exactly the input the library gets and no input rounding counts as error.
        for (int i = 0; i < n; ++i)
            xd[i] = double(x[i] = T(d(rng())));
        for (bool fwd : {true, false}) {
            Dct<T> s(n, fwd);
            ASSERT_EQ(s.st, StatusOk) << n;
            // Filling y with 7 exposes outputs that were never written; yi starts as the input and
            // is overwritten by the in-place call.
            std::vector<T> y(n, T(7)), yi(x);
            ASSERT_EQ(DctOps<T>::run(fwd, x.data(), y.data(), s.p, s.wk()), StatusOk);
            ASSERT_EQ(DctOps<T>::runI(fwd, yi.data(), s.p, s.wk()), StatusOk);
            ASSERT_TRUE(s.guardsIntact()) << "n " << n << " fwd " << fwd;
            const std::vector<double> ref = refDct(xd, fwd);
            // Starting at 1 keeps the tolerance from shrinking towards zero when all reference
            // values are small.
            double scale = 1;
            for (double v : ref)
                scale = std::max(scale, std::fabs(v));
            for (int k = 0; k < n; ++k) {
                // The factor log2(2n) equals 1 at n = 1, where log2(n) would give a tolerance of
                // zero.
                ASSERT_NEAR(double(y[k]), ref[k], DctOps<T>::tol * scale * std::log2(2.0 * n)) << "n " << n << " k " << k << " fwd " << fwd;
                // Both calls must agree exactly, with no tolerance between them.
                ASSERT_EQ(y[k], yi[k]) << "in place differs, n " << n;
            }
        }
    }
}

TYPED_TEST(DctTest, RoundTripAndConstant)
{
    using T = TypeParam;
    for (int n : {2, 8, 11, 16, 40, 53, 512, 999}) {
        Dct<T> f(n, true), b(n, false);
        std::vector<T> x(n, T(3)), y(n), z(n);
        ASSERT_EQ(DctOps<T>::run(true, x.data(), y.data(), f.p, f.wk()), StatusOk);
        // A constant 3 puts everything into the first coefficient: 3 * n * sqrt(1/n) = 3 *
        // sqrt(n), for example 12 at n = 16. The other coefficients cancel to zero.
        EXPECT_NEAR(double(y[0]), 3.0 * std::sqrt(double(n)), 40 * DctOps<T>::tol * n);
        for (int k = 1; k < n; ++k)
            EXPECT_NEAR(double(y[k]), 0.0, 40 * DctOps<T>::tol * std::sqrt(double(n))) << n << " " << k;
        // The inverse runs on its own spec, since a spec made for one direction is refused by the
        // other.
        ASSERT_EQ(DctOps<T>::run(false, y.data(), z.data(), b.p, b.wk()), StatusOk);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(double(z[i]), 3.0, 40 * DctOps<T>::tol) << n;
    }
}

TEST(Dct, SizesAndChecks)
{
    int s = -1, i = -1, w = -1;
    // Tiny class: no tables, no buffers; n = 0 is refused before the pointers.
    EXPECT_EQ(zylsDCTFwdGetSize_32f(1, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 160);
    EXPECT_EQ(i + w, 0);
    EXPECT_EQ(zylsDCTInvGetSize_64f(8, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 168);
    EXPECT_EQ(zylsDCTFwdGetSize_32f(0, 0, nullptr, nullptr, nullptr), StatusBadSize);
    // The inverse needs the forward sizes, in every class and at the limits.
    for (int n : {1, 8, 35, 36, 64, 100, 4097, 268435456}) {
        // The two sets start from different values, so outputs that neither call wrote cannot
        // compare as equal.
        int f[3] = {-1, -1, -1}, v[3] = {-2, -2, -2};
        const StatusCode sf = zylsDCTFwdGetSize_32f(n, 0, &f[0], &f[1], &f[2]);
        EXPECT_EQ(zylsDCTInvGetSize_32f(n, 0, &v[0], &v[1], &v[2]), sf) << n;
        // Sizes are compared only after success; at 268435456 both directions are refused and
        // matching status codes are enough.
        if (sf == StatusOk) {
            EXPECT_EQ(std::vector<int>(v, v + 3), std::vector<int>(f, f + 3)) << n;
        }
        // With the middle pointer null, both directions must still report the same status, so
        // their checks have to agree as well.
        EXPECT_EQ(zylsDCTInvGetSize_32f(n, 0, &v[0], nullptr, &v[2]), zylsDCTFwdGetSize_32f(n, 0, &f[0], nullptr, &f[2])) << n;
    }
    EXPECT_EQ(zylsDCTFwdGetSize_32f(5, 0, &s, nullptr, &w), StatusNullPointer);
    // Direct class sizes.
    EXPECT_EQ(zylsDCTFwdGetSize_32f(35, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 192 + 16 * 35);
    EXPECT_EQ(w, 64 + 4 * 35);
    EXPECT_EQ(zylsDCTFwdGetSize_64f(45, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 192 + 32 * 45);
    // Power-of-two and chirp classes over the engine's sizes (flag 8).
    int S = 0, I = 0, B = 0;
    // The first argument is the order, so 6 means the 2^6 = 64 points of the transform checked
    // next. Asking the engine for its sizes keeps the expected values right if its own layout
    // changes.
    ASSERT_EQ(zylsFFTGetSize_R_32f(6, FftNoDivByAny, 0, &S, &I, &B), StatusOk);
    EXPECT_EQ(zylsDCTFwdGetSize_32f(64, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 192 + S + 4 * 64);
    // The extra 64 bytes are added only if the engine needs an init buffer; otherwise the size
    // stays 0.
    EXPECT_EQ(i, I > 0 ? I + 64 : 0);
    EXPECT_EQ(w, 64 + B + 4 * 64);
    // 64f n = 46: c = 23, m = 64.
    ASSERT_EQ(zylsFFTGetSize_C_64fc(6, FftNoDivByAny, 0, &S, &I, &B), StatusOk);
    EXPECT_EQ(zylsDCTInvGetSize_64f(46, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 192 + S + 48 * 23 + 16 * 64);
    // Here the init size follows the larger of the engine's init and work sizes, unlike the
    // power-of-two case above, which uses the init size alone.
    EXPECT_EQ(i, std::max(I, B) > 0 ? std::max(I, B) + 64 : 0);
    EXPECT_EQ(w, 64 + B + 16 * 64);
    // Limits: the largest powers and the chirp limit, the same for Init.
    EXPECT_EQ(zylsDCTFwdGetSize_32f(268435456, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(zylsDCTFwdGetSize_64f(134217728, 0, &s, &i, &w), StatusBadSize);
    // This length is far below 268435456 but is not a power of two, so it meets the lower chirp
    // limit.
    EXPECT_EQ(zylsDCTFwdGetSize_32f(40000000, 0, &s, &i, &w), StatusBadSize);
    // 4096 bytes are nowhere near enough for these lengths, so Init has to refuse them from the
    // length alone, before building anything.
    std::vector<uint8_t> mem(4096);
    DCTSpec* p = nullptr;
    EXPECT_EQ(zylsDCTFwdInit_32f(&p, 40000000, 0, mem.data(), mem.data()), StatusBadSize);
    EXPECT_EQ(zylsDCTInvInit_64f(&p, 20000000, 0, mem.data(), mem.data()), StatusBadSize);
    EXPECT_EQ(p, nullptr);
    // Length 0 is reported even though the init pointer is null; the two calls after it use a
    // valid length and so reach the pointer checks.
    EXPECT_EQ(zylsDCTFwdInit_32f(&p, 0, 0, mem.data(), nullptr), StatusBadSize);
    EXPECT_EQ(zylsDCTFwdInit_32f(nullptr, 4, 0, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDCTFwdInit_32f(&p, 4, 0, nullptr, nullptr), StatusNullPointer);
}

TEST(Dct, ContextAndWorkBuffer)
{
    // Length 6 lies outside the tiny class and needs a work buffer, while length 4 lies inside it.
    // The null work pointer checks below depend on that difference.
    Dct<float> f(6, true), tiny(4, true);
    Dct<double> d(6, true);
    float x[8] = {1, 2, 3, 4, 5, 6, 7, 8}, y[8];
    // A forward spec in an inverse transform, a 32f spec in a 64f one.
    EXPECT_EQ(zylsDCTInv_32f(x, y, f.p, f.wk()), StatusBadContext);
    double xd[8] = {}, yd[8];
    // DCTSpec is one type for both precisions and directions, so the compiler accepts such a mix
    // and only the check at run time can catch it.
    EXPECT_EQ(zylsDCTFwd_64f(xd, yd, f.p, f.wk()), StatusBadContext);
    EXPECT_EQ(zylsDCTFwd_32f(x, y, reinterpret_cast<const DCTSpec*>(d.p), d.wk()), StatusBadContext);
    // The work buffer may be null only for the tiny class.
    EXPECT_EQ(zylsDCTFwd_32f(x, y, f.p, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsDCTFwd_32f(x, y, tiny.p, nullptr), StatusOk);
    EXPECT_EQ(zylsDCTFwd_32f(nullptr, y, tiny.p, nullptr), StatusNullPointer);
    // An Init that fails inside the transform engine (no init buffer where
    // one is needed) leaves a spec every transform refuses.
    for (int n : {1000, 4096}) {
        int s = 0, i = 0, w = 0;
        ASSERT_EQ(zylsDCTFwdGetSize_32f(n, 0, &s, &i, &w), StatusOk);
        // The memory starts as 0xFF bytes, so the refusal below is not just the result of a spec
        // area that happened to be zero.
        std::vector<uint8_t> mem(static_cast<size_t>(s), 0xFF), wk(static_cast<size_t>(w));
        DCTSpec* p = nullptr;
        EXPECT_NE(zylsDCTFwdInit_32f(&p, n, 0, mem.data(), nullptr), StatusOk) << n;
        EXPECT_EQ(p, nullptr);
        // The failed Init returned no pointer, so the test finds the spec itself by rounding up to
        // the next multiple of 64: an address ending in 0x10 moves to 0x40. This has to match the
        // place Init uses.
        const auto* at = reinterpret_cast<const DCTSpec*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
        std::vector<float> v(size_t(n), 1.0f);
        EXPECT_EQ(zylsDCTFwd_32f(v.data(), v.data(), at, wk.data()), StatusBadContext) << n;
    }
    // n = 2 in both directions: (x0 + x1)/sqrt2, (x0 - x1)/sqrt2.
    Dct<double> two(2, false);
    double a[2] = {3, 1}, b[2];
    // Length 2 is in the tiny class, so no work buffer is passed. The inputs 3 and 1 give 4/sqrt2
    // and 2/sqrt2.
    EXPECT_EQ(zylsDCTInv_64f(a, b, two.p, nullptr), StatusOk);
    EXPECT_NEAR(b[0], 4 / std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(b[1], 2 / std::sqrt(2.0), 1e-15);
}

} // namespace
