/*
 * Tests the integer conversions that scale by 2^-sf, round by a mode and saturate. refIntSfs works
 * the expected value out in 128-bit integers, so no floating-point rounding enters it; checkSfs
 * runs it over images for each mode and scale factor. The other tests use literal results, replay
 * overlapping rows on a model buffer, and convert large regions with a CacheAnswer in place.
 */
#include "zylimage.h"

#include "common/core_spy.h"
#include "image/convert_kit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using namespace zyltest;

namespace {

using i128 = __int128;

// x * 2^-sf exactly, rounded by the mode (0 toward zero, 1 to nearest with
// ties to even, anything else ties away from zero), saturated to D.
template <class D>
D refIntSfs(int64_t x, int mode, int sf)
{
    const i128 lo = std::numeric_limits<D>::min(), hi = std::numeric_limits<D>::max();
    i128 v;
    if (sf > 0) {
        // A source of at most 32 bits divided by 2^100 is far below one half, so 0 is right in
        // every mode, and the shift below stays under 128.
        if (sf >= 100) {
            v = 0;
        } else {
            const i128 p = i128(1) << sf, half = p / 2;
            i128 q = x / p, r = x % p;
            // Division cuts toward zero; this moves to the floor with a remainder in [0, p), so
            // one comparison with half serves both signs. -5 with sf 1 starts as q -2, r -1 and
            // becomes q -3, r 1.
            if (r < 0) {
                r += p;
                q -= 1;
            }
            bool up;
            // Chooses between the floor q and q + 1. For -5 / 2, mode 0 goes up to -2, mode 1 goes
            // up too because -3 is odd, and mode 2 stays at -3, away from zero.
            if (mode == 0)
                up = x < 0 && r != 0;
            else if (mode == 1)
                up = r > half || (r == half && (q & 1));
            else
                up = r > half || (r == half && x >= 0);
            v = q + (up ? 1 : 0);
        }
    } else if (sf < 0) {
        // Widened before the negation, which would overflow an int for INT_MIN.
        const int64_t s = -int64_t(sf);
        // Zero goes first, as the saturating case would send it to lo. From 40 up any other source
        // passes the bounds, since 2^40 exceeds the widest destination used here, int32_t.
        if (x == 0)
            v = 0;
        else if (s >= 40)
            v = x > 0 ? hi : lo;
        else
            v = i128(x) * (i128(1) << s);
    } else {
        v = x;
    }
    return static_cast<D>(v < lo ? lo : (v > hi ? hi : v));
}

template <class S, class D>
using SfsFn = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize, RoundModeCode, int32_t);

template <class S, class D>
ConvCase<S, D> sfsCase(const char* name, SfsFn<S, D> f, int mode, int sf)
{
    return convCase<S, D>(std::string(name) + " mode " + std::to_string(mode) + " sf " + std::to_string(sf), Lay::C1,
                          false, false, [f, mode, sf](const S* s, int32_t ss, D* d, int32_t ds, RoiSize r) {
                              return f(s, ss, d, ds, r, mode, sf);
                          });
}

// Clusters around the widths 8, 16 and 32, where results fade to 0: to nearest, 65535 gives 1 at
// sf 16 but 0 at 17.
const int kScaleFactors[] = {0,  1,  2,  7,  8,   9,   15,      16, 17, 18, 30,  31,  32,  33, 34,
                             35, 64, 100, INT_MAX, -1, -2, -6, -7, -8, -14, -15, -16, -30, -31, -32, -100, INT_MIN};

template <class S, class D>
void checkSfs(const char* name, SfsFn<S, D> f)
{
    for (const int mode : {0, 1, 2, 3, -1})
        for (const int sf : kScaleFactors)
            checkConversion(sfsCase<S, D>(name, f, mode, sf), [mode, sf](S x) { return refIntSfs<D>(x, mode, sf); });
    checkConversionArgs(sfsCase<S, D>(name, f, 1, 0));
}

} // namespace

TEST(ImageConvertSfs, EveryExportModeAndScaleFactor)
{
    checkSfs<int16_t, int8_t>("zyliConvert_16s8s_C1RSfs", zyliConvert_16s8s_C1RSfs);
    checkSfs<uint16_t, int16_t>("zyliConvert_16u16s_C1RSfs", zyliConvert_16u16s_C1RSfs);
    checkSfs<uint16_t, int8_t>("zyliConvert_16u8s_C1RSfs", zyliConvert_16u8s_C1RSfs);
    checkSfs<uint8_t, int8_t>("zyliConvert_8u8s_C1RSfs", zyliConvert_8u8s_C1RSfs);
    checkSfs<int32_t, int16_t>("zyliConvert_32s16s_C1RSfs", zyliConvert_32s16s_C1RSfs);
    checkSfs<int32_t, uint16_t>("zyliConvert_32s16u_C1RSfs", zyliConvert_32s16u_C1RSfs);
    checkSfs<uint32_t, int16_t>("zyliConvert_32u16s_C1RSfs", zyliConvert_32u16s_C1RSfs);
    checkSfs<uint32_t, uint16_t>("zyliConvert_32u16u_C1RSfs", zyliConvert_32u16u_C1RSfs);
    checkSfs<uint32_t, int32_t>("zyliConvert_32u32s_C1RSfs", zyliConvert_32u32s_C1RSfs);
    checkSfs<uint32_t, int8_t>("zyliConvert_32u8s_C1RSfs", zyliConvert_32u8s_C1RSfs);
    checkSfs<uint32_t, uint8_t>("zyliConvert_32u8u_C1RSfs", zyliConvert_32u8u_C1RSfs);
}

TEST(ImageConvertSfs, ExactValues)
{
    // x and want fix the types of the two buffers, so the casts at the calls matter: a plain
    // literal would make an int, whose address does not fit the narrower exports. Values are
    // printed through int64_t because an int8_t would print as a character.
    const auto one = [](auto f, auto x, int mode, int sf, auto want) {
        decltype(want) got{};
        ASSERT_EQ(f(&x, int32_t(sizeof x), &got, int32_t(sizeof got), RoiSize{1, 1}, mode, sf), StatusOk);
        EXPECT_EQ(int64_t(got), int64_t(want)) << int64_t(x) << " mode " << mode << " sf " << sf;
    };
    // -32768 / 2^16 is exactly -0.5: -1 away from zero, 0 to even.
    one(zyliConvert_16s8s_C1RSfs, int16_t(-32768), 2, 16, int8_t(-1));
    one(zyliConvert_16s8s_C1RSfs, int16_t(-32768), 1, 16, int8_t(0));
    one(zyliConvert_16s8s_C1RSfs, int16_t(-3), 1, 1, int8_t(-2));
    one(zyliConvert_16s8s_C1RSfs, int16_t(-5), 1, 1, int8_t(-2));
    one(zyliConvert_16s8s_C1RSfs, int16_t(-1), 1, -7, int8_t(-128));
    one(zyliConvert_16u16s_C1RSfs, uint16_t(32768), 1, 16, int16_t(0));
    one(zyliConvert_16u16s_C1RSfs, uint16_t(32768), 2, 16, int16_t(1));
    one(zyliConvert_16u16s_C1RSfs, uint16_t(65535), 0, 1, int16_t(32767));
    one(zyliConvert_16u16s_C1RSfs, uint16_t(16384), 1, -1, int16_t(32767));
    one(zyliConvert_16u16s_C1RSfs, uint16_t(1), 1, -15, int16_t(32767));
    one(zyliConvert_8u8s_C1RSfs, uint8_t(128), 1, 8, int8_t(0));
    one(zyliConvert_8u8s_C1RSfs, uint8_t(128), 2, 8, int8_t(1));
    one(zyliConvert_8u8s_C1RSfs, uint8_t(7), 1, 1, int8_t(4));
    one(zyliConvert_32s16s_C1RSfs, int32_t(INT32_MIN), 1, 31, int16_t(-1));
    one(zyliConvert_32s16s_C1RSfs, int32_t(1 << 30), 1, 31, int16_t(0));
    one(zyliConvert_32s16s_C1RSfs, int32_t(-(1 << 30)), 2, 31, int16_t(-1));
    one(zyliConvert_32s16s_C1RSfs, int32_t(INT32_MIN), 2, 32, int16_t(-1));
    one(zyliConvert_32s16s_C1RSfs, int32_t(INT32_MIN), 1, 32, int16_t(0));
    one(zyliConvert_32s16s_C1RSfs, int32_t(-16385), 1, -1, int16_t(-32768));
    one(zyliConvert_32s16s_C1RSfs, int32_t(-1), 1, INT_MIN, int16_t(-32768));
    one(zyliConvert_32s16u_C1RSfs, int32_t(-5), 1, 0, uint16_t(0));
    one(zyliConvert_32u16u_C1RSfs, uint32_t(0xFFFFFFFFu), 1, 32, uint16_t(1));
    one(zyliConvert_32u16u_C1RSfs, uint32_t(0x80000000u), 1, 32, uint16_t(0));
    one(zyliConvert_32u16u_C1RSfs, uint32_t(0x80000000u), 2, 32, uint16_t(1));
    // The source is unsigned: read as signed, 0x80000000 would come out as INT32_MIN.
    one(zyliConvert_32u32s_C1RSfs, uint32_t(0x80000000u), 1, 0, int32_t(INT32_MAX));
    one(zyliConvert_32u32s_C1RSfs, uint32_t(1), 1, -30, int32_t(1 << 30));
    one(zyliConvert_32u32s_C1RSfs, uint32_t(2), 1, -30, int32_t(INT32_MAX));
    // 131071 / 2^15 is just under 4 and rounds up to it; 147456 / 2^15 is 4.5, a tie that goes to
    // the even 4.
    one(zyliConvert_32u8s_C1RSfs, uint32_t(131071), 1, 15, int8_t(4));
    one(zyliConvert_32u8s_C1RSfs, uint32_t(147456), 1, 15, int8_t(4));
    one(zyliConvert_32u8s_C1RSfs, uint32_t(4161536), 1, 15, int8_t(127));
    one(zyliConvert_32u8u_C1RSfs, uint32_t(1), 1, -7, uint8_t(128));
    one(zyliConvert_32u8u_C1RSfs, uint32_t(1), 1, -8, uint8_t(255));
}

// 32u to 32s, 8s and 8u convert overlapping rows element by element in
// increasing order: in place, and with the destination a little ahead of
// the source (each result may overwrite a source element read later).
TEST(ImageConvertSfs, OverlappingRows)
{
    const auto check = [](auto f, auto dstTag, int shiftBytes, const char* name) {
        using D = decltype(dstTag);
        for (const int sf : {0, 3, -2, 40}) {
            const int n = 61;
            // The four spare elements make room for the shifted destination: int32_t with shift 8
            // ends at byte 252 of 260.
            std::vector<uint32_t> init(n + 4);
            for (int i = 0; i < n + 4; ++i)
                init[i] = uint32_t(i * 2654435761u) >> (i % 7);
            std::vector<uint32_t> mem = init, model = init;
            auto* base = reinterpret_cast<unsigned char*>(mem.data());
            auto* mbase = reinterpret_cast<unsigned char*>(model.data());
            // Stores each result before the next read, so a source that an earlier result
            // overwrote is read as overwritten. With int32_t and shift 4, result 0 lands on source
            // 1, so the whole row follows from element 0.
            for (int i = 0; i < n; ++i) {
                uint32_t x;
                std::memcpy(&x, mbase + 4 * i, 4);
                const D r = refIntSfs<D>(x, 1, sf);
                std::memcpy(mbase + shiftBytes + int(sizeof(D)) * i, &r, sizeof(D));
            }
            ASSERT_EQ(f(reinterpret_cast<const uint32_t*>(base), 4 * n, reinterpret_cast<D*>(base + shiftBytes),
                        int32_t(sizeof(D)) * n, RoiSize{n, 1}, 1, sf),
                      StatusOk);
            // The whole buffer is compared, so a byte changed outside the destination shows as
            // well.
            EXPECT_EQ(std::memcmp(mem.data(), model.data(), mem.size() * 4), 0) << name << " sf " << sf;
        }
    };
    for (const int shift : {0, 4, 8}) {
        check(zyliConvert_32u32s_C1RSfs, int32_t(), shift, "32u32s");
        check(zyliConvert_32u8s_C1RSfs, int8_t(), shift, "32u8s");
        check(zyliConvert_32u8u_C1RSfs, uint8_t(), shift, "32u8u");
    }
    // With these shifts, result i lands at byte 1 + i or 3 + i, before source i + 1 at byte 4i +
    // 4, so no unread source is overwritten. One-byte destinations alone can start at such odd
    // addresses.
    check(zyliConvert_32u8u_C1RSfs, uint8_t(), 1, "32u8u");
    check(zyliConvert_32u8s_C1RSfs, int8_t(), 3, "32u8s");
}

// Large regions, rows shifted by an element: the values of small ones.
TEST(ImageConvertSfs, StreamedRegions)
{
    // Named, so it lasts until the test ends; a temporary would be gone before the first call.
    const CacheAnswer small(StatusOk, 4096);
    const auto check = [](auto f, auto srcTag, auto dstTag, const char* name) {
        using S = decltype(srcTag);
        using D = decltype(dstTag);
        const RoiSize r{611, 300};
        GuardedImage<S> src(r.width, r.height, 1);
        src.fillRandom();
        // 0, 2 and -1 take the unscaled, dividing and multiplying branches of refIntSfs.
        for (const int sf : {0, 2, -1})
            for (int shift = 0; shift < 2; ++shift) {
                GuardedImage<D> dst(r.width, r.height, 1, shift * int(sizeof(D)));
                dst.fillRandom();
                const auto before = dst.snapshot();
                ASSERT_EQ(f(src.ptr(), src.step(), dst.ptr(), dst.step(), r, 2, sf), StatusOk);
                dst.expectOnlyRegion(before, 0, name);
                expectImage(dst, 1, [&](int x, int y, int) { return refIntSfs<D>(src.at(x, y), 2, sf); }, name);
            }
    };
    check(zyliConvert_16u16s_C1RSfs, uint16_t(), int16_t(), "16u16s");
    check(zyliConvert_8u8s_C1RSfs, uint8_t(), int8_t(), "8u8s");
    check(zyliConvert_32s16s_C1RSfs, int32_t(), int16_t(), "32s16s");
}
