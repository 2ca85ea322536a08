// Marker labelling, speckle marking and segment boundaries. Labelling and
// speckles are checked against regions found by a plain breadth-first
// search (labels in raster order of each region's first pixel, cycling
// through the label range); boundaries on the worked fixtures.
#include "zylvision.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <random>
#include <vector>

using namespace zyltest;

namespace {

// Region number (from 0, raster order of first pixels) of every pixel for
// which `member` holds, joined by `joins` over 4 or 8 neighbours; -1
// elsewhere.
std::vector<int> regions(int w, int h, bool eight, const std::function<bool(int, int)>& member,
                         const std::function<bool(int, int, int, int)>& joins, int* count)
{
    // The -1 fill doubles as the "not visited yet" mark. A pixel gets its region number at the
    // moment it is queued, so no pixel enters the queue twice.
    std::vector<int> r(size_t(w) * h, -1);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The raster scan starts a region only at a member pixel that no earlier search has
            // reached, so region k is the one whose first pixel comes k-th in raster order. The
            // label expectations in the tests depend on that numbering.
            if (!member(x, y) || r[size_t(y) * w + x] >= 0)
                continue;
            std::deque<std::pair<int, int>> q{{x, y}};
            r[size_t(y) * w + x] = n;
            while (!q.empty()) {
                auto [cx, cy] = q.front();
                q.pop_front();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = cx + dx, yy = cy + dy;
                        // Four-neighbour mode drops the steps where both dx and dy are non-zero.
                        // The range tests have to stay in front of the reads of r and member
                        // below.
                        if ((dx == 0 && dy == 0) || (!eight && dx && dy) || xx < 0 || yy < 0 || xx >= w || yy >= h)
                            continue;
                        // The join is judged between the current pixel and its neighbour, not
                        // against the region's first pixel, so values may drift along a region:
                        // with a limit of 1, the row 10 11 12 is one region although its ends
                        // differ by 2.
                        if (!member(xx, yy) || r[size_t(yy) * w + xx] >= 0 || !joins(cx, cy, xx, yy))
                            continue;
                        r[size_t(yy) * w + xx] = n;
                        q.push_back({xx, yy});
                    }
            }
            // Counted only once the whole region is flooded, so n is the current region's number
            // during the search and the number of regions at the end.
            ++n;
        }
    *count = n;
    return r;
}

// Each random marker image is labelled by the three exports and compared with the region search,
// in both connectivities and with label ranges that wrap. Norm 0 stands for eight neighbours and
// norm 1 for four.
TEST(SegmentLabel, AgainstRegionSearch)
{
    std::mt19937 rng(41);
    const RoiSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {5, 5}, {31, 17}, {64, 40}};
    struct Range {
        int lo, hi;
    };
    for (RoiSize r : sizes)
        for (int norm : {0, 1})
            for (Range lr : {Range{1, 254}, Range{5, 7}, Range{1, 1}})
                for (double share : {0.3, 0.6}) {
                    const int w = r.width, h = r.height;
                    GuardedImage<uint8_t> m8(w, h, 1);
                    std::uniform_real_distribution<double> u(0, 1);
                    // Set pixels take random values from 1 to 255, so the pixels of one region
                    // usually differ. Labelling has to look at zero against non-zero only.
                    m8.fill([&](int, int, int) { return uint8_t(u(rng) < share ? 1 + rng() % 255 : 0); });
                    int n = 0;
                    const std::vector<int> reg = regions(
                        w, h, norm == 0, [&](int x, int y) { return m8.at(x, y) != 0; },
                        [](int, int, int, int) { return true; }, &n);
                    // Labels cycle through the range, so distant regions can share one: with the
                    // range 5 to 7, regions 0, 1, 2, 3 get 5, 6, 7, 5, and with the range 1 to 1
                    // every region gets 1.
                    auto want = [&](int x, int y) {
                        const int k = reg[size_t(y) * w + x];
                        return k < 0 ? 0 : lr.lo + k % (lr.hi - lr.lo + 1);
                    };
                    const std::string what = sizeName(r) + " norm " + std::to_string(norm);
                    int size = 0;
                    // The size asked for through the 8u export serves all three labelling calls
                    // below.
                    ASSERT_EQ(zyliLabelMarkersGetBufferSize_8u_C1R(r, &size), StatusOk);
                    // The three extra bytes make room for the offsets 1, 2 and 3 used below, which
                    // also check that the work buffer needs no particular alignment.
                    std::vector<uint8_t> buf(size_t(size) + 3);
                    GuardedImage<uint16_t> m16(w, h, 1, 2);
                    // Must be filled before the in-place 8-bit call changes m8. The largest
                    // product is 255 * 250 = 63750, which fits 16 bits, and zero stays zero, so
                    // both images have the same regions.
                    m16.fill([&](int x, int y, int) { return uint16_t(m8.at(x, y) * 250); });
                    GuardedImage<int32_t> d32(w, h, 1, 4);
                    // Starting at -1, which no region count can equal, makes a call that leaves
                    // its count unwritten fail the comparisons below.
                    int c8 = -1, c16 = -1, c32 = -1;
                    ASSERT_EQ(zyliLabelMarkers_16u_C1IR(m16.ptr(), m16.step(), r, lr.lo, lr.hi, norm, &c16, buf.data() + 1),
                              StatusOk);
                    ASSERT_EQ(zyliLabelMarkers_8u32s_C1R(m8.ptr(), m8.step(), d32.ptr(), d32.step(), r, lr.lo, lr.hi, norm,
                                                         &c32, buf.data() + 2),
                              StatusOk);
                    // This call comes last because it overwrites m8, which the 8u32s call above
                    // still reads as its source.
                    ASSERT_EQ(zyliLabelMarkers_8u_C1IR(m8.ptr(), m8.step(), r, lr.lo, lr.hi, norm, &c8, buf.data() + 3),
                              StatusOk);
                    // The count is the number of regions, not of distinct labels: with the range 1
                    // to 1 it is still n although one label is in use.
                    EXPECT_EQ(c8, n) << what;
                    EXPECT_EQ(c16, n) << what;
                    EXPECT_EQ(c32, n) << what;
                    expectImage(m8, 1, [&](int x, int y, int) { return uint8_t(want(x, y)); }, what + " 8u");
                    expectImage(m16, 1, [&](int x, int y, int) { return uint16_t(want(x, y)); }, what + " 16u");
                    expectImage(d32, 1, [&](int x, int y, int) { return int32_t(want(x, y)); }, what + " 8u32s");
                    m8.expectGuards(what);
                    m16.expectGuards(what);
                    d32.expectGuards(what);
                }
}

// Runs of every length against vector-wide scans: each width from 1 to 70
// over patterns whose runs start and end everywhere (long runs, single
// pixels, diagonals that join only under eight neighbours, U shapes that
// join late), each export with a buffer of exactly the reported size.
TEST(SegmentLabel, RunsAcrossWidths)
{
    std::mt19937 rng(43);
    using Pattern = std::function<bool(int, int)>;
    // In "diagonals" x - y is never below -6, so adding 70, a multiple of 7, keeps the operand
    // positive without moving the lines. In "combs" the teeth look like separate regions until row
    // 6 joins them, which forces late merges; column 33 also reaches up into row 0, so in wider
    // images the first pixel lies there.
    std::vector<std::pair<const char*, Pattern>> patterns = {
        {"all one", [](int, int) { return true; }},
        {"checkerboard", [](int x, int y) { return (x + y) % 2 == 0; }},
        {"diagonals", [](int x, int y) { return (x + y) % 5 == 0 || (x - y + 70) % 7 == 0; }},
        {"combs", [](int x, int y) { return y == 6 || (x % 3 == 0 && y > 0) || x == 33; }},
        {"blobs", [&](int, int) { return false; }}, // filled per image below
    };
    for (int w = 1; w <= 70; ++w)
        for (auto& [name, member] : patterns) {
            const int h = 7;
            const RoiSize r{w, h};
            std::vector<uint8_t> blob(size_t(w) * h);
            // About three quarters of the pixels are set, which gives irregular runs with short
            // gaps. The values are drawn anew for every width.
            for (uint8_t& b : blob)
                b = uint8_t(rng() % 8 < 6);
            // The stored "blobs" member is only a placeholder: the name test comes first and reads
            // this width's random pixels instead.
            auto on = [&](int x, int y) {
                return std::string(name) == "blobs" ? blob[size_t(y) * w + x] != 0 : member(x, y);
            };
            for (int norm : {0, 1}) {
                int n = 0;
                const std::vector<int> reg = regions(w, h, norm == 0, on, [](int, int, int, int) { return true; }, &n);
                // An image of at most 70 x 7 = 490 pixels holds at most 245 regions, so even the
                // 8-bit range of 254 never wraps here and each region has a label of its own. Two
                // regions merged or split by mistake therefore cannot hide behind a shared label.
                auto want = [&](int x, int y, int range) {
                    const int k = reg[size_t(y) * w + x];
                    return k < 0 ? 0 : 1 + k % range;
                };
                const std::string what = std::string(name) + " " + sizeName(r) + " norm " + std::to_string(norm);
                int size = 0;
                ASSERT_EQ(zyliLabelMarkersGetBufferSize_8u_C1R(r, &size), StatusOk);
                // The 16 bytes past the reported size keep the 0xCD pattern, so a write beyond the
                // work buffer shows up in the check after the calls.
                std::vector<uint8_t> buf(size_t(size) + 16, 0xCD);
                GuardedImage<uint8_t> m8(w, h, 1);
                // Set pixels get 1 to 255, never 0, and the value changes from pixel to pixel (1
                // at x = 0, 8 at x = 1 in the top row), so a run cannot be found by comparing for
                // equal values.
                m8.fill([&](int x, int y, int) { return uint8_t(on(x, y) ? 1 + (x * 7 + y) % 255 : 0); });
                GuardedImage<uint16_t> m16(w, h, 1, 2);
                // The shift leaves the low byte of every pixel zero (1 becomes 256), so a 16-bit
                // scan that looked at low bytes only would miss all the markers.
                m16.fill([&](int x, int y, int) { return uint16_t(m8.at(x, y) << 8); });
                GuardedImage<int32_t> d32(w, h, 1, 4);
                int c8 = -1, c16 = -1, c32 = -1;
                // Has to run before the in-place 8-bit call, which destroys its source. The upper
                // limit is the largest one that the argument checks further down accept.
                ASSERT_EQ(zyliLabelMarkers_8u32s_C1R(m8.ptr(), m8.step(), d32.ptr(), d32.step(), r, 1, 0x7FFFFFFE, norm, &c32,
                                                     buf.data()),
                          StatusOk);
                ASSERT_EQ(zyliLabelMarkers_16u_C1IR(m16.ptr(), m16.step(), r, 1, 65534, norm, &c16, buf.data()), StatusOk);
                ASSERT_EQ(zyliLabelMarkers_8u_C1IR(m8.ptr(), m8.step(), r, 1, 254, norm, &c8, buf.data()), StatusOk);
                for (size_t i = size_t(size); i < buf.size(); ++i)
                    ASSERT_EQ(buf[i], 0xCD) << "wrote past the work buffer: " << what;
                EXPECT_EQ(c32, n) << what;
                EXPECT_EQ(c16, n) << what;
                EXPECT_EQ(c8, n) << what;
                expectImage(d32, 1, [&](int x, int y, int) { return int32_t(want(x, y, 0x7FFFFFFE)); }, what + " 8u32s");
                expectImage(m16, 1, [&](int x, int y, int) { return uint16_t(want(x, y, 65534)); }, what + " 16u");
                expectImage(m8, 1, [&](int x, int y, int) { return uint8_t(want(x, y, 254)); }, what + " 8u");
                d32.expectGuards(what);
                m16.expectGuards(what);
                m8.expectGuards(what);
            }
        }
}

// A checkerboard makes every other pixel a region of its own under four
// neighbours: the most regions an image can hold, inside a buffer of
// exactly the reported size.
TEST(SegmentLabel, CheckerboardStaysInBuffer)
{
    // The sizes include a single column, where no diagonal neighbour exists, and a width of
    // exactly 64 pixels.
    for (RoiSize r : {RoiSize{31, 17}, RoiSize{1, 9}, RoiSize{64, 2}})
        for (int norm : {0, 1}) {
            GuardedImage<uint16_t> m(r.width, r.height, 1);
            m.fill([](int x, int y, int) { return uint16_t((x + y) % 2 == 0 ? 9 : 0); });
            int size = 0, count = 0;
            ASSERT_EQ(zyliLabelMarkersGetBufferSize_16u_C1R(r, &size), StatusOk);
            std::vector<uint8_t> buf(size_t(size) + 16, 0xCD);
            // The buffer starts one byte in, so the bytes that must stay untouched begin at size +
            // 1 rather than at size.
            ASSERT_EQ(zyliLabelMarkers_16u_C1IR(m.ptr(), m.step(), r, 1, 65534, norm, &count, buf.data() + 1), StatusOk);
            for (size_t i = size_t(size) + 1; i < buf.size(); ++i)
                ASSERT_EQ(buf[i], 0xCD) << "wrote past the work buffer";
            // Rounding up counts the extra set cell of an odd image, because the corner pixel is
            // set: 31 x 17 gives (527 + 1) / 2 = 264 cells.
            const int cells = (r.width * r.height + 1) / 2;
            // Under eight neighbours the cells touch at their corners and become one region,
            // except in a single row or column, where they stay apart: 1 x 9 has 5 regions under
            // either norm.
            EXPECT_EQ(count, norm == 1 || r.width == 1 || r.height == 1 ? cells : 1) << sizeName(r);
        }
}

TEST(SegmentLabel, Checks)
{
    uint8_t m[64] = {0}, buf[512];
    uint16_t m16[64] = {0};
    int32_t d[64];
    int c = -7;
    const RoiSize r{4, 3};
    struct Case {
        StatusCode got, want;
        const char* what;
    };
    // The calls run while the table is being built, and the loop below only compares their
    // results. Steps are in bytes, and a short step is reported ahead of a misaligned one: a
    // 16-bit row of 4 pixels needs 8 bytes, so 7, both short and odd, gives StatusBadStep, while 9
    // gives StatusStepNotMultiple.
    const Case cases[] = {
        {zyliLabelMarkers_8u_C1IR(m, 4, r, 1, 254, 0, nullptr, buf), StatusNullPointer, "count null"},
        {zyliLabelMarkers_8u_C1IR(m, 4, {0, 3}, 1, 254, 0, &c, buf), StatusBadSize, "width 0"},
        {zyliLabelMarkers_8u_C1IR(m, 3, r, 1, 254, 0, &c, buf), StatusBadStep, "step"},
        {zyliLabelMarkers_8u_C1IR(m, 4, r, 1, 255, 0, &c, buf), StatusBadArgument, "max 255"},
        {zyliLabelMarkers_8u_C1IR(m, 4, r, 0, 254, 0, &c, buf), StatusBadArgument, "min 0"},
        {zyliLabelMarkers_8u_C1IR(m, 4, r, 5, 4, 0, &c, buf), StatusBadArgument, "max below min"},
        {zyliLabelMarkers_8u_C1IR(m, 4, r, 1, 254, 2, &c, buf), StatusBadArgument, "norm 2"},
        {zyliLabelMarkers_16u_C1IR(m16, 7, r, 1, 65534, 0, &c, buf), StatusBadStep, "16u step 2w-1"},
        {zyliLabelMarkers_16u_C1IR(m16, 9, r, 1, 65534, 0, &c, buf), StatusStepNotMultiple, "16u odd step"},
        {zyliLabelMarkers_16u_C1IR(m16, 8, r, 1, 65535, 0, &c, buf), StatusBadArgument, "16u max 65535"},
        {zyliLabelMarkers_8u32s_C1R(m, 4, d, 16, r, 1, 0x7FFFFFFF, 0, &c, buf), StatusBadArgument, "32s max"},
        {zyliLabelMarkers_8u32s_C1R(m, 4, d, 18, r, 1, 9, 0, &c, buf), StatusStepNotMultiple, "32s step"},
        {zyliLabelMarkers_8u32s_C1R(m, 4, d, 12, r, 1, 9, 0, &c, buf), StatusBadStep, "32s short step"},
        {zyliLabelMarkers_8u32s_C1R(m, 4, d, 16, r, 1, 0x7FFFFFFE, 1, &c, buf), StatusOk, "32s max accepted"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.got, k.want) << k.what;
    int s = 0;
    EXPECT_EQ(zyliLabelMarkersGetBufferSize_16u_C1R({10, 3}, &s), StatusOk);
    // Pins the exact byte count for a 10 x 3 image, so a changed size formula fails here even if
    // labelling still works.
    EXPECT_EQ(s, 212);
    EXPECT_EQ(zyliLabelMarkersGetBufferSize_8u32s_C1R({10, 0}, &s), StatusBadSize);
}

// Marks speckles in random images drawn from a small set of values and compares with the areas
// found by the region search. The values should include newVal, so that pixels which belong to no
// region occur too.
template <class T>
void checkSpeckles(T newVal, std::vector<T> values, std::vector<T> diffs)
{
    std::mt19937 rng(51);
    // Widths about the 64-pixel blocks of the row scan too.
    for (RoiSize r : {RoiSize{1, 1}, RoiSize{7, 1}, RoiSize{1, 6}, RoiSize{12, 9}, RoiSize{45, 30}, RoiSize{64, 3},
                      RoiSize{65, 4}, RoiSize{70, 5}, RoiSize{129, 3}})
        for (T diff : diffs)
            for (int maxSize : {0, 1, 3, 20}) {
                const int w = r.width, h = r.height;
                GuardedImage<T> img(w, h, 1, 2 * int(sizeof(T)));
                img.fill([&](int, int, int) { return values[rng() % values.size()]; });
                // The call marks in place, so the untouched copy is needed both for finding the
                // regions and for the pixels that must keep their value.
                GuardedImage<T> before = img;
                int n = 0;
                // Membership is written as a negated equality. A NaN pixel is thus a member, but
                // every comparison with its difference is false, so it forms a region of one
                // pixel.
                const std::vector<int> reg = regions(
                    w, h, false, [&](int x, int y) { return !(before.at(x, y) == newVal); },
                    [&](int x0, int y0, int x1, int y1) {
                        // Taken in double, so the extremes do not wrap: 32767 against -32768
                        // differs by 65535. A negative limit joins nothing, not even equal
                        // neighbours.
                        const double a = double(before.at(x0, y0)), b = double(before.at(x1, y1));
                        return std::fabs(a - b) <= double(diff);
                    },
                    &n);
                std::vector<int> area(size_t(n), 0);
                for (int k : reg)
                    if (k >= 0)
                        ++area[size_t(k)];
                int size = 0;
                // The data type argument stays 1 for every T, so the tail check below also shows
                // that this size is enough for all four pixel types.
                ASSERT_EQ(zyliMarkSpecklesGetBufferSize(r, 1, 1, &size), StatusOk);
                std::vector<uint8_t> buf(size_t(size) + 16, 0xCD);
                StatusCode st;
                // The export is picked at compile time, and any type not named here would fall
                // through to the float call. The norm argument 1 means four neighbours, matching
                // the false passed to the region search.
                if constexpr (std::is_same_v<T, uint8_t>)
                    st = zyliMarkSpeckles_8u_C1IR(img.ptr(), img.step(), r, newVal, maxSize, diff, 1, buf.data());
                else if constexpr (std::is_same_v<T, uint16_t>)
                    st = zyliMarkSpeckles_16u_C1IR(img.ptr(), img.step(), r, newVal, maxSize, diff, 1, buf.data());
                else if constexpr (std::is_same_v<T, int16_t>)
                    st = zyliMarkSpeckles_16s_C1IR(img.ptr(), img.step(), r, newVal, maxSize, diff, 1, buf.data());
                else
                    st = zyliMarkSpeckles_32f_C1IR(img.ptr(), img.step(), r, newVal, maxSize, diff, 1, buf.data());
                ASSERT_EQ(st, StatusOk);
                for (size_t i = size_t(size); i < buf.size(); ++i)
                    ASSERT_EQ(buf[i], 0xCD) << "wrote past the work buffer";
                img.expectGuards("speckles");
                expectImage(
                    img, 1,
                    [&](int x, int y, int) {
                        // The limit is inclusive: with maxSize 3, regions of 1, 2 and 3 pixels
                        // become newVal and one of 4 stays. With maxSize 0 nothing changes, as a
                        // region has at least one pixel.
                        const int k = reg[size_t(y) * w + x];
                        return k >= 0 && area[size_t(k)] <= maxSize ? newVal : before.at(x, y);
                    },
                    std::string(typeName<T>()) + " " + sizeName(r) + " size " + std::to_string(maxSize));
            }
}

TEST(SegmentSpeckles, AgainstRegionSearch)
{
    // With a limit of 1 the values 10, 11 and 12 can chain into one region; with 255 all the
    // non-zero values join.
    checkSpeckles<uint8_t>(0, {0, 10, 11, 12, 200, 255}, {0, 1, 2, 255});
    // The values 0 and 65535 would look only 1 apart if the difference wrapped in 16 bits, so the
    // limit 1 catches that mistake.
    checkSpeckles<uint16_t>(7, {7, 1000, 1001, 65535, 0}, {0, 1, 65535});
    checkSpeckles<int16_t>(-5, {-5, -32768, 32767, 0, 1, 2}, {-1, 0, 1, 2});
    // The values are exact binary fractions, so differences can meet the limit exactly: 0.5 and
    // 0.75 join at 0.25, and 0.5 and 2.0 join at 1.5.
    checkSpeckles<float>(-1.0f, {-1.0f, 0.5f, 0.75f, 2.0f, NAN}, {0.0f, 0.25f, 1.5f});
}

TEST(SegmentSpeckles, Checks)
{
    int s = 0;
    EXPECT_EQ(zyliMarkSpecklesGetBufferSize({100, 10}, 13, 1, &s), StatusOk);
    EXPECT_EQ(s, 13064);
    EXPECT_EQ(zyliMarkSpecklesGetBufferSize({100, 10}, 9, 1, &s), StatusBadDataType);
    EXPECT_EQ(zyliMarkSpecklesGetBufferSize({100, 10}, 1, 3, &s), StatusBadChannelCount);
    // The size, the data type and the channel count are all wrong here, and the size is the one
    // reported, which fixes the order of the checks.
    EXPECT_EQ(zyliMarkSpecklesGetBufferSize({0, 10}, 99, 3, &s), StatusBadSize);
    EXPECT_EQ(zyliMarkSpecklesGetBufferSize({1, 1}, 1, 1, nullptr), StatusNullPointer);
    uint8_t img[16] = {0}, buf[512];
    float f[16] = {0};
    EXPECT_EQ(zyliMarkSpeckles_8u_C1IR(img, 4, {4, 4}, 0, 1, 1, 1, nullptr), StatusNullPointer);
    EXPECT_EQ(zyliMarkSpeckles_8u_C1IR(img, 4, {4, 0}, 0, 1, 1, 1, buf), StatusBadSize);
    // Only norm 1 is used for speckles in these tests; 0 and 2 are refused, with a status of their
    // own.
    EXPECT_EQ(zyliMarkSpeckles_8u_C1IR(img, 4, {4, 4}, 0, 1, 1, 0, buf), StatusBadSpeckleNorm);
    EXPECT_EQ(zyliMarkSpeckles_32f_C1IR(f, 16, {4, 4}, 0, 1, 1, 2, buf), StatusBadSpeckleNorm);
}

TEST(SegmentBounds, Fixtures)
{
    uint8_t row[5] = {1, 1, 2, 2, 3};
    ASSERT_EQ(zyliBoundSegments_8u_C1IR(row, 5, {5, 1}, 0, 1), StatusOk);
    // A pixel is marked when it differs from its left neighbour, so the boundary falls on the
    // later side of each change: the first 2 and the 3 become 0. The second 2 stays, because it is
    // compared with a 2, or with a mark that starts no boundary.
    EXPECT_EQ(std::vector<int>(row, row + 5), (std::vector<int>{1, 1, 0, 2, 0}));
    // One column takes the four-neighbour test whatever the norm.
    uint16_t col[3] = {5, 5, 7};
    ASSERT_EQ(zyliBoundSegments_16u_C1IR(col, 2, {1, 3}, 9, 0), StatusOk);
    EXPECT_EQ(col[2], 9);
    // A diagonal step: only the eight-neighbour test marks the pixel below
    // right of a different value.
    for (int norm : {0, 1}) {
        uint8_t img[6] = {1, 2, 2, 2, 2, 2}; // 1 2 2 / 2 2 2
        ASSERT_EQ(zyliBoundSegments_8u_C1IR(img, 3, {3, 2}, 0, norm), StatusOk);
        // Under both norms the pixel right of the 1 and the one below it are marked. The lower
        // middle pixel sees the 1 only across the diagonal, so it becomes 0 under norm 0 and stays
        // 2 under norm 1.
        const std::vector<int> want = norm == 0 ? std::vector<int>{1, 0, 2, 0, 0, 2} : std::vector<int>{1, 0, 2, 0, 2, 2};
        EXPECT_EQ(std::vector<int>(img, img + 6), want) << norm;
    }
    // Existing boundaries do not start new ones; a uniform image stays.
    uint8_t sep[6] = {1, 0, 2, 1, 0, 2};
    ASSERT_EQ(zyliBoundSegments_8u_C1IR(sep, 3, {3, 2}, 0, 0), StatusOk);
    EXPECT_EQ(std::vector<int>(sep, sep + 6), (std::vector<int>{1, 0, 2, 1, 0, 2}));
    GuardedImage<uint16_t> u(13, 7, 1);
    u.fill([](int, int, int) { return uint16_t(77); });
    ASSERT_EQ(zyliBoundSegments_16u_C1IR(u.ptr(), u.step(), u.roi(), 1, 0), StatusOk);
    expectImage(u, 1, [](int, int, int) { return uint16_t(77); }, "uniform");
    u.expectGuards("uniform");

    EXPECT_EQ(zyliBoundSegments_8u_C1IR(nullptr, 4, {4, 4}, 0, 0), StatusNullPointer);
    EXPECT_EQ(zyliBoundSegments_8u_C1IR(row, 4, {0, 4}, 0, 0), StatusBadSize);
    EXPECT_EQ(zyliBoundSegments_8u_C1IR(row, 3, {4, 1}, 0, 0), StatusBadStep);
    EXPECT_EQ(zyliBoundSegments_8u_C1IR(row, 5, {5, 1}, 0, 2), StatusBadArgument);
    // The rows claimed here are wider than the array behind them, so the step has to be rejected
    // before any pixel is read.
    EXPECT_EQ(zyliBoundSegments_16u_C1IR(col, 6, {4, 1}, 0, 0), StatusBadStep);
    EXPECT_EQ(zyliBoundSegments_16u_C1IR(col, 9, {4, 1}, 0, 0), StatusStepNotMultiple);
}

} // namespace
