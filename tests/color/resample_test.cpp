// Chroma resampled between 4:2:0 and 4:2:2: interlaced field weights and the
// four-tap filter, against the formulas, with the worked columns.
#include "zylcolor.h"

#include "common/image_kit.h"

#include <gtest/gtest.h>

#include <algorithm>

using zyltest::GuardedImage;

namespace {

// Interlaced 4:2:0 to 4:2:2 of one column s (h/2 values) into h values.
std::vector<int> interlaceUp(const std::vector<int>& s, int h)
{
    // Needs h to be a multiple of 4, at least 4, with h / 2 values in s. Even rows form one field
    // and odd rows the other, and no output mixes the two. The first row of each field has no
    // earlier neighbour, so it is a plain copy.
    std::vector<int> d(static_cast<size_t>(h));
    d[0] = s[0];
    d[1] = s[1];
    // Each pass fills four rows from two neighbouring rows of each field, weighted by nearness and
    // rounded by the + 4. For s = {0, 0, 80, 160} and h = 8 only k = 0 runs: (0 + 240 + 4) / 8 =
    // 30, (0 + 160 + 4) / 8 = 20, (0 + 560 + 4) / 8 = 70 and (0 + 800 + 4) / 8 = 100. With h = 4
    // the bound is -1 and the loop is skipped.
    for (int k = 0; k <= h / 4 - 2; ++k) {
        d[size_t(4 * k + 2)] = (5 * s[size_t(2 * k)] + 3 * s[size_t(2 * k + 2)] + 4) / 8;
        d[size_t(4 * k + 3)] = (7 * s[size_t(2 * k + 1)] + s[size_t(2 * k + 3)] + 4) / 8;
        d[size_t(4 * k + 4)] = (s[size_t(2 * k)] + 7 * s[size_t(2 * k + 2)] + 4) / 8;
        d[size_t(4 * k + 5)] = (3 * s[size_t(2 * k + 1)] + 5 * s[size_t(2 * k + 3)] + 4) / 8;
    }
    // The last row of each field has no later neighbour and is copied. With h = 4 these two rows
    // repeat s[0] and s[1].
    d[size_t(h - 2)] = s[size_t(h / 2 - 2)];
    d[size_t(h - 1)] = s[size_t(h / 2 - 1)];
    return d;
}
// The opposite direction for one column: each group of four rows gives one row per field, again
// without mixing fields. The 3:1 weights are mirrored between the fields, so {0, 0, 80, 160} gives
// (0 + 80 + 2) / 4 = 20 and (0 + 480 + 2) / 4 = 120.
std::vector<int> interlaceDown(const std::vector<int>& s, int h)
{
    std::vector<int> d(static_cast<size_t>(h / 2));
    for (int j = 0; j < h / 4; ++j) {
        d[size_t(2 * j)] = (3 * s[size_t(4 * j)] + s[size_t(4 * j + 2)] + 2) / 4;
        d[size_t(2 * j + 1)] = (s[size_t(4 * j + 1)] + 3 * s[size_t(4 * j + 3)] + 2) / 4;
    }
    return d;
}
// Doubles a column: even outputs copy the source, odd outputs are interpolated between rows m and
// m + 1 with weights -1, 9, 9, -1 over 16.
std::vector<int> filterUp(const std::vector<int>& s)
{
    const int n = int(s.size());
    // Indexes outside the column repeat its end values, so the four taps are defined at both ends,
    // even for a short column.
    auto S = [&](int m) { return s[size_t(std::clamp(m, 0, n - 1))]; };
    std::vector<int> d(static_cast<size_t>(2 * n));
    for (int m = 0; m < n; ++m) {
        d[size_t(2 * m)] = S(m);
        const int v = 9 * (S(m) + S(m + 1)) - (S(m - 1) + S(m + 2)) + 8;
        // The negative branch divides rounding down, where plain C++ division would round towards
        // zero. The outer taps can push the result out of byte range: {0, 0, 255, 255} gives -16
        // at m = 0, clamped to 0, and 271 at m = 2, clamped to 255.
        d[size_t(2 * m + 1)] = std::clamp(v >= 0 ? v / 16 : -((-v + 15) / 16), 0, 255);
    }
    return d;
}

// Reads the top rows of pixel column i, channel e, as ints, so it compares directly with what the
// column formulas return.
std::vector<int> column(const GuardedImage<uint8_t>& p, int i, int rows, int e = 0)
{
    std::vector<int> c;
    for (int r = 0; r < rows; ++r)
        c.push_back(p.at(i, r, e));
    return c;
}

} // namespace

// Runs the upward conversions first, then the downward ones, checking each chroma column against
// the formulas. The interleaved image written on the way up is the input of the second downward
// call.
TEST(ChromaResample, InterlacedBothWays)
{
    EXPECT_EQ(interlaceUp({0, 0, 80, 160}, 8), (std::vector<int>{0, 0, 30, 20, 70, 100, 80, 160}));
    EXPECT_EQ(interlaceDown({0, 0, 80, 160}, 4), (std::vector<int>{20, 120}));
    for (int w : {2, 3, 9, 34})
        for (int h : {4, 5, 8, 10, 12, 16}) {
            // Sizes that don't divide evenly are still converted, but only over the region rounded
            // down to W by H, with a warning status. For example 9x10 is checked over 8x8.
            const int W = w & ~1, H = h & ~3;
            const StatusCode want = (w & 1 || h & 3) ? StatusWarnOddSize : StatusOk;
            // 4:2:0 to 4:2:2, planar and into CbYCr422.
            GuardedImage<uint8_t> y(w, h, 1), cb(w / 2, std::max(1, h / 2), 1, 3), cr(w / 2, std::max(1, h / 2), 1, 7);
            y.fillRandom();
            cb.fillRandom();
            cr.fillRandom();
            GuardedImage<uint8_t> dy(w, h, 1), dcb(w / 2, h, 1, 5), dcr(w / 2, h, 1, 1), c2(w, h, 2);
            const uint8_t* src[3] = {y.ptr(), cb.ptr(), cr.ptr()};
            const int32_t ss[3] = {y.step(), cb.step(), cr.step()};
            uint8_t* dst[3] = {dy.ptr(), dcb.ptr(), dcr.ptr()};
            const int32_t ds[3] = {dy.step(), dcb.step(), dcr.step()};
            ASSERT_EQ(zyliYCbCr420To422_Interlace_8u_P3R(src, ss, dst, ds, {w, h}), want);
            ASSERT_EQ(zyliYCbCr420ToCbYCr422_Interlace_8u_P3C2R(src, ss, c2.ptr(), c2.step(), {w, h}), want);
            for (int i = 0; i < W / 2; ++i) {
                // The reference gets only the H / 2 rows belonging to the rounded region. Passing
                // more would move the copied last rows of each field to the wrong place.
                const auto ub = interlaceUp(column(cb, i, H / 2), H), ur = interlaceUp(column(cr, i, H / 2), H);
                EXPECT_EQ(column(dcb, i, H), ub) << w << "x" << h;
                EXPECT_EQ(column(dcr, i, H), ur);
                for (int r = 0; r < H; ++r) {
                    // In the interleaved layout channel 0 alternates between the two chroma
                    // planes, at even and odd x, while channel 1 carries luma for every pixel.
                    EXPECT_EQ(c2.at(2 * i, r, 0), ub[size_t(r)]);
                    EXPECT_EQ(c2.at(2 * i + 1, r, 0), ur[size_t(r)]);
                    EXPECT_EQ(c2.at(2 * i, r, 1), y.at(2 * i, r));
                    EXPECT_EQ(c2.at(2 * i + 1, r, 1), y.at(2 * i + 1, r));
                }
            }
            for (int r = 0; r < H; ++r)
                for (int x = 0; x < W; ++x)
                    EXPECT_EQ(dy.at(x, r), y.at(x, r));
            for (auto* g : {&dy, &dcb, &dcr, &c2})
                g->expectGuards("interlaced up");
            // 4:2:2 to 4:2:0, from planes and from CbYCr422.
            GuardedImage<uint8_t> sb(w / 2, h, 1, 2), sr(w / 2, h, 1, 9), ey(w, h, 1), eb(w / 2, std::max(1, h / 2), 1),
                er(w / 2, std::max(1, h / 2), 1, 4), fy(w, h, 1), fb(w / 2, std::max(1, h / 2), 1), fr(w / 2, std::max(1, h / 2), 1);
            sb.fillRandom();
            sr.fillRandom();
            const uint8_t* s422[3] = {y.ptr(), sb.ptr(), sr.ptr()};
            const int32_t s4[3] = {y.step(), sb.step(), sr.step()};
            uint8_t* d420[3] = {ey.ptr(), eb.ptr(), er.ptr()};
            const int32_t d4[3] = {ey.step(), eb.step(), er.step()};
            ASSERT_EQ(zyliYCbCr422To420_Interlace_8u_P3R(s422, s4, d420, d4, {w, h}), want);
            uint8_t* f420[3] = {fy.ptr(), fb.ptr(), fr.ptr()};
            const int32_t f4[3] = {fy.step(), fb.step(), fr.step()};
            ASSERT_EQ(zyliCbYCr422ToYCbCr420_Interlace_8u_C2P3R(c2.ptr(), c2.step(), f420, f4, {w, h}), want);
            for (int i = 0; i < W / 2; ++i) {
                EXPECT_EQ(column(eb, i, H / 2), interlaceDown(column(sb, i, H), H));
                EXPECT_EQ(column(er, i, H / 2), interlaceDown(column(sr, i, H), H));
                // Splits channel 0 of the interleaved image back into its two chroma columns, so
                // the same reference serves planar and interleaved sources.
                std::vector<int> cbc, crc;
                for (int r = 0; r < H; ++r) {
                    cbc.push_back(c2.at(2 * i, r, 0));
                    crc.push_back(c2.at(2 * i + 1, r, 0));
                }
                EXPECT_EQ(column(fb, i, H / 2), interlaceDown(cbc, H));
                EXPECT_EQ(column(fr, i, H / 2), interlaceDown(crc, H));
            }
            for (auto* g : {&ey, &eb, &er, &fy, &fb, &fr})
                g->expectGuards("interlaced down");
        }
    const uint8_t* none[3] = {nullptr, nullptr, nullptr};
    const int32_t ss[3] = {1, 1, 1};
    uint8_t* dn[3] = {nullptr, nullptr, nullptr};
    // The pointers are null and the size is zero at once; the expected status shows that the null
    // pointer takes priority.
    EXPECT_EQ(zyliYCbCr420To422_Interlace_8u_P3R(none, ss, dn, ss, {0, 0}), StatusNullPointer);
    uint8_t b[64] = {};
    const uint8_t* src[3] = {b, b, b};
    uint8_t* dst[3] = {b, b, b};
    // Rounding down would leave nothing to convert here: height 3 becomes 0, and in the next call
    // width 1 becomes 0. That is an error, not the odd-size warning.
    EXPECT_EQ(zyliYCbCr422To420_Interlace_8u_P3R(src, ss, dst, ss, {2, 3}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420To422_Interlace_8u_P3R(src, ss, dst, ss, {1, 4}), StatusBadSize);
}

TEST(ChromaResample, FilteredUp)
{
    // The value 128 comes from m = 1: 9 * (0 + 255) - (0 + 255) + 8 = 2048, divided by 16.
    EXPECT_EQ(filterUp({0, 0, 255, 255}), (std::vector<int>{0, 0, 0, 128, 255, 255, 255, 255}));
    // The result drops below both neighbours, which are 10: 9 * 20 - (10 + 40) + 8 = 138, and 138
    // / 16 = 8.
    EXPECT_EQ(filterUp({10, 10, 40, 40})[1], 8);
    for (int w : {2, 3, 16, 33})
        for (int h : {8, 15, 16, 24}) {
            // Here the height is rounded down to a multiple of 8, and unlike the interlaced calls
            // the status stays StatusOk. With h = 15 only 8 rows are checked, and the filter has
            // to repeat source row 3 at the bottom although the plane holds more rows.
            const int W = w & ~1, H = h & ~7;
            GuardedImage<uint8_t> y(w, h, 1), cb(w / 2, h / 2, 1, 3), cr(w / 2, h / 2, 1, 7), pairs(w / 2, h / 2, 2, 1);
            y.fillRandom();
            cb.fillRandom();
            cr.fillRandom();
            pairs.fillRandom();
            const uint8_t* src[3] = {y.ptr(), cb.ptr(), cr.ptr()};
            const int32_t ss[3] = {y.step(), cb.step(), cr.step()};
            const uint8_t* swapped[3] = {y.ptr(), cr.ptr(), cb.ptr()};
            const int32_t sws[3] = {y.step(), cr.step(), cb.step()};
            // The three forms differ only in how chroma arrives: separate planes, planes in
            // swapped order, or one two-channel plane. The output order is the same for all, so
            // one pair of checks covers them.
            for (int form = 0; form < 3; ++form) {
                GuardedImage<uint8_t> dy(w, h, 1), db(w / 2, h, 1, 5), dr(w / 2, h, 1, 2);
                uint8_t* dst[3] = {dy.ptr(), db.ptr(), dr.ptr()};
                const int32_t ds[3] = {dy.step(), db.step(), dr.step()};
                StatusCode st;
                if (form == 0)
                    st = zyliYCbCr420ToYCbCr422_Filter_8u_P3R(src, ss, dst, ds, {w, h});
                else if (form == 1)
                    st = zyliYCrCb420ToYCbCr422_Filter_8u_P3R(swapped, sws, dst, ds, {w, h});
                else
                    st = zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R(y.ptr(), y.step(), pairs.ptr(), pairs.step(), dst, ds, {w, h});
                ASSERT_EQ(st, StatusOk);
                for (int i = 0; i < W / 2; ++i) {
                    const auto b = form == 2 ? column(pairs, i, H / 2, 0) : column(cb, i, H / 2);
                    const auto r = form == 2 ? column(pairs, i, H / 2, 1) : column(cr, i, H / 2);
                    EXPECT_EQ(column(db, i, H), filterUp(b)) << form << " " << w << "x" << h;
                    EXPECT_EQ(column(dr, i, H), filterUp(r)) << form;
                }
                for (auto* g : {&dy, &db, &dr})
                    g->expectGuards("filtered");
            }
        }
    uint8_t b[64] = {};
    const uint8_t* src[3] = {b, b, b};
    uint8_t* dst[3] = {b, nullptr, b};
    const int32_t ss[3] = {1, 1, 1};
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P3R(src, ss, dst, ss, {0, 0}), StatusNullPointer);
    dst[1] = b;
    // Height 7 is below the smallest block of 8 rows, and the next call fails on width 1.
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P3R(src, ss, dst, ss, {2, 7}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R(b, 2, b, 2, dst, ss, {1, 8}), StatusBadSize);
}

namespace {

using Plane = std::vector<std::vector<int>>;

// Mean of two values with the half rounded up when r is true and dropped otherwise: 10 and 21 give
// 16 or 15.
int meanOf(int a, int b, bool r)
{
    return (a + b + (r ? 1 : 0)) / 2;
}

// The resamplings written from their definitions on whole planes.
Plane up1620(const Plane& s)
{
    // Columns before rc round up and the tail from rc on truncates. The tail holds 1 to 16 columns
    // and is never empty, so a full last block of 16 belongs to it: n = 16 gives rc = 0, n = 17
    // gives 16 and n = 32 gives 16.
    const int m = int(s.size()), n = int(s[0].size()), rc = n - ((n - 1) % 16 + 1);
    Plane d(size_t(2 * m), std::vector<int>(size_t(2 * n)));
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i) {
            const bool r = i < rc;
            d[size_t(2 * j)][size_t(2 * i)] = s[size_t(j)][size_t(i)];
            d[size_t(2 * j)][size_t(2 * i + 1)] = i + 1 < n ? meanOf(s[size_t(j)][size_t(i)], s[size_t(j)][size_t(i + 1)], r)
                                                            : s[size_t(j)][size_t(i)];
            if (j + 1 == m) {
                // The bottom output row repeats each source value twice without horizontal
                // averaging. That is why the worked plane ends in 30, 30, 41, 41 while the row
                // above it has 30, 35, 41, 41.
                d[size_t(2 * j + 1)][size_t(2 * i)] = d[size_t(2 * j + 1)][size_t(2 * i + 1)] = s[size_t(j)][size_t(i)];
            } else if (i + 1 < n) {
                const int a = s[size_t(j)][size_t(i)], b = s[size_t(j)][size_t(i + 1)], c = s[size_t(j + 1)][size_t(i)],
                          e = s[size_t(j + 1)][size_t(i + 1)];
                d[size_t(2 * j + 1)][size_t(2 * i)] = meanOf(a, c, r);
                // Averages the two rows first and then their means, rounding at each stage, which
                // can differ from a single division by four. In the worked plane 10, 21 give 15,
                // 30, 41 give 35, and those give 25.
                d[size_t(2 * j + 1)][size_t(2 * i + 1)] = meanOf(meanOf(a, b, r), meanOf(c, e, r), r);
            } else {
                // The last column has no right neighbour, so both outputs take the vertical mean.
                // It always lies in the truncating tail, hence the plain division.
                d[size_t(2 * j + 1)][size_t(2 * i)] = d[size_t(2 * j + 1)][size_t(2 * i + 1)] =
                    (s[size_t(j)][size_t(i)] + s[size_t(j + 1)][size_t(i)]) / 2;
            }
        }
    }
    return d;
}

Plane readPlane(const GuardedImage<uint8_t>& p, int w, int h)
{
    Plane r(static_cast<size_t>(h), std::vector<int>(static_cast<size_t>(w)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r[size_t(y)][size_t(x)] = p.at(x, y);
    return r;
}

} // namespace

TEST(ChromaResample, PlaneResampling)
{
    // The quarter widths are 1, 2, 15, 16, 17, 31 and 32, which fall on both sides of the 16 and
    // 32 column limits where rounding changes.
    for (int w : {4, 8, 60, 64, 68, 124, 128})
        for (int h : {2, 4, 8, 12}) {
            // Source planes of every layout; the destination planes of each.
            GuardedImage<uint8_t> y(w, h, 1), q1620(w / 4, std::max(1, h / 4), 1, 3), q420(w / 2, h / 2, 1, 5),
                q411(w / 4, h, 1, 7);
            for (auto* g : {&y, &q1620, &q420, &q411})
                g->fillRandom();
            // One conversion under test: the shared signature lets the loop below call them all
            // alike, dw and dh are the chroma destination size, and ok tells whether this height
            // is accepted.
            struct Run {
                const char* name;
                StatusCode (*f)(const uint8_t* const*, const int32_t*, uint8_t* const*, const int32_t*, RoiSize);
                GuardedImage<uint8_t>* src;
                int dw, dh;
                bool ok;
            };
            // Three of the conversions refuse a height that isn't a multiple of 4 instead of
            // rounding it down; 420To411 also accepts height 2.
            const bool by4 = h % 4 == 0;
            const Run runs[] = {{"1620To420", zyliYCbCr1620To420_8u_P3R, &q1620, w / 2, h / 2, by4},
                                {"420To1620", zyliYCbCr420To1620_8u_P3R, &q420, w / 4, std::max(1, h / 4), by4},
                                {"411To420", zyliYCbCr411To420_8u_P3R, &q411, w / 2, h / 2, by4},
                                {"420To411", zyliYCbCr420To411_8u_P3R, &q420, w / 4, h, true}};
            for (const Run& r : runs) {
                GuardedImage<uint8_t> dy(w, h, 1), da(r.dw, r.dh, 1, 2), db(r.dw, r.dh, 1, 9);
                // The same image serves as both chroma sources, so one expected plane checks both
                // destinations.
                const uint8_t* src[3] = {y.ptr(), r.src->ptr(), r.src->ptr()};
                const int32_t ss[3] = {y.step(), r.src->step(), r.src->step()};
                uint8_t* dst[3] = {dy.ptr(), da.ptr(), db.ptr()};
                const int32_t ds[3] = {dy.step(), da.step(), db.step()};
                const StatusCode st = r.f(src, ss, dst, ds, {w, h});
                if (!r.ok) {
                    EXPECT_EQ(st, StatusBadSize) << r.name << " " << w << "x" << h;
                    continue;
                }
                ASSERT_EQ(st, StatusOk) << r.name;
                const std::string what = std::string(r.name) + " " + std::to_string(w) + "x" + std::to_string(h);
                const int n = w / 4;
                Plane want(size_t(r.dh), std::vector<int>(size_t(r.dw)));
                const Plane s = readPlane(*r.src, r.src->width(), r.src->height());
                // The function pointer selects which definition builds the expected plane.
                if (r.f == zyliYCbCr1620To420_8u_P3R) {
                    want = up1620(readPlane(q1620, n, h / 4));
                } else if (r.f == zyliYCbCr420To1620_8u_P3R) {
                    // Going down to 1620 does no averaging: it keeps the top left sample of each
                    // 2x2 group.
                    for (int j = 0; j < h / 4; ++j)
                        for (int i = 0; i < n; ++i)
                            want[size_t(j)][size_t(i)] = s[size_t(2 * j)][size_t(2 * i)];
                } else if (r.f == zyliYCbCr411To420_8u_P3R) {
                    // Every second row is dropped and the columns are doubled, with the same
                    // rounding split as in up1620.
                    const int rc = n - ((n - 1) % 16 + 1);
                    for (int j = 0; j < h / 2; ++j)
                        for (int i = 0; i < n; ++i) {
                            want[size_t(j)][size_t(2 * i)] = s[size_t(2 * j)][size_t(i)];
                            want[size_t(j)][size_t(2 * i + 1)] =
                                i + 1 < n ? meanOf(s[size_t(2 * j)][size_t(i)], s[size_t(2 * j)][size_t(i + 1)], i < rc)
                                          : s[size_t(2 * j)][size_t(i)];
                        }
                } else {
                    // Here only whole blocks of 32 columns round up, and a full last block counts:
                    // n = 32 rounds everywhere, while n = 31 truncates everywhere.
                    const int k = 32 * (n / 32);
                    for (int j = 0; j < h / 2; ++j)
                        for (int i = 0; i < n; ++i) {
                            want[size_t(2 * j)][size_t(i)] = s[size_t(j)][size_t(2 * i)];
                            // Odd rows are the mean of the source rows above and below; the last
                            // one has no row below and repeats the one above.
                            want[size_t(2 * j + 1)][size_t(i)] =
                                j + 1 < h / 2 ? meanOf(s[size_t(j)][size_t(2 * i)], s[size_t(j + 1)][size_t(2 * i)], i < k)
                                              : s[size_t(j)][size_t(2 * i)];
                        }
                }
                EXPECT_EQ(readPlane(da, r.dw, r.dh), want) << what;
                EXPECT_EQ(readPlane(db, r.dw, r.dh), want) << what;
                EXPECT_EQ(readPlane(dy, w, h), readPlane(y, w, h)) << what;
                for (auto* g : {&dy, &da, &db})
                    g->expectGuards(what);
            }
        }
    // The worked planes.
    EXPECT_EQ(up1620({{10, 21}, {30, 41}}),
              (Plane{{10, 15, 21, 21}, {20, 25, 31, 31}, {30, 35, 41, 41}, {30, 30, 41, 41}}));
    uint8_t b[64] = {};
    const uint8_t* src[3] = {b, b, nullptr};
    uint8_t* dst[3] = {b, b, b};
    const int32_t ss[3] = {8, 8, 8};
    EXPECT_EQ(zyliYCbCr420To411_8u_P3R(src, ss, dst, ss, {0, 0}), StatusNullPointer);
    src[2] = b;
    // Height 3 is refused though 2 is accepted above, and the next call is refused for width 6,
    // which isn't a multiple of 4.
    EXPECT_EQ(zyliYCbCr420To411_8u_P3R(src, ss, dst, ss, {8, 3}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr1620To420_8u_P3R(src, ss, dst, ss, {6, 4}), StatusBadSize);
}
