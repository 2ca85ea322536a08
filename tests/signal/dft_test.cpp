// Complex DFTs of any length: sizes, argument checks, the transform spec's
// life cycle, and results against FFTW (single precision against FFTW's
// double, double precision against its long double) over the lengths that
// exercise every path and both sides of every boundary, both directions,
// every scaling, in place and out of place, at odd addresses. Every length
// from 1 to 4100 runs with ZYL_BIG_TESTS=1; by default every length up to
// 400 and a spread above.
#include "zylsignal.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using zyltest::bigTests;
using zyltest::rng;

namespace {

struct Block {
    static constexpr size_t kGuard = 128;
    std::vector<unsigned char> raw;
    size_t off, n;
    Block(size_t bytes, size_t offset) : raw(bytes + 2 * kGuard + 64, 0xC3), n(bytes)
    {
        uintptr_t base = (reinterpret_cast<uintptr_t>(raw.data()) + kGuard + 63) & ~uintptr_t(63);
        off = base + offset - reinterpret_cast<uintptr_t>(raw.data());
    }
    uint8_t* p() { return raw.data() + off; }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < off; ++i)
            if (raw[i] != 0xC3)
                return false;
        for (size_t i = off + n; i < raw.size(); ++i)
            if (raw[i] != 0xC3)
                return false;
        return true;
    }
};

// The four complex types behind one interface; data of n values are 2n
// elements, interleaved pairs or n real parts followed by n imaginary parts.
template <class T, bool Split>
struct Kind;

template <>
struct Kind<float, false> {
    using Elem = float;
    using Spec = DFTSpec_C_32fc;
    static constexpr bool split = false;
    static StatusCode getSize(int n, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_32fc(n, f, 0, s, i, w);
    }
    static StatusCode init(int n, int f, uint8_t* s, uint8_t* i)
    {
        return zylsDFTInit_C_32fc(n, f, 0, reinterpret_cast<Spec*>(s), i);
    }
    static StatusCode run(bool fwd, const float* x, float* y, int64_t, const uint8_t* s, uint8_t* w)
    {
        auto sp = reinterpret_cast<const Spec*>(s);
        auto cx = reinterpret_cast<const Zyl32fc*>(x);
        auto cy = reinterpret_cast<Zyl32fc*>(y);
        return fwd ? zylsDFTFwd_CToC_32fc(cx, cy, sp, w) : zylsDFTInv_CToC_32fc(cx, cy, sp, w);
    }
};

template <>
struct Kind<float, true> {
    using Elem = float;
    using Spec = DFTSpec_C_32f;
    static constexpr bool split = true;
    static StatusCode getSize(int n, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_32f(n, f, 0, s, i, w);
    }
    static StatusCode init(int n, int f, uint8_t* s, uint8_t* i)
    {
        return zylsDFTInit_C_32f(n, f, 0, reinterpret_cast<Spec*>(s), i);
    }
    static StatusCode run(bool fwd, const float* x, float* y, int64_t n, const uint8_t* s, uint8_t* w)
    {
        auto sp = reinterpret_cast<const Spec*>(s);
        return fwd ? zylsDFTFwd_CToC_32f(x, x + n, y, y + n, sp, w) : zylsDFTInv_CToC_32f(x, x + n, y, y + n, sp, w);
    }
};

template <>
struct Kind<double, false> {
    using Elem = double;
    using Spec = DFTSpec_C_64fc;
    static constexpr bool split = false;
    static StatusCode getSize(int n, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_64fc(n, f, 0, s, i, w);
    }
    static StatusCode init(int n, int f, uint8_t* s, uint8_t* i)
    {
        return zylsDFTInit_C_64fc(n, f, 0, reinterpret_cast<Spec*>(s), i);
    }
    static StatusCode run(bool fwd, const double* x, double* y, int64_t, const uint8_t* s, uint8_t* w)
    {
        auto sp = reinterpret_cast<const Spec*>(s);
        auto cx = reinterpret_cast<const Zyl64fc*>(x);
        auto cy = reinterpret_cast<Zyl64fc*>(y);
        return fwd ? zylsDFTFwd_CToC_64fc(cx, cy, sp, w) : zylsDFTInv_CToC_64fc(cx, cy, sp, w);
    }
};

template <>
struct Kind<double, true> {
    using Elem = double;
    using Spec = DFTSpec_C_64f;
    static constexpr bool split = true;
    static StatusCode getSize(int n, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_64f(n, f, 0, s, i, w);
    }
    static StatusCode init(int n, int f, uint8_t* s, uint8_t* i)
    {
        return zylsDFTInit_C_64f(n, f, 0, reinterpret_cast<Spec*>(s), i);
    }
    static StatusCode run(bool fwd, const double* x, double* y, int64_t n, const uint8_t* s, uint8_t* w)
    {
        auto sp = reinterpret_cast<const Spec*>(s);
        return fwd ? zylsDFTFwd_CToC_64f(x, x + n, y, y + n, sp, w) : zylsDFTInv_CToC_64f(x, x + n, y, y + n, sp, w);
    }
};

template <class K>
long double re(const typename K::Elem* x, int64_t, int64_t k)
{
    return K::split ? x[k] : x[2 * k];
}
template <class K>
long double im(const typename K::Elem* x, int64_t n, int64_t k)
{
    return K::split ? x[n + k] : x[2 * k + 1];
}
template <class K>
void setValue(typename K::Elem* x, int64_t n, int64_t k, typename K::Elem r, typename K::Elem i)
{
    if (K::split) {
        x[k] = r;
        x[n + k] = i;
    } else {
        x[2 * k] = r;
        x[2 * k + 1] = i;
    }
}

// A transform spec built in its own guarded memory (at an offset from a
// 64-byte boundary: the computes take the same unaligned pointer).
template <class K>
struct Dft {
    int n;
    Block spec, init, work;
    StatusCode status;
    static int32_t size(int n, int flag, int which)
    {
        int32_t a = 0, b = 0, c = 0;
        EXPECT_EQ(K::getSize(n, flag, &a, &b, &c), StatusOk) << n;
        return which == 0 ? a : which == 1 ? b : c;
    }
    Dft(int len, int flag, size_t offset = 0)
        : n(len), spec(static_cast<size_t>(size(len, flag, 0)), offset), init(static_cast<size_t>(size(len, flag, 1)), offset),
          work(static_cast<size_t>(size(len, flag, 2)), offset)
    {
        status = K::init(len, flag, spec.p(), init.n ? init.p() : nullptr);
    }
    const uint8_t* s() { return spec.p(); }
    uint8_t* w() { return work.n ? work.p() : nullptr; }
    bool guardsIntact() const { return spec.guardsIntact() && init.guardsIntact() && work.guardsIntact(); }
};

#ifdef ZYL_HAVE_FFTW
// The unscaled DFT of the data by FFTW in higher precision.
template <class K>
struct Reference {
    static constexpr bool single = sizeof(typename K::Elem) == 4;
    std::vector<long double> r, i;
    Reference(const typename K::Elem* x, int64_t n, bool fwd) : r(size_t(n)), i(size_t(n))
    {
        const int sign = fwd ? FFTW_FORWARD : FFTW_BACKWARD;
        if constexpr (single) {
            auto* c = fftw_alloc_complex(static_cast<size_t>(n));
            fftw_plan p = fftw_plan_dft_1d(int(n), c, c, sign, FFTW_ESTIMATE);
            for (int64_t k = 0; k < n; ++k) {
                c[k][0] = double(re<K>(x, n, k));
                c[k][1] = double(im<K>(x, n, k));
            }
            fftw_execute(p);
            for (int64_t k = 0; k < n; ++k) {
                r[size_t(k)] = c[k][0];
                i[size_t(k)] = c[k][1];
            }
            fftw_destroy_plan(p);
            fftw_free(c);
        } else {
            auto* c = fftwl_alloc_complex(static_cast<size_t>(n));
            fftwl_plan p = fftwl_plan_dft_1d(int(n), c, c, sign, FFTW_ESTIMATE);
            for (int64_t k = 0; k < n; ++k) {
                c[k][0] = re<K>(x, n, k);
                c[k][1] = im<K>(x, n, k);
            }
            fftwl_execute(p);
            for (int64_t k = 0; k < n; ++k) {
                r[size_t(k)] = c[k][0];
                i[size_t(k)] = c[k][1];
            }
            fftwl_destroy_plan(p);
            fftwl_free(c);
        }
    }
};
#endif

long double scaleOf(int flag, bool fwd, int64_t n)
{
    if ((flag == 1 && fwd) || (flag == 2 && !fwd))
        return 1.0L / n;
    if (flag == 4)
        return 1.0L / std::sqrt((long double)n);
    return 1.0L;
}

template <class T>
std::vector<T> randomData(size_t n)
{
    std::vector<T> v(n);
    std::uniform_real_distribution<T> d(T(-1), T(1));
    for (auto& x : v)
        x = d(rng());
    return v;
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int p = 2; p * p <= n; ++p)
        if (n % p == 0)
            return false;
    return true;
}

// The lengths of the accuracy sweep: with ZYL_BIG_TESTS=1 every length from
// 1 to 4100; else every length to 400 and above it the worked lengths,
// the primes near the direct and chirp-z boundaries, both sides of the
// blocking threshold and a spread.
std::vector<int> sweepLengths()
{
    std::vector<int> v;
    const int dense = bigTests() ? 4100 : 400;
    for (int n = 1; n <= dense; ++n)
        v.push_back(n);
    if (bigTests())
        return v;
    for (int n : {432,  440,  456,  480,  500,  501,  504,  544,  596,  640,  656,  720,  864,  960,  969,  1000, 1001,
                  1009, 1023, 1155, 1248, 1280, 1458, 1536, 1601, 1728, 1920, 1960, 1999, 2000, 2001, 2002, 2048, 2240,
                  2491, 2916, 3000, 3072, 3876, 4000, 4093, 4095, 4096, 4097, 4099, 4100, 4116, 5168, 6859})
        v.push_back(n);
    for (int n = 401; n < 4100; n += 97)
        v.push_back(n);
    return v;
}

template <class K>
class DftTyped : public ::testing::Test {};

using Kinds = ::testing::Types<Kind<float, false>, Kind<float, true>, Kind<double, false>, Kind<double, true>>;
TYPED_TEST_SUITE(DftTyped, Kinds);

#ifdef ZYL_HAVE_FFTW

// Both directions against the reference: relative L2 error within a few
// epsilon log2 n (more for the chirp-z lengths, whose two inner transforms
// are longer); the in-place result, and the result into a destination that
// is not 64-byte aligned, are the out-of-place result bit for bit.
TYPED_TEST(DftTyped, MatchesReferenceOverTheSweep)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const long double eps = std::numeric_limits<T>::epsilon();
    long double worst = 0;
    int worstN = 0;
    for (int n : sweepLengths()) {
        std::vector<T> x = randomData<T>(size_t(2 * n)), y(size_t(2 * n)), z(size_t(2 * n));
        std::vector<T> u(size_t(2 * n + 8));
        // Every scaling on a share of the lengths; 1/sqrt(n) on the rest.
        const std::vector<int> flags = n % 7 == 0 || n < 40 ? std::vector<int>{8, 1, 2, 4} : std::vector<int>{4};
        const long double lg = std::log2((long double)(2 * n + 2));
        for (bool fwd : {true, false}) {
            const Reference<K> ref(x.data(), n, fwd);
            for (int flag : flags) {
                Dft<K> f(n, flag, n % 64);
                ASSERT_EQ(f.status, StatusOk) << n;
                const long double sc = scaleOf(flag, fwd, n);
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s(), f.w()), StatusOk) << n;
                long double num = 0, den = 0;
                for (int64_t k = 0; k < n; ++k) {
                    const long double rr = ref.r[size_t(k)] * sc, ri = ref.i[size_t(k)] * sc;
                    const long double er = re<K>(y.data(), n, k) - rr, ei = im<K>(y.data(), n, k) - ri;
                    num += er * er + ei * ei;
                    den += rr * rr + ri * ri;
                }
                const long double rel = std::sqrt(num / den) / (eps * lg);
                if (rel > worst) {
                    worst = rel;
                    worstN = n;
                }
                EXPECT_LE(rel, 6) << "n " << n << " flag " << flag << " fwd " << fwd;
                z = x;
                ASSERT_EQ(K::run(fwd, z.data(), z.data(), n, f.s(), f.w()), StatusOk);
                EXPECT_EQ(std::memcmp(y.data(), z.data(), y.size() * sizeof(T)), 0)
                    << "in place, n " << n << " flag " << flag;
                T* dst = u.data() + 1;
                ASSERT_EQ(K::run(fwd, x.data(), dst, n, f.s(), f.w()), StatusOk);
                EXPECT_EQ(std::memcmp(y.data(), dst, y.size() * sizeof(T)), 0) << "odd destination, n " << n;
                EXPECT_TRUE(f.guardsIntact()) << n;
            }
        }
    }
    ::testing::Test::RecordProperty("worst_error_over_eps_log2n", std::to_string(double(worst)) + " at " + std::to_string(worstN));
}

// Primes below and above the direct limit (50, double 75) and the longer
// lengths of the chirp-z path, both directions.
TYPED_TEST(DftTyped, PrimesMatchTheReference)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const long double eps = std::numeric_limits<T>::epsilon();
    std::vector<int> ns;
    for (int p = 17; p < 200; ++p)
        if (isPrime(p))
            ns.push_back(p);
    for (int p : {1009, 4093, 4099, 8191, 16381})
        ns.push_back(p);
    if (bigTests())
        for (int p : {65537, 131071, 524287})
            ns.push_back(p);
    for (int n : ns) {
        std::vector<T> x = randomData<T>(size_t(2 * n)), y(size_t(2 * n));
        Dft<K> f(n, 8);
        ASSERT_EQ(f.status, StatusOk) << n;
        for (bool fwd : {true, false}) {
            const Reference<K> ref(x.data(), n, fwd);
            ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s(), f.w()), StatusOk);
            long double num = 0, den = 0;
            for (int64_t k = 0; k < n; ++k) {
                const long double er = re<K>(y.data(), n, k) - ref.r[size_t(k)];
                const long double ei = im<K>(y.data(), n, k) - ref.i[size_t(k)];
                num += er * er + ei * ei;
                den += ref.r[size_t(k)] * ref.r[size_t(k)] + ref.i[size_t(k)] * ref.i[size_t(k)];
            }
            EXPECT_LE(std::sqrt(num / den), 6 * eps * std::log2((long double)(4 * n))) << n << " fwd " << fwd;
        }
    }
}

#endif

// An impulse at index 0 gives exactly the scale everywhere; an impulse at
// index 1 gives e^(-+2 pi i k/n) (forward, inverse) to rounding.
TYPED_TEST(DftTyped, Impulses)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const double eps = std::numeric_limits<T>::epsilon();
    for (int n : {1, 3, 5, 6, 7, 12, 15, 17, 18, 47, 50, 51, 53, 75, 76, 79, 100, 1000, 2001, 4097}) {
        for (int flag : {8, 2}) {
            Dft<K> f(n, flag);
            ASSERT_EQ(f.status, StatusOk) << n;
            std::vector<T> x(size_t(2 * n), T(0)), y(size_t(2 * n));
            setValue<K>(x.data(), n, 0, T(1), T(0));
            for (bool fwd : {true, false}) {
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s(), f.w()), StatusOk);
                const T want = flag == 2 && !fwd ? T(1) / T(n) : T(1);
                int bad = 0;
                for (int64_t k = 0; k < n; ++k)
                    bad += std::abs(double(re<K>(y.data(), n, k)) - double(want)) > 8 * eps * double(want) ||
                           std::abs(double(im<K>(y.data(), n, k))) > 8 * eps * double(want);
                EXPECT_EQ(bad, 0) << "impulse at 0, n " << n << " flag " << flag << " fwd " << fwd;
            }
            if (n < 2 || flag != 8)
                continue;
            std::fill(x.begin(), x.end(), T(0));
            setValue<K>(x.data(), n, 1, T(1), T(0));
            for (bool fwd : {true, false}) {
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s(), f.w()), StatusOk);
                double err = 0;
                for (int64_t k = 0; k < n; ++k) {
                    const long double a = 2 * 3.14159265358979323846264338327950288L * k / n;
                    err = std::max(err, double(std::abs(re<K>(y.data(), n, k) - std::cos(a))));
                    err = std::max(err, double(std::abs(im<K>(y.data(), n, k) - (fwd ? -std::sin(a) : std::sin(a)))));
                }
                EXPECT_LE(err, 16 * eps * std::log2(double(4 * n))) << "impulse at 1, n " << n << " fwd " << fwd;
            }
        }
    }
}

// A forward transform scaled by 1/n followed by the unscaled inverse gives
// the input back to rounding (flag 1), and 1/sqrt(n) both ways (flag 4).
TYPED_TEST(DftTyped, RoundTrips)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const double eps = std::numeric_limits<T>::epsilon();
    for (int n : {3, 11, 24, 54, 97, 216, 1536, 2000, 3876, 4093, 5168}) {
        const std::vector<T> x = randomData<T>(size_t(2 * n));
        for (int flag : {1, 4}) {
            Dft<K> f(n, flag);
            ASSERT_EQ(f.status, StatusOk);
            std::vector<T> y(size_t(2 * n)), z(size_t(2 * n));
            ASSERT_EQ(K::run(true, x.data(), y.data(), n, f.s(), f.w()), StatusOk);
            ASSERT_EQ(K::run(false, y.data(), z.data(), n, f.s(), f.w()), StatusOk);
            double err = 0;
            for (size_t i = 0; i < x.size(); ++i)
                err = std::max(err, double(std::abs(x[i] - z[i])));
            EXPECT_LE(err, 32 * eps * std::log2(double(4 * n))) << n << " flag " << flag;
        }
    }
}

// Transform specs at odd addresses and the two buffers stay inside their
// reported sizes, and compute what an aligned transform spec computes.
TYPED_TEST(DftTyped, SpecObjectsAtOddAddressesStayInsideTheirSizes)
{
    using K = TypeParam;
    using T = typename K::Elem;
    for (int n : {1, 2, 7, 16, 17, 18, 53, 64, 144, 255, 544, 2001, 4097}) {
        const std::vector<T> x = randomData<T>(size_t(2 * n));
        std::vector<T> want(size_t(2 * n)), got(size_t(2 * n));
        Dft<K> aligned(n, 2);
        ASSERT_EQ(aligned.status, StatusOk);
        ASSERT_EQ(K::run(false, x.data(), want.data(), n, aligned.s(), aligned.w()), StatusOk);
        for (size_t off : {1, 8, 17, 63}) {
            Dft<K> f(n, 2, off);
            ASSERT_EQ(f.status, StatusOk) << n << " at " << off;
            EXPECT_TRUE(f.guardsIntact()) << "init, n " << n << " at " << off;
            ASSERT_EQ(K::run(false, x.data(), got.data(), n, f.s(), f.w()), StatusOk);
            EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0) << n << " at " << off;
            EXPECT_TRUE(f.guardsIntact()) << "compute, n " << n << " at " << off;
        }
    }
}

// Sizes the layout fixes: 1,280 bytes beside the plan, a small-length plan
// of 896, the direct DFT's factor table of radix n.
TYPED_TEST(DftTyped, SizesOfSmallAndDirectPlans)
{
    using K = TypeParam;
    const bool dbl = sizeof(typename K::Elem) == 8;
    int32_t s, i, w;
    for (int n : {3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) {
        ASSERT_EQ(K::getSize(n, 4, &s, &i, &w), StatusOk);
        EXPECT_EQ(s, 2176) << n;
        EXPECT_EQ(i, 0);
        EXPECT_EQ(w, 0);
    }
    ASSERT_EQ(K::getSize(17, 8, &s, &i, &w), StatusOk);
    if (!dbl) {
        EXPECT_EQ(s, 4800);
        EXPECT_EQ(i, 256);
        EXPECT_EQ(w, 256);
    } else {
        // 832 + (16 * 17 + 24) * 17 rounded + 64, init and work 16n + 64
        EXPECT_EQ(s, 1280 + 832 + 5056 + 64);
        EXPECT_EQ(i, 320 + 64);
        EXPECT_EQ(w, 320 + 64);
    }
}

// Argument checks in their order, and a failed Init leaving a
// transform spec that every compute refuses.
TYPED_TEST(DftTyped, ArgumentChecks)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const bool dbl = sizeof(T) == 8;
    int32_t s = -1, i = -1, w = -1;
    EXPECT_EQ(K::getSize(17, 8, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(K::getSize(17, 8, &s, &i, nullptr), StatusNullPointer);
    EXPECT_EQ(K::getSize(0, 8, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(K::getSize(-5, 8, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(K::getSize(dbl ? (1 << 26) + 1 : (1 << 27) + 1, 8, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(K::getSize(17, 3, &s, &i, &w), StatusBadFftFlag);
    EXPECT_EQ(K::getSize(17, 0, nullptr, &i, &w), StatusNullPointer);
    if (dbl) {
        EXPECT_EQ(K::getSize((1 << 27) - 1, 8, &s, &i, &w), StatusBadSize);
        // a prime beyond the double chirp-z limit
        EXPECT_EQ(K::getSize(33554467, 8, &s, &i, &w), StatusFailed);
    } else {
        // 2^27 - 1 = 7 * 7 * 73 * 262657: no factor plan, too long for the chirp
        EXPECT_EQ(K::getSize((1 << 27) - 1, 8, &s, &i, &w), StatusFailed);
    }
    EXPECT_EQ(s, 64);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(w, 0);
    // a power of two beyond the FFT's orders passes the front end
    EXPECT_EQ(K::getSize(1 << 30, 8, &s, &i, &w), StatusFailed);

    std::vector<uint8_t> mem(20000), init(4096), work(4096);
    EXPECT_EQ(K::init(17, 8, nullptr, init.data()), StatusNullPointer);
    EXPECT_EQ(K::init(0, 8, mem.data(), init.data()), StatusBadSize);
    EXPECT_EQ(K::init(17, 3, mem.data(), init.data()), StatusBadFftFlag);
    std::vector<T> x(64, T(0)), y(64);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 17, mem.data(), work.data()), StatusBadContext);
    // no init buffer for a length that needs tables
    EXPECT_EQ(K::init(17, 8, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 17, mem.data(), work.data()), StatusBadContext);

    ASSERT_EQ(K::init(17, 8, mem.data(), init.data()), StatusOk);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 17, nullptr, work.data()), StatusNullPointer);
    EXPECT_EQ(K::run(true, nullptr, y.data(), 17, mem.data(), work.data()), StatusNullPointer);
    EXPECT_EQ(K::run(false, x.data(), nullptr, 17, mem.data(), work.data()), StatusNullPointer);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 17, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 17, mem.data(), work.data()), StatusOk);
    // up to 16 no work buffer is needed
    ASSERT_EQ(K::init(15, 8, mem.data(), nullptr), StatusOk);
    EXPECT_EQ(K::run(true, x.data(), y.data(), 15, mem.data(), nullptr), StatusOk);
}

// A transform spec of one kind passed to another kind's compute.
TEST(DftKinds, OtherKindsSpecObjectIsRefused)
{
    int32_t s, i, w;
    ASSERT_EQ(zylsDFTGetSize_C_32fc(100, 8, 0, &s, &i, &w), StatusOk);
    std::vector<uint8_t> mem{}, init{}, work{};
    mem.resize(size_t(s));
    init.resize(size_t(i));
    work.resize(size_t(w));
    ASSERT_EQ(zylsDFTInit_C_32fc(100, 8, 0, reinterpret_cast<DFTSpec_C_32fc*>(mem.data()), init.data()), StatusOk);
    std::vector<float> x(400), y(400);
    EXPECT_EQ(zylsDFTFwd_CToC_32f(x.data(), x.data() + 100, y.data(), y.data() + 100,
                                  reinterpret_cast<const DFTSpec_C_32f*>(mem.data()), work.data()),
              StatusBadContext);
    std::vector<double> xd(400), yd(400);
    EXPECT_EQ(zylsDFTInv_CToC_64fc(reinterpret_cast<const Zyl64fc*>(xd.data()), reinterpret_cast<Zyl64fc*>(yd.data()),
                                   reinterpret_cast<const DFTSpec_C_64fc*>(mem.data()), work.data()),
              StatusBadContext);
}

} // namespace
