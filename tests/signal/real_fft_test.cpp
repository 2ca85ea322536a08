// Real power-of-two FFTs: sizes, argument checks, and every order against
// FFTW's r2c (single precision against its double, double precision against
// its long double) in the CCS, Pack and Perm layouts, forward and inverse,
// in place and out of place. The elements an inverse never reads (Im X[0]
// and Im X[N/2] of CCS) hold NaN, and every destination element the layout
// leaves alone is checked untouched.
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

// Declared without a body, so a test instantiated for a type other than float or double does not
// compile. Each specialisation maps one set of names onto that precision's C functions, and the
// tests are written once against those names.
template <class T>
struct RealFft;

template <>
struct RealFft<float> {
    using Spec = FFTSpec_R_32f;
    // The reference test stops at order quickMax unless bigTests() is true, when it goes on to
    // maxOrder. maxOrder also anchors the argument checks: one order above it must give
    // StatusFailed, and the higher ones tried give StatusBadFftOrder.
    static constexpr int maxOrder = 27, quickMax = 20;
    static constexpr auto getSize = zylsFFTGetSize_R_32f;
    static constexpr auto init = zylsFFTInit_R_32f;
    // The tables are indexed by the layout constants Ccs, Pack and Perm, so the entries here and
    // in the three tables below must keep that order.
    static constexpr StatusCode (*fwd[3])(const float*, float*, const Spec*, uint8_t*) = {
        zylsFFTFwd_RToCCS_32f, zylsFFTFwd_RToPack_32f, zylsFFTFwd_RToPerm_32f};
    static constexpr StatusCode (*inv[3])(const float*, float*, const Spec*, uint8_t*) = {
        zylsFFTInv_CCSToR_32f, zylsFFTInv_PackToR_32f, zylsFFTInv_PermToR_32f};
    static constexpr StatusCode (*fwdI[3])(float*, const Spec*, uint8_t*) = {
        zylsFFTFwd_RToCCS_32f_I, zylsFFTFwd_RToPack_32f_I, zylsFFTFwd_RToPerm_32f_I};
    static constexpr StatusCode (*invI[3])(float*, const Spec*, uint8_t*) = {
        zylsFFTInv_CCSToR_32f_I, zylsFFTInv_PackToR_32f_I, zylsFFTInv_PermToR_32f_I};
};

template <>
struct RealFft<double> {
    using Spec = FFTSpec_R_64f;
    static constexpr int maxOrder = 26, quickMax = 19;
    static constexpr auto getSize = zylsFFTGetSize_R_64f;
    static constexpr auto init = zylsFFTInit_R_64f;
    static constexpr StatusCode (*fwd[3])(const double*, double*, const Spec*, uint8_t*) = {
        zylsFFTFwd_RToCCS_64f, zylsFFTFwd_RToPack_64f, zylsFFTFwd_RToPerm_64f};
    static constexpr StatusCode (*inv[3])(const double*, double*, const Spec*, uint8_t*) = {
        zylsFFTInv_CCSToR_64f, zylsFFTInv_PackToR_64f, zylsFFTInv_PermToR_64f};
    static constexpr StatusCode (*fwdI[3])(double*, const Spec*, uint8_t*) = {
        zylsFFTFwd_RToCCS_64f_I, zylsFFTFwd_RToPack_64f_I, zylsFFTFwd_RToPerm_64f_I};
    static constexpr StatusCode (*invI[3])(double*, const Spec*, uint8_t*) = {
        zylsFFTInv_CCSToR_64f_I, zylsFFTInv_PackToR_64f_I, zylsFFTInv_PermToR_64f_I};
};

// A built transform: spec memory at an odd offset, guarded, the buffers of
// the sizes GetSize reported.
template <class T>
struct Built {
    using K = RealFft<T>;
    Guarded<uint8_t> specMem, initMem, work;
    typename K::Spec* spec = nullptr;
    StatusCode status;
    // The constructor needs the sizes in its member initialisers, so this asks GetSize afresh for
    // each one and drops its status. The counts start at 0, and Built::status comes from Init
    // alone.
    static int32_t size(int order, int flag, int which)
    {
        int32_t s = 0, i = 0, w = 0;
        K::getSize(order, flag, 0, &s, &i, &w);
        return which == 0 ? s : which == 1 ? i : w;
    }
    // The last argument of size() picks the count: 0 the spec, 1 the init buffer, 2 the work
    // buffer. The init buffer gets one byte more than reported, so it is not empty even when
    // GetSize reports 0.
    Built(int order, int flag)
        : specMem(size_t(size(order, flag, 0)), 8), initMem(size_t(size(order, flag, 1)) + 1, 24),
          work(size_t(size(order, flag, 2)), 40)
    {
        // A reported init size of 0 is passed on as a null pointer, which holds Init to managing
        // without the buffer in that case. Init sets spec itself, since it chooses where in
        // specMem the spec starts.
        status = K::init(&spec, order, flag, 0, specMem.p, size(order, flag, 1) > 0 ? initMem.p : nullptr);
    }
    // Null when no work bytes were reported, so the transforms must then run without a buffer.
    uint8_t* w() { return work.n > 0 ? work.p : nullptr; }
};

template <class T>
class RealFftTest : public ::testing::Test {};
using Types = ::testing::Types<float, double>;
TYPED_TEST_SUITE(RealFftTest, Types);

// Forward: the layout against the reference, the layout's zeros, nothing
// written past it. Inverse: N times the signal from the rounded reference
// spectrum with NaN in the unread elements.
template <class T>
void checkOrder(int order)
{
    using K = RealFft<T>;
    const int n = 1 << order;
    // Flag 8 leaves both directions unscaled, so the inverse below is compared with n times x. One
    // build serves all layouts and both directions, so a transform that damaged the spec would
    // spoil the later ones.
    Built<T> b(order, 8);
    ASSERT_EQ(b.status, StatusOk) << order;
    const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
    const std::vector<LC> X = reference(x);
    const double tol = bound<T>(n);
    for (int layout : {Ccs, Pack, Perm}) {
        const size_t len = layoutLength(layout, n);
        std::vector<T> outOfPlace[2]; // forward, inverse: in place must give the same bits
        // Out of place must run first, because it stores the results that the in-place pass
        // compares itself with.
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "order " << order << " " << layoutName(layout)
                                              << (inPlace ? " in place" : ""));
            // Forward.
            std::vector<T> dst(len + 4, T(1234.5));
            if (inPlace) {
                std::copy(x.begin(), x.end(), dst.begin());
                ASSERT_EQ(K::fwdI[layout](dst.data(), b.spec, b.w()), StatusOk);
            } else {
                ASSERT_EQ(K::fwd[layout](x.data(), dst.data(), b.spec, b.w()), StatusOk);
            }
            EXPECT_LT(relError(fromLayout(dst.data(), layout, n), X), tol);
            // CCS stores real and imaginary parts in pairs, and bins 0 and n/2 of a real signal
            // are real, so both imaginary slots must be exactly zero. For n = 8 they are elements
            // 1 and 9. Length 1 has bin 0 alone, hence the test on n.
            if (layout == Ccs) {
                EXPECT_EQ(dst[1], T(0));
                if (n >= 2) {
                    EXPECT_EQ(dst[size_t(n + 1)], T(0));
                }
            }
            // The elements past the layout still hold 1234.5 if the transform kept to its length.
            // In place, the first n held the signal, so those are left out of the check.
            for (size_t i = len; i < dst.size(); ++i)
                if (!(inPlace && i < size_t(n))) {
                    ASSERT_EQ(dst[i], T(1234.5)) << "element " << i;
                }
            // Cutting off the padding leaves only the spectrum to store or compare. memcmp is
            // stricter than comparing values, since it tells -0 from 0.
            dst.resize(len);
            if (inPlace)
                EXPECT_TRUE(std::memcmp(dst.data(), outOfPlace[0].data(), len * sizeof(T)) == 0);
            else
                outOfPlace[0] = dst;
            // Inverse.
            std::vector<T> spec = toLayout<T>(X, layout, n);
            std::vector<T> out(size_t(n) + 4, T(1234.5));
            if (inPlace) {
                // In place, the spectrum's buffer receives the n signal values, so it is grown to
                // at least n + 4 elements and never cut. For n = 8, CCS goes from 10 to 12
                // elements and Pack from 8 to 12.
                spec.resize(size_t(n) + 4 > spec.size() ? size_t(n) + 4 : spec.size(), T(1234.5));
                ASSERT_EQ(K::invI[layout](spec.data(), b.spec, b.w()), StatusOk);
                std::copy(spec.begin(), spec.begin() + n, out.begin());
            } else {
                ASSERT_EQ(K::inv[layout](spec.data(), out.data(), b.spec, b.w()), StatusOk);
                for (size_t i = size_t(n); i < out.size(); ++i)
                    ASSERT_EQ(out[i], T(1234.5)) << "element " << i;
            }
            EXPECT_LT(relErrorReal(out.data(), x, n), tol);
            out.resize(size_t(n));
            if (inPlace)
                EXPECT_TRUE(std::memcmp(out.data(), outOfPlace[1].data(), size_t(n) * sizeof(T)) == 0);
            else
                outOfPlace[1] = out;
        }
    }
    // Checked once for all the transforms above, so a failure here does not tell which layout or
    // direction wrote outside its buffer.
    EXPECT_TRUE(b.specMem.guardsIntact());
    EXPECT_TRUE(b.initMem.guardsIntact());
    EXPECT_TRUE(b.work.guardsIntact());
}

TYPED_TEST(RealFftTest, EveryOrderAgainstReference)
{
    using K = RealFft<TypeParam>;
    const int top = bigTests() ? K::maxOrder : K::quickMax;
    for (int order = 0; order <= top; ++order)
        checkOrder<TypeParam>(order);
}

// Flags 1, 2 and 4 scale their direction; forward then inverse returns the
// signal; flag 8 gives N times it.
TYPED_TEST(RealFftTest, ScalingRoundTrip)
{
    using K = RealFft<TypeParam>;
    using T = TypeParam;
    for (int order : {0, 1, 3, 5, 6, 9, 12}) {
        const int n = 1 << order;
        const std::vector<T> x = zyltest::randomVector<T>(size_t(n), 1.0);
        Built<T> plain(order, 8);
        // CCS needs n + 2 elements, so s below has that length in every layout, and ref matches
        // it. Both start as zeros, so the two elements past a Perm spectrum agree.
        std::vector<T> ref(size_t(n) + 2);
        ASSERT_EQ(K::fwd[Perm](x.data(), ref.data(), plain.spec, plain.w()), StatusOk);
        for (int flag : {1, 2, 4, 8}) {
            SCOPED_TRACE(::testing::Message() << "order " << order << " flag " << flag);
            Built<T> b(order, flag);
            ASSERT_EQ(b.status, StatusOk);
            // f is the factor expected of the forward transform and r that of the inverse. Flag 1
            // puts 1/n on the forward, flag 2 puts it on the inverse, flag 4 puts 1/sqrt(n) on
            // each, and flag 8 scales neither.
            const long double f = flag == 1 ? 1.0L / n : flag == 4 ? 1.0L / std::sqrt((long double)n) : 1.0L;
            const long double r = flag == 2 ? 1.0L / n : flag == 4 ? 1.0L / std::sqrt((long double)n) : 1.0L;
            for (int layout : {Ccs, Pack, Perm}) {
                std::vector<T> s(size_t(n) + 2), y(static_cast<size_t>(n));
                ASSERT_EQ(K::fwd[layout](x.data(), s.data(), b.spec, b.w()), StatusOk);
                // ref is in Perm order, so only that layout can be compared with it element by
                // element.
                if (layout == Perm) {
                    EXPECT_LT(relErrorReal(s.data(), ref, f), bound<T>(n));
                }
                ASSERT_EQ(K::inv[layout](s.data(), y.data(), b.spec, b.w()), StatusOk);
                // An unscaled round trip multiplies by n, so the expected factor is f * r * n. For
                // n = 8 that is 1/8 * 1 * 8 = 1 with flag 1, and 1 * 1 * 8 = 8 with flag 8.
                EXPECT_LT(relErrorReal(y.data(), x, f * r * n), bound<T>(n));
            }
        }
    }
}

// An impulse at 0 has X[k] = 1 for every k.
TYPED_TEST(RealFftTest, Impulse)
{
    using K = RealFft<TypeParam>;
    using T = TypeParam;
    Built<T> b(3, 8);
    const T x[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    // CCS lists five pairs, X[0] to X[4], each (1, 0). Pack drops the two zero imaginary parts, Im
    // X[0] and Im X[4]. Perm drops them too and moves Re X[4] up to element 1, ahead of X[1].
    const T ccs[10] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, pack[8] = {1, 1, 0, 1, 0, 1, 0, 1},
            perm[8] = {1, 1, 1, 0, 1, 0, 1, 0};
    const T* want[3] = {ccs, pack, perm};
    for (int layout : {Ccs, Pack, Perm}) {
        T d[10];
        ASSERT_EQ(K::fwd[layout](x, d, b.spec, b.w()), StatusOk);
        for (size_t i = 0; i < layoutLength(layout, 8); ++i)
            EXPECT_EQ(d[i], want[layout][i]) << layoutName(layout) << " element " << i;
    }
}

TYPED_TEST(RealFftTest, SizesAndArgumentChecks)
{
    using K = RealFft<TypeParam>;
    using T = TypeParam;
    int32_t s = 0, i = 0, w = 0;
    EXPECT_EQ(K::getSize(31, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(K::getSize(-1, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(K::getSize(5, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(K::getSize(K::maxOrder + 3, 8, 0, &s, &i, &w), StatusBadFftOrder);
    // The flags are single choices out of 1, 2, 4 and 8, so 3 is refused and not read as 1 and 2
    // together.
    EXPECT_EQ(K::getSize(5, 3, 0, &s, &i, &w), StatusBadFftFlag);
    // Orders beyond the plan's pass the checks and fail in the engine.
    EXPECT_EQ(K::getSize(K::maxOrder + 1, 8, 0, &s, &i, &w), StatusFailed);
    ASSERT_EQ(K::getSize(6, 8, 0, &s, &i, &w), StatusOk);
    // The byte counts are pinned for single precision alone. Order 6 needs a work buffer and order
    // 5 none, so a shift of that boundary shows up here.
    if (std::is_same_v<T, float>) {
        EXPECT_EQ(s, 2624);
        EXPECT_EQ(w, 384);
        ASSERT_EQ(K::getSize(5, 8, 0, &s, &i, &w), StatusOk);
        EXPECT_EQ(w, 0);
    }

    typename K::Spec* spec = nullptr;
    std::vector<uint8_t> mem(1 << 16);
    EXPECT_EQ(K::init(nullptr, 4, 8, 0, mem.data(), nullptr), StatusNullPointer);
    // For double this is order 28, refused as an order, while float gets StatusFailed for the same
    // order 28 below: the limit moves with the precision.
    EXPECT_EQ(K::init(&spec, K::maxOrder + 2, 8, 0, mem.data(), nullptr), StatusBadFftOrder);
    EXPECT_EQ(K::init(&spec, 4, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(K::init(&spec, 4, 3, 0, mem.data(), nullptr), StatusBadFftFlag);
    EXPECT_EQ(K::init(&spec, K::maxOrder + 1, 8, 0, mem.data(), mem.data()), StatusFailed);
    {
        // Order 11 needs an init buffer. The spec memory has the full reported size, so the
        // missing buffer is the only thing wrong with the call.
        ASSERT_EQ(K::getSize(11, 8, 0, &s, &i, &w), StatusOk);
        std::vector<uint8_t> big(static_cast<size_t>(s));
        EXPECT_EQ(K::init(&spec, 11, 8, 0, big.data(), nullptr), StatusNullPointer);
    }

    Built<T> b(4, 8);
    ASSERT_EQ(b.status, StatusOk);
    // Order 4 is 16 values, and the two extra elements make room for a CCS spectrum.
    T src[18] = {}, dst[18];
    EXPECT_EQ(K::fwd[Perm](src, dst, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(K::fwd[Perm](nullptr, dst, b.spec, nullptr), StatusNullPointer);
    EXPECT_EQ(K::inv[Ccs](src, nullptr, b.spec, nullptr), StatusNullPointer);
    EXPECT_EQ(K::fwdI[Pack](nullptr, b.spec, nullptr), StatusNullPointer);
    // A transform spec of another type is refused before the data are looked at.
    FFTSpec_C_32fc* cs = nullptr;
    // A complex single-precision spec differs in kind from both real types, so the same one serves
    // both instantiations.
    std::vector<uint8_t> cmem(4096);
    ASSERT_EQ(zylsFFTInit_C_32fc(&cs, 4, 8, 0, cmem.data(), nullptr), StatusOk);
    const auto* other = reinterpret_cast<const typename K::Spec*>(cs);
    EXPECT_EQ(K::fwd[Perm](nullptr, dst, other, nullptr), StatusBadContext);
    EXPECT_EQ(K::invI[Ccs](dst, other, nullptr), StatusBadContext);
    // A failed Init leaves a spec every compute refuses.
    typename K::Spec* failed = nullptr;
    std::vector<uint8_t> fmem(4096);
    EXPECT_EQ(K::init(&failed, 4, 3, 0, fmem.data(), nullptr), StatusBadFftFlag);
    // The test does not rely on the failed Init having set the pointer, so it works out where the
    // spec would lie: fmem rounded up to a multiple of 64, for example 100 to (100 + 63) & ~63 =
    // 128. The move costs at most 63 of the 4096 bytes.
    const uintptr_t at = (reinterpret_cast<uintptr_t>(fmem.data()) + 63) & ~uintptr_t(63);
    EXPECT_EQ(K::fwd[Perm](src, dst, reinterpret_cast<const typename K::Spec*>(at), nullptr), StatusBadContext);
}

} // namespace
