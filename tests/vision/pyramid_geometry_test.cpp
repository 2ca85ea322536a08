// Pyramid layer sizes, the pyramid descriptor, and the sizes, layout and
// Init of the layer-down states.
#include "zylvision.h"

#include "common/test_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

// Any status other than StatusOk is recorded with EXPECT and the helper still returns, because the
// fatal ASSERT forms of gtest need a void function and this one hands back a size.
RoiSize down(RoiSize s, float r)
{
    // Minus 7 is no possible layer size, so a call that reports success without writing its result
    // shows up in the caller's comparison.
    RoiSize d{-7, -7};
    EXPECT_EQ(zyliGetPyramidDownROI(s, &d, r), StatusOk);
    return d;
}

TEST(PyramidGeometry, DownSizesOfWorkedCases)
{
    struct Case {
        RoiSize s;
        float r;
        RoiSize d;
    } cases[] = {{{640, 480}, 2, {320, 240}}, {{639, 479}, 2, {320, 240}}, {{7, 7}, 2, {4, 4}},
                 {{5, 3}, 2, {3, 2}},         {{10, 8}, 2, {5, 4}},         {{2, 1}, 2, {1, 1}},
                 {{5, 5}, 1.5f, {4, 4}},      {{100, 100}, 1.01f, {99, 99}}, {{2, 2}, 1.01f, {1, 1}},
                 {{1000, 1}, 10, {100, 1}},   {{11, 11}, 10, {2, 2}},       {{10, 10}, 10, {1, 1}},
                 {{1, 1}, 3.3f, {1, 1}}};
    for (const auto& c : cases) {
        const RoiSize d = down(c.s, c.r);
        EXPECT_EQ(d.width, c.d.width) << c.s.width << "x" << c.s.height << " rate " << c.r;
        EXPECT_EQ(d.height, c.d.height) << c.s.width << "x" << c.s.height << " rate " << c.r;
        RoiSizeL dl{};
        // The 64-bit form must agree with the 32-bit one on each worked case. The sizes widen to
        // 64 bits without loss inside the braces.
        ASSERT_EQ(zyliGetPyramidDownROI_L({c.s.width, c.s.height}, &dl, c.r), StatusOk);
        EXPECT_EQ(dl.width, c.d.width);
        EXPECT_EQ(dl.height, c.d.height);
    }
}

TEST(PyramidGeometry, UpRangesOfWorkedCases)
{
    struct Case {
        int32_t s;
        float r;
        int32_t lo, hi;
    } cases[] = {{1, 2, 1, 2}, {2, 2, 3, 4}, {3, 2, 5, 6}, {2, 1.5f, 3, 3}, {3, 1.5f, 4, 4},
                 {4, 1.5f, 5, 6}, {1, 10, 1, 10}, {2, 10, 11, 20}, {1, 1.2f, 1, 2}};
    for (const auto& c : cases) {
        RoiSize lo, hi;
        ASSERT_EQ(zyliGetPyramidUpROI({c.s, 7}, &lo, &hi, c.r), StatusOk);
        EXPECT_EQ(lo.width, c.lo) << c.s << " rate " << c.r;
        EXPECT_EQ(hi.width, c.hi) << c.s << " rate " << c.r;
        RoiSizeL lol, hil;
        ASSERT_EQ(zyliGetPyramidUpROI_L({c.s, 7}, &lol, &hil, c.r), StatusOk);
        EXPECT_EQ(lol.width, c.lo);
        EXPECT_EQ(hil.width, c.hi);
        // The fixed height 7 has no worked value in the table; here the two forms are just
        // compared with each other on the lower end.
        EXPECT_EQ(lol.height, lo.height);
    }
}

// Every size lies in the up range of its down size, and the up ranges of
// consecutive sizes tile the integers.
TEST(PyramidGeometry, DownSizeIsTheLayerWhoseUpRangeHoldsTheSource)
{
    // The rates cover the span from just above 1 to the upper limit 10, with close neighbours on
    // both sides of 2, where a small error in the product would move a range end by one.
    for (float r : {1.01f, 1.1f, 1.5f, 1.99999f, 2.0f, 2.00001f, 2.5f, 3.7f, 7.0f, 10.0f}) {
        // Starting from 0 makes the first pass demand that layer 1 begins at size 1.
        int32_t prevHi = 0;
        for (int32_t d = 1; d < 400; ++d) {
            RoiSize lo, hi;
            ASSERT_EQ(zyliGetPyramidUpROI({d, d}, &lo, &hi, r), StatusOk);
            // Beginning exactly one past the previous end rules out both gaps and overlaps, so a
            // source size belongs to one layer and the down size is unambiguous.
            EXPECT_EQ(lo.width, prevHi + 1) << "rate " << r << " layer " << d;
            prevHi = hi.width;
        }
        // The height 1 + s / 3 differs from the width after the first step, so a mix-up of the two
        // sides would be noticed: s = 697 runs as 697 x 233.
        for (int32_t s = 1; s < 700; s += 3) {
            const RoiSize d = down({s, 1 + s / 3}, r);
            RoiSize lo, hi;
            // The down result goes back through the up call, which ties the two functions together
            // without any expected numbers written by hand.
            ASSERT_EQ(zyliGetPyramidUpROI(d, &lo, &hi, r), StatusOk);
            EXPECT_TRUE(lo.width <= s && s <= hi.width) << "rate " << r << " size " << s;
            EXPECT_TRUE(lo.height <= 1 + s / 3 && 1 + s / 3 <= hi.height) << "rate " << r << " size " << s;
        }
    }
}

TEST(PyramidGeometry, ArgumentChecksInOrder)
{
    RoiSize a, b;
    RoiSizeL al, bl;
    EXPECT_EQ(zyliGetPyramidDownROI({0, 5}, nullptr, 0.5f), StatusNullPointer);
    EXPECT_EQ(zyliGetPyramidDownROI({0, 5}, &a, 0.5f), StatusBadSize);
    EXPECT_EQ(zyliGetPyramidDownROI({5, 0}, &a, 2.0f), StatusBadSize);
    EXPECT_EQ(zyliGetPyramidDownROI({5, 5}, &a, 1.0f), StatusBadArgument);
    EXPECT_EQ(zyliGetPyramidDownROI({5, 5}, &a, 10.0001f), StatusBadArgument);
    EXPECT_EQ(zyliGetPyramidDownROI({5, 5}, &a, 10.0f), StatusOk);
    EXPECT_EQ(zyliGetPyramidUpROI({5, 5}, &a, nullptr, 2.0f), StatusNullPointer);
    EXPECT_EQ(zyliGetPyramidUpROI({5, 5}, nullptr, &b, 2.0f), StatusNullPointer);
    // A negative height outranks the rate of 0, which would be refused by itself.
    EXPECT_EQ(zyliGetPyramidUpROI({5, -1}, &a, &b, 0.0f), StatusBadSize);
    EXPECT_EQ(zyliGetPyramidUpROI({5, 5}, &a, &b, 1.0f), StatusBadArgument);
    EXPECT_EQ(zyliGetPyramidUpROI_L({0, 5}, &al, &bl, 2.0f), StatusBadSize);
    EXPECT_EQ(zyliGetPyramidDownROI_L({5, 5}, &al, 11.0f), StatusBadArgument);
    EXPECT_EQ(zyliGetPyramidDownROI_L({5, 5}, nullptr, 11.0f), StatusNullPointer);
}

// Sizes near the top of int32 saturate instead of wrapping.
TEST(PyramidGeometry, HugeSizesStayInRange)
{
    RoiSize lo, hi;
    // Ten times either side is far above INT32_MAX, about 21 billion for the width. The upper end
    // must therefore be pinned at INT32_MAX, and the lower ends must still be positive, which a
    // wrapped product could break.
    ASSERT_EQ(zyliGetPyramidUpROI({INT32_MAX, INT32_MAX / 3}, &lo, &hi, 10.0f), StatusOk);
    EXPECT_EQ(hi.width, INT32_MAX);
    EXPECT_GT(lo.width, 0);
    EXPECT_GT(lo.height, 0);
    RoiSize d;
    ASSERT_EQ(zyliGetPyramidDownROI({INT32_MAX, 1}, &d, 1.01f), StatusOk);
    EXPECT_GT(d.width, 0);
}

// Sizes far beyond single precision, and a NaN rate (which the checks let
// through), are found without walking one size at a time from an estimate
// billions of sizes off: each call returns at once with the size whose up
// range holds the source.
TEST(PyramidGeometry, DownSizeFarFromItsEstimate)
{
    struct Case {
        // A float has 24 significant bits. Near 2^40 its neighbours are 131072 apart, so the extra
        // 12345 in the last case vanishes on conversion; from 2^62 upwards they are 2^39 apart. An
        // answer computed in float alone can thus be far from the right layer.
        int64_t s;
        float r;
    } cases[] = {{193914280475287624, 9.529f}, {int64_t(1) << 62, 1.01f}, {INT64_MAX, 7.5f},
                 {(int64_t(1) << 40) + 12345, 3.3f}};
    for (const auto& c : cases) {
        RoiSizeL d, lo, hi;
        // The height is about a fifth of the width, so each case tries two magnitudes. Dividing
        // before adding 1 keeps it positive and clear of overflow, even for INT64_MAX.
        ASSERT_EQ(zyliGetPyramidDownROI_L({c.s, c.s / 5 + 1}, &d, c.r), StatusOk);
        ASSERT_EQ(zyliGetPyramidUpROI_L(d, &lo, &hi, c.r), StatusOk);
        // The answer is judged by its up range and not by a literal. For the source INT64_MAX the
        // upper end has to be INT64_MAX itself, so saturation is exercised here as well.
        EXPECT_TRUE(lo.width <= c.s && c.s <= hi.width) << c.s << " rate " << c.r;
        EXPECT_TRUE(lo.height <= c.s / 5 + 1 && c.s / 5 + 1 <= hi.height) << c.s << " rate " << c.r;
    }
    // Every ordered comparison with NaN is false, which is how such a rate gets past a range
    // check. The result expected for it is 1 on the sides compared, however large the source.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RoiSize d{};
    ASSERT_EQ(zyliGetPyramidDownROI({5, 5}, &d, nan), StatusOk);
    EXPECT_EQ(d.width, 1);
    RoiSizeL dl{};
    ASSERT_EQ(zyliGetPyramidDownROI_L({INT64_MAX / 2, 3}, &dl, nan), StatusOk);
    EXPECT_EQ(dl.width, 1);
    EXPECT_EQ(dl.height, 1);
}

// ---- Descriptor --------------------------------------------------------------

TEST(PyramidDescriptor, SizesLayersAndRates)
{
    int32_t ds = 0, bs = 0;
    // The descriptor size follows the layers that really exist, not the level asked for: 152 + 52
    // * 10 = 672 for level 20, and 152 + 52 * 3 = 308 for level 3. The buffer is 8 bytes times the
    // width, 640 * 8 = 5120.
    ASSERT_EQ(zyliPyramidGetSize(&ds, &bs, 20, {640, 480}, 2.0f), StatusOk);
    EXPECT_EQ(ds, 672);
    EXPECT_EQ(bs, 5120);
    ASSERT_EQ(zyliPyramidGetSize(&ds, &bs, 3, {640, 480}, 2.0f), StatusOk);
    EXPECT_EQ(ds, 308);

    // Each entry halves the one before and rounds up, as in 20 x 15 to 10 x 8 and 5 x 4 to 3 x 2.
    // There are eleven sizes, so the last layer has index 10.
    const RoiSize chain[] = {{640, 480}, {320, 240}, {160, 120}, {80, 60}, {40, 30}, {20, 15},
                             {10, 8},    {5, 4},     {3, 2},     {2, 1},   {1, 1}};
    for (int level : {20, 3}) {
        ASSERT_EQ(zyliPyramidGetSize(&ds, &bs, level, {640, 480}, 2.0f), StatusOk);
        // An odd start: the descriptor is not aligned up.
        std::vector<uint8_t> mem(size_t(ds) + 1, 0xEE), buf(size_t(bs), 0xEE);
        PyramidState* p = nullptr;
        ASSERT_EQ(zyliPyramidInit(&p, level, {640, 480}, 2.0f, mem.data(), buf.data()), StatusOk);
        ASSERT_EQ(reinterpret_cast<uint8_t*>(p), mem.data());
        PyramidState st;
        // The header is copied out bytewise, so the check does not depend on the alignment of the
        // byte storage. The pointers inside the copy still lead into mem, which is what the range
        // checks below rely on.
        std::memcpy(&st, p, sizeof st);
        // Level 20 is cut to 10, where the chain reaches 1 x 1; level 3 is reached in full.
        const int top = level == 20 ? 10 : 3;
        EXPECT_EQ(st.topLevel, top);
        EXPECT_EQ(st.layerState, nullptr);
        for (int i = 0; i <= top; ++i) {
            EXPECT_EQ(st.layerSizes[i].width, chain[i].width);
            EXPECT_EQ(st.layerSizes[i].height, chain[i].height);
            // Init fills in sizes and rates but leaves the images null and the steps 0 for each
            // layer.
            EXPECT_EQ(st.layerImages[i], nullptr);
            EXPECT_EQ(st.layerSteps[i], 0);
            // The rate stored per layer is the scale against the base image, not the factor
            // between neighbours: 1, 0.5, 0.25 and so on to 1/1024 for layer 10. Powers of two are
            // exact in floating point, so equality is the right comparison.
            EXPECT_EQ(st.layerRates[i], std::ldexp(1.0, -i));
            for (const void* a : {static_cast<const void*>(&st.layerSizes[i]), static_cast<const void*>(&st.layerRates[i])}) {
                EXPECT_GE(static_cast<const uint8_t*>(a), mem.data() + 44);
                EXPECT_LT(static_cast<const uint8_t*>(a), mem.data() + ds);
            }
            // This is the address just past the step entry of layer i, so it may equal the end of
            // the descriptor but not pass it.
            EXPECT_LE(reinterpret_cast<const uint8_t*>(&st.layerSteps[i] + 1), mem.data() + ds);
        }
        // The whole chain goes through the work buffer, whatever the level.
        for (int i = 0; i < 11; ++i) {
            RoiSize s;
            // Entries are 8 bytes, two int32 sides. The buffer began as 0xEE bytes, so an entry
            // that was not written could not match the chain, and all eleven are expected even
            // when the level is 3.
            std::memcpy(&s, buf.data() + 8 * i, 8);
            EXPECT_EQ(s.width, chain[i].width);
            EXPECT_EQ(s.height, chain[i].height);
        }
    }
}

TEST(PyramidDescriptor, SixtyFourBitFormAndSmallBases)
{
    int64_t ds = 0, bs = 0;
    // A 1 x 1 base has no smaller layer, so asking for 4 levels yields layer 0 alone: 152 bytes
    // with no 52-byte share, and a buffer for a single 16-byte size.
    ASSERT_EQ(zyliPyramidGetSize_L(&ds, &bs, 4, {1, 1}, 2.0f), StatusOk);
    EXPECT_EQ(ds, 152);
    EXPECT_EQ(bs, 16);
    // The offsets 0, 5, 10 and 15 move the descriptor to different alignments. The size table must
    // still land on a 16-byte boundary, and the reported size must leave room for the padding this
    // takes.
    for (size_t off = 0; off < 16; off += 5) {
        std::vector<uint8_t> mem(size_t(ds) + off);
        std::vector<uint8_t> buf(static_cast<size_t>(bs));
        PyramidState* p = nullptr;
        ASSERT_EQ(zyliPyramidInit_L(&p, 4, {1, 1}, 2.0f, mem.data() + off, buf.data()), StatusOk);
        PyramidState st;
        std::memcpy(&st, p, sizeof st);
        EXPECT_EQ(st.topLevel, 0);
        // The 64-bit form keeps 64-bit sizes and steps behind the same pointer members, so they
        // have to be cast before they are read.
        const auto* sizes = reinterpret_cast<const RoiSizeL*>(st.layerSizes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(sizes) % 16, 0u);
        EXPECT_EQ(sizes[0].width, 1);
        EXPECT_EQ(st.layerRates[0], 1.0);
        EXPECT_EQ(reinterpret_cast<const int64_t*>(st.layerSteps)[0], 0);
        EXPECT_LE(reinterpret_cast<const uint8_t*>(reinterpret_cast<const int64_t*>(st.layerSteps) + 1),
                  mem.data() + off + ds);
    }
    int32_t d32, b32;
    ASSERT_EQ(zyliPyramidGetSize(&d32, &b32, 9, {5, 5}, 1.5f), StatusOk);
    // At rate 1.5 the base 5 shrinks as 5, 4, 3, 2, 1. That is four steps, so the requested level
    // 9 counts as 4.
    EXPECT_EQ(d32, 52 * 4 + 152);
}

TEST(PyramidDescriptor, ArgumentChecksInOrder)
{
    // The order is pointers, sizes, then level and rate, and the level must be at least 1. Init
    // also insists on the work buffer. After all the refused Init calls p is still null, so a
    // failed call hands out no descriptor.
    int32_t a = 0, b = 0;
    uint8_t mem[1024], buf[1024];
    PyramidState* p = nullptr;
    EXPECT_EQ(zyliPyramidGetSize(nullptr, &b, 0, {0, 0}, 0.0f), StatusNullPointer);
    EXPECT_EQ(zyliPyramidGetSize(&a, &b, 0, {0, 3}, 0.0f), StatusBadSize);
    EXPECT_EQ(zyliPyramidGetSize(&a, &b, 0, {3, 3}, 2.0f), StatusBadArgument);
    EXPECT_EQ(zyliPyramidGetSize(&a, &b, -1, {3, 3}, 2.0f), StatusBadArgument);
    EXPECT_EQ(zyliPyramidGetSize(&a, &b, 1, {3, 3}, 1.0f), StatusBadArgument);
    EXPECT_EQ(zyliPyramidInit(&p, 1, {3, 3}, 2.0f, mem, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliPyramidInit(nullptr, 1, {3, 3}, 2.0f, mem, buf), StatusNullPointer);
    EXPECT_EQ(zyliPyramidInit(&p, 0, {0, 3}, 2.0f, mem, buf), StatusBadSize);
    EXPECT_EQ(zyliPyramidInit(&p, 0, {3, 3}, 2.0f, mem, buf), StatusBadArgument);
    EXPECT_EQ(zyliPyramidInit(&p, 2, {3, 3}, 12.0f, mem, buf), StatusBadArgument);
    EXPECT_EQ(p, nullptr);
}

// ---- Layer-down sizes and Init -----------------------------------------------

using GetSize32 = StatusCode (*)(RoiSize, float, int32_t, int32_t*, int32_t*);

// One function type covers the pixel types and channel counts, which lets one loop apply the same
// checks to each of them.
struct Kind {
    const char* name;
    GetSize32 f;
};
// One-channel forms sit at the even indexes and three-channel forms at the odd ones. The
// small-image loop below steps by 2 and depends on this order.
const Kind kKinds[] = {{"8u C1", zyliPyramidLayerDownGetSize_8u_C1R},   {"8u C3", zyliPyramidLayerDownGetSize_8u_C3R},
                       {"16u C1", zyliPyramidLayerDownGetSize_16u_C1R}, {"16u C3", zyliPyramidLayerDownGetSize_16u_C3R},
                       {"32f C1", zyliPyramidLayerDownGetSize_32f_C1R}, {"32f C3", zyliPyramidLayerDownGetSize_32f_C3R}};

TEST(PyramidLayerDownState, SizesOfWorkedCases)
{
    int32_t s = 0, b = 0;
    ASSERT_EQ(zyliPyramidLayerDownGetSize_8u_C1R({640, 480}, 2.0f, 5, &s, &b), StatusOk);
    // The sum comes to 631390 bytes, of which 614400 are the 2 * 640 * 480 term that grows with
    // the image area. The buffer is again 8 bytes times the width, and the 64-bit form further
    // down needs twice that, 10240.
    EXPECT_EQ(s, 408 + 2 * 640 * 480 + 4 * 5 * 640 + 2 * 5 * 7 + 176 * 5 + 96 * 2 + 4 * 640 + 80);
    EXPECT_EQ(b, 5120);
    ASSERT_EQ(zyliPyramidLayerDownGetSize_8u_C1R({100, 4}, 2.0f, 3, &s, &b), StatusOk);
    EXPECT_EQ(s, 3960);
    EXPECT_EQ(b, 800);
    ASSERT_EQ(zyliPyramidLayerDownGetSize_8u_C1R({4, 4}, 2.0f, 3, &s, &b), StatusOk);
    EXPECT_EQ(s, 1296);
    EXPECT_EQ(b, 32);
    int64_t sl = 0, bl = 0;
    ASSERT_EQ(zyliPyramidLayerDownGetSize_32f_C1R_L({640, 480}, 2.0f, 5, &sl, &bl), StatusOk);
    EXPECT_EQ(sl, 1246204);
    EXPECT_EQ(bl, 10240);

    // Small-image states leave the buffer size alone.
    const int32_t want[] = {1233, -1, 1330, -1, 1384, -1};
    for (int i = 0; i < 6; i += 2) {
        // A 3 x 3 image under five taps is a small-image case: the call succeeds but does not
        // touch b. A caller has to preset the variable, or it would go on with an indeterminate
        // size.
        b = -77;
        ASSERT_EQ(kKinds[i].f({3, 3}, 2.0f, 5, &s, &b), StatusOk);
        EXPECT_EQ(s, want[i]) << kKinds[i].name;
        EXPECT_EQ(b, -77);
    }
    bl = -77;
    ASSERT_EQ(zyliPyramidLayerDownGetSize_32f_C1R_L({3, 3}, 2.0f, 5, &sl, &bl), StatusOk);
    EXPECT_EQ(sl, 1360);
    EXPECT_EQ(bl, -77);
}

TEST(PyramidLayerDownState, GetSizeChecksInOrder)
{
    int32_t s = -1, b = -1;
    for (const auto& k : kKinds) {
        EXPECT_EQ(k.f({0, 0}, 0.0f, 4, nullptr, &b), StatusNullPointer) << k.name;
        EXPECT_EQ(k.f({0, 3}, 0.0f, 4, &s, &b), StatusBadSize) << k.name;
        EXPECT_EQ(k.f({9, 9}, 1.0f, 5, &s, &b), StatusBadArgument) << k.name;
        // The kernel length must be odd and greater than 1, so 4 and 1 are both refused.
        EXPECT_EQ(k.f({9, 9}, 2.0f, 4, &s, &b), StatusBadArgument) << k.name;
        EXPECT_EQ(k.f({9, 9}, 2.0f, 1, &s, &b), StatusBadArgument) << k.name;
        EXPECT_EQ(k.f({9, 9}, 10.0f, 5, &s, &b), StatusOk) << k.name;
        // An answer beyond int32 is refused, not wrapped.
        EXPECT_EQ(k.f({60000, 60000}, 2.0f, 5, &s, &b), StatusBadSize) << k.name;
    }
}

// Reads of the state's documented fields.
struct StateView {
    const uint8_t* p;
    // The bytes are copied out at a fixed offset, so the state's type need not be complete here
    // and the field need not be aligned.
    template <class X>
    X at(size_t off) const
    {
        X x;
        std::memcpy(&x, p + off, sizeof x);
        return x;
    }
    const void* taps() const { return at<const void*>(0); }
    const uint8_t* record() const { return at<const uint8_t*>(16); }
    const RoiSize* levels() const { return at<const RoiSize*>(24); }
    int32_t levelCount() const { return at<int32_t>(32); }
    // This follows the record pointer and reads inside the record, so the tests call it just for
    // states that have left the small-image case.
    int32_t fusedMode() const { return StateView{record()}.at<int32_t>(68); }
    int32_t ready() const { return at<int32_t>(60); }
};

struct IntInit {
    std::vector<int16_t> kernel;
    RoiSize size;
    float rate;
    // The two columns are the same shape at different scales: normalised taps add up to 8192 for
    // bytes and 4096 for words.
    std::vector<int16_t> want8, want16;
    int32_t status;
    int32_t fused; // -1: small case
};

// Taps of sum 16 become 1 * 8192 / 16 = 512 and so on, while a sum of zero, as in -1 2 -1, leaves
// them unscaled. The second half is taken from the first: 1 4 6 9 9 is stored like 1 4 6 4 1, and
// the positive status 38 reports this although the state is usable. The fused mode needs a rate of
// practically 2: 2.00001 still gets it, 2.00003 does not.
TEST(PyramidLayerDownState, InitNormalisesMirrorsAndPicksTheFusedMode)
{
    const IntInit cases[] = {
        {{1, 4, 6, 4, 1}, {640, 480}, 2.0f, {512, 2048, 3072, 2048, 512}, {256, 1024, 1536, 1024, 256}, 0, 11},
        {{1, 4, 6, 4, 1}, {640, 480}, 1.5f, {512, 2048, 3072, 2048, 512}, {256, 1024, 1536, 1024, 256}, 0, 0},
        {{1, 4, 6, 9, 9}, {640, 480}, 2.0f, {512, 2048, 3072, 2048, 512}, {256, 1024, 1536, 1024, 256}, 38, 11},
        {{1, 2, 1}, {40, 30}, 2.00001f, {2048, 4096, 2048}, {1024, 2048, 1024}, 0, 1},
        {{1, 2, 3}, {40, 30}, 2.00003f, {2048, 4096, 2048}, {1024, 2048, 1024}, 38, 0},
        {{-1, 2, -1}, {40, 30}, 2.0f, {-1, 2, -1}, {-1, 2, -1}, 0, 1},
        {{1, 4, 6, 4, 1}, {5, 100}, 2.0f, {512, 2048, 3072, 2048, 512}, {256, 1024, 1536, 1024, 256}, 0, -1},
    };
    for (const auto& c : cases) {
        for (bool is16 : {false, true}) {
            const int k = int(c.kernel.size());
            int32_t ss = 0, bs = 0;
            auto gs = is16 ? zyliPyramidLayerDownGetSize_16u_C1R : zyliPyramidLayerDownGetSize_8u_C1R;
            auto in = is16 ? zyliPyramidLayerDownInit_16u_C1R : zyliPyramidLayerDownInit_8u_C1R;
            ASSERT_EQ(gs(c.size, c.rate, k, &ss, &bs), StatusOk);
            std::vector<uint64_t> mem(size_t(ss) / 8 + 2);
            std::vector<uint8_t> buf(size_t(std::max<int32_t>(bs, 1)));
            PyramidDownState* st = nullptr;
            // The state starts 8 bytes into the storage, yet the tap copy must lie on a 32-byte
            // boundary, so the alignment has to come from padding within the state. The two spare
            // words in mem cover this shift and the division's remainder.
            uint8_t* m = reinterpret_cast<uint8_t*>(mem.data()) + 8;
            ASSERT_EQ(in(&st, c.size, c.rate, c.kernel.data(), k, 2, m, c.fused < 0 ? nullptr : buf.data()), c.status);
            ASSERT_EQ(reinterpret_cast<uint8_t*>(st), m);
            const StateView v{m};
            EXPECT_EQ(v.ready(), 1);
            const auto* taps = static_cast<const int16_t*>(v.taps());
            EXPECT_EQ(reinterpret_cast<uintptr_t>(taps) % 32, 0u);
            const auto& want = is16 ? c.want16 : c.want8;
            for (int i = 0; i < k; ++i)
                EXPECT_EQ(taps[i], want[size_t(i)]) << "tap " << i << (is16 ? " 16u" : " 8u");
            if (c.fused < 0) {
                // The small case has no level table, and the remaining fields belong to the table
                // case, so the loop moves on here.
                EXPECT_EQ(v.levels(), nullptr);
                continue;
            }
            EXPECT_EQ(v.fusedMode(), c.fused);
            // The count doubles as the index of the last level, which is 1 x 1, so the table has
            // one entry more than n.
            const int n = v.levelCount();
            EXPECT_EQ(v.levels()[0].width, c.size.width);
            EXPECT_EQ(v.levels()[n].width, 1);
            EXPECT_EQ(v.levels()[n].height, 1);
            // Tap tables: centre first, eight int16 copies, four float copies.
            const uint8_t* rec = v.record();
            const auto* tt = StateView{rec}.at<const int16_t*>(32);
            const auto* tf = StateView{rec}.at<const float*>(40);
            // The kernel is symmetric, so the tables store just the centre and one side. With five
            // taps, j = 2 looks at entries 16 to 23 of the int16 table, each 512 for bytes.
            for (int j = 0; j <= k / 2; ++j) {
                for (int q = 0; q < 8; ++q)
                    EXPECT_EQ(tt[8 * j + q], want[size_t(k / 2 + j)]);
                for (int q = 0; q < 4; ++q)
                    EXPECT_EQ(tf[4 * j + q], float(want[size_t(k / 2 + j)]));
            }
        }
    }
}

TEST(PyramidLayerDownState, FloatInitAndChecks)
{
    const float k121[] = {0.25f, 0.5f, 0.25f};
    const float k1m1[] = {-1.0f, 2.0f, -1.0f};
    const float k14641[] = {1, 4, 6, 4, 1};
    int32_t ss, bs;
    ASSERT_EQ(zyliPyramidLayerDownGetSize_32f_C1R({64, 48}, 2.0f, 5, &ss, &bs), StatusOk);
    // The memory is sized once, for 64 x 48 floats with five taps, and reused by each later Init
    // in this test. A case that needs more must query its own size.
    std::vector<uint64_t> mem(size_t(ss) / 8 + 2);
    std::vector<uint8_t> buf(static_cast<size_t>(bs));
    uint8_t* m = reinterpret_cast<uint8_t*>(mem.data()) + 8;
    PyramidDownState* st = nullptr;
    // A sum of 1 and a sum of 0 both have to leave the float taps exactly as given.
    for (const float* kk : {k121, k1m1}) {
        ASSERT_EQ(zyliPyramidLayerDownInit_32f_C1R(&st, {64, 48}, 2.0f, kk, 3, 2, m, buf.data()), StatusOk);
        const auto* taps = static_cast<const float*>(StateView{m}.taps());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(taps[i], kk[i]);
    }
    ASSERT_EQ(zyliPyramidLayerDownInit_32f_C1R(&st, {64, 48}, 2.0f, k14641, 5, 2, m, buf.data()), StatusOk);
    // The same kernel gives mode 11 in the integer forms above, while floats report the plain mode
    // 1.
    EXPECT_EQ(StateView{m}.fusedMode(), 1);
    const auto* taps = static_cast<const float*>(StateView{m}.taps());
    EXPECT_EQ(taps[0], 0.0625f);
    EXPECT_EQ(taps[2], 0.375f);

    // Mode first, then pointers, then the buffer (only for the table case,
    // decided before the size checks), then size, then the rest.
    st = nullptr;
    const int16_t k5[] = {1, 4, 6, 4, 1};
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(nullptr, {0, 0}, 0.0f, nullptr, 4, 1, nullptr, nullptr), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {9, 9}, 2.0f, nullptr, 5, 2, m, buf.data()), StatusNullPointer);
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {9, 9}, 2.0f, k5, 5, 2, m, nullptr), StatusNullPointer);
    // A width of 0 counts as a small image, so the null buffer is not objected to and the size
    // check answers. The 9 x 9 call just before is a table case and fails on the buffer.
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {0, 10}, 2.0f, k5, 5, 2, m, nullptr), StatusBadSize);
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {9, 9}, 1.0f, k5, 5, 2, m, buf.data()), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {9, 9}, 2.0f, k5, 4, 2, m, buf.data()), StatusBadArgument);
    EXPECT_EQ(zyliPyramidLayerDownInit_32f_C1R_L(&st, {9, 9}, 2.0f, k14641, 1, 2, m, buf.data()), StatusBadArgument);
    EXPECT_EQ(st, nullptr);
    // A small-image state needs no buffer.
    EXPECT_EQ(zyliPyramidLayerDownInit_8u_C1R(&st, {5, 100}, 2.0f, k5, 5, 2, m, nullptr), StatusOk);
}

} // namespace
