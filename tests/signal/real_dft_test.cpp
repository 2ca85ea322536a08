// Real DFTs of any length: every length up to 40 and the lengths where the
// method changes (odd and even, factor plan, direct DFT, chirp-z, the
// blocked stages) against FFTW's r2c, in the three layouts, forward and
// inverse, in place and out of place, with NaN in the elements an inverse
// never reads; sizes, argument checks and the scaling flags.
#include "zylsignal.h"

#include "real_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace realcheck;
using zyltest::bigTests;
using zyltest::Guarded;

namespace {

template <class T>
struct RealDft;

template <>
struct RealDft<float> {
    using Spec = DFTSpec_R_32f;
    static constexpr int32_t limit = 1 << 27;
    static constexpr auto getSize = zylsDFTGetSize_R_32f;
    static constexpr auto init = zylsDFTInit_R_32f;
    static constexpr StatusCode (*fwd[3])(const float*, float*, const Spec*, uint8_t*) = {
        zylsDFTFwd_RToCCS_32f, zylsDFTFwd_RToPack_32f, zylsDFTFwd_RToPerm_32f};
    static constexpr StatusCode (*inv[3])(const float*, float*, const Spec*, uint8_t*) = {
        zylsDFTInv_CCSToR_32f, zylsDFTInv_PackToR_32f, zylsDFTInv_PermToR_32f};
};

template <>
struct RealDft<double> {
    using Spec = DFTSpec_R_64f;
    static constexpr int32_t limit = 1 << 26;
    static constexpr auto getSize = zylsDFTGetSize_R_64f;
    static constexpr auto init = zylsDFTInit_R_64f;
    static constexpr StatusCode (*fwd[3])(const double*, double*, const Spec*, uint8_t*) = {
        zylsDFTFwd_RToCCS_64f, zylsDFTFwd_RToPack_64f, zylsDFTFwd_RToPerm_64f};
    static constexpr StatusCode (*inv[3])(const double*, double*, const Spec*, uint8_t*) = {
        zylsDFTInv_CCSToR_64f, zylsDFTInv_PackToR_64f, zylsDFTInv_PermToR_64f};
};

template <class T>
struct Built {
    using K = RealDft<T>;
    int32_t s = 0, i = 0, w = 0;
    std::vector<uint8_t> specMem, initMem;
    Guarded<uint8_t> work{0};
    typename K::Spec* spec;
    StatusCode status;
    Built(int n, int flag)
    {
        status = K::getSize(n, flag, 0, &s, &i, &w);
        specMem.assign(size_t(s) + 8, 0);
        initMem.assign(size_t(i) + 8, 0);
        // exactly the reported work bytes, guarded on both sides
        work = Guarded<uint8_t>(size_t(w), 8);
        // Odd addresses: every alignment is the transform's own.
        spec = reinterpret_cast<typename K::Spec*>(specMem.data() + 8);
        if (status == StatusOk)
            status = K::init(n, flag, 0, spec, i > 0 ? initMem.data() + 8 : nullptr);
    }
    uint8_t* wk() { return w > 0 ? work.p : nullptr; }
};

template <class T>
class RealDftTest : public ::testing::Test {};
using Types = ::testing::Types<float, double>;
TYPED_TEST_SUITE(RealDftTest, Types);

template <class T>
void checkLength(int n)
{
    using K = RealDft<T>;
    Built<T> b(n, 8);
    ASSERT_EQ(b.status, StatusOk) << "length " << n;
    const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
    const std::vector<LC> X = reference(x);
    // The chirp-z road adds the error of two transforms of about 2n values.
    const double tol = 4 * bound<T>(4 * n);
    for (int layout : {Ccs, Pack, Perm}) {
        const size_t len = layoutLength(layout, n);
        std::vector<T> outOfPlace[2]; // forward, inverse: in place must give the same bits
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "length " << n << " " << layoutName(layout)
                                              << (inPlace ? " in place" : ""));
            std::vector<T> dst(len + 4, T(1234.5));
            if (inPlace)
                std::copy(x.begin(), x.end(), dst.begin());
            ASSERT_EQ(K::fwd[layout](inPlace ? dst.data() : x.data(), dst.data(), b.spec, b.wk()), StatusOk);
            EXPECT_LT(relError(fromLayout(dst.data(), layout, n), X), tol);
            if (layout == Ccs) {
                EXPECT_EQ(dst[1], T(0));
                if (n % 2 == 0) {
                    EXPECT_EQ(dst[size_t(n + 1)], T(0));
                }
            }
            for (size_t i = len; i < dst.size(); ++i)
                if (!(inPlace && i < size_t(n))) {
                    ASSERT_EQ(dst[i], T(1234.5)) << "element " << i;
                }
            dst.resize(len);
            if (inPlace)
                EXPECT_TRUE(std::memcmp(dst.data(), outOfPlace[0].data(), len * sizeof(T)) == 0);
            else
                outOfPlace[0] = dst;

            std::vector<T> spec = toLayout<T>(X, layout, n); // NaN where nothing may be read
            spec.resize(std::max(spec.size(), size_t(n)) + 4, T(1234.5));
            std::vector<T> out(size_t(n) + 4, T(1234.5));
            T* o = inPlace ? spec.data() : out.data();
            ASSERT_EQ(K::inv[layout](spec.data(), o, b.spec, b.wk()), StatusOk);
            EXPECT_LT(relErrorReal(o, x, n), tol);
            if (!inPlace) {
                for (size_t i = size_t(n); i < out.size(); ++i)
                    ASSERT_EQ(out[i], T(1234.5)) << "element " << i;
            }
            std::vector<T> got(o, o + n);
            if (inPlace)
                EXPECT_TRUE(got == outOfPlace[1]);
            else
                outOfPlace[1] = got;
        }
    }
    EXPECT_TRUE(b.work.guardsIntact()) << "length " << n;
}

TYPED_TEST(RealDftTest, LengthsAgainstReference)
{
    std::vector<int> lengths;
    for (int n = 1; n <= 40; ++n)
        lengths.push_back(n);
    for (int n : {45, 47, 49, 50, 51, 53, 63, 75, 76, 90, 91, 97, 100, 101, 102, 105, 106, 151, 152, 177, 219, 225,
                  375, 945, 969, 1000, 1155, 2001, 2209, 3003, 4095, 4100, 6627, 10007, 19683, 15015})
        lengths.push_back(n);
    if (bigTests())
        for (int n : {100000, 999999, 1 << 20 | 2, 3 * 5 * 7 * 11 * 13 * 17})
            lengths.push_back(n);
    for (int n : lengths)
        checkLength<TypeParam>(n);
}

// Forward then inverse returns the signal under flags 1, 2 and 4, n times
// the signal under flag 8, in every layout, odd and even.
TYPED_TEST(RealDftTest, ScalingRoundTrip)
{
    using K = RealDft<TypeParam>;
    using T = TypeParam;
    for (int n : {3, 6, 15, 18, 25, 34, 53, 100}) {
        const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
        for (int flag : {1, 2, 4, 8}) {
            SCOPED_TRACE(::testing::Message() << "length " << n << " flag " << flag);
            Built<T> b(n, flag);
            ASSERT_EQ(b.status, StatusOk);
            for (int layout : {Ccs, Pack, Perm}) {
                std::vector<T> s(size_t(n) + 2), y(static_cast<size_t>(n));
                ASSERT_EQ(K::fwd[layout](x.data(), s.data(), b.spec, b.wk()), StatusOk);
                ASSERT_EQ(K::inv[layout](s.data(), y.data(), b.spec, b.wk()), StatusOk);
                EXPECT_LT(relErrorReal(y.data(), x, flag == 8 ? n : 1), 4 * bound<T>(4 * n));
            }
        }
    }
}

// In place, the CCS inverse of an even length takes X[0] from element 0
// before element 0 is rewritten, whatever element 1 holds.
TYPED_TEST(RealDftTest, InPlaceCcsInverseIgnoresElementOne)
{
    using K = RealDft<TypeParam>;
    using T = TypeParam;
    for (int n : {18, 20, 34, 100}) {
        Built<T> b(n, 8);
        const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
        std::vector<T> s(size_t(n) + 2), ref(static_cast<size_t>(n));
        ASSERT_EQ(K::fwd[Ccs](x.data(), s.data(), b.spec, b.wk()), StatusOk);
        ASSERT_EQ(K::inv[Ccs](s.data(), ref.data(), b.spec, b.wk()), StatusOk);
        s[1] = T(7);
        s[size_t(n + 1)] = T(-3);
        ASSERT_EQ(K::inv[Ccs](s.data(), s.data(), b.spec, b.wk()), StatusOk);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(s[size_t(i)], ref[size_t(i)]) << "length " << n << " element " << i;
    }
}

// Odd lengths from 17 on take the real factor plan when every prime factor
// is at most 47 (double 73) and there are two or more, the direct real DFT
// up to 50 (double 90), the chirp-z path above; the work sizes tell which:
// 2n + 2g elements and 128 bytes (g the largest radix without a dedicated
// pass), n elements, or at least the convolution of 2n - 1 complex values.
TYPED_TEST(RealDftTest, OddLengthRoadsAndWorkSizes)
{
    using K = RealDft<TypeParam>;
    using T = TypeParam;
    const bool single = sizeof(T) == 4;
    enum Road { Factor, Direct, Chirp };
    struct Case {
        int n;
        Road single, dbl;
        int g;
    };
    const Case cases[] = {
        {17, Direct, Direct, 0},  {25, Factor, Factor, 0},  {47, Direct, Direct, 0},   {49, Factor, Factor, 0},
        {50 + 1, Factor, Factor, 17}, {53, Chirp, Direct, 0}, {89, Chirp, Direct, 0}, {97, Chirp, Chirp, 0},
        {177, Chirp, Factor, 59}, {219, Chirp, Factor, 73}, {237, Chirp, Chirp, 0},   {969, Factor, Factor, 19},
        {2209, Factor, Factor, 47}, {4095, Factor, Factor, 0}, {6627, Factor, Factor, 47}};
    const int64_t e = sizeof(T);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "length " << c.n);
        int32_t s = 0, i = 0, w = 0;
        ASSERT_EQ(K::getSize(c.n, 8, 0, &s, &i, &w), StatusOk);
        const Road road = single ? c.single : c.dbl;
        auto r64 = [](int64_t x) { return (x + 63) / 64 * 64; };
        if (road == Factor)
            EXPECT_EQ(w, r64((2 * c.n + 2 * c.g) * e + 128) + 64);
        else if (road == Direct)
            EXPECT_EQ(w, r64(c.n * e) + 64);
        else
            EXPECT_GE(w, (2 * c.n - 1) * 2 * e);
    }
}

TYPED_TEST(RealDftTest, SizesAndArgumentChecks)
{
    using K = RealDft<TypeParam>;
    using T = TypeParam;
    int32_t s = 0, i = 0, w = 0;
    EXPECT_EQ(K::getSize(16, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(K::getSize(0, 8, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(K::getSize(K::limit + 1, 8, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(K::getSize(17, 3, 0, &s, &i, &w), StatusBadFftFlag);
    // Powers of two take the FFT's plan.
    EXPECT_EQ(K::getSize(1 << 20, 8, 0, &s, &i, &w), StatusOk);

    std::vector<uint8_t> mem(1 << 16);
    auto* spec = reinterpret_cast<typename K::Spec*>(mem.data());
    EXPECT_EQ(K::init(17, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(K::init(0, 8, 0, spec, nullptr), StatusBadSize);
    EXPECT_EQ(K::init(K::limit + 1, 8, 0, spec, nullptr), StatusBadSize);
    EXPECT_EQ(K::init(17, 8, 0, spec, nullptr), StatusNullPointer); // tables need the init buffer
    EXPECT_EQ(K::init(12, 3, 0, spec, nullptr), StatusBadFftFlag);

    Built<T> b(18, 8);
    ASSERT_EQ(b.status, StatusOk);
    T src[20] = {}, dst[20];
    EXPECT_EQ(K::fwd[Perm](src, dst, nullptr, b.wk()), StatusNullPointer);
    EXPECT_EQ(K::fwd[Perm](nullptr, dst, b.spec, b.wk()), StatusNullPointer);
    EXPECT_EQ(K::inv[Pack](src, nullptr, b.spec, b.wk()), StatusNullPointer);
    // A transform spec of another kind, or one whose Init failed.
    std::vector<uint8_t> cmem(1 << 14), cinit(1 << 12);
    ASSERT_EQ(zylsDFTInit_C_32fc(18, 8, 0, reinterpret_cast<DFTSpec_C_32fc*>(cmem.data()), cinit.data()), StatusOk);
    EXPECT_EQ(K::fwd[Ccs](src, dst, reinterpret_cast<const typename K::Spec*>(cmem.data()), b.wk()),
              StatusBadContext);
    EXPECT_EQ(K::init(12, 3, 0, spec, nullptr), StatusBadFftFlag);
    EXPECT_EQ(K::inv[Ccs](src, dst, spec, nullptr), StatusBadContext);
    // A long odd length needs its work buffer.
    Built<T> odd(97, 8);
    ASSERT_GT(odd.w, 0);
    EXPECT_EQ(K::fwd[Perm](src, dst, odd.spec, nullptr), StatusNullPointer);
}

} // namespace
