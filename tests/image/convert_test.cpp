/*
 * Checks the plain pixel conversions against a small reference that either casts directly or
 * clamps in 64-bit integers. One table binds each entry point to its source type, destination type
 * and layout, and a generic callable is run over it, so a new row puts a conversion under all the
 * shared checks. A second test pins literal values, so that a mistake in the reference cannot hide
 * a matching one in the library. The remaining tests cover rounding modes, large regions with
 * streamed output, and element counts beyond int32; the streaming test uses the reference again,
 * while the other two carry their own expected values.
 */
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

using namespace zyltest;

namespace {

// The source value in the destination type: exact, rounded to float in the
// current mode (32-bit integers), or clamped to the destination's range.
template <class S, class D>
D refPlain(S x)
{
    if constexpr (std::is_floating_point_v<D>) {
        // For a 32-bit integer source this cast rounds in whatever mode is active when it runs, so
        // the result is comparable only with a conversion made under the same mode.
        return static_cast<D>(x);
    } else {
        // Both bounds and the value are widened to int64_t, which holds every 32-bit signed and
        // unsigned value, so the comparisons below never mix signedness. For int8_t to uint32_t
        // the bounds are 0 and 4294967295, and -128 becomes 0; for int32_t to int8_t, 40000
        // becomes 127.
        const int64_t lo = int64_t(std::numeric_limits<D>::min()), hi = int64_t(std::numeric_limits<D>::max());
        const int64_t v = int64_t(x);
        return static_cast<D>(v < lo ? lo : (v > hi ? hi : v));
    }
}

// Calls run once per table row. Each row yields a ConvCase of different types, so run must be a
// generic callable. The entry point is given twice, as text and as a function, and nothing checks
// that the two agree: a row copied and only half edited would report failures under the wrong
// name. The types must also fit the signature of the function.
template <class F>
void forEveryPlainConversion(F run)
{
    run(convCase<uint8_t, int16_t>("zyliConvert_8u16s_C1R", Lay::C1, true, false, zyliConvert_8u16s_C1R));
    run(convCase<uint8_t, int16_t>("zyliConvert_8u16s_C3R", Lay::C3, true, true, zyliConvert_8u16s_C3R));
    run(convCase<uint8_t, int16_t>("zyliConvert_8u16s_C4R", Lay::C4, true, true, zyliConvert_8u16s_C4R));
    run(convCase<uint8_t, int16_t>("zyliConvert_8u16s_AC4R", Lay::AC4, true, false, zyliConvert_8u16s_AC4R));
    run(convCase<uint8_t, uint16_t>("zyliConvert_8u16u_C1R", Lay::C1, true, false, zyliConvert_8u16u_C1R));
    run(convCase<uint8_t, uint16_t>("zyliConvert_8u16u_C3R", Lay::C3, true, true, zyliConvert_8u16u_C3R));
    run(convCase<uint8_t, uint16_t>("zyliConvert_8u16u_C4R", Lay::C4, true, true, zyliConvert_8u16u_C4R));
    run(convCase<uint8_t, uint16_t>("zyliConvert_8u16u_AC4R", Lay::AC4, true, false, zyliConvert_8u16u_AC4R));
    run(convCase<uint8_t, int32_t>("zyliConvert_8u32s_C1R", Lay::C1, true, false, zyliConvert_8u32s_C1R));
    run(convCase<uint8_t, int32_t>("zyliConvert_8u32s_C3R", Lay::C3, true, true, zyliConvert_8u32s_C3R));
    run(convCase<uint8_t, int32_t>("zyliConvert_8u32s_C4R", Lay::C4, true, true, zyliConvert_8u32s_C4R));
    run(convCase<uint8_t, int32_t>("zyliConvert_8u32s_AC4R", Lay::AC4, true, false, zyliConvert_8u32s_AC4R));
    run(convCase<uint8_t, float>("zyliConvert_8u32f_C1R", Lay::C1, true, false, zyliConvert_8u32f_C1R));
    run(convCase<uint8_t, float>("zyliConvert_8u32f_C3R", Lay::C3, true, true, zyliConvert_8u32f_C3R));
    run(convCase<uint8_t, float>("zyliConvert_8u32f_C4R", Lay::C4, true, true, zyliConvert_8u32f_C4R));
    run(convCase<uint8_t, float>("zyliConvert_8u32f_AC4R", Lay::AC4, true, false, zyliConvert_8u32f_AC4R));
    run(convCase<int8_t, int32_t>("zyliConvert_8s32s_C1R", Lay::C1, true, false, zyliConvert_8s32s_C1R));
    run(convCase<int8_t, int32_t>("zyliConvert_8s32s_C3R", Lay::C3, true, false, zyliConvert_8s32s_C3R));
    run(convCase<int8_t, int32_t>("zyliConvert_8s32s_C4R", Lay::C4, true, false, zyliConvert_8s32s_C4R));
    run(convCase<int8_t, int32_t>("zyliConvert_8s32s_AC4R", Lay::AC4, true, false, zyliConvert_8s32s_AC4R));
    run(convCase<int8_t, float>("zyliConvert_8s32f_C1R", Lay::C1, true, false, zyliConvert_8s32f_C1R));
    run(convCase<int8_t, float>("zyliConvert_8s32f_C3R", Lay::C3, true, false, zyliConvert_8s32f_C3R));
    run(convCase<int8_t, float>("zyliConvert_8s32f_C4R", Lay::C4, true, false, zyliConvert_8s32f_C4R));
    run(convCase<int8_t, float>("zyliConvert_8s32f_AC4R", Lay::AC4, true, false, zyliConvert_8s32f_AC4R));
    run(convCase<uint16_t, int32_t>("zyliConvert_16u32s_C1R", Lay::C1, false, false, zyliConvert_16u32s_C1R));
    run(convCase<uint16_t, int32_t>("zyliConvert_16u32s_C3R", Lay::C3, false, false, zyliConvert_16u32s_C3R));
    run(convCase<uint16_t, int32_t>("zyliConvert_16u32s_C4R", Lay::C4, false, false, zyliConvert_16u32s_C4R));
    run(convCase<uint16_t, int32_t>("zyliConvert_16u32s_AC4R", Lay::AC4, false, false, zyliConvert_16u32s_AC4R));
    run(convCase<uint16_t, float>("zyliConvert_16u32f_C1R", Lay::C1, true, false, zyliConvert_16u32f_C1R));
    run(convCase<uint16_t, float>("zyliConvert_16u32f_C3R", Lay::C3, true, true, zyliConvert_16u32f_C3R));
    run(convCase<uint16_t, float>("zyliConvert_16u32f_C4R", Lay::C4, true, true, zyliConvert_16u32f_C4R));
    run(convCase<uint16_t, float>("zyliConvert_16u32f_AC4R", Lay::AC4, true, false, zyliConvert_16u32f_AC4R));
    run(convCase<int16_t, int32_t>("zyliConvert_16s32s_C1R", Lay::C1, false, false, zyliConvert_16s32s_C1R));
    run(convCase<int16_t, int32_t>("zyliConvert_16s32s_C3R", Lay::C3, false, false, zyliConvert_16s32s_C3R));
    run(convCase<int16_t, int32_t>("zyliConvert_16s32s_C4R", Lay::C4, false, false, zyliConvert_16s32s_C4R));
    run(convCase<int16_t, int32_t>("zyliConvert_16s32s_AC4R", Lay::AC4, false, false, zyliConvert_16s32s_AC4R));
    run(convCase<int16_t, float>("zyliConvert_16s32f_C1R", Lay::C1, true, false, zyliConvert_16s32f_C1R));
    run(convCase<int16_t, float>("zyliConvert_16s32f_C3R", Lay::C3, true, false, zyliConvert_16s32f_C3R));
    run(convCase<int16_t, float>("zyliConvert_16s32f_C4R", Lay::C4, true, false, zyliConvert_16s32f_C4R));
    run(convCase<int16_t, float>("zyliConvert_16s32f_AC4R", Lay::AC4, true, false, zyliConvert_16s32f_AC4R));
    run(convCase<int8_t, int16_t>("zyliConvert_8s16s_C1R", Lay::C1, false, false, zyliConvert_8s16s_C1R));
    run(convCase<int8_t, double>("zyliConvert_8s64f_C1R", Lay::C1, true, false, zyliConvert_8s64f_C1R));
    run(convCase<uint16_t, uint32_t>("zyliConvert_16u32u_C1R", Lay::C1, false, false, zyliConvert_16u32u_C1R));
    // From here two rows have 32-bit sources and a float destination, where not every value is
    // representable: above 2^24 the reference rounds instead of reproducing the source exactly.
    run(convCase<int32_t, float>("zyliConvert_32s32f_C1R", Lay::C1, false, false, zyliConvert_32s32f_C1R));
    run(convCase<uint32_t, float>("zyliConvert_32u32f_C1R", Lay::C1, false, false, zyliConvert_32u32f_C1R));
    // The narrowing rows start here. The reference takes its clamping branch, so 256 and 32767
    // both expect 255 as uint8_t, and negative sources expect 0.
    run(convCase<int16_t, uint8_t>("zyliConvert_16s8u_C1R", Lay::C1, true, false, zyliConvert_16s8u_C1R));
    run(convCase<int16_t, uint8_t>("zyliConvert_16s8u_C3R", Lay::C3, true, true, zyliConvert_16s8u_C3R));
    run(convCase<int16_t, uint8_t>("zyliConvert_16s8u_C4R", Lay::C4, true, true, zyliConvert_16s8u_C4R));
    run(convCase<int16_t, uint8_t>("zyliConvert_16s8u_AC4R", Lay::AC4, true, false, zyliConvert_16s8u_AC4R));
    run(convCase<uint16_t, uint8_t>("zyliConvert_16u8u_C1R", Lay::C1, true, false, zyliConvert_16u8u_C1R));
    run(convCase<uint16_t, uint8_t>("zyliConvert_16u8u_C3R", Lay::C3, true, true, zyliConvert_16u8u_C3R));
    run(convCase<uint16_t, uint8_t>("zyliConvert_16u8u_C4R", Lay::C4, true, true, zyliConvert_16u8u_C4R));
    run(convCase<uint16_t, uint8_t>("zyliConvert_16u8u_AC4R", Lay::AC4, true, false, zyliConvert_16u8u_AC4R));
    run(convCase<int32_t, uint8_t>("zyliConvert_32s8u_C1R", Lay::C1, true, false, zyliConvert_32s8u_C1R));
    run(convCase<int32_t, uint8_t>("zyliConvert_32s8u_C3R", Lay::C3, true, false, zyliConvert_32s8u_C3R));
    run(convCase<int32_t, uint8_t>("zyliConvert_32s8u_C4R", Lay::C4, true, false, zyliConvert_32s8u_C4R));
    run(convCase<int32_t, uint8_t>("zyliConvert_32s8u_AC4R", Lay::AC4, true, false, zyliConvert_32s8u_AC4R));
    run(convCase<int32_t, int8_t>("zyliConvert_32s8s_C1R", Lay::C1, true, false, zyliConvert_32s8s_C1R));
    run(convCase<int32_t, int8_t>("zyliConvert_32s8s_C3R", Lay::C3, true, false, zyliConvert_32s8s_C3R));
    run(convCase<int32_t, int8_t>("zyliConvert_32s8s_C4R", Lay::C4, true, false, zyliConvert_32s8s_C4R));
    run(convCase<int32_t, int8_t>("zyliConvert_32s8s_AC4R", Lay::AC4, true, false, zyliConvert_32s8s_AC4R));
    // Signed to unsigned: only the lower bound can act, since the largest source value always fits
    // the destination, except for int8_t to uint8_t where 127 also fits. Negative input is
    // expected as 0, not as its wrapped bit pattern.
    run(convCase<int8_t, uint8_t>("zyliConvert_8s8u_C1Rs", Lay::C1, false, false, zyliConvert_8s8u_C1Rs));
    run(convCase<int8_t, uint16_t>("zyliConvert_8s16u_C1Rs", Lay::C1, false, false, zyliConvert_8s16u_C1Rs));
    run(convCase<int8_t, uint32_t>("zyliConvert_8s32u_C1Rs", Lay::C1, false, false, zyliConvert_8s32u_C1Rs));
    run(convCase<int16_t, uint16_t>("zyliConvert_16s16u_C1Rs", Lay::C1, false, false, zyliConvert_16s16u_C1Rs));
    run(convCase<int16_t, uint32_t>("zyliConvert_16s32u_C1Rs", Lay::C1, false, false, zyliConvert_16s32u_C1Rs));
    run(convCase<int32_t, uint32_t>("zyliConvert_32s32u_C1Rs", Lay::C1, false, false, zyliConvert_32s32u_C1Rs));
}

} // namespace

TEST(ImageConvert, EveryPairLayoutAndForm)
{
    // The template lambda deduces S and D from the case, which is what lets it pick the matching
    // refPlain instance for every row.
    forEveryPlainConversion([]<class S, class D>(const ConvCase<S, D>& c) {
        checkConversion(c, refPlain<S, D>);
        checkConversionArgs(c);
    });
}

// Values the reference itself must get right.
TEST(ImageConvert, ExactValues)
{
    // Converts a single pixel, with steps of exactly one element. The type of want sets the
    // destination type, so the casts at the calls below must match the entry point's pointer type.
    // The unary plus in the message promotes 8-bit values to int, so that they print as numbers
    // and not as characters. A failed ASSERT leaves only this lambda, and the later calls still
    // run.
    const auto one = [](auto f, auto x, auto want) {
        decltype(want) got{};
        ASSERT_EQ(f(&x, int32_t(sizeof x), &got, int32_t(sizeof got), RoiSize{1, 1}), StatusOk);
        EXPECT_EQ(got, want) << +x;
    };
    // Both sides of each limit: -32768, -1 and 0 expect 0, while 255, 256 and 32767 expect 255.
    for (const int16_t x : {-32768, -1, 0, 255, 256, 32767})
        one(zyliConvert_16s8u_C1R, x, uint8_t(x < 0 ? 0 : (x > 255 ? 255 : x)));
    one(zyliConvert_16u8u_C1R, uint16_t(65535), uint8_t(255));
    // One below the int8_t minimum, so an off-by-one in the lower clamp shows; dropping the high
    // bits instead would give 127.
    one(zyliConvert_32s8s_C1R, int32_t(-129), int8_t(-128));
    one(zyliConvert_32s8s_C1R, int32_t(40000), int8_t(127));
    one(zyliConvert_32s8u_C1R, int32_t(INT32_MIN), uint8_t(0));
    one(zyliConvert_8s32f_C1R, int8_t(-128), -128.0f);
    one(zyliConvert_8s64f_C1R, int8_t(-128), -128.0);
    one(zyliConvert_16u32s_C1R, uint16_t(65535), int32_t(65535));
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218. The tie goes to the
    // even significand, 16777216, provided the test runs in the default round-to-nearest mode.
    one(zyliConvert_32s32f_C1R, int32_t(16777217), 16777216.0f);
    one(zyliConvert_32s32f_C1R, int32_t(INT32_MAX), 2147483648.0f);
    one(zyliConvert_32s32f_C1R, int32_t(INT32_MIN), -2147483648.0f);
    // The top of the uint32_t range rounds up to 2^32, a value outside the source type; a
    // conversion that read the bits as signed would give -1 instead.
    one(zyliConvert_32u32f_C1R, uint32_t(4294967295u), 4294967296.0f);
    // Halfway between 16777218 and 16777220. Here the even neighbour is the upper one, the
    // opposite direction from the signed tie above.
    one(zyliConvert_32u32f_C1R, uint32_t(16777219u), 16777220.0f);
    one(zyliConvert_8s32u_C1Rs, int8_t(-128), uint32_t(0));
    one(zyliConvert_32s32u_C1Rs, int32_t(INT32_MAX), uint32_t(INT32_MAX));
    one(zyliConvert_32s32u_C1Rs, int32_t(-1), uint32_t(0));
}

// 32-bit integers round to float in the caller's rounding mode, which the
// call leaves as it was; an unmasked inexact exception does not trap.
TEST(ImageConvert, IntegersToFloatInTheCallersMode)
{
    // Each value lies between two floats. The first two are ties that go opposite ways under
    // round-to-nearest, and the negative one tells rounding down from rounding toward zero:
    // -16777218 against -16777216. The last lies between 2147483520 and 2147483648.
    const int32_t s[4] = {16777217, 16777219, -16777217, 2147483647};
    // Two values have the top bit set, so they must be handled as unsigned. Floats are 256 apart
    // from 2^31 upward: 4294967295 lies between 4294967040 and 4294967296, and 2147483649 between
    // 2147483648 and 2147483904.
    const uint32_t u[4] = {16777217u, 16777219u, 4294967295u, 2147483649u};
    struct Mode {
        // The rounding-control bits, 13 and 14, already in their MXCSR position.
        uint32_t field;
        float s[4];
        float u[4];
    };
    // In order: to nearest, down, up and toward zero. Rounding down and toward zero agree on every
    // positive value here, so only the third signed element separates those two rows.
    const Mode modes[] = {
        {0x0000, {16777216.0f, 16777220.0f, -16777216.0f, 2147483648.0f}, {16777216.0f, 16777220.0f, 4294967296.0f, 2147483648.0f}},
        {0x2000, {16777216.0f, 16777218.0f, -16777218.0f, 2147483520.0f}, {16777216.0f, 16777218.0f, 4294967040.0f, 2147483648.0f}},
        {0x4000, {16777218.0f, 16777220.0f, -16777216.0f, 2147483648.0f}, {16777218.0f, 16777220.0f, 4294967296.0f, 2147483904.0f}},
        {0x6000, {16777216.0f, 16777218.0f, -16777216.0f, 2147483520.0f}, {16777216.0f, 16777218.0f, 4294967040.0f, 2147483648.0f}},
    };
    for (const Mode& m : modes) {
        // Every exception unmasked.
        const uint32_t csr = m.field;
        float ds[4], du[4];
        StatusCode st1 = -1, st2 = -1;
        // Only the two conversions run inside the callable. Their statuses and outputs are
        // captured and examined afterwards, which keeps the test framework's own code out of the
        // modified floating-point environment.
        const uint32_t after = runUnderMxcsr(csr, [&] {
            // A step of 16 bytes is one row of four 4-byte elements.
            st1 = zyliConvert_32s32f_C1R(s, 16, ds, 16, RoiSize{4, 1});
            st2 = zyliConvert_32u32f_C1R(u, 16, du, 16, RoiSize{4, 1});
        });
        EXPECT_EQ(st1, StatusOk);
        EXPECT_EQ(st2, StatusOk);
        // Bits outside kMxcsrControl are left out of the comparison; the rest must equal the value
        // set before the calls.
        EXPECT_EQ(after & kMxcsrControl, csr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ds[i], m.s[i]) << "mode " << m.field << " element " << i;
            EXPECT_EQ(du[i], m.u[i]) << "mode " << m.field << " element " << i;
        }
    }
}

// Regions that outgrow the largest cache stream their destinations; the
// values are those of the ordinary stores, whatever the alignment of rows.
TEST(ImageConvert, StreamedRegions)
{
    const CacheAnswer small(StatusOk, 4096);
    // 601 * 300 elements make at least 180300 destination bytes, far above the 4096 given to the
    // cache answer. In all four conversions below a destination row is not a multiple of 16 bytes,
    // so rows also have a tail.
    const RoiSize r{601, 300};
    const auto check = []<class S, class D>(const ConvCase<S, D>& c, RoiSize roi) {
        GuardedImage<S> src(roi.width, roi.height, c.stored);
        src.fillRandom();
        // The second pass offsets the destination by one element, which is 1 byte for uint8_t and
        // 4 for float, so each conversion is tried at two starting positions with the same source.
        for (int shift = 0; shift < 2; ++shift) {
            GuardedImage<D> dst(roi.width, roi.height, c.stored, shift * int(sizeof(D)));
            dst.fillRandom();
            // Taken after the random fill and before the call, because the check for writes
            // outside the region compares against this state.
            const auto before = dst.snapshot();
            ASSERT_EQ(c.call(src.ptr(), src.step(), dst.ptr(), dst.step(), roi), StatusOk);
            dst.expectOnlyRegion(before, 0, c.name);
            // Mismatches are counted and reported once; a separate failure for each element could
            // flood the log, as the four-channel case alone has 721200 of them.
            int bad = 0;
            // x counts elements, not pixels: with three channels, x = 7 is pixel 2, channel 1.
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width * c.stored; ++x)
                    if (dst.at(x / c.stored, y, x % c.stored) != refPlain<S, D>(src.at(x / c.stored, y, x % c.stored)))
                        ++bad;
            EXPECT_EQ(bad, 0) << c.name;
        }
    };
    // Read before the first conversion, so that a rise can only come from that call. Without this
    // check the values could all match while the streaming path was never considered.
    const int queries = cacheQueries();
    check(convCase<uint8_t, float>("8u32f_C1R", Lay::C1, true, false, zyliConvert_8u32f_C1R), r);
    EXPECT_GT(cacheQueries(), queries); // the streaming decision was made
    check(convCase<int16_t, float>("16s32f_C3R", Lay::C3, true, false, zyliConvert_16s32f_C3R), r);
    check(convCase<uint8_t, int16_t>("8u16s_C4R", Lay::C4, true, true, zyliConvert_8u16s_C4R), r);
    check(convCase<int32_t, uint8_t>("32s8u_C1R", Lay::C1, true, false, zyliConvert_32s8u_C1R), r);
}

// A region whose rows lie back to back and which holds more elements than
// an int32 counts is converted in full (in pieces through the signal
// library's conversion, whose length is an int32).
TEST(ImageConvert, JoinedRunBeyondInt32Elements)
{
    // Source and destination each take about 2 GiB, so the test runs only on request.
    if (!bigTests())
        GTEST_SKIP() << "needs 4 GiB; set ZYL_BIG_TESTS=1";
    const int32_t width = 1 << 14, height = (1 << 15) + 1; // 2^31 + 2^16 elements
    // The size_t factor comes first so that the whole product is computed in 64 bits; 2^31 + 2^16
    // would overflow an int32_t.
    const size_t n = size_t(4) * width * height;
    std::vector<int8_t> src(n, int8_t(-3));
    // Two positive markers survive the conversion while the -3 background becomes 0. They sit at
    // the last element and at index 2^31, the first one an int32_t cannot hold.
    src[n - 1] = 5;
    src[size_t(1) << 31] = 7;
    // The fill of 9 is no valid result for this source, so an element that was skipped is told
    // apart from one converted to 0.
    std::vector<uint8_t> dst(n, uint8_t(9));
    // The step equals the row's 65536 bytes, which leaves no gap between rows and lets the region
    // be taken as one run.
    ASSERT_EQ(zyliConvert_8s8u_C1Rs(src.data(), 4 * width, dst.data(), 4 * width, {4 * width, height}), StatusOk);
    // Samples the start and the elements just before each marker, so a piece shifted by one
    // element would show.
    for (const size_t i : {size_t(0), (size_t(1) << 31) - 1, n - 2})
        EXPECT_EQ(dst[i], 0) << i;
    EXPECT_EQ(dst[size_t(1) << 31], 7);
    EXPECT_EQ(dst[n - 1], 5);
}
