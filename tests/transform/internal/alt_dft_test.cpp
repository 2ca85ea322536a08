// The second interface's any-length back end: sizes, paths, the checks of
// its entries, a failed Init, and its results through the engine's
// descriptor against FFTW (double, widened input) and the first engine.
// Every length 1 .. 4100 runs with ZYL_BIG_TESTS=1; by default a sample with
// every method boundary.
#include "transform/alt/config.h"
#include "transform/alt/dft.h"
#include "transform/anylen/compute.h"
#include "transform/engine/commit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#if ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

namespace {

using C = Zyl32fc;

bool bigTests()
{
    const char* e = std::getenv("ZYL_BIG_TESTS");
    return e && std::atoi(e) != 0;
}

// Caller memory of exactly the given bytes from a chosen distance past a
// 64-byte boundary (so a sanitizer sees any access beyond them).
struct Buffer {
    void* base = nullptr;
    uint8_t* p = nullptr;
    int64_t bytes;
    explicit Buffer(int64_t n, int offset = 0) : bytes(n)
    {
        if (posix_memalign(&base, 64, size_t(n + offset > 0 ? n + offset : 1)) == 0)
            p = static_cast<uint8_t*>(base) + offset;
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { std::free(base); }
};

// A spec built directly through the entries.
struct Spec {
    Buffer spec, init, work;
    StatusCode st;
    Spec(int32_t n, int32_t flag, int misalign = 0) : spec(sz(n, flag, 0)), init(sz(n, flag, 1), misalign),
                                                      work(sz(n, flag, 2), misalign)
    {
        st = ownFftAltDftInit_32fc(n, flag, 0, s(), init.p);
    }
    static int64_t sz(int32_t n, int32_t flag, int which)
    {
        int32_t v[3] = {};
        ownFftAltDftGetSize_32fc(n, flag, 0, &v[0], &v[1], &v[2]);
        return v[which];
    }
    AltDftSpec_32fc* s() { return reinterpret_cast<AltDftSpec_32fc*>(spec.p); }
};

// The second interface's own configuration, attached through the engine's
// configuration list.
const DftConfiguration* const kAltList[] = {&ownsDftAltConfiguration, nullptr};

struct Attached {
    std::vector<uint8_t> spec, init, work;
    DftDescriptor* d = nullptr;
    DftEngineStatus st = DftEngineFailed;
    uint8_t* w = nullptr;

    Attached(int64_t n, double fwdScale, double bwdScale)
    {
        DftPoolSlot s{0, nullptr}, i{0, nullptr}, wk{0, nullptr};
        // The size pass runs over the caller's own descriptor and records.
        DftDescriptor counted{};
        DftRecord3 dim{}, batch{};
        counted.dims = &dim;
        counted.batch = &batch;
        d = &counted;
        DftMemoryPool count{&s, &i, &wk, DftPoolCounting};
        if (!create(n, fwdScale, bwdScale, &count) || (st = ownsDftCommitOp(d)) != DftEngineOk)
            return;
        spec.resize(size_t(s.cursor) + 64);
        init.resize(size_t(i.cursor) + 64);
        work.resize(size_t(wk.cursor) + 64);
        uint8_t* sp = align(spec.data());
        uint8_t* ip = align(init.data());
        w = align(work.data());
        DftPoolSlot ps{reinterpret_cast<intptr_t>(sp), sp}, pi{reinterpret_cast<intptr_t>(ip), ip},
            pw{reinterpret_cast<intptr_t>(w), w};
        DftMemoryPool place{&ps, &pi, &pw, DftPoolPlacing};
        if (!create(n, fwdScale, bwdScale, &place))
            return;
        st = ownsDftCommitOp(d);
    }
    static uint8_t* align(uint8_t* p)
    {
        return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
    }
    bool create(int64_t n, double f, double b, DftMemoryPool* pool)
    {
        if (ownsDftCreateDescriptor(&d, DftPrecisionSingle, DftDomainComplex, 1, &n, pool) != DftEngineOk)
            return false;
        d->configs = kAltList;
        d->fwdScale = f;
        d->bwdScale = b;
        return true;
    }
    DftEngineStatus run(bool fwd, const C* src, C* dst)
    {
        return (fwd ? d->fwd : d->inv)(d, const_cast<C*>(src), dst, nullptr, nullptr, w);
    }
};

// The first engine's any-length plan of the same length and flag.
struct FirstEngine {
    Buffer spec, init, work;
    explicit FirstEngine(int32_t n, int32_t flag) : spec(sz(n, flag, 0)), init(sz(n, flag, 1)), work(sz(n, flag, 2))
    {
        EXPECT_EQ(ownsDftPlanAnyInit_32fc(n, flag, 0, spec.p, init.p), StatusOk) << n;
    }
    static int64_t sz(int32_t n, int32_t flag, int which)
    {
        int32_t v[3] = {};
        ownsDftPlanAnyGetSize_32fc(n, flag, 0, &v[0], &v[1], &v[2]);
        return v[which];
    }
    void run(bool fwd, const C* src, C* dst)
    {
        const auto* p = reinterpret_cast<const DftPlanAny*>(spec.p);
        EXPECT_EQ(fwd ? ownsDftFwd_32fc(src, dst, p, work.p) : ownsDftInv_32fc(src, dst, p, work.p), StatusOk);
    }
};

std::vector<C> randomData(int32_t n, uint32_t seed)
{
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<C> x(static_cast<size_t>(n));
    for (auto& v : x)
        v = {u(g), u(g)};
    return x;
}

// The unscaled transform in double, by FFTW or, without it, a direct sum
// in long double.
std::vector<std::complex<double>> reference(const std::vector<C>& x, bool fwd)
{
    const int n = int(x.size());
    std::vector<std::complex<double>> y(x.size());
#if ZYL_HAVE_FFTW
    auto* c = fftw_alloc_complex(size_t(n));
    fftw_plan p = fftw_plan_dft_1d(n, c, c, fwd ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
    for (int k = 0; k < n; ++k) {
        c[k][0] = x[size_t(k)].re;
        c[k][1] = x[size_t(k)].im;
    }
    fftw_execute(p);
    for (int k = 0; k < n; ++k)
        y[size_t(k)] = {c[k][0], c[k][1]};
    fftw_destroy_plan(p);
    fftw_free(c);
#else
    const long double tau = (fwd ? -2 : 2) * 3.14159265358979323846264338327950288L;
    for (int k = 0; k < n; ++k) {
        std::complex<long double> s = 0;
        for (int j = 0; j < n; ++j) {
            const long double a = tau * ((int64_t(j) * k) % n) / n;
            s += std::complex<long double>(x[size_t(j)].re, x[size_t(j)].im) *
                 std::complex<long double>(std::cos(a), std::sin(a));
        }
        y[size_t(k)] = {double(s.real()), double(s.imag())};
    }
#endif
    return y;
}

double relL2(const std::vector<C>& got, const std::vector<std::complex<double>>& want, double scale)
{
    double e = 0, r = 0;
    for (size_t k = 0; k < got.size(); ++k) {
        const std::complex<double> w = want[k] * scale;
        e += std::norm(std::complex<double>(got[k].re, got[k].im) - w);
        r += std::norm(w);
    }
    return std::sqrt(e / (r > 0 ? r : 1));
}

bool sameBits(const std::vector<C>& a, const std::vector<C>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(C)) == 0;
}

bool isChirp(int32_t n)
{
    Spec s(n, 8);
    return s.st == StatusOk && s.s()->convLength > 0;
}

// ---- sizes and paths ------------------------------------------------------------------------

TEST(AltDftSize, WorkedValuesAndErrors)
{
    const struct {
        int32_t n, flag;
        StatusCode st;
        int32_t spec, init, work;
    } cases[] = {
        {1, 8, StatusOk, 896, 0, 0},          {16, 4, StatusOk, 896, 0, 0},
        {17, 8, StatusOk, 3520, 256, 256},    {17, 3, StatusBadFftFlag, 896, 0, 0},
        {1000, 0, StatusBadFftFlag, 896, 0, 0}, {12, 5, StatusBadFftFlag, 896, 0, 0},
        // beyond the chirp-z path: the root table's init bytes still reported
        {134217727, 8, StatusBadSize, 896, 1073741888, 0},
        {134217729, 8, StatusBadSize, 896, 0, 0},
        // chirp-z lengths whose sizes pass 2^31 - 1 (convolution length 2^27)
        {66796889, 8, StatusBadSize, 0, 0, 0}, {67108859, 1, StatusBadSize, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int32_t s = -1, i = -1, w = -1;
        EXPECT_EQ(ownFftAltDftGetSize_32fc(c.n, c.flag, 0, &s, &i, &w), c.st) << c.n;
        EXPECT_EQ(s, c.spec) << c.n;
        EXPECT_EQ(i, c.init) << c.n;
        EXPECT_EQ(w, c.work) << c.n;
    }
    int32_t s = -1, i = -1, w = -1;
    EXPECT_EQ(ownFftAltDftGetSize_32fc(0, 8, 0, &s, &i, &w), StatusBadSize);
    EXPECT_EQ(ownFftAltDftGetSize_32fc(12, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(ownFftAltDftGetSize_32fc(12, 8, 0, &s, &i, nullptr), StatusNullPointer);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(i, -1);
    // The powers of two: 896 + the inner plan's spec, its init and work with
    // 64 each.
    int32_t ps, pi, pw;
    ASSERT_EQ(ownsFftPlanGetSize_32fc(11, 8, 0, &ps, &pi, &pw), StatusOk);
    ASSERT_EQ(ownFftAltDftGetSize_32fc(2048, 8, 0, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 896 + ps);
    EXPECT_EQ(i, pi + 64);
    EXPECT_EQ(w, pw + 64);
}

// The sizes are the first engine's for every path (they share the rules).
TEST(AltDftSize, AgreeWithTheFirstEngine)
{
    for (int32_t n : {17, 18, 50, 51, 53, 106, 212, 1000, 2001, 2016, 4093, 4097, 4099, 65537, 1 << 20}) {
        for (int32_t flag : {1, 8}) {
            int32_t a[3], b[3];
            ASSERT_EQ(ownFftAltDftGetSize_32fc(n, flag, 0, &a[0], &a[1], &a[2]), StatusOk) << n;
            ASSERT_EQ(ownsDftPlanAnyGetSize_32fc(n, flag, 0, &b[0], &b[1], &b[2]), StatusOk) << n;
            EXPECT_EQ(a[0], b[0]) << n;
            EXPECT_EQ(a[1], b[1]) << n;
            EXPECT_EQ(a[2], b[2]) << n;
        }
    }
}

TEST(AltDftPlan, PathsAndFactorLists)
{
    const struct {
        int32_t n;
        int path; // 0 codelet, 1 pow2, 2 factor, 3 direct, 4 chirp-z
        std::vector<int32_t> radices; // records 0 .. L + 1 (the first-pass radix last)
        int32_t conv;
    } cases[] = {
        {16, 0, {}, 0},           {32, 1, {}, 0},           {17, 3, {}, 0},
        {47, 3, {}, 0},           {18, 2, {6, 3}, 0},       {54, 2, {9, 6}, 0},
        {72, 2, {9, 8}, 0},       {66, 2, {11, 6}, 0},      {162, 2, {9, 3, 6}, 0},
        {212, 2, {4, 53}, 0},     {1000, 2, {5, 5, 5, 8}, 0}, {2016, 2, {7, 4, 9, 8}, 0},
        {50, 2, {10, 5}, 0},      {51, 2, {3, 17}, 0},      {59, 4, {}, 128},        {53, 4, {}, 128},
        {73, 4, {}, 160},         {106, 4, {}, 256},        {4093, 4, {}, 8192},
        {4097, 4, {}, 16384},     {4099, 4, {}, 16384},
    };
    for (const auto& c : cases) {
        Spec s(c.n, 8);
        ASSERT_EQ(s.st, StatusOk) << c.n;
        const AltDftSpec_32fc* p = s.s();
        EXPECT_EQ(p->kind, 13);
        const int path = c.n <= 16 ? 0 : p->pow2 ? 1 : p->factored ? 2 : p->directTable ? 3 : p->chirp ? 4 : -1;
        EXPECT_EQ(path, c.path) << c.n;
        EXPECT_EQ(p->convLength, c.conv) << c.n;
        if (c.path == 2) {
            std::vector<int32_t> got;
            for (int i = 0; i <= p->lastStage + 1; ++i)
                got.push_back(p->factors[i].radix);
            EXPECT_EQ(got, c.radices) << c.n;
        }
    }
    // 1000 breadth first: block counts 1, 5, 25 and 25 offsets; 2016 blocks
    // below its first stage (7 sub-transforms of 288).
    Spec k(1000, 8);
    EXPECT_EQ(k.s()->factors[0].blockFactor, 1);
    EXPECT_EQ(k.s()->factors[1].blockFactor, 5);
    EXPECT_EQ(k.s()->factors[2].blockFactor, 25);
    Spec b(2016, 8);
    EXPECT_EQ(b.s()->factors[1].blockFactor, 1);
}

// One layout for both interfaces' any-length specs: either one's entries
// compute the other's specs, with the same bits on the shared paths.
TEST(AltDftSpecLayout, SpecsOfTheFirstEngineCompute)
{
    for (int32_t n : {12, 17, 1000, 4093}) {
        FirstEngine first(n, 8);
        Spec alt(n, 8);
        const std::vector<C> x = randomData(n, 5);
        std::vector<C> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
        ASSERT_EQ(ownFftAltDftFwd_32fc(x.data(), a.data(), reinterpret_cast<const AltDftSpec_32fc*>(first.spec.p),
                                       first.work.p),
                  StatusOk);
        ASSERT_EQ(ownFftAltDftFwd_32fc(x.data(), b.data(), alt.s(), alt.work.p), StatusOk);
        EXPECT_TRUE(sameBits(a, b)) << n;
        ASSERT_EQ(ownsDftInv_32fc(x.data(), a.data(), alt.s(), alt.work.p), StatusOk);
        ASSERT_EQ(ownFftAltDftInv_32fc(x.data(), b.data(), alt.s(), alt.work.p), StatusOk);
        if (n != 4093)
            EXPECT_TRUE(sameBits(a, b)) << n;
        else
            EXPECT_LE(relL2(a, reference(x, false), 1.0), 40 * 6e-8 * 12) << n;
    }
}

// ---- checks, failures ------------------------------------------------------------------------

TEST(AltDftCompute, ArgumentChecks)
{
    std::vector<C> x(64), y(64);
    Spec s17(17, 8), s15(15, 8), s1000(1000, 8);
    EXPECT_EQ(ownFftAltDftFwd_32fc(x.data(), y.data(), nullptr, s17.work.p), StatusNullPointer);
    EXPECT_EQ(ownFftAltDftFwd_32fc(nullptr, y.data(), s17.s(), s17.work.p), StatusNullPointer);
    EXPECT_EQ(ownFftAltDftInv_32fc(x.data(), nullptr, s17.s(), s17.work.p), StatusNullPointer);
    EXPECT_EQ(ownFftAltDftFwd_32fc(x.data(), y.data(), s17.s(), nullptr), StatusNullPointer);
    EXPECT_EQ(ownFftAltDftFwd_32fc(x.data(), y.data(), s15.s(), nullptr), StatusOk);
    // A spec of another kind (a power-of-two plan's kind 4).
    AltDftSpec_32fc other;
    std::memcpy(&other, s17.s(), sizeof other);
    other.kind = 4;
    EXPECT_EQ(ownFftAltDftFwd_32fc(x.data(), y.data(), &other, s17.work.p), StatusBadContext);
    // A factor-plan spec without its work bytes is incomplete.
    s1000.s()->workBytes = 0;
    EXPECT_EQ(ownFftAltDftInv_32fc(x.data(), y.data(), s1000.s(), s1000.work.p), StatusNoMemory);
}

// An Init that fails leaves a spec every compute refuses, on every path.
TEST(AltDftInit, FailureLeavesNothingThatComputes)
{
    std::vector<C> x(4096), y(4096);
    std::vector<uint8_t> work(1 << 20);
    for (int32_t n : {17, 53, 1000, 4093, 2048}) {
        Buffer mem(1 << 20);
        std::memset(mem.p, 0xA5, 1 << 16);
        AltDftSpec_32fc* s = reinterpret_cast<AltDftSpec_32fc*>(mem.p);
        const StatusCode want = n == 2048 ? StatusBadFftFlag : StatusNullPointer;
        EXPECT_EQ(ownFftAltDftInit_32fc(n, n == 2048 ? 7 : 8, 0, s, nullptr), want) << n;
        EXPECT_EQ(ownFftAltDftFwd_32fc(x.data(), y.data(), s, work.data()), StatusBadContext) << n;
        EXPECT_EQ(ownFftAltDftInv_32fc(x.data(), y.data(), s, work.data()), StatusBadContext) << n;
    }
    EXPECT_EQ(ownFftAltDftInit_32fc(12, 8, 0, nullptr, nullptr), StatusNullPointer);
    Buffer mem(4096);
    EXPECT_EQ(ownFftAltDftInit_32fc(0, 8, 0, reinterpret_cast<AltDftSpec_32fc*>(mem.p), nullptr), StatusBadSize);
    EXPECT_EQ(ownFftAltDftInit_32fc(134217729, 8, 0, reinterpret_cast<AltDftSpec_32fc*>(mem.p), mem.p),
              StatusBadSize);
    // Without a plan beyond the chirp-z limit: the init buffer is checked
    // first.
    EXPECT_EQ(ownFftAltDftInit_32fc(134217727, 8, 0, reinterpret_cast<AltDftSpec_32fc*>(mem.p), nullptr),
              StatusNullPointer);
    EXPECT_EQ(ownFftAltDftInit_32fc(134217727, 8, 0, reinterpret_cast<AltDftSpec_32fc*>(mem.p), mem.p),
              StatusBadSize);
    EXPECT_EQ(reinterpret_cast<AltDftSpec_32fc*>(mem.p)->kind, 0);
}

// ---- results -----------------------------------------------------------------------------------

std::vector<int32_t> sweepLengths()
{
    std::vector<int32_t> l;
    if (bigTests()) {
        for (int32_t n = 1; n <= 4100; ++n)
            l.push_back(n);
        return l;
    }
    for (int32_t n = 1; n <= 80; ++n)
        l.push_back(n);
    for (int32_t n = 81; n <= 4100; n += 97)
        l.push_back(n);
    for (int32_t n : {100, 106, 162, 212, 240, 250, 255, 256, 288, 1000, 1458, 1536, 1999, 2000, 2001, 2016, 2916,
                      4093, 4096, 4097, 4099, 4100})
        l.push_back(n);
    return l;
}

// Through the descriptor, both directions, out of place and in place (the
// same bits), against FFTW and the first engine: the shared paths give the
// first engine's bits, the chirp-z path agrees within rounding.
TEST(AltDftResults, AgreeWithFftwAndTheFirstEngine)
{
    for (int32_t n : sweepLengths()) {
        if ((n & (n - 1)) == 0)
            continue; // the engine sends these to the power-of-two family, not attached here
        Attached a(n, 1.0, 1.0);
        ASSERT_EQ(a.st, DftEngineOk) << n;
        FirstEngine first(n, 8);
        const bool chirp = isChirp(n);
        const std::vector<C> x = randomData(n, uint32_t(n));
        for (bool fwd : {true, false}) {
            std::vector<C> y(static_cast<size_t>(n)), z(x), f(static_cast<size_t>(n));
            ASSERT_EQ(a.run(fwd, x.data(), y.data()), DftEngineOk) << n;
            ASSERT_EQ(a.run(fwd, z.data(), z.data()), DftEngineOk) << n;
            EXPECT_TRUE(sameBits(y, z)) << n << " in place";
            first.run(fwd, x.data(), f.data());
            const double lg = std::max(std::log2(double(n)), 2.0);
            const double bound = (chirp ? 40 : 4) * 6e-8 * lg;
            EXPECT_LE(relL2(y, reference(x, fwd), 1.0), bound) << n << " " << fwd;
            if (chirp) {
                std::vector<std::complex<double>> fd(f.size());
                for (size_t k = 0; k < f.size(); ++k)
                    fd[k] = {f[k].re, f[k].im};
                EXPECT_LE(relL2(y, fd, 1.0), bound) << n << " " << fwd;
            } else {
                EXPECT_TRUE(sameBits(y, f)) << n << " " << fwd;
            }
        }
    }
}

// The powers of two, directly through the entries (the inner plan), and
// specs built with misaligned init and work buffers of the reported sizes.
TEST(AltDftResults, PowersOfTwoAndMisalignedBuffers)
{
    for (int32_t n : {1, 2, 4, 8, 16, 32, 1024, 4096, 15, 53, 1000, 2016, 4093}) {
        for (int mis : {0, 8, 63}) {
            Spec s(n, 8, mis);
            ASSERT_EQ(s.st, StatusOk) << n;
            const std::vector<C> x = randomData(n, 7);
            for (bool fwd : {true, false}) {
                std::vector<C> y(static_cast<size_t>(n));
                auto f = fwd ? &ownFftAltDftFwd_32fc : &ownFftAltDftInv_32fc;
                ASSERT_EQ(f(x.data(), y.data(), s.s(), s.work.p), StatusOk);
                const double bound = (isChirp(n) ? 40 : 4) * 6e-8 * std::max(std::log2(double(n)), 2.0);
                EXPECT_LE(relL2(y, reference(x, fwd), 1.0), bound) << n << " " << mis;
            }
        }
    }
}

// Flags 1, 2, 4 through the descriptor's scales: the scaled direction is the
// unscaled result times 1/n or 1/sqrt(n); a round trip returns the input.
TEST(AltDftResults, ScaleFlags)
{
    for (int32_t n : {7, 17, 53, 60, 1000, 4093}) {
        const std::vector<C> x = randomData(n, 3);
        const double inv = 1.0 / n, isq = 1.0 / std::sqrt(double(n));
        const struct {
            double f, b, sf, sb;
        } flags[] = {{inv, 1.0, inv, 1.0}, {1.0, inv, 1.0, inv}, {isq, isq, isq, isq}};
        for (const auto& fl : flags) {
            Attached a(n, fl.f, fl.b);
            ASSERT_EQ(a.st, DftEngineOk) << n;
            std::vector<C> y(static_cast<size_t>(n)), z(static_cast<size_t>(n));
            ASSERT_EQ(a.run(true, x.data(), y.data()), DftEngineOk);
            const double bound = (isChirp(n) ? 40 : 4) * 6e-8 * std::max(std::log2(double(n)), 2.0);
            EXPECT_LE(relL2(y, reference(x, true), fl.sf), bound) << n;
            ASSERT_EQ(a.run(false, y.data(), z.data()), DftEngineOk);
            std::vector<std::complex<double>> xd(x.size());
            for (size_t k = 0; k < x.size(); ++k)
                xd[k] = {x[k].re, x[k].im};
            EXPECT_LE(relL2(z, xd, n * fl.sf * fl.sb), 2 * bound) << n;
        }
    }
}

// The chirp-z inverse is the forward result with entries 1 .. n-1 reversed,
// bit for bit; the inverse of an impulse at 1 is e^(2 pi i k/n).
TEST(AltDftChirp, InverseIsTheReversedForward)
{
    for (int32_t n : {59, 53, 73, 4093, 4099}) {
        Spec s(n, 8);
        ASSERT_EQ(s.st, StatusOk);
        const std::vector<C> x = randomData(n, 11);
        std::vector<C> f(static_cast<size_t>(n)), i(static_cast<size_t>(n));
        ASSERT_EQ(ownFftAltDftFwd_32fc(x.data(), f.data(), s.s(), s.work.p), StatusOk);
        ASSERT_EQ(ownFftAltDftInv_32fc(x.data(), i.data(), s.s(), s.work.p), StatusOk);
        for (int32_t k = 0; k < n; ++k) {
            const C& r = f[size_t(k == 0 ? 0 : n - k)];
            EXPECT_EQ(std::memcmp(&i[size_t(k)], &r, sizeof(C)), 0) << n << " " << k;
        }
        std::vector<C> d(static_cast<size_t>(n), C{0, 0}), y(static_cast<size_t>(n));
        d[1] = {1, 0};
        ASSERT_EQ(ownFftAltDftInv_32fc(d.data(), y.data(), s.s(), s.work.p), StatusOk);
        double err = 0;
        for (int32_t k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n;
            err = std::max(err, std::abs(std::complex<double>(y[size_t(k)].re, y[size_t(k)].im) -
                                         std::complex<double>(std::cos(a), std::sin(a))));
        }
        EXPECT_LE(err, 2e-5) << n;
    }
}

} // namespace
