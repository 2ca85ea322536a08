// The affine cubic warp: the Init's checks and statuses, the tile calls'
// checks and border values, every type and layout against a per-pixel
// reference for each border word, tiles against the whole, and the
// integer-shift road against the cubic of the same shift.
#include "image/warp_cubic_ref.h"

#include <gtest/gtest.h>

#include <immintrin.h>

#include <cstring>

#include <sys/mman.h>

using namespace zyltest;

namespace {

// Tests the affine cubic warp from its Init to its pixels. Status tests feed chosen arguments to
// the Init and the tile calls and pin which check answers first. Pixel tests build a record, warp
// a framed random source into a guarded image and compare it either with the double-precision
// reference, within a tolerance, or with CubicIntFormula, which repeats the float operations in
// order and must match bit for bit. Both references take spans and coefficients from the record
// under test, so they judge pixel values and not the Init's geometry. Further tests cover tiling,
// the copy road, the control register and row steps beyond 32 bits.
StatusCode initWith(int sw, int sh, int dw, int dh, int type, const double* m, int dir, int ch, double B, int border,
                    const double* bv, int smooth, bool large = false, bool buffer = true)
{
    // Fixed sizes stand in for the size query, so arguments that the query would refuse still
    // reach the Init. The record starts at byte 3, which also shows that the Init accepts an
    // unaligned address.
    std::vector<unsigned char> raw(1 << 16), init(1 << 12);
    WarpSpec* spec = reinterpret_cast<WarpSpec*>(raw.data() + 3);
    uint8_t* ib = buffer ? init.data() : nullptr;
    if (large)
        return zyliWarpAffineCubicInit_L({sw, sh}, {dw, dh}, type, m, dir, ch, B, 0.5, border, bv, smooth, spec, ib);
    return zyliWarpAffineCubicInit({sw, sh}, {dw, dh}, type, m, dir, ch, B, 0.5, border, bv, smooth, spec, ib);
}

// A source with one readable pixel of real data around it on every side.
template <class T>
struct FramedSource {
    // Two pixels larger in both directions than the source it stands for, because border words
    // with in-memory flags let the warp read column -1 or W and row -1 or H.
    GuardedImage<T> img;
    FramedSource(int w, int h, int ch, double range) : img(w + 2, h + 2, ch) { img.fillRandom(range); }
    // Points at source pixel (0, 0), which is (1, 1) of the image. Code that reads `img` directly
    // has to add 1 to both coordinates.
    const T* ptr() { return &img.at(1, 1); }
    int step() const { return img.step(); }
};

// `bv` must already be rounded and saturated to T, as the reference does no conversion. The result
// keeps a bare pointer to the source, so the source has to outlive it. `dh` is the destination
// height the span tables are read for.
template <class T, int C>
CubicRef<T, C> makeRef(const T* src, int step, int W, int H, double B, double Cc, int border, const T* bv,
                       const WarpSpec* spec, int dh)
{
    // Aggregate initialisation: the values follow the order in which CubicRef declares its fields,
    // so moving a field there means changing this line.
    CubicRef<T, C> r{reinterpret_cast<const char*>(src), step, W, H, B, Cc, border, {}, refTables(spec, dh)};
    for (int i = 0; i < C; ++i)
        r.bv[i] = bv[i];
    return r;
}

} // namespace

TEST(WarpAffineCubic, InitChecks)
{
    const double m[6] = {0.9, 0.1, 2, -0.1, 0.9, 1};
    const double bv[4] = {1, 2, 3, 4};
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0 and the matrix
    // has no inverse.
    const double singular[6] = {1, 2, 0, 2, 4, 0};
    struct Case {
        int sw, sh, dw, dh, type, dir, ch, border, smooth;
        const double* m;
        const double* bv;
        bool buffer;
        StatusCode want;
    };
    // Some rows carry two errors to fix the order of the checks: border 0x100 with a null matrix
    // must report the border, and a source one pixel wide with a null buffer must report the
    // pointer. A null border value is accepted for kind 7 and refused for kind 6. Smoothing is
    // accepted with 0xF0 and 7 and refused with 1 and 0x16. A destination 33554431 wide passes and
    // one more overflows.
    const Case cases[] = {
        {20, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, true, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0xF0, 1, m, bv, true, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0x16, 0, m, bv, true, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 7, 1, m, nullptr, true, StatusOk},
        {20, 20, 20, 20, 13, 0, 1, 0, 0, m, bv, true, StatusBadBorderType},
        {20, 20, 20, 20, 13, 0, 1, 0x100, 0, nullptr, bv, true, StatusBadBorderType},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, nullptr, bv, true, StatusNullPointer},
        {0, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, true, StatusBadSize},
        {20, 20, 20, 20, 14, 0, 1, 1, 0, m, bv, true, StatusBadDataType},
        {20, 20, 20, 20, 13, -1, 1, 1, 0, m, bv, true, StatusBadWarpDirection},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, singular, bv, true, StatusBadMetrics},
        {20, 20, 20, 20, 13, 0, 1, 6, 0, m, nullptr, true, StatusNullPointer},
        {20, 20, 20, 20, 13, 0, 2, 1, 0, m, bv, true, StatusBadChannelCount},
        {20, 20, 20, 20, 13, 0, 1, 1, 1, m, bv, true, StatusBadMode},
        {20, 20, 20, 20, 13, 0, 1, 0x16, 1, m, bv, true, StatusBadMode},
        {20, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, false, StatusNullPointer},
        {1, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, false, StatusNullPointer},
        {1, 20, 20, 20, 13, 0, 1, 1, 0, m, bv, true, StatusBadSize},
        {20, 20, 33554432, 20, 13, 0, 1, 1, 0, m, bv, true, StatusSizeOverflow},
        {20, 20, 33554431, 1, 13, 0, 1, 1, 0, m, bv, true, StatusOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initWith(c.sw, c.sh, c.dw, c.dh, c.type, c.m, c.dir, c.ch, 1.0 / 3, c.border, c.bv, c.smooth, false,
                           c.buffer),
                  c.want)
            << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " type " << c.type << " border "
            << c.border;
    // A negative side must give the same status as the zero width in the table.
    EXPECT_EQ(initWith(-5, 20, 20, 20, 13, m, 0, 1, 0, 1, bv, 0, false), StatusBadSize);
    // Nothing of the source lands in the destination: a warning for the
    // border words that write only mapped pixels, on either road.
    const double far[6] = {0.9, 0.1, 500, -0.1, 0.9, 1};
    // With B = 0 this whole-pixel shift takes the copy road, and with B = 0.3 it is filtered, so
    // the lines below meet the warning on both roads.
    const double shiftFar[6] = {1, 0, 500, 0, 1, 0};
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 0.3, 7, bv, 0), StatusWarnNoIntersection);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 0.3, 0xF0, bv, 0), StatusWarnNoIntersection);
    // Kinds 6 and 1 still have pixels to write when the source misses the destination, namely the
    // constant or the replicated edge, so no warning is expected.
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 0.3, 6, bv, 0), StatusOk);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, far, 0, 1, 0.3, 1, bv, 0, true), StatusOk);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, shiftFar, 0, 1, 0, 7, bv, 0), StatusWarnNoIntersection);
    // Adding one in-memory flag to kind 7 is expected to turn the warning of the line before into
    // a plain StatusOk on the copy road.
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, shiftFar, 0, 1, 0, 0x17, bv, 0), StatusOk);
    EXPECT_EQ(initWith(20, 20, 20, 20, 1, shiftFar, 0, 1, 0.3, 7, bv, 0), StatusWarnNoIntersection);
}

// The tile calls check their arguments in order and write nothing when one
// fails; records of another family, type or layout are refused.
TEST(WarpAffineCubic, TileChecks)
{
    const int sw = 16, sh = 12, dw = 20, dh = 14;
    const double m[6] = {0.8, 0.1, 1, -0.1, 0.9, 0.5};
    const double bv[3] = {1, 2, 3};
    GuardedImage<int16_t> src(sw, sh, 1);
    src.fillRandom();
    GuardedImage<int16_t> dst(dw, dh, 1);
    // Taken before any call, so that the failing calls below can be shown to have left the
    // destination alone.
    const auto before = dst.snapshot();
    uint8_t buf[128];
    // The record that matches the function under test. The next ones differ from it in channel
    // count, element type, size form and warp family, so a StatusBadContext can be traced to that
    // one difference.
    CubicSpecBuf sb = cubicSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, 0, 0.5, 1, bv);
    ASSERT_EQ(sb.initStatus, StatusOk);
    CubicSpecBuf s3 = cubicSpec({sw, sh}, {dw, dh}, 7, m, 0, 3, 0, 0.5, 1, bv);
    CubicSpecBuf sf = cubicSpec({sw, sh}, {dw, dh}, 13, m, 0, 1, 0, 0.5, 1, bv);
    CubicSpecBuf sl = cubicSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, 0, 0.5, 1, bv, 0, true);
    WarpSpecBuf sn = nearestSpec({sw, sh}, {dw, dh}, 7, m, 0, 1, 1, bv);
    auto call = [&](WarpSpec* spec, int srcStep, int dstStep, RoiPoint o, RoiSize s, uint8_t* b) {
        return zyliWarpAffineCubic_16s_C1R(src.ptr(), srcStep, dst.ptr(), dstStep, o, s, spec, b);
    };
    const int ss = src.step(), ds = dst.step();
    // The two forms refuse each other's records: first a large record in the plain call, then a
    // plain record in the _L call.
    EXPECT_EQ(call(sl.spec(), ss, ds, {0, 0}, {4, 4}, buf), StatusBadContext);
    EXPECT_EQ(zyliWarpAffineCubic_16s_C1R_L(src.ptr(), ss, dst.ptr(), ds, {0, 0}, {4, 4}, sb.spec(), buf),
              StatusBadContext);
    EXPECT_EQ(zyliWarpAffineCubic_16s_C1R(nullptr, ss, dst.ptr(), ds, {0, 0}, {4, 4}, sb.spec(), buf),
              StatusNullPointer);
    EXPECT_EQ(zyliWarpAffineCubic_16s_C1R(src.ptr(), ss, dst.ptr(), ds, {0, 0}, {4, 4}, nullptr, buf),
              StatusNullPointer);
    EXPECT_EQ(call(sb.spec(), ss, ds, {0, 0}, {4, 4}, nullptr), StatusNullPointer);
    // An empty tile ends the call before the record's layout is looked at: the three-channel
    // record gives the same warning on the next line.
    EXPECT_EQ(call(sb.spec(), ss, ds, {0, 0}, {0, 5}, buf), StatusWarnNoOperation);
    EXPECT_EQ(call(s3.spec(), ss, ds, {0, 0}, {0, 5}, buf), StatusWarnNoOperation);
    // A negative side wins over a zero one, whichever of the two sides it is, so {0, -1} is an
    // error and not an empty tile.
    EXPECT_EQ(call(sb.spec(), ss, ds, {0, 0}, {0, -1}, buf), StatusBadSize);
    EXPECT_EQ(call(sb.spec(), ss, ds, {0, 0}, {-1, 0}, buf), StatusBadSize);
    // A negative side is reported after the layout check. The same size gave StatusBadSize with
    // the matching record and gives StatusBadContext with the three-channel one.
    EXPECT_EQ(call(s3.spec(), ss, ds, {0, 0}, {-1, 0}, buf), StatusBadContext);
    EXPECT_EQ(call(sf.spec(), ss, ds, {0, 0}, {4, 4}, buf), StatusBadContext);
    EXPECT_EQ(call(sn.spec(), ss, ds, {0, 0}, {4, 4}, buf), StatusBadContext);
    // One byte more makes the step odd, which a row of 16-bit elements cannot have.
    EXPECT_EQ(call(sb.spec(), ss + 1, ds, {0, 0}, {4, 4}, buf), StatusBadStep);
    // The origin dw is one past the last column, so no part of the tile lies in the destination.
    // An origin inside with a size that is too large is cut instead, as the last call of this test
    // shows.
    EXPECT_EQ(call(sb.spec(), ss, ds, {dw, 0}, {4, 4}, buf), StatusOutOfRange);
    EXPECT_EQ(call(sb.spec(), ss, ds, {0, -1}, {4, 4}, buf), StatusOutOfRange);
    EXPECT_EQ(zyliWarpAffineCubic_16s_C1R_L(src.ptr(), ss, dst.ptr(), ds, {0, -1}, {4, 4}, sl.spec(), buf),
              StatusOutOfRange);
    // Must stay ahead of the cut tile at the end, which does write into `dst`.
    dst.expectOnlyRegion(before, 0x1, "failed calls");
    dst.expectGuards("failed calls");
    // 32f checks two low bits of the steps; 8u none.
    GuardedImage<float> fs(sw, sh, 1), fd(dw, dh, 1);
    // Two bytes more still suit a 16-bit element but not a four-byte one, so this sees the second
    // of the two low bits.
    EXPECT_EQ(zyliWarpAffineCubic_32f_C1R(fs.ptr(), fs.step() + 2, fd.ptr(), fd.step(), {0, 0}, {4, 4}, sf.spec(),
                                          buf),
              StatusBadStep);
    // Cut to the destination: one column written, 48.
    EXPECT_EQ(call(sb.spec(), ss, ds, {dw - 1, 0}, {10, 3}, buf), StatusWarnSizeReduced);
    dst.expectGuards("cut tile");
}

// The constant border's value in each element type (current rounding mode,
// saturated), seen on a tile the source misses.
TEST(WarpAffineCubic, BorderValues)
{
    // Moves the source about 500 columns to the right of a destination six wide, so no pixel is
    // mapped and kind 6 leaves the constant in the whole tile.
    const double far[6] = {0.9, 0.1, 500, -0.1, 0.9, 1};
    uint8_t buf[128];
    // `tag` is passed for its type alone. The result comes back as double, which holds a value of
    // each tested type exactly, so one lambda serves them all.
    auto fillOf = [&](auto tag, double v) {
        using T = decltype(tag);
        const double bv[1] = {v};
        CubicSpecBuf sb = cubicSpec({8, 8}, {6, 5}, warpDataType<T>(), far, 0, 1, 0.5, 0.5, 6, bv);
        EXPECT_EQ(sb.initStatus, StatusOk);
        GuardedImage<T> src(8, 8, 1), dst(6, 5, 1);
        EXPECT_EQ((CubicFns<T, 1>::f)(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {6, 5}, sb.spec(), buf),
                  StatusOk);
        dst.expectGuards("fill");
        // The last pixel of the last row, so a fill that stops early is noticed.
        return double(dst.at(5, 4));
    };
    // The cases cover saturation above (300.4 to 255) and below (-40000 to -32768), a tie that
    // goes to the even neighbour (2.5 to 2) and a value that leaves the range only by rounding
    // (32767.5). For float the expected value passes through 0.1f, because the double constant is
    // narrowed once.
    EXPECT_EQ(fillOf(uint8_t{}, 300.4), 255);
    EXPECT_EQ(fillOf(uint8_t{}, 2.5), 2);
    EXPECT_EQ(fillOf(uint16_t{}, -3.7), 0);
    EXPECT_EQ(fillOf(int16_t{}, 32767.5), 32767);
    EXPECT_EQ(fillOf(int16_t{}, -40000), -32768);
    EXPECT_EQ(fillOf(float{}, 0.1), double(0.1f));
    EXPECT_EQ(fillOf(double{}, 0.1), 0.1);
}

// Every type and layout, every border kind and three kernels, against the
// reference; the _L form gives the same bits.
template <class T, int C>
void checkAgainstReference()
{
    const int W = 23, H = 17, dw = 31, dh = 27;
    const double m[6] = {0.62, -0.31, 6.3, 0.27, 0.58, -4.1}; // destination to source
    // Chosen to need conversion: 300 is too large for 8u, -20 is below the unsigned types and 5.5
    // is a tie. The fourth value is reached only by the four-channel layouts.
    const double bvd[4] = {77, 300, -20, 5.5};
    const double range = std::is_same_v<T, uint8_t> ? 255 : 1000;
    FramedSource<T> src(W, H, C, range);
    struct Kernel {
        double b, c;
    };
    // Catmull-Rom, the cubic B-spline and the Mitchell kernel. The first passes through the source
    // pixels at whole positions, the other two blur there as well.
    const Kernel kernels[] = {{0, 0.5}, {1, 0}, {1.0 / 3, 1.0 / 3}};
    // Plain kinds 1, 6 and 7 come first. 0x17 and 0x16 add readable memory above the source, 0xA7
    // adds it at the right and below, and 0xF0 declares it on all four sides.
    for (const Kernel kn : kernels)
        for (int border : {1, 6, 7, 0x17, 0xA7, 0xF0, 0x16}) {
            CubicSpecBuf sb = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 1, C, kn.b, kn.c, border, bvd);
            ASSERT_EQ(sb.initStatus, StatusOk) << border;
            T bv[C];
            for (int i = 0; i < C; ++i) {
                const double r = std::nearbyint(bvd[i]);
                // The clamp comes before the cast, since casting a double outside the range of an
                // integer type is undefined. For 8u the value 300 becomes 255 and -20 becomes 0;
                // floating types take the value unrounded.
                bv[i] = std::is_integral_v<T> ? T(std::clamp(r, double(std::numeric_limits<T>::min()),
                                                             double(std::numeric_limits<T>::max())))
                                              : T(bvd[i]);
            }
            const auto ref = makeRef<T, C>(src.ptr(), src.step(), W, H, kn.b, kn.c, border, bv, sb.spec(), dh);
            GuardedImage<T> dst(dw, dh, C), dstL(dw, dh, C);
            // Stays below 101 so that it fits each element type, and varies with position and
            // channel so that a stray write rarely goes unnoticed.
            auto pat = [](int x, int y, int c) { return T((x * 3 + y * 5 + c) % 101); };
            dst.fill(pat);
            dstL.fill(pat);
            GuardedImage<T> before(dw, dh, C);
            before.fill(pat);
            // Kind 6 puts the constant wherever the source does not reach, and the reference
            // reports those pixels as unwritten. The expected leftover is therefore the constant
            // and not the pattern.
            if ((border & 0xF) == 6 && (border & 0xF0) != 0xF0)
                before.fill([&](int, int, int c) { return bv[c]; });
            uint8_t buf[128];
            const StatusCode st = CubicFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh},
                                                   sb.spec(), buf);
            EXPECT_EQ(st, StatusOk);
            const std::string what = "type " + std::to_string(warpDataType<T>()) + " C" + std::to_string(C) +
                                     " border " + std::to_string(border) + " B " + std::to_string(kn.b);
            expectCubic<T, C>(ref, dst, before, 0, 0, dw, dh, what);
            dst.expectGuards(what);
            // The _L call needs its own record, built with the same arguments, as the forms do not
            // accept each other's.
            CubicSpecBuf sl = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 1, C, kn.b, kn.c, border, bvd, 0, true);
            ASSERT_EQ(sl.initStatus, StatusOk);
            EXPECT_EQ((CubicFns<T, C>::fl)(src.ptr(), src.step(), dstL.ptr(), dstL.step(), {0, 0}, {dw, dh}, sl.spec(),
                                         buf),
                      StatusOk);
            // Compared row by row over the pixels themselves, which leaves out any padding between
            // rows.
            for (int y = 0; y < dh; ++y)
                ASSERT_EQ(std::memcmp(&dst.at(0, y), &dstL.at(0, y), sizeof(T) * C * dw), 0) << what << " _L row " << y;
        }
}

TEST(WarpAffineCubic, AgainstReference8u)
{
    checkAgainstReference<uint8_t, 1>();
    checkAgainstReference<uint8_t, 3>();
    checkAgainstReference<uint8_t, 4>();
}
TEST(WarpAffineCubic, AgainstReference16)
{
    checkAgainstReference<uint16_t, 1>();
    checkAgainstReference<uint16_t, 3>();
    checkAgainstReference<uint16_t, 4>();
    checkAgainstReference<int16_t, 1>();
    checkAgainstReference<int16_t, 3>();
    checkAgainstReference<int16_t, 4>();
}
TEST(WarpAffineCubic, AgainstReferenceFloat)
{
    checkAgainstReference<float, 1>();
    checkAgainstReference<float, 3>();
    checkAgainstReference<float, 4>();
    checkAgainstReference<double, 1>();
    checkAgainstReference<double, 3>();
    checkAgainstReference<double, 4>();
}

// Tiles of one destination, in any order, give the bits of one call over
// the whole (no accumulated coordinates); the 30 of an in-memory tile that
// maps nothing leaves it as it was.
TEST(WarpAffineCubic, TilesEqualWhole)
{
    const int sw = 37, sh = 29, dw = 53, dh = 41;
    const double m[6] = {0.71, -0.37, 10.3, 0.29, 0.63, -3.7};
    const double bv[4] = {7, 8, 9, 10};
    // The channel count travels as the type of an integral_constant, because it has to be a
    // compile-time value for the templates. An ASSERT in here leaves this lambda only, so the
    // remaining types still run.
    auto run = [&](auto tag, auto channels) {
        using T = decltype(tag);
        constexpr int C = decltype(channels)::value;
        FramedSource<T> src(sw, sh, C, 250.0);
        for (int border : {1, 6, 7, 0xF0}) {
            CubicSpecBuf sb = cubicSpec({sw, sh}, {dw, dh}, warpDataType<T>(), m, 1, C, 0.5, 0.25, border, bv);
            ASSERT_EQ(sb.initStatus, StatusOk);
            GuardedImage<T> whole(dw, dh, C), tiled(dw, dh, C);
            auto pat = [](int x, int y, int c) { return T((x * 3 + y * 5 + c) % 101); };
            whole.fill(pat);
            tiled.fill(pat);
            uint8_t buf[128];
            ASSERT_EQ((CubicFns<T, C>::f)(src.ptr(), src.step(), whole.ptr(), whole.step(), {0, 0}, {dw, dh}, sb.spec(),
                                        buf),
                      StatusOk);
            // The requested size stays 17 by 11 at the far edges. Across 53 columns the fourth
            // tile starts at 51 and is cut to 2, and down 41 rows the fourth starts at 33 and is
            // cut to 8.
            for (int ty = 0; ty < dh; ty += 11)
                for (int tx = 0; tx < dw; tx += 17) {
                    // The destination pointer addresses the tile's own first pixel, while its
                    // place in the image is passed separately as the origin. Both must move
                    // together.
                    const StatusCode st = CubicFns<T, C>::f(src.ptr(), src.step(), &tiled.at(tx, ty), tiled.step(),
                                                            {tx, ty}, {17, 11}, sb.spec(), buf);
                    // Cut tiles return the size warning and tiles that map nothing may return the
                    // other one. Neither matters here, since the bytes are compared below.
                    EXPECT_TRUE(st == StatusOk || st == StatusWarnSizeReduced || st == StatusWarnNoIntersection);
                }
            for (int y = 0; y < dh; ++y)
                ASSERT_EQ(std::memcmp(&tiled.at(0, y), &whole.at(0, y), sizeof(T) * C * dw), 0)
                    << "border " << border << " row " << y;
            tiled.expectGuards("tiles");
        }
    };
    run(uint8_t{}, std::integral_constant<int, 1>{});
    run(uint8_t{}, std::integral_constant<int, 3>{});
    run(float{}, std::integral_constant<int, 3>{});
    run(double{}, std::integral_constant<int, 3>{});
}

// A whole-pixel shift with B = 0 takes the copy road; its pixels are those
// of the cubic (weights 0, 1, 0, 0 at whole positions), border completion
// included. With B != 0 the same shift is filtered.
TEST(WarpAffineCubic, ShiftRoadIsTheCubicOfTheShift)
{
    // The 12 by 9 source lands on columns 4 to 15 and rows 3 to 11 of a 20 by 15 destination,
    // which leaves a margin on each of the four sides for the border kinds to act on.
    const int W = 12, H = 9, dw = 20, dh = 15;
    const double m[6] = {1, 0, 4, 0, 1, 3}; // source to destination
    // The inverse of `m`, used to check the coefficients that the Init derives from it.
    const double g[6] = {1, 0, -4, 0, 1, -3};
    const double bv[3] = {11, 22, 33};
    auto run = [&](auto tag) {
        using T = decltype(tag);
        FramedSource<T> src(W, H, 3, 200.0);
        for (int border : {1, 6, 7}) {
            // C is 0.75 here, but with B = 0 it has no effect at whole positions: the kernel gives
            // 1 at distance 0 and 0 at distances 1 and 2 for any C.
            CubicSpecBuf sb = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 0, 3, 0, 0.75, border, bv);
            ASSERT_EQ(sb.initStatus, StatusOk);
            // A record has shiftInfo exactly when the Init chose the copy road in these two
            // checks, so this proves that the road under test is the one being run.
            EXPECT_NE(ownWarpSpecLoad(sb.spec()).shiftInfo, nullptr);
            GuardedImage<T> dst(dw, dh, 3);
            dst.fill([](int, int, int) { return T(42); });
            uint8_t buf[128];
            // A tile larger than the covered rectangle on every side.
            ASSERT_EQ((CubicFns<T, 3>::f)(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh}, sb.spec(),
                                        buf),
                      StatusOk);
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) {
                    const bool in = x >= 4 && x < 4 + W && y >= 3 && y < 3 + H;
                    for (int c = 0; c < 3; ++c) {
                        T want;
                        // Replication clamps to the source first, and the 1 added afterwards steps
                        // over the frame. Column 0 gives -4, clamps to 0 and reads image column 1,
                        // not the frame's pixel.
                        if (border == 1)
                            want = src.img.at(std::clamp(x - 4, 0, W - 1) + 1, std::clamp(y - 3, 0, H - 1) + 1, c);
                        else if (in)
                            want = src.img.at(x - 4 + 1, y - 3 + 1, c);
                        else
                            want = border == 6 ? T(bv[c]) : T(42);
                        // Equality is exact even for float, because a copied pixel goes through no
                        // arithmetic.
                        ASSERT_EQ(dst.at(x, y, c), want) << border << " at " << x << "," << y;
                    }
                }
            dst.expectGuards("shift");
        }
        // B != 0: the general road, against the reference.
        CubicSpecBuf sb = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 0, 3, 1, 0, 7, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        EXPECT_EQ(ownWarpSpecLoad(sb.spec()).shiftInfo, nullptr);
        GuardedImage<T> dst(dw, dh, 3), before(dw, dh, 3);
        dst.fill([](int, int, int) { return T(42); });
        before.fill([](int, int, int) { return T(42); });
        uint8_t buf[128];
        ASSERT_EQ((CubicFns<T, 3>::f)(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh}, sb.spec(), buf),
                  StatusOk);
        // Kind 7 does not read the border value, but makeRef copies three elements, so an array
        // has to be there.
        T none[3] = {};
        CubicRef<T, 3> ref = makeRef<T, 3>(src.ptr(), src.step(), W, H, 1, 0, 7, none, sb.spec(), dh);
        // Compared exactly: inverting a whole-pixel shift should leave no rounding behind.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ref.t.coeffs[i], g[i]);
        expectCubic<T, 3>(ref, dst, before, 0, 0, dw, dh, "blurred shift");
    };
    run(uint8_t{});
    run(int16_t{});
    run(float{});
}

// The kernels run with flush-to-zero and underflow masked; the caller's
// bits and underflow flag come back on both roads.
TEST(WarpAffineCubic, ControlRegisterRestored)
{
    const double m[6] = {0.9, 0.2, 1, -0.2, 0.9, 2};
    const double shift[6] = {1, 0, 2, 0, 1, 1};
    const double bv[1] = {0};
    GuardedImage<float> src(16, 16, 1), dst(16, 16, 1);
    // Magnitudes of 1e-38 lie below the smallest normal float, about 1.18e-38, so the source is
    // made of denormals. Their products with the weights can underflow, which is what would
    // disturb the flag.
    src.fill([](int x, int y, int) { return float((x + y) & 1 ? 1e-38 : -1e-38); });
    uint8_t buf[128];
    // The first matrix is filtered, and the second is a whole-pixel shift with B = 0 that takes
    // the copy road.
    for (const double* mat : {m, shift}) {
        CubicSpecBuf sb = cubicSpec({16, 16}, {16, 16}, 13, mat, 0, 1, 0, 0.5, 7, bv);
        ASSERT_EQ(sb.initStatus, StatusOk);
        const unsigned saved = _mm_getcsr();
        // The mask 0x8810 covers flush-to-zero (0x8000), the underflow mask (0x0800) and the
        // sticky underflow flag (0x0010). With the flag cleared beforehand, one left behind by the
        // kernels can be seen.
        _mm_setcsr((saved & ~0x8810u) | 0x0800u); // FTZ off, underflow masked, flag clear
        const unsigned before = _mm_getcsr();
        const StatusCode st =
            zyliWarpAffineCubic_32f_C1R(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {16, 16}, sb.spec(), buf);
        // Read straight after the call and before the checks, so that no other floating-point work
        // can change the flags.
        const unsigned after = _mm_getcsr();
        // Put back before the expectations run, so the rest of the program does not inherit the
        // altered register.
        _mm_setcsr(saved);
        EXPECT_EQ(st, StatusOk);
        // Only these three bits are compared. Others, such as the sticky inexact flag, may differ
        // after the call.
        EXPECT_EQ(after & 0x8810u, before & 0x8810u);
    }
}

// 8u and 16-bit pixels bit for bit against the formula taken step by step:
// weights as one fused chain per tap, column sums first in the order of the
// channel count and path, the interior base index truncated and clamped,
// the clamped edge from X - 0.5 rounded in the current mode (an odd whole
// position gives fraction 1; one- and three-channel 16s kind 7 from floor),
// the constant edge from floor; steps beyond 32 bits in the wide forms.
namespace {

// Repeats the warp's float arithmetic operation by operation. Float sums depend on their grouping,
// so an fma, a bracket or an operand order changed here can alter the last bit and, near a tie,
// the stored pixel. Border value, geometry and source access come from a CubicRef.
template <class T, int C>
struct CubicIntFormula {
    static constexpr bool k16 = sizeof(T) == 2;
    // One- and three-channel 16s: one association on every path.
    static constexpr bool plain16s = std::is_same_v<T, int16_t> && C < 4;
    // A reference, not a copy: the CubicRef has to outlive this object.
    const CubicRef<T, C>& r;
    bool wide; // a row step beyond 32 bits
    // `k` serves the common form, `kw` the 8u wide form and `kv` the 16-bit wide form. They
    // describe the same polynomials but are rounded along different ways, so they are not
    // interchangeable.
    float k[4][4], kw[10], kv[9];

    explicit CubicIntFormula(const CubicRef<T, C>& ref, bool wideStep = false) : r(ref), wide(wideStep)
    {
        const double B = r.B, Cc = r.Cc;
        // Computed in double and narrowed once below. The leading 0 is a filler that lets the
        // indices run from 1 to 9, as in the formulas of weightsWide.
        const double kd[10] = {0,          B / 6,          B / 2 + Cc,       B / 2 + 2 * Cc,       -B / 6 - Cc,
                               1 - B / 3, 2 * B + Cc - 3, 2 - 1.5 * B - Cc, 2.5 * B + 2 * Cc - 3, Cc};
        for (int i = 0; i < 10; ++i)
            kw[i] = float(kd[i]);
        // Rows are the powers t^3, t^2, t and 1; columns are the taps -1, 0, +1 and +2. For B = 0
        // and C = 0.5 the rows are (-0.5, 1.5, -1.5, 0.5), (1, -2.5, 2, -0.5), (-0.5, 0, 0.5, 0)
        // and (0, 1, 0, 0). The last row sums to 1 and the others to 0, so the weights sum to 1
        // for any t.
        const double tab[4][4] = {{-B / 6 - Cc, 2 - 1.5 * B - Cc, -(2 - 1.5 * B - Cc), B / 6 + Cc},
                                  {B / 2 + 2 * Cc, -3 + 2 * B + Cc, 3 - 2.5 * B - 2 * Cc, -Cc},
                                  {-B / 2 - Cc, 0, B / 2 + Cc, 0},
                                  {B / 6, 1 - B / 3, B / 6, 0}};
        for (int a = 0; a < 4; ++a)
            for (int j = 0; j < 4; ++j)
                k[a][j] = float(tab[a][j]);
        // The 16-bit wide coefficients: K0_0, K0_1, m, K2_0, K2_1, K2_2, c,
        // and K3_0, K3_1 with each step rounded on its own.
        const float v[9] = {float(B * (1.0 / 6)), float(std::fma(B, -1.0 / 3, 1.0)), float(B / 2 + Cc),
                            float(2 * Cc + B / 2), float((Cc - 3) + 2 * B), float(std::fma(B, -2.5, 3.0) - 2 * Cc),
                            float(Cc), float(B * (-1.0 / 6) - Cc), float(B * -1.5 + (2 - Cc))};
        std::memcpy(kv, v, sizeof v);
    }

    // The powers are formed first and then fused, which rounds differently from Horner's scheme.
    // For B = 0, C = 0.5 and t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625.
    void weights(float t, float* w) const
    {
        const float t2 = t * t, t3 = t * t2;
        for (int j = 0; j < 4; ++j)
            w[j] = std::fma(k[0][j], t3, std::fma(k[1][j], t2, std::fma(k[2][j], t, k[3][j])));
    }

    // The 8u wide form: flushed powers, the polynomials in k1..k9.
    void weightsWide(float t, float* w) const
    {
        const float f = std::fabs(t) > 1e-16f ? t : 0.0f;
        // The limits apply to f, but they stand for one limit on the powers: 1e-8 squared and
        // 4.6416e-6 cubed are both about 1e-16. A power smaller than that is replaced by zero.
        const float t2 = std::fabs(f) > 1e-8f ? f * f : 0.0f, t3 = std::fabs(f) > 4.6416e-6f ? f * f * f : 0.0f;
        w[0] = ((kw[1] - f * kw[2]) + t2 * kw[3]) + t3 * kw[4];
        w[1] = (kw[5] + t2 * kw[6]) + t3 * kw[7];
        // kw[8] holds the t^2 coefficient of this tap with its sign turned, and kw[7] belongs to
        // the tap before it, hence the subtraction of both.
        w[2] = (f * kw[2] + kw[1]) - (t2 * kw[8] + t3 * kw[7]);
        w[3] = t3 * -kw[4] - t2 * kw[9];
    }

    // The 16-bit wide form: the same flushing, columns and rows associated
    // apart.
    void weightsWide16(float t, float* w, bool rows) const
    {
        const float f = std::fabs(t) > 1e-16f ? t : 0.0f;
        // The cube is grouped as f * (f * f) here and as (f * f) * f in the 8u form, and the two
        // can round differently.
        const float f2 = std::fabs(f) > 1e-8f ? f * f : 0.0f, f3 = std::fabs(f) > 4.6416e-6f ? f * (f * f) : 0.0f;
        const float k00 = kv[0], k01 = kv[1], m = kv[2], k20 = kv[3], k21 = kv[4], k22 = kv[5], c = kv[6];
        const float k30 = kv[7], k31 = kv[8], k33 = -kv[7];
        // The column weights fuse the t^2 term, while the row weights round each product
        // separately. The values are equal on paper, so passing the wrong flag shows up only as
        // rare last-bit differences.
        if (!rows) {
            w[0] = std::fma(k20, f2, k00 - f * m) + f3 * k30;
            w[1] = std::fma(k21, f2, k01) + f3 * k31;
            w[2] = (f * m + k00) + std::fma(k22, f2, -(f3 * k31));
            w[3] = std::fma(k33, f3, -(f2 * c));
        } else {
            w[0] = f3 * k30 + (f2 * k20 + (k00 - f * m));
            w[1] = f3 * k31 + (f2 * k21 + k01);
            w[2] = (f * m + k00) - (f3 * k31 - f2 * k22);
            w[3] = f3 * k33 - f2 * c;
        }
    }

    // A floor built from rounding: 2.3 becomes 1.8 and then 2, and -0.25 becomes -0.75 and then
    // -1. Whole numbers return early, so 3 stays 3 with fraction 0, unlike the common form's edge,
    // which turns it into 2 with fraction 1.
    static double wideInt(double v)
    {
        const double j = std::nearbyint(v);
        return v - j == 0 ? j : std::nearbyint(v - 0.5);
    }

    // A sum converted in the current mode; NaN or beyond int32 is -2^31.
    template <class V>
    static T saturate(V v)
    {
        const V q = std::nearbyint(v);
        constexpr double lo = double(std::numeric_limits<T>::min()), hi = double(std::numeric_limits<T>::max());
        // The comparison is negated so that NaN lands here too. A sum far above the range, such as
        // 3e9, therefore gives the lowest value of T and not the highest, while 70000 as uint16_t
        // takes the normal clamp to 65535.
        if (!(q >= V(-2147483648.0) && q < V(2147483648.0)))
            return T(lo);
        return double(q) < lo ? T(lo) : double(q) > hi ? T(hi) : T(q);
    }

    // Returns false when the warp leaves (x, y) alone.
    bool pixel(int x, int y, T* d) const
    {
        const int border = r.border, kind = border & 0xF;
        const bool allMem = (border & 0xF0) == 0xF0;
        const RefTables& t = r.t;
        const bool inner = r.inSpan(t.inner, t.innerFirst, t.innerLast, x, y);
        const bool outer = r.inSpan(t.outer, t.outerFirst, t.outerLast, x, y);
        // The same decision as in CubicRef::pixel; the two have to change together.
        if (allMem ? !inner : (kind == 7 || kind == 6) ? !outer : false)
            return false;
        const int maxX = r.W - 1 + ((border & 0x80) ? 1 : 0), maxY = r.H - 1 + ((border & 0x20) ? 1 : 0);
        // The near flags count for kind 7 alone, whereas the far flags above widen the limit for
        // each kind.
        const int minX = kind == 7 && (border & 0x40) ? -1 : 0, minY = kind == 7 && (border & 0x10) ? -1 : 0;
        // Formed afresh from x and y as a fused chain, with no running sum along the row. CubicRef
        // adds plain products instead, which may differ in the last bit and shift a fraction.
        const double X = std::fma(t.coeffs[0], x, std::fma(t.coeffs[1], y, t.coeffs[2]));
        const double Y = std::fma(t.coeffs[3], x, std::fma(t.coeffs[4], y, t.coeffs[5]));
        double nx, ny;
        if (wide) {
            nx = wideInt(X), ny = wideInt(Y);
            if (inner) {
                // The lowest base index is one above the first readable pixel, as the first tap
                // lies one before it. With W = 23 and kind 7 without flags the range is 1 to 20;
                // with all four flags it is 0 to 21.
                const double loX = allMem ? 0 : kind == 7 ? minX + 1 : 1, loY = allMem ? 0 : kind == 7 ? minY + 1 : 1;
                nx = std::min(std::max(nx, loX), double(maxX - 2));
                ny = std::min(std::max(ny, loY), double(maxY - 2));
            }
        } else if (inner) {
            const double loX = allMem ? 0 : kind == 7 ? minX + 1 : 1, loY = allMem ? 0 : kind == 7 ? minY + 1 : 1;
            // Truncation equals floor for positions from 0 up, and the clamp settles a position
            // slightly below. Pulling the index in at the far edge leaves a fraction of 1, so the
            // tap distances are unchanged.
            nx = std::min(std::max(std::trunc(X), loX), double(maxX - 2));
            ny = std::min(std::max(std::trunc(Y), loY), double(maxY - 2));
        } else if (kind == 6 || (kind == 7 && plain16s)) {
            nx = std::floor(X), ny = std::floor(Y);
        } else {
            // With rounding to nearest even, 3 becomes 2.5 and then 2, leaving fraction 1, while 4
            // becomes 3.5 and then 4, leaving fraction 0. Positions that are not whole give their
            // floor.
            nx = std::nearbyint(X - 0.5), ny = std::nearbyint(Y - 0.5);
        }
        float wx[4], wy[4];
        if (wide && k16) {
            // The fraction is subtracted in double and narrowed to float once. Narrowing the
            // position first would lose low bits of the fraction.
            weightsWide16(float(X - nx), wx, false);
            weightsWide16(float(Y - ny), wy, true);
        } else if (wide) {
            weightsWide(float(X - nx), wx);
            weightsWide(float(Y - ny), wy);
        } else {
            weights(float(X - nx), wx);
            weights(float(Y - ny), wy);
        }
        for (int ch = 0; ch < C; ++ch) {
            float p[4][4];
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    int64_t sy = int64_t(ny) - 1 + i, sx = int64_t(nx) - 1 + j;
                    if (!inner && kind == 6) {
                        // The near bound is 0 for kind 6 even when a near flag is set, because
                        // minX and minY move for kind 7 only. The far bounds do follow their
                        // flags.
                        const bool in = sx >= 0 && sx <= maxX && sy >= 0 && sy <= maxY;
                        p[i][j] = float(in ? r.S(sy, sx, ch) : r.bv[ch]);
                        continue;
                    }
                    // Edge pixels of kinds 1 and 7 repeat the nearest readable row and column.
                    // Interior pixels need no clamp, since their base index was limited above.
                    if (!inner)
                        sy = std::clamp<int64_t>(sy, minY, maxY), sx = std::clamp<int64_t>(sx, minX, maxX);
                    p[i][j] = float(r.S(sy, sx, ch));
                }
            if (wide && k16) {
                // Rows first, rows 0 and +1 from column 0; every layout.
                float h[4];
                for (int i = 0; i < 4; ++i) {
                    // What differs between the row pairs is which product is rounded on its own
                    // before the fused step: tap 1 for the two middle rows, tap 0 for the outer
                    // ones.
                    const float a = i == 1 || i == 2 ? std::fma(wx[0], p[i][0], wx[1] * p[i][1])
                                                     : std::fma(wx[1], p[i][1], wx[0] * p[i][0]);
                    h[i] = std::fma(p[i][3], wx[3], std::fma(p[i][2], wx[2], a));
                }
                // The sum is taken in float, outer rows paired with outer and middle with middle.
                // The cast to double comes afterwards and adds no precision.
                d[ch] = saturate(double((h[0] * wy[0] + h[3] * wy[3]) + (h[1] * wy[1] + h[2] * wy[2])));
                continue;
            }
            if (wide) {
                // Rows first; one product then fused steps, in the orders
                // of the channel count and the path.
                const bool inC1 = C == 1 && inner;
                // One-channel interior pixels have an order of their own, both along the rows and
                // in the final sum. The edges of one channel share the row order of the other
                // layouts but not their vertical one.
                float h[4];
                for (int i = 0; i < 4; ++i) {
                    const float a = inC1 && (i == 1 || i == 2) ? std::fma(wx[0], p[i][0], wx[1] * p[i][1])
                                                               : std::fma(wx[1], p[i][1], wx[0] * p[i][0]);
                    h[i] = std::fma(wx[3], p[i][3], std::fma(wx[2], p[i][2], a));
                }
                const float v = inC1     ? (wy[0] * h[0] + wy[3] * h[3]) + (wy[1] * h[1] + wy[2] * h[2])
                                : C == 1 ? std::fma(wy[3], h[3], std::fma(wy[2], h[2], std::fma(wy[1], h[1], wy[0] * h[0])))
                                         : std::fma(wy[3], h[3], std::fma(wy[2], h[2], std::fma(wy[0], h[0], wy[1] * h[1])));
                const double q = std::nearbyint(double(v));
                // NaN and sums beyond int32 end as 0, the low end of the 8u range, even when the
                // sum is large and positive.
                d[ch] = !(q >= -2147483648.0 && q < 2147483648.0) ? 0 : q < 0 ? 0 : q > 255 ? 255 : T(q);
                continue;
            }
            // 16-bit edges: their own column sums (and for four channels
            // their horizontal step); otherwise the interior's.
            const bool edge16 = k16 && !plain16s && !inner;
            float s[4];
            // Sums down the columns first, the reverse of the wide forms above. The five branches
            // are equal on paper and differ in which products are fused and how the halves are
            // paired, so their order of tests matters: 16-bit edges are sorted out before the
            // interior rules.
            for (int j = 0; j < 4; ++j) {
                if (edge16 && C == 1)
                    s[j] = std::fma(wy[1], p[1][j], wy[0] * p[0][j]) + std::fma(wy[3], p[3][j], wy[2] * p[2][j]);
                else if (edge16)
                    s[j] = std::fma(wy[3], p[3][j], std::fma(wy[2], p[2][j], std::fma(wy[0], p[0][j], wy[1] * p[1][j])));
                else if (C == 1 && plain16s)
                    s[j] = (wy[0] * p[0][j] + wy[1] * p[1][j]) + (wy[2] * p[2][j] + wy[3] * p[3][j]);
                else if (C == 1)
                    s[j] = std::fma(wy[0], p[0][j], wy[1] * p[1][j]) + std::fma(wy[2], p[2][j], wy[3] * p[3][j]);
                else
                    s[j] = std::fma(wy[3], p[3][j], std::fma(wy[2], p[2][j], std::fma(wy[1], p[1][j], wy[0] * p[0][j])));
            }
            float v;
            // Four-channel constant edges round the products of taps 0 and 2 on their own. The
            // next branch, for the other four-channel pixels, rounds those of taps 1 and 3.
            if (C == 4 && edge16 && kind == 6)
                v = std::fma(wx[1], s[1], wx[0] * s[0]) + std::fma(wx[3], s[3], wx[2] * s[2]);
            else if (C == 4)
                v = std::fma(wx[0], s[0], wx[1] * s[1]) + std::fma(wx[2], s[2], wx[3] * s[3]);
            else
                v = (wx[0] * s[0] + wx[1] * s[1]) + (wx[2] * s[2] + wx[3] * s[3]);
            d[ch] = saturate(v);
        }
        return true;
    }
};

template <class T, int C>
void checkIntBits(const double* m, int dw, int dh, const char* name)
{
    const int W = 23, H = 17;
    // Whole numbers from 0 to 255, so the plain cast to T below is exact for each tested type and
    // needs no rounding or clamp.
    const double bvd[4] = {77, 200, 3, 140};
    FramedSource<T> src(W, H, C, 255);
    struct Kernel {
        double b, c;
    };
    // The last pair has strong negative lobes: at fraction 0.5 its weights are -0.375, 0.875,
    // 0.875 and -0.375. Sums then leave the 0 to 255 range of the source easily, which exercises
    // the saturation.
    const Kernel kernels[] = {{0, 0.5}, {1, 0}, {1.0 / 3, 1.0 / 3}, {0, 3}};
    for (const Kernel kn : kernels)
        for (int border : {1, 6, 7, 0x17, 0xA7, 0x56, 0x41, 0xF0, 0xF6}) {
            CubicSpecBuf sb = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), m, 1, C, kn.b, kn.c, border, bvd);
            ASSERT_EQ(sb.initStatus, StatusOk) << border;
            T bv[C];
            for (int i = 0; i < C; ++i)
                bv[i] = T(bvd[i]);
            const auto ref = makeRef<T, C>(src.ptr(), src.step(), W, H, kn.b, kn.c, border, bv, sb.spec(), dh);
            const CubicIntFormula<T, C> f(ref);
            GuardedImage<T> dst(dw, dh, C), before(dw, dh, C);
            auto pat = [](int x, int y, int c) { return T((x * 3 + y * 5 + c) % 101); };
            dst.fill(pat);
            before.fill(pat);
            if ((border & 0xF) == 6) // the call fills the tile first for kind 6, flags or not
                before.fill([&](int, int, int c) { return bv[c]; });
            uint8_t buf[128];
            (void)CubicFns<T, C>::f(src.ptr(), src.step(), dst.ptr(), dst.step(), {0, 0}, {dw, dh}, sb.spec(), buf);
            int bad = 0;
            for (int y = 0; y < dh && bad < 5; ++y)
                for (int x = 0; x < dw && bad < 5; ++x) {
                    T want[C];
                    // The formula leaves `want` unset when the warp skips a pixel, so the earlier
                    // content is taken instead.
                    if (!f.pixel(x, y, want))
                        std::memcpy(want, &before.at(x, y), sizeof want);
                    // Compares the channels of a pixel at once, while the message shows channel 0
                    // only; a mismatch in another channel can therefore print two equal numbers.
                    if (std::memcmp(want, &dst.at(x, y), sizeof want) != 0) {
                        ADD_FAILURE() << name << " C" << C << " border " << border << " B " << kn.b << " C "
                                      << kn.c << " at " << x << "," << y << " ch0 got " << double(dst.at(x, y, 0))
                                      << " want " << double(want[0]);
                        ++bad;
                    }
                }
            dst.expectGuards(name);
        }
}

} // namespace

TEST(WarpAffineCubic, Bits8uFollowTheFormula)
{
    // A rotation with a scale, and a double-size scale with whole source
    // positions (odd ones meet the edge rounding).
    const double rot[6] = {0.62, -0.31, 6.3, 0.27, 0.58, -4.1};
    // The positions are 2x - 5 and 2y - 7, which are odd for each x and y, so edge pixels of this
    // map take the fraction 1 case where the rule rounds from X - 0.5.
    const double whole[6] = {2, 0, -5, 0, 2, -7};
    for (const double* m : {rot, whole}) {
        const char* name = m == rot ? "rot" : "whole";
        checkIntBits<uint8_t, 1>(m, 37, 27, name);
        checkIntBits<uint8_t, 3>(m, 37, 27, name);
        checkIntBits<uint8_t, 4>(m, 37, 27, name);
    }
}

// The edge paths' sums differ from the interior's only in rounding, so the
// third map, a slow sweep across the source's left and top edges, puts
// thousands of pixels there.
TEST(WarpAffineCubic, Bits16FollowTheFormula)
{
    const double rot[6] = {0.62, -0.31, 6.3, 0.27, 0.58, -4.1};
    const double whole[6] = {2, 0, -5, 0, 2, -7};
    // One destination column moves 0.093 of a source pixel, so 96 columns cross only about nine
    // source columns, starting left of and above the source.
    const double edges[6] = {0.093, 0.021, -2.6, -0.017, 0.089, -2.4};
    for (const double* m : {rot, whole, edges}) {
        const char* name = m == rot ? "rot" : m == whole ? "whole" : "edges";
        // The slow map needs the larger tile to get past the edge; the other two cover the small
        // source within 37 by 27.
        const int dw = m == edges ? 96 : 37, dh = m == edges ? 80 : 27;
        checkIntBits<uint16_t, 1>(m, dw, dh, name);
        checkIntBits<uint16_t, 3>(m, dw, dh, name);
        checkIntBits<uint16_t, 4>(m, dw, dh, name);
        checkIntBits<int16_t, 1>(m, dw, dh, name);
        checkIntBits<int16_t, 3>(m, dw, dh, name);
        checkIntBits<int16_t, 4>(m, dw, dh, name);
    }
}

// Destination steps of 0x7FFFFFFF and 0x80000000 over a sparse mapping: the
// first keeps the common form, the second (and a negative one of that
// size) takes the wide form; both bit for bit against the formula, for 8u
// and the 16-bit types.
TEST(WarpAffineCubic, WideSteps)
{
    // The first step that no longer fits a signed 32-bit integer.
    const int64_t span = 0x80000000LL;
    const int dw = 37, dh = 3;
    // Three rows start at 0, 2^31 and 2^32 bytes, and the extra 4096 bytes hold the last one. The
    // widest row here is 37 pixels of four 16-bit channels, 296 bytes.
    const size_t bytes = size_t(span) * (dh - 1) + 4096;
    // Reserves a little over 4 GiB of addresses without committing memory. Pages get backing when
    // touched, and the test touches just the ones around the three rows.
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (map == MAP_FAILED)
        GTEST_SKIP() << "no sparse mapping";
    uint8_t* base = static_cast<uint8_t*>(map);
    const double m[6] = {0.62, -0.31, 6.3, 0.27, 0.58, 2.1};
    const double whole[6] = {2, 0, -5, 0, 2, 3};
    const double bvd[4] = {77, 200, 3, 140};
    const int W = 23, H = 17;
    auto run = [&](auto type, auto channels) {
        using T = decltype(type);
        constexpr int C = decltype(channels)::value;
        FramedSource<T> src(W, H, C, 255);
        for (const double* mat : {m, whole})
            for (int border : {1, 6, 7, 0x56, 0xF0})
                for (const int64_t step : {int64_t(0x7FFFFFFF) & ~int64_t(sizeof(T) - 1), span, -span}) {
                    // Built in the large form, because the 64-bit steps are passed to the _L entry
                    // points.
                    CubicSpecBuf sb = cubicSpec({W, H}, {dw, dh}, warpDataType<T>(), mat, 1, C, 1.0 / 3, 1.0 / 3, border, bvd, 0, true);
                    ASSERT_EQ(sb.initStatus, StatusOk);
                    T bv[C];
                    for (int i = 0; i < C; ++i)
                        bv[i] = T(bvd[i]);
                    const auto ref = makeRef<T, C>(src.ptr(), src.step(), W, H, 1.0 / 3, 1.0 / 3, border, bv, sb.spec(), dh);
                    // The same limit on both sides: 0x7FFFFFFF counts as common, while 0x80000000
                    // and its negative count as wide. For 16-bit types the first step is masked to
                    // 0x7FFFFFFE to stay a multiple of the element size.
                    const CubicIntFormula<T, C> f(ref, step > 0x7FFFFFFF || step < -0x7FFFFFFF);
                    // With a negative step, row 0 sits at the highest address and row 2 at the
                    // base, so the rows stay inside the mapping.
                    uint8_t* d0 = step < 0 ? base + size_t(span) * (dh - 1) : base;
                    auto row = [&](int y) { return reinterpret_cast<T*>(d0 + y * step); };
                    // Refilled for each combination, since the mapping still holds the pixels of
                    // the previous one. The values wrap for 8u, which does no harm because the
                    // expected value below wraps in the same way.
                    for (int y = 0; y < dh; ++y)
                        for (int i = 0; i < dw * C; ++i)
                            row(y)[i] = T(i * 7 + y);
                    uint8_t buf[128];
                    const StatusCode st =
                        CubicFns<T, C>::fl(src.ptr(), src.step(), reinterpret_cast<T*>(d0), step, {0, 0}, {dw, dh}, sb.spec(), buf);
                    // Warnings are accepted, as the pixels decide the outcome.
                    EXPECT_GE(st, 0);
                    int bad = 0;
                    for (int y = 0; y < dh && bad < 5; ++y)
                        for (int x = 0; x < dw && bad < 5; ++x) {
                            T want[C];
                            // There is no second image to copy from here, so the expected leftover
                            // is worked out again: the constant for kind 6, otherwise the fill
                            // pattern with i = x * C + c.
                            if (!f.pixel(x, y, want))
                                for (int c = 0; c < C; ++c)
                                    want[c] = (border & 0xF) == 6 ? bv[c] : T((x * C + c) * 7 + y);
                            if (std::memcmp(want, row(y) + x * C, sizeof want) != 0) {
                                ADD_FAILURE() << "size " << sizeof(T) << " C" << C << " border " << border << " step " << step
                                              << " at " << x << "," << y << " got " << double(row(y)[x * C]) << " want "
                                              << double(want[0]);
                                ++bad;
                            }
                        }
                }
    };
    run(uint8_t{}, std::integral_constant<int, 1>{});
    run(uint8_t{}, std::integral_constant<int, 3>{});
    run(uint8_t{}, std::integral_constant<int, 4>{});
    run(uint16_t{}, std::integral_constant<int, 1>{});
    run(uint16_t{}, std::integral_constant<int, 3>{});
    run(int16_t{}, std::integral_constant<int, 1>{});
    run(int16_t{}, std::integral_constant<int, 4>{});
    // Reached even after a failed ASSERT in `run`, because that returns from the lambda and not
    // from the test.
    munmap(map, bytes);
}
