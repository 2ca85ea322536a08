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
    std::vector<int> d(static_cast<size_t>(h));
    d[0] = s[0];
    d[1] = s[1];
    for (int k = 0; k <= h / 4 - 2; ++k) {
        d[size_t(4 * k + 2)] = (5 * s[size_t(2 * k)] + 3 * s[size_t(2 * k + 2)] + 4) / 8;
        d[size_t(4 * k + 3)] = (7 * s[size_t(2 * k + 1)] + s[size_t(2 * k + 3)] + 4) / 8;
        d[size_t(4 * k + 4)] = (s[size_t(2 * k)] + 7 * s[size_t(2 * k + 2)] + 4) / 8;
        d[size_t(4 * k + 5)] = (3 * s[size_t(2 * k + 1)] + 5 * s[size_t(2 * k + 3)] + 4) / 8;
    }
    d[size_t(h - 2)] = s[size_t(h / 2 - 2)];
    d[size_t(h - 1)] = s[size_t(h / 2 - 1)];
    return d;
}
std::vector<int> interlaceDown(const std::vector<int>& s, int h)
{
    std::vector<int> d(static_cast<size_t>(h / 2));
    for (int j = 0; j < h / 4; ++j) {
        d[size_t(2 * j)] = (3 * s[size_t(4 * j)] + s[size_t(4 * j + 2)] + 2) / 4;
        d[size_t(2 * j + 1)] = (s[size_t(4 * j + 1)] + 3 * s[size_t(4 * j + 3)] + 2) / 4;
    }
    return d;
}
std::vector<int> filterUp(const std::vector<int>& s)
{
    const int n = int(s.size());
    auto S = [&](int m) { return s[size_t(std::clamp(m, 0, n - 1))]; };
    std::vector<int> d(static_cast<size_t>(2 * n));
    for (int m = 0; m < n; ++m) {
        d[size_t(2 * m)] = S(m);
        const int v = 9 * (S(m) + S(m + 1)) - (S(m - 1) + S(m + 2)) + 8;
        d[size_t(2 * m + 1)] = std::clamp(v >= 0 ? v / 16 : -((-v + 15) / 16), 0, 255);
    }
    return d;
}

std::vector<int> column(const GuardedImage<uint8_t>& p, int i, int rows, int e = 0)
{
    std::vector<int> c;
    for (int r = 0; r < rows; ++r)
        c.push_back(p.at(i, r, e));
    return c;
}

} // namespace

TEST(ChromaResample, InterlacedBothWays)
{
    EXPECT_EQ(interlaceUp({0, 0, 80, 160}, 8), (std::vector<int>{0, 0, 30, 20, 70, 100, 80, 160}));
    EXPECT_EQ(interlaceDown({0, 0, 80, 160}, 4), (std::vector<int>{20, 120}));
    for (int w : {2, 3, 9, 34})
        for (int h : {4, 5, 8, 10, 12, 16}) {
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
                const auto ub = interlaceUp(column(cb, i, H / 2), H), ur = interlaceUp(column(cr, i, H / 2), H);
                EXPECT_EQ(column(dcb, i, H), ub) << w << "x" << h;
                EXPECT_EQ(column(dcr, i, H), ur);
                for (int r = 0; r < H; ++r) {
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
    EXPECT_EQ(zyliYCbCr420To422_Interlace_8u_P3R(none, ss, dn, ss, {0, 0}), StatusNullPointer);
    uint8_t b[64] = {};
    const uint8_t* src[3] = {b, b, b};
    uint8_t* dst[3] = {b, b, b};
    EXPECT_EQ(zyliYCbCr422To420_Interlace_8u_P3R(src, ss, dst, ss, {2, 3}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420To422_Interlace_8u_P3R(src, ss, dst, ss, {1, 4}), StatusBadSize);
}

TEST(ChromaResample, FilteredUp)
{
    EXPECT_EQ(filterUp({0, 0, 255, 255}), (std::vector<int>{0, 0, 0, 128, 255, 255, 255, 255}));
    EXPECT_EQ(filterUp({10, 10, 40, 40})[1], 8);
    for (int w : {2, 3, 16, 33})
        for (int h : {8, 15, 16, 24}) {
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
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P3R(src, ss, dst, ss, {2, 7}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToYCbCr422_Filter_8u_P2P3R(b, 2, b, 2, dst, ss, {1, 8}), StatusBadSize);
}
