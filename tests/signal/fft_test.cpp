// Complex power-of-two FFTs: sizes, argument checks, the transform spec's
// life cycle, and results against FFTW (single precision against FFTW's
// double, double precision against its long double) for every order,
// direction and scaling, in place and out of place, with transform specs,
// buffers and data at odd addresses.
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

// A buffer of n bytes at an offset from a 64-byte boundary, with guard bytes
// on both sides.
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

// The four complex types behind one interface. Data of n values are 2n
// elements: interleaved pairs, or n real parts followed by n imaginary parts.
template <class T, bool Split>
struct Kind;

template <>
struct Kind<float, false> {
    using Elem = float;
    using Spec = FFTSpec_C_32fc;
    static constexpr bool split = false;
    static constexpr int maxOrder = 27;
    static StatusCode getSize(int o, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsFFTGetSize_C_32fc(o, f, 0, s, i, w);
    }
    static StatusCode init(Spec** sp, int o, int f, uint8_t* s, uint8_t* i)
    {
        return zylsFFTInit_C_32fc(sp, o, f, 0, s, i);
    }
    static StatusCode run(bool fwd, const float* x, float* y, int64_t, const Spec* s, uint8_t* w)
    {
        auto cx = reinterpret_cast<const Zyl32fc*>(x);
        auto cy = reinterpret_cast<Zyl32fc*>(y);
        return fwd ? zylsFFTFwd_CToC_32fc(cx, cy, s, w) : zylsFFTInv_CToC_32fc(cx, cy, s, w);
    }
    static StatusCode runI(bool fwd, float* x, int64_t, const Spec* s, uint8_t* w)
    {
        auto cx = reinterpret_cast<Zyl32fc*>(x);
        return fwd ? zylsFFTFwd_CToC_32fc_I(cx, s, w) : zylsFFTInv_CToC_32fc_I(cx, s, w);
    }
};

template <>
struct Kind<float, true> {
    using Elem = float;
    using Spec = FFTSpec_C_32f;
    static constexpr bool split = true;
    static constexpr int maxOrder = 27;
    static StatusCode getSize(int o, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsFFTGetSize_C_32f(o, f, 0, s, i, w);
    }
    static StatusCode init(Spec** sp, int o, int f, uint8_t* s, uint8_t* i)
    {
        return zylsFFTInit_C_32f(sp, o, f, 0, s, i);
    }
    static StatusCode run(bool fwd, const float* x, float* y, int64_t n, const Spec* s, uint8_t* w)
    {
        return fwd ? zylsFFTFwd_CToC_32f(x, x + n, y, y + n, s, w) : zylsFFTInv_CToC_32f(x, x + n, y, y + n, s, w);
    }
    static StatusCode runI(bool fwd, float* x, int64_t n, const Spec* s, uint8_t* w)
    {
        return fwd ? zylsFFTFwd_CToC_32f_I(x, x + n, s, w) : zylsFFTInv_CToC_32f_I(x, x + n, s, w);
    }
};

template <>
struct Kind<double, false> {
    using Elem = double;
    using Spec = FFTSpec_C_64fc;
    static constexpr bool split = false;
    static constexpr int maxOrder = 26;
    static StatusCode getSize(int o, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsFFTGetSize_C_64fc(o, f, 0, s, i, w);
    }
    static StatusCode init(Spec** sp, int o, int f, uint8_t* s, uint8_t* i)
    {
        return zylsFFTInit_C_64fc(sp, o, f, 0, s, i);
    }
    static StatusCode run(bool fwd, const double* x, double* y, int64_t, const Spec* s, uint8_t* w)
    {
        auto cx = reinterpret_cast<const Zyl64fc*>(x);
        auto cy = reinterpret_cast<Zyl64fc*>(y);
        return fwd ? zylsFFTFwd_CToC_64fc(cx, cy, s, w) : zylsFFTInv_CToC_64fc(cx, cy, s, w);
    }
    static StatusCode runI(bool fwd, double* x, int64_t, const Spec* s, uint8_t* w)
    {
        auto cx = reinterpret_cast<Zyl64fc*>(x);
        return fwd ? zylsFFTFwd_CToC_64fc_I(cx, s, w) : zylsFFTInv_CToC_64fc_I(cx, s, w);
    }
};

template <>
struct Kind<double, true> {
    using Elem = double;
    using Spec = FFTSpec_C_64f;
    static constexpr bool split = true;
    static constexpr int maxOrder = 26;
    static StatusCode getSize(int o, int f, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsFFTGetSize_C_64f(o, f, 0, s, i, w);
    }
    static StatusCode init(Spec** sp, int o, int f, uint8_t* s, uint8_t* i)
    {
        return zylsFFTInit_C_64f(sp, o, f, 0, s, i);
    }
    static StatusCode run(bool fwd, const double* x, double* y, int64_t n, const Spec* s, uint8_t* w)
    {
        return fwd ? zylsFFTFwd_CToC_64f(x, x + n, y, y + n, s, w) : zylsFFTInv_CToC_64f(x, x + n, y, y + n, s, w);
    }
    static StatusCode runI(bool fwd, double* x, int64_t n, const Spec* s, uint8_t* w)
    {
        return fwd ? zylsFFTFwd_CToC_64f_I(x, x + n, s, w) : zylsFFTInv_CToC_64f_I(x, x + n, s, w);
    }
};

template <class K>
long double re(const K&, const typename K::Elem* x, int64_t, int64_t k)
{
    return K::split ? x[k] : x[2 * k];
}
template <class K>
long double im(const K&, const typename K::Elem* x, int64_t n, int64_t k)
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

// A transform spec built in its own guarded memory.
template <class K>
struct Fft {
    int order;
    Block spec, init, work;
    typename K::Spec* s = nullptr;
    StatusCode status;
    static int32_t size(int order, int flag, int which)
    {
        int32_t a = 0, b = 0, c = 0;
        EXPECT_EQ(K::getSize(order, flag, &a, &b, &c), StatusOk);
        return which == 0 ? a : which == 1 ? b : c;
    }
    Fft(int o, int flag, size_t offset = 0)
        : order(o), spec(static_cast<size_t>(size(o, flag, 0)), offset), init(static_cast<size_t>(size(o, flag, 1)), offset),
          work(static_cast<size_t>(size(o, flag, 2)), offset)
    {
        status = K::init(&s, o, flag, spec.p(), init.p());
    }
    uint8_t* w() { return work.n ? work.p() : nullptr; }
    bool guardsIntact() const { return spec.guardsIntact() && init.guardsIntact() && work.guardsIntact(); }
};

// Reference: the unscaled DFT of the data by FFTW in higher precision,
// kept in FFTW's own array (single precision: double; double precision:
// long double), one direction at a time to keep the largest orders small.
#ifdef ZYL_HAVE_FFTW
template <class K>
struct Reference {
    static constexpr bool single = sizeof(typename K::Elem) == 4;
    void* a = nullptr;
    int64_t n;
    Reference(const typename K::Elem* x, int64_t len, bool fwd) : n(len)
    {
        const int sign = fwd ? FFTW_FORWARD : FFTW_BACKWARD;
        if constexpr (single) {
            auto* c = fftw_alloc_complex(static_cast<size_t>(n));
            fftw_plan p = fftw_plan_dft_1d(int(n), c, c, sign, FFTW_ESTIMATE);
            for (int64_t k = 0; k < n; ++k) {
                c[k][0] = double(re(K{}, x, n, k));
                c[k][1] = double(im(K{}, x, n, k));
            }
            fftw_execute(p);
            fftw_destroy_plan(p);
            a = c;
        } else {
            auto* c = fftwl_alloc_complex(static_cast<size_t>(n));
            fftwl_plan p = fftwl_plan_dft_1d(int(n), c, c, sign, FFTW_ESTIMATE);
            for (int64_t k = 0; k < n; ++k) {
                c[k][0] = re(K{}, x, n, k);
                c[k][1] = im(K{}, x, n, k);
            }
            fftwl_execute(p);
            fftwl_destroy_plan(p);
            a = c;
        }
    }
    ~Reference()
    {
        if constexpr (single)
            fftw_free(a);
        else
            fftwl_free(a);
    }
    long double r(int64_t k) const
    {
        if constexpr (single)
            return static_cast<fftw_complex*>(a)[k][0];
        else
            return static_cast<fftwl_complex*>(a)[k][0];
    }
    long double i(int64_t k) const
    {
        if constexpr (single)
            return static_cast<fftw_complex*>(a)[k][1];
        else
            return static_cast<fftwl_complex*>(a)[k][1];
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

template <class K>
class FftTyped : public ::testing::Test {};

using Kinds = ::testing::Types<Kind<float, false>, Kind<float, true>, Kind<double, false>, Kind<double, true>>;
TYPED_TEST_SUITE(FftTyped, Kinds);

#ifdef ZYL_HAVE_FFTW

// Every order (above 20 only with ZYL_BIG_TESTS=1), both directions, all
// four scalings: relative L2 error within a few epsilon log2 n of the
// reference; the in-place result, and the result into a destination that is
// not 64-byte aligned, are the out-of-place result bit for bit.
TYPED_TEST(FftTyped, MatchesReferenceInEveryOrder)
{
    using K = TypeParam;
    using T = typename K::Elem;
    const int top = bigTests() ? K::maxOrder : 20;
    const long double eps = std::numeric_limits<T>::epsilon();
    for (int order = 0; order <= top; ++order) {
        const int64_t n = int64_t(1) << order;
        std::vector<T> x(static_cast<size_t>(2 * n)), y(static_cast<size_t>(2 * n)), z(static_cast<size_t>(2 * n));
        std::uniform_real_distribution<T> d(T(-1), T(1));
        for (auto& v : x)
            v = d(rng());
        // Every scaling up to order 16, at the first big and the first large
        // order and at the largest order of a big run; above 16 otherwise
        // the 1/sqrt(n) scaling, which both directions apply.
        const bool firsts = sizeof(T) == 4 ? (order == 17 || order == 19) : (order == 16 || order == 18);
        std::vector<int> flags = {4};
        if (order <= 16 || firsts || (top > 20 && order == top))
            flags = {8, 1, 2, 4};
        for (bool fwd : {true, false}) {
            const Reference<K> ref(x.data(), n, fwd);
            for (int flag : flags) {
                Fft<K> f(order, flag);
                ASSERT_EQ(f.status, StatusOk) << order;
                const long double sc = scaleOf(flag, fwd, n);
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s, f.w()), StatusOk);
                long double num = 0, den = 0;
                for (int64_t k = 0; k < n; ++k) {
                    const long double rr = ref.r(k) * sc, ri = ref.i(k) * sc;
                    const long double er = re(K{}, y.data(), n, k) - rr, ei = im(K{}, y.data(), n, k) - ri;
                    num += er * er + ei * ei;
                    den += rr * rr + ri * ri;
                }
                const long double rel = std::sqrt(num / den);
                EXPECT_LE(rel, 2 * eps * (order + 1)) << "order " << order << " flag " << flag << " fwd " << fwd;
                z = x;
                ASSERT_EQ(K::runI(fwd, z.data(), n, f.s, f.w()), StatusOk);
                EXPECT_EQ(std::memcmp(y.data(), z.data(), y.size() * sizeof(T)), 0)
                    << "in place, order " << order << " flag " << flag;
                // A destination one element off (split: both arrays); the
                // odd-address test covers the larger orders.
                if (order <= 16) {
                    std::vector<T> u(static_cast<size_t>(2 * n + 8));
                    T* dst = u.data() + 1;
                    ASSERT_EQ(K::run(fwd, x.data(), dst, n, f.s, f.w()), StatusOk);
                    EXPECT_EQ(std::memcmp(y.data(), dst, y.size() * sizeof(T)), 0)
                        << "odd destination, order " << order << " flag " << flag;
                }
                EXPECT_TRUE(f.guardsIntact()) << order;
            }
        }
    }
}

#endif

// An impulse at index 0 gives exactly the scale in every real part and 0 in
// every imaginary part, whatever the kernel family.
TYPED_TEST(FftTyped, ImpulseGivesTheScaleEverywhere)
{
    using K = TypeParam;
    using T = typename K::Elem;
    for (int order : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19}) {
        const int64_t n = int64_t(1) << order;
        std::vector<T> x(static_cast<size_t>(2 * n), T(0)), y(static_cast<size_t>(2 * n));
        setValue<K>(x.data(), n, 0, T(1), T(0));
        for (int flag : {8, 1, 2, 4}) {
            if (order > 12 && (flag == 1 || flag == 8))
                continue;
            Fft<K> f(order, flag);
            ASSERT_EQ(f.status, StatusOk);
            for (bool fwd : {true, false}) {
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s, f.w()), StatusOk);
                T want = T(1);
                if ((flag == 1 && fwd) || (flag == 2 && !fwd))
                    want = T(1) / T(n);
                if (flag == 4)
                    want = T(1.0 / std::sqrt(double(n)));
                int bad = 0;
                for (int64_t k = 0; k < n; ++k)
                    bad += re(K{}, y.data(), n, k) != want || im(K{}, y.data(), n, k) != 0;
                EXPECT_EQ(bad, 0) << "order " << order << " flag " << flag << " fwd " << fwd;
            }
        }
    }
}

// Above the codelets (which scale their inputs as they read them) a scaled
// transform is the unscaled one times the scale, value by value, whether the
// kernel folds the scaling into its last pass or not.
TYPED_TEST(FftTyped, ScaledIsTheUnscaledTimesTheScale)
{
    using K = TypeParam;
    using T = typename K::Elem;
    for (int order = sizeof(T) == 4 ? 8 : 7; order <= 12; ++order) {
        const int64_t n = int64_t(1) << order;
        std::vector<T> x(static_cast<size_t>(2 * n)), y(x.size()), want(x.size());
        std::uniform_real_distribution<T> d(T(-1), T(1));
        for (auto& v : x)
            v = d(rng());
        Fft<K> plain(order, 8);
        ASSERT_EQ(plain.status, StatusOk);
        for (int flag : {1, 2, 4}) {
            Fft<K> f(order, flag);
            ASSERT_EQ(f.status, StatusOk);
            for (bool fwd : {true, false}) {
                T sc = T(1);
                if ((flag == 1 && fwd) || (flag == 2 && !fwd))
                    sc = T(1) / T(n);
                if (flag == 4)
                    sc = T(1.0 / std::sqrt(double(n)));
                ASSERT_EQ(K::run(fwd, x.data(), want.data(), n, plain.s, plain.w()), StatusOk);
                for (auto& v : want)
                    v *= sc;
                ASSERT_EQ(K::run(fwd, x.data(), y.data(), n, f.s, f.w()), StatusOk);
                EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(T)), 0)
                    << "order " << order << " flag " << flag << " fwd " << fwd;
                y = x;
                ASSERT_EQ(K::runI(fwd, y.data(), n, f.s, f.w()), StatusOk);
                EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(T)), 0)
                    << "in place, order " << order << " flag " << flag << " fwd " << fwd;
            }
        }
    }
}

// Transform specs, initialisation and work buffers at every offset from a
// 64-byte boundary that matters stay inside their reported sizes, and
// compute exactly what an aligned transform spec computes.
TYPED_TEST(FftTyped, SpecObjectsAtOddAddressesStayInsideTheirSizes)
{
    using K = TypeParam;
    using T = typename K::Elem;
    std::vector<int> orders;
    for (int o = 0; o <= 13; ++o)
        orders.push_back(o);
    for (int o : {16, 17, 18, 19})
        orders.push_back(o);
    for (int order : orders) {
        const int64_t n = int64_t(1) << order;
        std::vector<T> x(static_cast<size_t>(2 * n)), want(static_cast<size_t>(2 * n)), got(static_cast<size_t>(2 * n));
        std::uniform_real_distribution<T> d(T(-1), T(1));
        for (auto& v : x)
            v = d(rng());
        Fft<K> aligned(order, 2);
        ASSERT_EQ(aligned.status, StatusOk);
        ASSERT_EQ(K::run(false, x.data(), want.data(), n, aligned.s, aligned.w()), StatusOk);
        for (size_t off : {1, 8, 17, 63}) {
            Fft<K> f(order, 2, off);
            ASSERT_EQ(f.status, StatusOk) << order << " at " << off;
            EXPECT_TRUE(f.guardsIntact()) << "init, order " << order << " at " << off;
            ASSERT_EQ(K::run(false, x.data(), got.data(), n, f.s, f.w()), StatusOk);
            EXPECT_EQ(std::memcmp(want.data(), got.data(), want.size() * sizeof(T)), 0) << order << " at " << off;
            EXPECT_TRUE(f.guardsIntact()) << "compute, order " << order << " at " << off;
        }
    }
}

// The split transforms permute each array by itself: one array in place and
// the other not gives the out-of-place result.
TEST(FftSplit, OneArrayInPlace)
{
    for (int order : {5, 9, 17, 19}) {
        const int64_t n = int64_t(1) << order;
        std::vector<float> x(static_cast<size_t>(2 * n)), want(static_cast<size_t>(2 * n)), re(static_cast<size_t>(n)), im(static_cast<size_t>(n));
        std::uniform_real_distribution<float> d(-1, 1);
        for (auto& v : x)
            v = d(rng());
        Fft<Kind<float, true>> f(order, 8);
        ASSERT_EQ(f.status, StatusOk);
        ASSERT_EQ(zylsFFTFwd_CToC_32f(x.data(), x.data() + n, want.data(), want.data() + n, f.s, f.w()), StatusOk);
        std::copy(x.begin(), x.begin() + n, re.begin());
        ASSERT_EQ(zylsFFTFwd_CToC_32f(re.data(), x.data() + n, re.data(), im.data(), f.s, f.w()), StatusOk);
        EXPECT_EQ(std::memcmp(re.data(), want.data(), size_t(n) * sizeof(float)), 0) << order;
        EXPECT_EQ(std::memcmp(im.data(), want.data() + n, size_t(n) * sizeof(float)), 0) << order;
    }
}

// Flag 4 at order 2 scales both directions by 1/sqrt(4) = 0.5.
TEST(FftFlags, SqrtScalingAtOrderTwo)
{
    Fft<Kind<float, false>> plain(2, 8), half(2, 4);
    ASSERT_EQ(plain.status, StatusOk);
    ASSERT_EQ(half.status, StatusOk);
    const Zyl32fc x[4] = {{1, 2}, {-3, 0.5f}, {0.25f, -1}, {2, 2}};
    Zyl32fc a[4], b[4];
    ASSERT_EQ(zylsFFTFwd_CToC_32fc(x, a, plain.s, nullptr), StatusOk);
    ASSERT_EQ(zylsFFTFwd_CToC_32fc(x, b, half.s, nullptr), StatusOk);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b[k].re, a[k].re * 0.5f);
        EXPECT_EQ(b[k].im, a[k].im * 0.5f);
    }
    // Order 2 inverse: y1 = (x0 - x2) + i (x1 - x3).
    ASSERT_EQ(zylsFFTInv_CToC_32fc(x, a, plain.s, nullptr), StatusOk);
    EXPECT_EQ(a[1].re, (x[0].re - x[2].re) - (x[1].im - x[3].im));
    EXPECT_EQ(a[1].im, (x[0].im - x[2].im) + (x[1].re - x[3].re));
}

// ---- sizes ---------------------------------------------------------------------------------

struct SizeCase {
    const char* type;
    int order, flag;
    int32_t spec, init, work;
};

StatusCode getSize(const char* type, int order, int flag, int32_t* s, int32_t* i, int32_t* w)
{
    if (!std::strcmp(type, "32fc"))
        return zylsFFTGetSize_C_32fc(order, flag, 0, s, i, w);
    if (!std::strcmp(type, "32f"))
        return zylsFFTGetSize_C_32f(order, flag, 0, s, i, w);
    if (!std::strcmp(type, "64fc"))
        return zylsFFTGetSize_C_64fc(order, flag, 0, s, i, w);
    return zylsFFTGetSize_C_64f(order, flag, 0, s, i, w);
}

// Orders up to 10 report fixed sizes; above, the descriptor (832 bytes), its
// two records, the pool copy and the direct record (1216 bytes), the plan
// and 64 bytes of alignment (work: plan work plus 64).
TEST(FftSizes, WorkedExamples)
{
    const SizeCase cases[] = {
        {"32fc", 10, 8, 18432, 0, 8320},
        {"32fc", 6, 8, 3072, 0, 0},
        {"32fc", 7, 8, 4096, 0, 1152},
        {"32f", 0, 1, 2064, 0, 0},
        {"64fc", 7, 2, 4352, 0, 2176},
        {"64fc", 6, 4, 3200, 0, 0},
        // Plan sizes of the mid, big and large rules (single: order 11 spec
        // 18816, init 2176, work 16448; large orders from the layout table;
        // double: order 11 spec 35200, init 4224, work 32832).
        {"32fc", 11, 8, 1216 + 18816 + 64, 2176, 16448 + 64},
        {"32f", 11, 2, 1216 + 18816 + 64, 2176, 16448 + 64},
        {"32fc", 19, 8, 1216 + 2364288 + 64, 524416, 262208 + 64},
        {"32fc", 20, 1, 1216 + 4724096 + 64, 1048704, 524352 + 64},
        {"32fc", 22, 4, 1216 + 18882944 + 64, 4194432, 2097216 + 64},
        {"32fc", 23, 8, 1216 + 33829248 + 64, 8388736, 262208 + 64},
        {"32fc", 27, 8, 1216 + 539365760 + 64, 134217856, 262208 + 64},
        {"64fc", 11, 8, 1216 + 35200 + 64, 4224, 32832 + 64},
        {"64f", 11, 8, 1216 + 35200 + 64, 4224, 32832 + 64},
    };
    for (const auto& c : cases) {
        int32_t s = -1, i = -1, w = -1;
        ASSERT_EQ(getSize(c.type, c.order, c.flag, &s, &i, &w), StatusOk) << c.type << " " << c.order;
        EXPECT_EQ(s, c.spec) << c.type << " " << c.order;
        EXPECT_EQ(i, c.init) << c.type << " " << c.order;
        EXPECT_EQ(w, c.work) << c.type << " " << c.order;
    }
}

// The double large orders' work is that of the deepest row, 16 2^a bytes.
TEST(FftSizes, DoubleLargeWork)
{
    const int32_t want[] = {262144, 524288, 1048576, 2097152, 262144, 524288, 1048576, 2097152, 262144};
    for (int order = 18; order <= 26; ++order) {
        int32_t s, i, w;
        ASSERT_EQ(zylsFFTGetSize_C_64fc(order, 8, 0, &s, &i, &w), StatusOk);
        EXPECT_EQ(w, want[order - 18] + 64 + 64) << order;
        EXPECT_EQ(i, int32_t(((int64_t(1) << order) * 2 + 8 + 63) / 64 * 64 + 64)) << order;
    }
}

TEST(FftSizes, Checks)
{
    int32_t s = 7, i = 7, w = 7;
    EXPECT_EQ(zylsFFTGetSize_C_64fc(28, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTGetSize_C_32fc(-1, 8, 0, nullptr, nullptr, nullptr), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTGetSize_C_32fc(31, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTGetSize_C_32fc(29, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(zylsFFTGetSize_C_32fc(29, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTGetSize_C_32fc(11, 3, 0, &s, &i, &w), StatusBadFftFlag);
    EXPECT_EQ(zylsFFTGetSize_C_32f(4, 0, 0, &s, &i, &w), StatusBadFftFlag);
    EXPECT_EQ(s, 7);
    // Accepted by the checks, refused by the plan: sizes 64, 0, 64.
    EXPECT_EQ(zylsFFTGetSize_C_32fc(28, 8, 0, &s, &i, &w), StatusFailed);
    EXPECT_EQ(s, 64);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(zylsFFTGetSize_C_64f(27, 1, 0, &s, &i, &w), StatusFailed);
}

// ---- initialisation and the compute checks ----------------------------------------------------

TEST(FftInit, FailedInitLeavesASpecObjectEveryTransformRefuses)
{
    std::vector<uint8_t> mem(1 << 16), init(1 << 16);
    Zyl32fc data[4] = {};
    FFTSpec_C_32fc* s = nullptr;
    // Order 28 passes the checks and fails in the plan; the reference is
    // still written.
    EXPECT_EQ(zylsFFTInit_C_32fc(&s, 28, 8, 0, mem.data(), init.data()), StatusFailed);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc(data, data, s, init.data()), StatusBadContext);
    // A good transform spec in the same memory, then a failed one over it.
    ASSERT_EQ(zylsFFTInit_C_32fc(&s, 2, 8, 0, mem.data(), nullptr), StatusOk);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc_I(data, s, nullptr), StatusOk);
    EXPECT_EQ(zylsFFTInit_C_32fc(&s, 11, 8, 0, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc_I(data, s, init.data()), StatusBadContext);
    // A bad flag does not write the reference.
    FFTSpec_C_32fc* t = nullptr;
    EXPECT_EQ(zylsFFTInit_C_32fc(&t, 4, 5, 0, mem.data(), nullptr), StatusBadFftFlag);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc_I(data, s, nullptr), StatusBadContext);
}

TEST(FftInit, Checks)
{
    std::vector<uint8_t> mem(8192);
    FFTSpec_C_64f* s = nullptr;
    EXPECT_EQ(zylsFFTInit_C_64f(nullptr, 3, 8, 0, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTInit_C_64f(&s, 28, 8, 0, mem.data(), nullptr), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTInit_C_64f(&s, -1, 8, 0, mem.data(), nullptr), StatusBadFftOrder);
    EXPECT_EQ(zylsFFTInit_C_64f(&s, 3, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTInit_C_64f(&s, 27, 8, 0, mem.data(), nullptr), StatusFailed);
    EXPECT_EQ(s, reinterpret_cast<FFTSpec_C_64f*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63)));
}

TEST(FftCompute, ArgumentChecks)
{
    Fft<Kind<float, false>> c8(8, 8), c7(7, 8);
    Fft<Kind<float, true>> s8(8, 8);
    ASSERT_EQ(c8.status, StatusOk);
    ASSERT_EQ(c7.status, StatusOk);
    ASSERT_EQ(s8.status, StatusOk);
    std::vector<Zyl32fc> x(256), y(256);
    std::vector<float> re(256), im(256);
    auto* wrongKind = reinterpret_cast<const FFTSpec_C_32fc*>(s8.s);
    // Interleaved, out of place: spec, tag, data, then the work buffer.
    EXPECT_EQ(zylsFFTFwd_CToC_32fc(x.data(), y.data(), nullptr, c8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc(nullptr, y.data(), wrongKind, c8.w()), StatusBadContext);
    EXPECT_EQ(zylsFFTInv_CToC_32fc(nullptr, y.data(), c8.s, c8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTInv_CToC_32fc(x.data(), nullptr, c8.s, c8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc(x.data(), y.data(), c8.s, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32fc(x.data(), y.data(), c7.s, nullptr), StatusOk);
    // In place: a null data pointer comes before the tag.
    EXPECT_EQ(zylsFFTFwd_CToC_32fc_I(nullptr, wrongKind, c8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTInv_CToC_32fc_I(x.data(), wrongKind, c8.w()), StatusBadContext);
    EXPECT_EQ(zylsFFTInv_CToC_32fc_I(x.data(), c8.s, nullptr), StatusNullPointer);
    // Split: spec, tag, then any of the arrays.
    auto* wrongSplit = reinterpret_cast<const FFTSpec_C_32f*>(c8.s);
    EXPECT_EQ(zylsFFTFwd_CToC_32f(re.data(), im.data(), re.data(), im.data(), nullptr, s8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32f(nullptr, nullptr, nullptr, nullptr, wrongSplit, s8.w()), StatusBadContext);
    for (int miss = 0; miss < 4; ++miss) {
        float* a[4] = {re.data(), im.data(), re.data(), im.data()};
        a[miss] = nullptr;
        EXPECT_EQ(zylsFFTInv_CToC_32f(a[0], a[1], a[2], a[3], s8.s, s8.w()), StatusNullPointer) << miss;
    }
    EXPECT_EQ(zylsFFTFwd_CToC_32f_I(re.data(), nullptr, s8.s, s8.w()), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_32f_I(re.data(), im.data(), wrongSplit, s8.w()), StatusBadContext);
    EXPECT_EQ(zylsFFTInv_CToC_32f_I(re.data(), im.data(), s8.s, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTInv_CToC_32f_I(re.data(), im.data(), s8.s, s8.w()), StatusOk);
    // Double precision: the codelets end at order 6, so order 7 needs work.
    Fft<Kind<double, false>> d7(7, 8);
    ASSERT_EQ(d7.status, StatusOk);
    std::vector<Zyl64fc> dx(128);
    EXPECT_EQ(zylsFFTFwd_CToC_64fc_I(dx.data(), d7.s, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_64fc_I(dx.data(), d7.s, d7.w()), StatusOk);
    std::vector<double> dr(128), di(128);
    EXPECT_EQ(zylsFFTFwd_CToC_64f(dr.data(), di.data(), dr.data(), nullptr, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(zylsFFTFwd_CToC_64f(dr.data(), di.data(), dr.data(), di.data(),
                                  reinterpret_cast<const FFTSpec_C_64f*>(d7.s), d7.w()),
              StatusBadContext);
}

} // namespace
