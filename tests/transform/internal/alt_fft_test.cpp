// The second transform interface's power-of-two back end, attached to a
// descriptor through its configuration and run through the engine's compute
// entries: sizes and checks, failed builds, table bytes, and results against
// the engine's own back end (bit for bit: the kernels are shared) and FFTW.
#include "transform/alt/config.h"
#include "transform/alt/fft.h"
#include "transform/engine/bridge.h"
#include "transform/engine/commit.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#ifdef ZYL_HAVE_FFTW
#include <fftw3.h>
#endif

using zyltest::bigTests;
using zyltest::rng;

namespace {

using Wrapper = DftEngineStatus (*)(DftDescriptor**, int64_t, DftMemoryPool*);

uint8_t* at64(std::vector<uint8_t>& v, size_t offset = 0)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(v.data()) + 63) & ~uintptr_t(63)) + offset;
}

// A committed descriptor of one configuration list, made as the front ends
// make theirs: sized by the size bridge, built by the init bridge in memory
// of exactly the counted sizes, then committed with the scales.
struct Attached {
    DftEngineStatus sizeStatus = DftEngineFailed, commitStatus = DftEngineFailed;
    int32_t spec = 0, init = 0, work = 0;
    std::vector<uint8_t> specMem, initMem;
    DftDescriptor* d = nullptr;

    Attached(Wrapper wrap, int64_t n, double fwd, double bwd)
    {
        sizeStatus = ownsDftBridgeGetSize(wrap, false, &n, 0, fwd, bwd, &spec, &init, &work);
        if (sizeStatus != DftEngineOk)
            return;
        specMem.assign(size_t(spec) + 64, 0);
        initMem.assign(size_t(init) + 64, 0);
        if (ownsDftBridgeInit(wrap, &n, 0, at64(specMem), init ? at64(initMem) : nullptr) != DftEngineOk)
            return;
        d = reinterpret_cast<DftDescriptor*>(at64(specMem));
        d->fwdScale = fwd;
        d->bwdScale = bwd;
        commitStatus = ownsDftCommitOp(d);
    }
    const AltFftSpec_32fc* plan() const { return d->direct->pow2; }
    DftEngineStatus run(bool fwd, const Zyl32fc* src, Zyl32fc* dst, uint8_t* w) const
    {
        return (fwd ? d->fwd : d->inv)(d, const_cast<Zyl32fc*>(src), dst, nullptr, nullptr, w);
    }
};

struct Scales {
    int flag;
    double fwd, bwd;
};
const Scales kScales[] = {{8, 1.0, 1.0}, {1, 0.5, 1.0}, {2, 1.0, 0.5}, {4, 0.5, 0.5}};

std::vector<Zyl32fc> randomData(int64_t n)
{
    std::vector<Zyl32fc> v(static_cast<size_t>(n));
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (auto& z : v)
        z = {u(rng()), u(rng())};
    return v;
}

bool sameBits(const Zyl32fc* a, const Zyl32fc* b, int64_t n)
{
    return std::memcmp(a, b, size_t(n) * sizeof(Zyl32fc)) == 0;
}

uint32_t bitsOf(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// ---- sizes, checks, failed builds ---------------------------------------------------------

TEST(AltFftSize, ChecksAndSizes)
{
    const struct {
        int order;
        int32_t spec, init, work;
    } sizes[] = {{0, 208, 0, 0},           {7, 208, 0, 0},           {8, 2688, 0, 2112},
                 {10, 9600, 0, 8256},      {11, 18816, 2176, 16448}, {18, 2359680, 262272, 2097216},
                 {19, 2364288, 524416, 262208}, {22, 18882944, 4194432, 2097216},
                 {23, 33829248, 8388736, 262208}, {27, 539365760, 134217856, 262208}};
    for (const auto& c : sizes) {
        int32_t s = -1, i = -1, w = -1;
        ASSERT_EQ(ownFftAltGetSize_32fc(c.order, 4, 0, &s, &i, &w), StatusOk) << c.order;
        EXPECT_EQ(s, c.spec) << c.order;
        EXPECT_EQ(i, c.init) << c.order;
        EXPECT_EQ(w, c.work) << c.order;
    }
    int32_t s = -1, i = -1, w = -1;
    const struct {
        int order, flag;
        bool nullOut;
        StatusCode want;
    } checks[] = {{28, 1, false, StatusBadFftOrder}, {28, 3, false, StatusBadFftFlag},
                  {31, 3, true, StatusBadFftOrder},  {-1, 8, true, StatusBadFftOrder},
                  {30, 3, true, StatusNullPointer},  {5, 0, false, StatusBadFftFlag},
                  {5, 16, false, StatusBadFftFlag}};
    for (const auto& c : checks)
        EXPECT_EQ(ownFftAltGetSize_32fc(c.order, c.flag, 0, c.nullOut ? nullptr : &s, &i, &w), c.want)
            << c.order << " " << c.flag;
    EXPECT_EQ(s, -1);

    // Attached, a descriptor counts what the engine's own back end counts.
    for (int order : {0, 3, 8, 11, 16, 19}) {
        Attached a(&ownsDftDescriptor_C_32fc_Alt, int64_t(1) << order, 1.0, 1.0);
        Attached e(&ownsDftDescriptor_C_32fc, int64_t(1) << order, 1.0, 1.0);
        ASSERT_EQ(a.commitStatus, DftEngineOk) << order;
        EXPECT_EQ(a.spec, e.spec) << order;
        EXPECT_EQ(a.init, e.init) << order;
        EXPECT_EQ(a.work, e.work) << order;
    }
}

TEST(AltFftInit, ChecksAndFailedBuilds)
{
    std::vector<uint8_t> mem(20000), work(20000);
    AltFftSpec_32fc* p = nullptr;
    EXPECT_EQ(ownFftAltInit_32fc(nullptr, 3, 8, 0, at64(mem), nullptr), StatusNullPointer);
    EXPECT_EQ(ownFftAltInit_32fc(&p, 28, 8, 0, at64(mem), nullptr), StatusBadFftOrder);
    EXPECT_EQ(ownFftAltInit_32fc(&p, -1, 8, 0, at64(mem), nullptr), StatusBadFftOrder);
    EXPECT_EQ(ownFftAltInit_32fc(&p, 3, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(p, nullptr);

    std::vector<Zyl32fc> x(2048), y(2048);
    // A rejected flag leaves kind 0, which the computes refuse.
    EXPECT_EQ(ownFftAltInit_32fc(&p, 3, 3, 0, at64(mem, 8), nullptr), StatusBadFftFlag);
    EXPECT_EQ(p, nullptr);
    const auto* bad = reinterpret_cast<const AltFftSpec_32fc*>(at64(mem, 64));
    EXPECT_EQ(bad->kind, 0);
    EXPECT_EQ(ownFftAltFwd_32fc(x.data(), y.data(), bad, at64(work)), StatusBadContext);
    EXPECT_EQ(ownFftAltInv_32fc(x.data(), y.data(), bad, at64(work)), StatusBadContext);
    // A build that found no init buffer leaves a spec without tables: the
    // computes answer StatusNoMemory before they look at anything else.
    EXPECT_EQ(ownFftAltInit_32fc(&p, 11, 8, 0, at64(mem), nullptr), StatusNullPointer);
    const auto* bare = reinterpret_cast<const AltFftSpec_32fc*>(at64(mem));
    EXPECT_EQ(bare->kind, DftPlanKind32fc);
    EXPECT_EQ(ownFftAltFwd_32fc(nullptr, nullptr, bare, nullptr), StatusNoMemory);
    EXPECT_EQ(ownFftAltInv_32fc(x.data(), y.data(), bare, at64(work)), StatusNoMemory);

    // Compute checks in order: spec, kind, work size, data, work buffer.
    ASSERT_EQ(ownFftAltInit_32fc(&p, 8, 8, 5, at64(mem), nullptr), StatusOk);
    EXPECT_EQ(p->hint, 5);
    EXPECT_EQ(ownFftAltFwd_32fc(x.data(), y.data(), nullptr, at64(work)), StatusNullPointer);
    EXPECT_EQ(ownFftAltFwd_32fc(nullptr, y.data(), p, at64(work)), StatusNullPointer);
    EXPECT_EQ(ownFftAltInv_32fc(x.data(), nullptr, p, at64(work)), StatusNullPointer);
    EXPECT_EQ(ownFftAltInv_32fc(x.data(), y.data(), p, nullptr), StatusNullPointer);
    EXPECT_EQ(ownFftAltInv_32fc(x.data(), y.data(), p, at64(work, 3)), StatusOk);
    // Orders 0 to 7 need no work buffer.
    ASSERT_EQ(ownFftAltInit_32fc(&p, 7, 8, 0, at64(mem), nullptr), StatusOk);
    EXPECT_EQ(p->workBytes, 0);
    EXPECT_EQ(ownFftAltFwd_32fc(x.data(), y.data(), p, nullptr), StatusOk);
}

// A commit that fails leaves a descriptor that does not compute: scales no
// flag expresses, and order 11 without an init buffer. Lengths that are not
// powers of two commit through the configuration's any-length half.
TEST(AltFftInit, FailedCommitsLeaveNoCompute)
{
    const struct {
        int64_t n;
        double fwd, bwd;
        bool withInit;
        DftEngineStatus want;
    } cases[] = {{64, 0.25, 0.5, true, DftEngineFailed},
                 {2048, 1.0, 1.0, false, DftEngineInvalid}};
    std::vector<uint8_t> mem(65536), initMem(8192);
    for (const auto& c : cases) {
        int32_t s = -1, i = -1, w = -1;
        if (c.withInit) {
            EXPECT_EQ(ownsDftBridgeGetSize(&ownsDftDescriptor_C_32fc_Alt, false, &c.n, 0, c.fwd, c.bwd, &s, &i, &w),
                      c.want)
                << c.n;
            EXPECT_EQ(s, -1);
        }
        ASSERT_EQ(ownsDftBridgeInit(&ownsDftDescriptor_C_32fc_Alt, &c.n, 0, at64(mem),
                                    c.withInit ? at64(initMem) : nullptr),
                  DftEngineOk);
        auto* d = reinterpret_cast<DftDescriptor*>(at64(mem));
        d->fwdScale = c.fwd;
        d->bwdScale = c.bwd;
        EXPECT_EQ(ownsDftCommitOp(d), c.want) << c.n;
        EXPECT_EQ(d->state, DftNotCommitted) << c.n;
        EXPECT_EQ(d->fwd, nullptr) << c.n;
        EXPECT_EQ(d->inv, nullptr) << c.n;
    }
    for (int64_t n : {12, 53, 1000}) {
        Attached a(&ownsDftDescriptor_C_32fc_Alt, n, 1.0, 1.0);
        EXPECT_EQ(a.commitStatus, DftEngineOk) << n;
        ASSERT_NE(a.d, nullptr);
        EXPECT_EQ(a.d->direct->pow2, nullptr) << n;
        EXPECT_NE(a.d->direct->any, nullptr) << n;
    }
    // Reset clears a descriptor committed through this configuration and
    // answers 7 for any other.
    Attached r(&ownsDftDescriptor_C_32fc_Alt, 64, 1.0, 1.0);
    ASSERT_EQ(r.commitStatus, DftEngineOk);
    r.d->committed = &ownsDftConfigurations[1];
    EXPECT_EQ(ownsDftAltConfiguration.reset(&ownsDftAltConfiguration, r.d), DftEngineFailed);
    EXPECT_NE(r.d->fwd, nullptr);
    r.d->committed = &ownsDftAltConfiguration;
    EXPECT_EQ(ownsDftAltConfiguration.reset(&ownsDftAltConfiguration, r.d), DftEngineOk);
    EXPECT_EQ(r.d->fwd, nullptr);
    EXPECT_EQ(r.d->inv, nullptr);
    EXPECT_EQ(r.d->state, DftNotCommitted);
}

// ---- table bytes ----------------------------------------------------------------------

TEST(AltFftTables, PermutationTilesAndScales)
{
    Attached a8(&ownsDftDescriptor_C_32fc_Alt, 256, 1.0, 1.0);
    ASSERT_EQ(a8.commitStatus, DftEngineOk);
    const int32_t* perm = a8.plan()->bitrev;
    const int32_t head8[] = {0, 64, 32, 96, 16, 80, 48, 112, 8};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(perm[k], head8[k]) << k;
    EXPECT_EQ(perm[63], 126);
    EXPECT_EQ(perm[64], 0);

    Attached a19(&ownsDftDescriptor_C_32fc_Alt, int64_t(1) << 19, 1.0, 1.0);
    ASSERT_EQ(a19.commitStatus, DftEngineOk);
    const int32_t* tiles = a19.plan()->bitrev;
    const int32_t head19[] = {0, 4096, 2048, 6144, 1024, 5120, 3072, 7168};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(tiles[k], head19[k]) << k;
    const int32_t* swaps = tiles + 128;
    const int32_t swapHead[] = {4, 2048, 8, 1024, 12, 3072, 16, 512};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(swaps[k], swapHead[k]) << k;
    EXPECT_EQ(swaps[992], 0);   // the end of the 496 pairs
    EXPECT_EQ(swaps[993], 4 * 1023); // the self-reversed indices, decreasing
    EXPECT_EQ(swaps[1023], 4 * 48);
    EXPECT_EQ(swaps[1024], 0);
    EXPECT_EQ(a19.plan()->workBytes, 262144);
    std::vector<int32_t> again(128 + 1025 + 16);
    EXPECT_EQ(ownFftAltLargeBitRevTable(19, 6, again.data()) - again.data() >= 128 + 1025, true);
    EXPECT_EQ(std::memcmp(again.data(), tiles, (128 + 1025) * 4), 0);

    const struct {
        int64_t n;
        double fwd, bwd;
        uint32_t bits;
        bool fwdOn, invOn;
    } scales[] = {{8, 0.5, 0.5, 0x3EB504F3u, true, true}, {16, 0.5, 0.5, 0x3E800000u, true, true},
                  {8, 1.0, 0.5, 0x3E000000u, false, true}, {512, 0.5, 1.0, 0x3B000000u, true, false},
                  {4096, 1.0, 1.0, 0u, false, false}};
    for (const auto& c : scales) {
        Attached a(&ownsDftDescriptor_C_32fc_Alt, c.n, c.fwd, c.bwd);
        ASSERT_EQ(a.commitStatus, DftEngineOk);
        EXPECT_EQ(bitsOf(a.plan()->scale32), c.bits) << c.n;
        EXPECT_EQ(a.plan()->fwdScaled, int32_t(c.fwdOn)) << c.n;
        EXPECT_EQ(a.plan()->invScaled, int32_t(c.invOn)) << c.n;
        EXPECT_EQ(a.plan()->kind, DftPlanKind32fc);
    }
}

TEST(AltFftScale, InPlace)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> v = {nan, -0.0f, 3.0f, -2.5f};
    EXPECT_EQ(ownFftAltScale_32f(1.0f, v.data(), 4), StatusOk);
    EXPECT_TRUE(std::isnan(v[0]));
    EXPECT_EQ(bitsOf(v[1]), 0x80000000u);
    EXPECT_EQ(ownFftAltScale_32f(-0.0f, v.data(), 3), StatusOk);
    EXPECT_EQ(bitsOf(v[0]), 0u);
    EXPECT_EQ(bitsOf(v[1]), 0u);
    EXPECT_EQ(bitsOf(v[2]), 0u);
    EXPECT_EQ(v[3], -2.5f);
    EXPECT_EQ(ownFftAltScale_32f(2.0f, v.data(), 0), StatusBadSize);
    EXPECT_EQ(ownFftAltScale_32f(2.0f, nullptr, 4), StatusNullPointer);
    for (int n : zyltest::kernelLengths<float>()) {
        std::vector<float> x(size_t(n) + 9), y;
        for (auto& f : x)
            f = std::uniform_real_distribution<float>(-4.0f, 4.0f)(rng());
        y = x;
        ASSERT_EQ(ownFftAltScale_32f(0.375f, x.data() + 1, n), StatusOk);
        for (int k = 0; k < n + 9; ++k)
            ASSERT_EQ(x[k], k >= 1 && k <= n ? y[k] * 0.375f : y[k]) << n << " " << k;
    }
}

// ---- results ---------------------------------------------------------------------------

#ifdef ZYL_HAVE_FFTW
// ||x - ref|| / ||ref|| against double FFTW on the widened input.
double relativeError(const std::vector<Zyl32fc>& in, const Zyl32fc* out, int64_t n, bool fwd, double scale)
{
    fftw_complex* c = fftw_alloc_complex(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) {
        c[k][0] = in[size_t(k)].re;
        c[k][1] = in[size_t(k)].im;
    }
    fftw_plan p = fftw_plan_dft_1d(int(n), c, c, fwd ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
    double num = 0, den = 0;
    for (int64_t k = 0; k < n; ++k) {
        const double re = c[k][0] * scale, im = c[k][1] * scale;
        num += (out[k].re - re) * (out[k].re - re) + (out[k].im - im) * (out[k].im - im);
        den += re * re + im * im;
    }
    fftw_free(c);
    return std::sqrt(num / den);
}
#endif

double scaleOf(const Scales& s, bool fwd, int64_t n)
{
    const bool on = fwd ? (s.flag == 1 || s.flag == 4) : (s.flag == 2 || s.flag == 4);
    if (!on)
        return 1.0;
    return s.flag == 4 ? 1.0 / std::sqrt(double(n)) : 1.0 / double(n);
}

// Every order (above 20 only with ZYL_BIG_TESTS=1), both directions, the
// scalings, out of place to aligned and misaligned destinations and in place:
// the same bits as the engine's own back end and as each other, and within
// rounding of FFTW.
TEST(AltFftResults, AgreeWithTheEngineAndFftw)
{
    const int maxOrder = bigTests() ? 27 : 20;
    for (int order = 0; order <= maxOrder; ++order) {
        const int64_t n = int64_t(1) << order;
        const auto x = randomData(n);
        for (const Scales& sc : kScales) {
            // From order 17 on, one scaling an order, in turn.
            if (order > 16 && sc.flag != kScales[order % 4].flag)
                continue;
            Attached alt(&ownsDftDescriptor_C_32fc_Alt, n, sc.fwd, sc.bwd);
            Attached eng(&ownsDftDescriptor_C_32fc, n, sc.fwd, sc.bwd);
            ASSERT_EQ(alt.commitStatus, DftEngineOk) << order;
            ASSERT_EQ(eng.commitStatus, DftEngineOk) << order;
            std::vector<uint8_t> work(size_t(alt.work) + 128);
            for (bool fwd : {true, false}) {
                // Out of place, the destination and work buffer 8 bytes past a
                // 64-byte boundary (odd addresses where the order has no
                // work buffer), guarded.
                std::vector<uint8_t> dmem(size_t(n) * 8 + 192, 0xA5);
                Zyl32fc* mis = reinterpret_cast<Zyl32fc*>(at64(dmem, 8));
                ASSERT_EQ(alt.run(fwd, x.data(), mis, alt.work ? at64(work, 8) : nullptr), DftEngineOk);
                for (size_t k = 0; k < 8; ++k)
                    ASSERT_EQ(at64(dmem)[k], 0xA5);
                for (size_t k = size_t(n) * 8 + 8; k < size_t(n) * 8 + 64; ++k)
                    ASSERT_EQ(at64(dmem)[k], 0xA5) << order;
                // Aligned destination, the engine's back end, in place.
                std::vector<uint8_t> amem(size_t(n) * 8 + 64);
                Zyl32fc* aligned = reinterpret_cast<Zyl32fc*>(at64(amem));
                ASSERT_EQ(alt.run(fwd, x.data(), aligned, at64(work)), DftEngineOk);
                EXPECT_TRUE(sameBits(aligned, mis, n)) << order << " fwd " << fwd << " flag " << sc.flag;
                std::vector<Zyl32fc> e(static_cast<size_t>(n));
                ASSERT_EQ(eng.run(fwd, x.data(), e.data(), at64(work)), DftEngineOk);
                EXPECT_TRUE(sameBits(e.data(), mis, n)) << order << " fwd " << fwd << " flag " << sc.flag;
                std::memcpy(aligned, x.data(), size_t(n) * 8);
                ASSERT_EQ(alt.run(fwd, aligned, aligned, at64(work, 24)), DftEngineOk);
                EXPECT_TRUE(sameBits(aligned, mis, n)) << order << " fwd " << fwd << " flag " << sc.flag;
#ifdef ZYL_HAVE_FFTW
                const double bound = 4 * 6e-8 * std::max(1, order) + 1e-7;
                EXPECT_LE(relativeError(x, mis, n, fwd, scaleOf(sc, fwd, n)), bound)
                    << order << " fwd " << fwd << " flag " << sc.flag;
#endif
            }
        }
    }
}

// Unscaled, the inverse transform is the conjugated forward transform of the
// conjugated input, bit for bit. The spec has the engine's own layout, so the
// engine's driver reads it alike (the two share kind 4).
TEST(AltFftResults, InverseIsConjugatedForward)
{
    for (int order = 0; order <= 20; ++order) {
        const int64_t n = int64_t(1) << order;
        Attached alt(&ownsDftDescriptor_C_32fc_Alt, n, 1.0, 1.0);
        ASSERT_EQ(alt.commitStatus, DftEngineOk);
        std::vector<uint8_t> work(size_t(alt.work) + 64);
        auto x = randomData(n);
        std::vector<Zyl32fc> c(x), y(static_cast<size_t>(n)), z(static_cast<size_t>(n));
        for (auto& v : c)
            v.im = -v.im;
        ASSERT_EQ(alt.run(true, c.data(), y.data(), at64(work)), DftEngineOk);
        for (auto& v : y)
            v.im = -v.im;
        ASSERT_EQ(alt.run(false, x.data(), z.data(), at64(work)), DftEngineOk);
        EXPECT_TRUE(sameBits(y.data(), z.data(), n)) << order;
        ASSERT_EQ(ownsFftInv_32fc(x.data(), y.data(), alt.plan(), at64(work)), StatusOk);
        EXPECT_TRUE(sameBits(y.data(), z.data(), n)) << order;
    }
}

} // namespace
