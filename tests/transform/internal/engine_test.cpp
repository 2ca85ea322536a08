// The transform engine's frame: result mappings, the normalisation flag,
// descriptor creation over both kinds of pool, commit, and the checks of
// the power-of-two plans and drivers.
#include "transform/engine/commit.h"
#include "transform/pow2/plan.h"
#include "transform/pow2/tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

TEST(EngineStatus, ExportMapping)
{
    // Engine codes 100 to 102 count as success just like 0, while 103 falls through to
    // StatusFailed. The 103 and -1 rows pin both outer ends, so a range test widened by one would
    // show here.
    const struct {
        int32_t engine;
        StatusCode want;
    } cases[] = {{0, StatusOk},          {100, StatusOk},          {101, StatusOk},       {102, StatusOk},
                 {1, StatusNoMemory},    {3, StatusNullPointer},   {5, StatusNullPointer}, {2, StatusBadContext},
                 {4, StatusFailed},      {6, StatusFailed},        {7, StatusFailed},     {103, StatusFailed},
                 {-1, StatusFailed}};
    for (const auto& c : cases)
        EXPECT_EQ(ownsDftEngineToStatus(c.engine), c.want) << c.engine;
    EXPECT_EQ(ownsDftStatusToEngine(StatusOk), DftEngineOk);
    EXPECT_EQ(ownsDftStatusToEngine(StatusNoMemory), DftEngineNoMemory);
    EXPECT_EQ(ownsDftStatusToEngine(StatusNullPointer), DftEngineInvalid);
    // The way back loses detail: a bad order and a bad flag both become DftEngineFailed, which is
    // 7, and the table above turns 7 into StatusFailed rather than the first cause.
    EXPECT_EQ(ownsDftStatusToEngine(StatusBadFftOrder), DftEngineFailed);
    EXPECT_EQ(ownsDftStatusToEngine(StatusBadFftFlag), DftEngineFailed);
    // A plan's StatusNoMemory reaches the caller as StatusNoMemory.
    EXPECT_EQ(ownsDftEngineToStatus(ownsDftStatusToEngine(StatusNoMemory)), StatusNoMemory);
}

TEST(EngineScaleFlag, FromTheScales)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A scale of exactly 1.0 on one side selects the flag for the other side without looking at
    // that other value, which is why a NaN beside 1.0 still gives flag 1 or 2. Flag 4 needs the
    // two scales to be equal, and NaN never equals itself, so the NaN pair has no flag. 0.25 with
    // 0.5 has neither a 1.0 nor equality.
    const struct {
        double f, b;
        int32_t ok, flag;
    } cases[] = {{1.0, 1.0, 1, 8}, {0.5, 1.0, 1, 1}, {1.0, 0.5, 1, 2}, {0.5, 0.5, 1, 4},
                 {0.25, 0.5, 0, -1}, {nan, 1.0, 1, 1}, {1.0, nan, 1, 2}, {nan, nan, 0, -1}};
    for (const auto& c : cases) {
        // The descriptor is zeroed and has no dimensions, so the flag has to come from the two
        // scales alone. Whether 0.5 really fits the transform length is not judged at this step.
        DftDescriptor d{};
        d.fwdScale = c.f;
        d.bwdScale = c.b;
        // The -1 doubles as the expected value of the failing rows: on failure the output must
        // stay as the caller left it.
        int32_t flag = -1;
        EXPECT_EQ(ownsDftScaleFlag(&d, &flag), c.ok) << c.f << " " << c.b;
        EXPECT_EQ(flag, c.flag) << c.f << " " << c.b;
        // The flag pointer is optional; a caller that only wants to know whether the scales can be
        // expressed gets the same answer with null.
        EXPECT_EQ(ownsDftScaleFlag(&d, nullptr), c.ok);
    }
}

TEST(EngineDescriptor, PlacedRankOneAndTwo)
{
    alignas(64) static uint8_t mem[4096];
    // In placing mode the cursor is a real address that moves forward as memory is handed out. It
    // starts on a 64-byte boundary, so the descriptor lands exactly at mem with no padding before
    // it.
    DftPoolSlot s{reinterpret_cast<intptr_t>(mem), mem}, i{0, nullptr}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolPlacing};
    DftDescriptor* d = nullptr;
    const int64_t len = 12;
    ASSERT_EQ(ownsDftCreateDescriptor(&d, DftPrecisionSingle, DftDomainComplex, 1, &len, &pool), DftEngineOk);
    ASSERT_EQ(reinterpret_cast<uint8_t*>(d), mem);
    EXPECT_EQ(std::memcmp(d->tag, "DFT\0", 4), 0);
    EXPECT_EQ(d->state, DftNotCommitted);
    EXPECT_EQ(d->fwdScale, 1.0);
    EXPECT_EQ(d->bwdScale, 1.0);
    ASSERT_EQ(d->dimCount, 1);
    EXPECT_EQ(d->dims[0].a, 12);
    EXPECT_EQ(d->dims[0].b, 1);
    EXPECT_EQ(d->dims[0].c, 1);
    EXPECT_EQ(d->batch[0].a, 1);
    EXPECT_EQ(d->batch[0].b, 0);
    // One descriptor plus two 64-byte blocks, one for the dimension records and one for the batch
    // record. The counting pool below must arrive at the same total, or memory sized by counting
    // would not fit what placing uses.
    EXPECT_EQ(s.cursor - reinterpret_cast<intptr_t>(mem), kDftDescriptorBytes + 64 + 64);

    const int64_t lens[2] = {5, 7};
    DftDescriptor* e = nullptr;
    // The pool is not rewound, so this descriptor goes behind the first one and d stays valid for
    // the last check of the test.
    ASSERT_EQ(ownsDftCreateDescriptor(&e, DftPrecisionDouble, DftDomainComplex, 2, lens, &pool), DftEngineOk);
    EXPECT_EQ(e->dims[0].a, 5);
    EXPECT_EQ(e->dims[0].b, 1);
    EXPECT_EQ(e->dims[1].a, 7);
    // Strides are the product of the lengths before them: dimension 0 steps by 1, dimension 1 by
    // 5, the length of dimension 0.
    EXPECT_EQ(e->dims[1].b, 5);
    EXPECT_EQ(e->dims[1].c, 5);
    ownsDftDestroyDescriptor(e);
    // Destroying clears the pointer to the records but leaves the count. Reading e afterwards is
    // fine because its memory is the static buffer, not something the call could free.
    EXPECT_EQ(e->dims, nullptr);
    EXPECT_EQ(e->dimCount, 2);
    ownsDftDestroyDescriptor(nullptr);

    // A placing pool without memory: out of memory, the handle unchanged.
    DftPoolSlot none{0, nullptr};
    DftMemoryPool empty{&none, &i, &w, DftPoolPlacing};
    DftDescriptor* h = d;
    EXPECT_EQ(ownsDftCreateDescriptor(&h, DftPrecisionSingle, DftDomainComplex, 1, &len, &empty), DftEngineNoMemory);
    EXPECT_EQ(h, d);
}

TEST(EngineDescriptor, CountingTouchesOnlyTheCallersRecords)
{
    // When counting, the cursors start at 0 and serve as byte totals rather than addresses.
    DftPoolSlot s{0, nullptr}, i{0, nullptr}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolCounting};
    DftDescriptor d{};
    DftRecord3 dim{}, batch{};
    // A counting pool hands out no memory, so the handle must already point to a descriptor whose
    // dims and batch are set; the creation writes its records through them.
    d.dims = &dim;
    d.batch = &batch;
    DftDescriptor* h = &d;
    const int64_t len = 64;
    ASSERT_EQ(ownsDftCreateDescriptor(&h, DftPrecisionSingle, DftDomainReal, 1, &len, &pool), DftEngineOk);
    EXPECT_EQ(h, &d);
    EXPECT_EQ(s.cursor, kDftDescriptorBytes + 128);
    EXPECT_EQ(dim.a, 64);
    EXPECT_EQ(batch.a, 1);
}

// Commit through the kind wrappers: a pow2 length commits, and scales no
// flag expresses fail with 7 and leave the descriptor uncommitted.
TEST(EngineCommit, ScalesThatNoFlagExpresses)
{
    alignas(64) static uint8_t mem[16384];
    for (auto wrap : {&ownsDftDescriptor_C_32fc, &ownsDftDescriptor_C_32f, &ownsDftDescriptor_C_64fc,
                      &ownsDftDescriptor_C_64f}) {
        for (int bad = 0; bad < 2; ++bad) {
            // A fresh pool each round starts again at mem, so the eight descriptors overwrite one
            // another. The init slot can stay empty because length 64 is order 6, which needs no
            // init buffer in either precision.
            DftPoolSlot s{reinterpret_cast<intptr_t>(mem), mem}, i{0, nullptr}, w{0, nullptr};
            DftMemoryPool pool{&s, &i, &w, DftPoolPlacing};
            DftDescriptor* d = nullptr;
            ASSERT_EQ(wrap(&d, 64, &pool), DftEngineOk);
            if (bad) {
                // Set after creation, which resets both scales to 1.0. Creation itself does not
                // judge the scales; only the commit does.
                d->fwdScale = 0.25;
                d->bwdScale = 0.5;
            }
            DftEngineStatus st = ownsDftCommitOp(d);
            if (bad) {
                EXPECT_EQ(st, DftEngineFailed);
                EXPECT_EQ(d->state, DftNotCommitted);
                EXPECT_EQ(d->fwd, nullptr);
            } else {
                EXPECT_EQ(st, DftEngineOk);
                EXPECT_EQ(d->state, DftCommitted);
                ASSERT_NE(d->direct, nullptr);
                EXPECT_NE(d->direct->pow2, nullptr);
                EXPECT_EQ(d->direct->any, nullptr);
                // Entries 2 and 3 belong to the any-length plans, so a power-of-two commit leaves
                // entry 2 null.
                EXPECT_EQ(d->direct->compute[2].any, nullptr);
                EXPECT_EQ(d->workers, 1);
            }
        }
    }
    // Length 1 is order 0; the descriptor's release clears the entries.
    DftPoolSlot s{reinterpret_cast<intptr_t>(mem), mem}, i{0, nullptr}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolPlacing};
    DftDescriptor* d = nullptr;
    ASSERT_EQ(ownsDftDescriptor_C_32fc(&d, 1, &pool), DftEngineOk);
    ASSERT_EQ(ownsDftCommitOp(d), DftEngineOk);
    EXPECT_EQ(d->direct->pow2->order, 0);
    // The commit remembers its configuration, so the release resets through it.
    EXPECT_EQ(d->committed, d->configs[0]);
    EXPECT_EQ(ownsDftResetKind(d->committed, d), DftEngineOk);
    EXPECT_EQ(d->fwd, nullptr);
    // A reset descriptor keeps enough to be committed again without being created anew.
    ASSERT_EQ(ownsDftCommitOp(d), DftEngineOk);
    d->release(d);
    EXPECT_EQ(d->state, DftNotCommitted);
    EXPECT_EQ(d->inv, nullptr);
    // Release also forgets the configuration, so a later reset cannot go through a stale one.
    EXPECT_EQ(d->committed, nullptr);
}

// A length that is not a power of two gets an any-length plan behind the
// record, with the DFT computes set and the FFT ones clear.
TEST(EngineCommit, AnyLengthPlan)
{
    alignas(64) static uint8_t mem[8192];
    DftPoolSlot s{reinterpret_cast<intptr_t>(mem), mem}, i{0, nullptr}, w{0, nullptr};
    DftMemoryPool pool{&s, &i, &w, DftPoolPlacing};
    DftDescriptor* d = nullptr;
    ASSERT_EQ(ownsDftDescriptor_C_32fc(&d, 12, &pool), DftEngineOk);
    ASSERT_EQ(ownsDftCommitOp(d), DftEngineOk);
    EXPECT_EQ(d->state, DftCommitted);
    EXPECT_EQ(d->direct->pow2, nullptr);
    ASSERT_NE(d->direct->any, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d->direct->any) % 64, 0u);
    EXPECT_EQ(d->direct->compute[0].any, nullptr);
    EXPECT_NE(d->direct->compute[2].any, nullptr);
    EXPECT_NE(d->direct->compute[3].any, nullptr);
}

// ---- power-of-two plans and drivers ----------------------------------------------------------

TEST(Pow2Plan, SizeRules)
{
    // Work is the data size plus 64 bytes for alignment: order 8 in single gives 256 * 8 + 64 =
    // 2112, order 7 in double 128 * 16 + 64 = 2112. From order 19 the single work size no longer
    // grows and stays at 262144 + 64. The nonzero init sizes are 2^order + 128 in single and twice
    // 2^order, plus 128, in double.
    const struct {
        bool dbl;
        int order;
        int32_t spec, init, work;
    } cases[] = {{false, 0, 208, 0, 0},          {false, 7, 208, 0, 0},       {false, 8, 2688, 0, 2112},
                 {false, 11, 18816, 2176, 16448}, {true, 6, 208, 0, 0},        {true, 7, 2560, 0, 2112},
                 {true, 11, 35200, 4224, 32832},  {false, 19, 2364288, 524416, 262208},
                 {false, 23, 33829248, 8388736, 262208}, {false, 27, 539365760, 134217856, 262208}};
    for (const auto& c : cases) {
        int32_t s = 0, i = 0, w = 0;
        auto f = c.dbl ? &ownsFftPlanGetSize_64fc : &ownsFftPlanGetSize_32fc;
        ASSERT_EQ(f(c.order, 8, 0, &s, &i, &w), StatusOk) << c.order;
        EXPECT_EQ(s, c.spec) << c.dbl << " " << c.order;
        EXPECT_EQ(i, c.init) << c.dbl << " " << c.order;
        EXPECT_EQ(w, c.work) << c.dbl << " " << c.order;
    }
    int32_t s, i, w;
    EXPECT_EQ(ownsFftPlanGetSize_32fc(-1, 8, 0, nullptr, nullptr, nullptr), StatusBadFftOrder);
    // Order 30 is over the single limit of 27, yet the null pointer is reported: a negative order
    // is refused first, then null outputs, and the upper limit comes later.
    EXPECT_EQ(ownsFftPlanGetSize_32fc(30, 8, 0, nullptr, &i, &w), StatusNullPointer);
    EXPECT_EQ(ownsFftPlanGetSize_32fc(5, 0, 0, &s, &i, &w), StatusBadFftFlag);
    EXPECT_EQ(ownsFftPlanGetSize_32fc(28, 8, 0, &s, &i, &w), StatusBadFftOrder);
    EXPECT_EQ(ownsFftPlanGetSize_64fc(27, 8, 0, &s, &i, &w), StatusBadFftOrder);
}

TEST(Pow2Plan, BuildChecksAndScales)
{
    alignas(64) static uint8_t mem[8192];
    DftPlanPow2* p = nullptr;
    EXPECT_EQ(ownsFftPlanInit_32fc(nullptr, 3, 8, 0, mem, nullptr), StatusNullPointer);
    EXPECT_EQ(ownsFftPlanInit_32fc(&p, 28, 8, 0, mem, nullptr), StatusBadFftOrder);
    EXPECT_EQ(ownsFftPlanInit_32fc(&p, 3, 8, 0, nullptr, nullptr), StatusNullPointer);
    EXPECT_EQ(ownsFftPlanInit_32fc(&p, 3, 3, 0, mem, nullptr), StatusBadFftFlag);
    EXPECT_EQ(reinterpret_cast<DftPlanPow2*>(mem)->kind, 0);
    // Order 11 needs 2176 bytes of init memory, so null is an error here, while the smaller orders
    // in this test build without any.
    EXPECT_EQ(ownsFftPlanInit_32fc(&p, 11, 8, 0, mem, nullptr), StatusNullPointer);
    // The builder rounds the given address up to the next 64-byte boundary, so mem + 8 puts the
    // plan at mem + 64. Flag 4 scales both directions by 1 / sqrt(4) = 0.5.
    ASSERT_EQ(ownsFftPlanInit_32fc(&p, 2, 4, 7, mem + 8, nullptr), StatusOk);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(p), mem + 64);
    EXPECT_EQ(p->scale32, 0.5f);
    EXPECT_TRUE(p->fwdScaled && p->invScaled);
    EXPECT_EQ(p->hint, 7);
    ASSERT_EQ(ownsFftPlanInit_C_64f(&p, 5, 1, 0, mem, nullptr), StatusOk);
    EXPECT_EQ(p->kind, DftPlanKindC64f);
    EXPECT_EQ(p->scale64, 1.0 / 32);
    EXPECT_TRUE(p->fwdScaled && !p->invScaled);
    ASSERT_EQ(ownsFftPlanInit_32fc(&p, 9, 2, 0, mem, nullptr), StatusOk);
    EXPECT_EQ(p->workBytes, 4096);
    EXPECT_EQ(p->scale32, 1.0f / 512);
    int32_t w = -1;
    EXPECT_EQ(ownsFftPlanWorkSize_32fc(p, &w), StatusOk);
    // The reported size adds 64 bytes to workBytes so that the buffer can be aligned. A plan that
    // needs no work memory reports plain 0, as order 7 shows below.
    EXPECT_EQ(w, 4096 + 64);
    EXPECT_EQ(ownsFftPlanWorkSize_64fc(p, &w), StatusBadContext);
    EXPECT_EQ(ownsFftPlanWorkSize_32fc(nullptr, &w), StatusNullPointer);
    ASSERT_EQ(ownsFftPlanInit_32fc(&p, 7, 8, 0, mem, nullptr), StatusOk);
    EXPECT_EQ(ownsFftPlanWorkSize_32fc(p, &w), StatusOk);
    EXPECT_EQ(w, 0);
}

// The drivers check the plan, its kind, its work size, the data and the work
// buffer, in that order.
TEST(Pow2Driver, Checks)
{
    alignas(64) static uint8_t mem[16384];
    std::vector<Zyl32fc> x(256);
    std::vector<float> re(256), im(256);
    alignas(64) static uint8_t work[4096];
    DftPlanPow2* p = nullptr;
    ASSERT_EQ(ownsFftPlanInit_32fc(&p, 8, 8, 0, mem, nullptr), StatusOk);
    EXPECT_EQ(ownsFftFwd_32fc(x.data(), x.data(), nullptr, work), StatusNullPointer);
    EXPECT_EQ(ownsFftFwd_C_32f(re.data(), im.data(), re.data(), im.data(), p, work), StatusBadContext);
    // The data pointers are null as well, so StatusBadContext proves that the kind is compared
    // before the data is looked at.
    EXPECT_EQ(ownsFftInv_64fc(nullptr, nullptr, p, work), StatusBadContext);
    EXPECT_EQ(ownsFftInv_32fc(nullptr, x.data(), p, work), StatusNullPointer);
    EXPECT_EQ(ownsFftInv_32fc(x.data(), x.data(), p, nullptr), StatusNullPointer);
    EXPECT_EQ(ownsFftInv_32fc(x.data(), x.data(), p, work), StatusOk);
    // Order 8 needs a work buffer, so a work size of 0 marks a plan that is not usable. With null
    // data the answer is still StatusNoMemory, which places this check ahead of the data checks.
    p->workBytes = 0;
    EXPECT_EQ(ownsFftFwd_32fc(nullptr, nullptr, p, nullptr), StatusNoMemory);
    EXPECT_EQ(ownsFftInv_32fc(x.data(), x.data(), p, work), StatusNoMemory);
    ASSERT_EQ(ownsFftPlanInit_C_64f(&p, 7, 8, 0, mem, nullptr), StatusOk);
    p->workBytes = 0;
    EXPECT_EQ(ownsFftFwd_C_64f(nullptr, nullptr, nullptr, nullptr, p, nullptr), StatusNoMemory);
    // In double, order 6 runs without a work buffer and order 7 does not, so a null buffer is
    // accepted here.
    ASSERT_EQ(ownsFftPlanInit_C_64f(&p, 6, 8, 0, mem, nullptr), StatusOk);
    std::vector<double> dr(64), di(64);
    EXPECT_EQ(ownsFftFwd_C_64f(dr.data(), di.data(), dr.data(), di.data(), p, nullptr), StatusOk);
}

} // namespace
