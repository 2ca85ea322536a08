// Studio-range 4:2:0 and 4:1:1 to RGB and BGR: lane and scalar forms by
// column, whole blocks only with the odd-size warning, plane orders, alpha.
#include "color/ycbcr_refs.h"

#include <functional>

using namespace colortest;
using zyltest::GuardedImage;

namespace {

using Form = Trip (*)(Trip);

// The 32768 term is half the 65536 divisor, so this form rounds to nearest. For {0, 0, 10} green
// sums to -1220544 + 3288320 + 6287158 + 32768 = 8387702, which floors to 127, while the ycbcrP12
// lane form gives 128 for the same triple.
Trip scalarRounded(Trip p)
{
    return rgb32(setA, 32768, p);
}
Trip cscScalar(Trip p)
{
    return rgb32(set709, 32768, p);
}
// Takes the coefficients of q709 but 0 instead of 4 as the rounding term, so {235, 128, 128} ends
// at 254 here and at 255 in cscScalar.
Trip cscLane(Trip p)
{
    return rgb16({9535, 14688, 1745, 4375, 17326, 0, 4}, p);
}
// The offsets 16 and 128 and a rounding term of 4 are folded into the constants. For blue, 128 *
// 128 * 8263 / 65536 = 2065.75 plus 128 * 16 * 4769 / 65536 = 149.03 less 4 gives about 2211. Its
// table row uses it on both sides of the boundary, so the block of 2 there does not affect the
// expected values.
Trip folded(Trip p)
{
    const int64_t y = hi(128 * p.a, 4769), u = 128 * p.b, v = 128 * p.c;
    const int64_t b = hi(u, 8263) - 2211, r = hi(v, 6537) - 1779, g = hi(u, 1605) + hi(v, 3330) - 1089;
    return {sat8(floorDiv(y + r, 8)), sat8(floorDiv(y - g, 8)), sat8(floorDiv(y + b, 8))};
}
Trip lane12Trunc(Trip p)
{
    return rgb16({4769, 6537, 1605, 3330, 8263, 0, 3}, p);
}
// Same coefficients as lane12Trunc, but the full products are summed before a single division and
// nothing is added for rounding: luma 235 with neutral chroma gives 4769 * 219 = 1044411, which
// over 4096 floors to 254.
Trip scalar12Trunc(Trip p)
{
    const int64_t y = 4769 * (p.a - 16), u = p.b - 128, v = p.c - 128;
    return {sat8(floorDiv(y + 6537 * v, 4096)), sat8(floorDiv(y - 1605 * u - 3330 * v, 4096)), sat8(floorDiv(y + 8263 * u, 4096))};
}
// Matches setA with rounding except for luma 76294 and the Cb weight in green, 25625. For {30,
// 142, 126} green is 1068116 - 358750 + 106562 + 32768 = 848696, which floors to 12.
Trip rem411(Trip p)
{
    const int64_t y = (p.a - 16) * 76294;
    return {sat8(floorDiv(y + (p.c - 128) * 104595 + 32768, 65536)),
            sat8(floorDiv(y - (p.b - 128) * 25625 - (p.c - 128) * 53281 + 32768, 65536)),
            sat8(floorDiv(y + (p.b - 128) * 132186 + 32768, 65536))};
}

// The Swap kinds hold Cr before Cb, as the second plane in P3Swap and as the first byte of each
// chroma pair in P2Swap. P411 has chroma at a quarter of the width and full height.
enum class S { P3, P3Swap, P2, P2Swap, P411 };

struct M {
    std::string name;
    S src;
    int ch;
    bool bgr;
    // May be 0 only when mean is set, because the boundary then comes from another formula and w %
    // m.block is not evaluated.
    int block; // lane boundary: width rounded down to this
    Form lane, scalar;
    std::function<StatusCode(const uint8_t* const*, const int32_t*, uint8_t*, int32_t, RoiSize)> call;
    // -1 turns the fourth channel check off. Otherwise it must equal the value handed to P3A or
    // P2A in the same row.
    int alpha = -1;
    bool mean = false; // odd columns take the mean of the two chroma samples beside them
};

// These wrappers bring the differing parameter lists to the one signature of M::call. The lambdas
// capture nothing, so an alpha argument has to be a constant.
#define P3C(f) [](const uint8_t* const* p, const int32_t* s, uint8_t* d, int32_t ds, RoiSize r) { return f(p, s, d, ds, r); }
#define P3A(f, a) [](const uint8_t* const* p, const int32_t* s, uint8_t* d, int32_t ds, RoiSize r) { return f(p, s, d, ds, r, a); }
#define P2C(f) [](const uint8_t* const* p, const int32_t* s, uint8_t* d, int32_t ds, RoiSize r) { return f(p[0], s[0], p[1], s[1], d, ds, r); }
#define P2A(f, a) [](const uint8_t* const* p, const int32_t* s, uint8_t* d, int32_t ds, RoiSize r) { return f(p[0], s[0], p[1], s[1], d, ds, r, a); }

std::vector<M> members()
{
    return {
        {"YCbCr420ToBGR_8u_P3C3R", S::P3, 3, true, 16, ycbcrP12, scalarRounded, P3C(zyliYCbCr420ToBGR_8u_P3C3R)},
        {"YCbCr420ToRGB_8u_P3C3R", S::P3, 3, false, 32, ycbcrP12, scalarRounded, P3C(zyliYCbCr420ToRGB_8u_P3C3R)},
        {"YCbCr420ToBGR_8u_P3C4R", S::P3, 4, true, 2, folded, folded, P3A(zyliYCbCr420ToBGR_8u_P3C4R, 3), 3},
        {"YCrCb420ToRGB_8u_P3C4R", S::P3Swap, 4, false, 8, ycbcrP13, scalarRounded, P3A(zyliYCrCb420ToRGB_8u_P3C4R, 250), 250},
        {"YCbCr420ToBGR_8u_P2C3R", S::P2, 3, true, 16, ycbcrP12, scalarRounded, P2C(zyliYCbCr420ToBGR_8u_P2C3R)},
        {"YCbCr420ToRGB_8u_P2C3R", S::P2, 3, false, 16, ycbcrP12, scalarRounded, P2C(zyliYCbCr420ToRGB_8u_P2C3R)},
        {"YCbCr420ToBGR_8u_P2C4R", S::P2, 4, true, 16, ycbcrP12, scalarRounded, P2A(zyliYCbCr420ToBGR_8u_P2C4R, 0), 0},
        {"YCbCr420ToRGB_8u_P2C4R", S::P2, 4, false, 16, ycbcrP12, scalarRounded, P2A(zyliYCbCr420ToRGB_8u_P2C4R, 255), 255},
        {"YCrCb420ToBGR_8u_P2C3R", S::P2Swap, 3, true, 16, ycbcrP12, scalarRounded, P2C(zyliYCrCb420ToBGR_8u_P2C3R)},
        {"YCrCb420ToRGB_8u_P2C3R", S::P2Swap, 3, false, 16, ycbcrP12, scalarRounded, P2C(zyliYCrCb420ToRGB_8u_P2C3R)},
        {"YCrCb420ToBGR_8u_P2C4R", S::P2Swap, 4, true, 16, ycbcrP12, scalarRounded, P2A(zyliYCrCb420ToBGR_8u_P2C4R, 7), 7},
        {"YCrCb420ToRGB_8u_P2C4R", S::P2Swap, 4, false, 16, ycbcrP12, scalarRounded, P2A(zyliYCrCb420ToRGB_8u_P2C4R, 9), 9},
        {"YCbCr420ToBGR_709CSC_8u_P3C3R", S::P3, 3, true, 16, cscLane, cscScalar, P3C(zyliYCbCr420ToBGR_709CSC_8u_P3C3R)},
        {"YCbCr420ToBGR_709HDTV_8u_P3C4R", S::P3, 4, true, 16, hdtvLane, hdtvScalar,
         P3A(zyliYCbCr420ToBGR_709HDTV_8u_P3C4R, 77), 77},
        {"YCrCb420ToBGR_Filter_8u_P3C4R", S::P3Swap, 4, true, 0, lane12Trunc, scalar12Trunc,
         P3A(zyliYCrCb420ToBGR_Filter_8u_P3C4R, 66), 66, true},
        {"YCbCr411ToBGR_8u_P3C3R", S::P411, 3, true, 4, ycbcrP12, rem411, P3C(zyliYCbCr411ToBGR_8u_P3C3R)},
        {"YCbCr411ToBGR_8u_P3C4R", S::P411, 4, true, 4, ycbcrP12, rem411, P3A(zyliYCbCr411ToBGR_8u_P3C4R, 128), 128},
    };
}

} // namespace

TEST(YCbCr420ToRGB, EveryMemberByColumn)
{
    // Widths run from 1 to 70 and then 99, since 70 + 29 = 99 and the next step passes 100. This
    // reaches every remainder of the block sizes up to 32.
    for (const M& m : members())
        for (int w = 1; w <= 100; w += (w < 70 ? 1 : 29))
            for (int h : {1, 2, 3, 4}) {
                const bool is411 = m.src == S::P411;
                // A side of 1 would halve to 0, so the chroma planes keep at least one sample.
                const int cw = std::max(1, is411 ? w / 4 : w / 2), chh = std::max(1, is411 ? h : h / 2);
                const bool p2 = m.src == S::P2 || m.src == S::P2Swap;
                GuardedImage<uint8_t> py(w, h, 1, 3), pa(cw, chh, p2 ? 2 : 1, 5), pb(cw, chh, 1, 9);
                py.fillRandom();
                pa.fillRandom();
                pb.fillRandom();
                const uint8_t* planes[3] = {py.ptr(), pa.ptr(), pb.ptr()};
                const int32_t steps[3] = {py.step(), pa.step(), pb.step()};
                GuardedImage<uint8_t> d(w, h, m.ch);
                d.fillRandom();
                // Filled in the order (y * w + x) * ch + c, which the lookup further down relies
                // on.
                std::vector<uint8_t> before;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < m.ch; ++c)
                            before.push_back(d.at(x, y, c));
                const std::string what = m.name + " " + std::to_string(w) + "x" + std::to_string(h);
                const StatusCode st = m.call(planes, steps, d.ptr(), d.step(), {w, h});
                if (is411 && w < 4) {
                    EXPECT_EQ(st, StatusBadSize) << what;
                    continue;
                }
                // (w | h) & 1 is set when either side is odd, as in 7x2 or 8x3. 4:1:1 takes a
                // width such as 5 without a warning.
                EXPECT_EQ(st, !is411 && ((w | h) & 1) ? StatusWarnOddSize : StatusOk) << what;
                // At 7x3 a 4:2:0 member converts 6x2, and at width 1 or height 1 no pixel may
                // change. 4:1:1 also converts the columns after its last group of four.
                const int ew = is411 ? w : w & ~1, eh = is411 ? h : h & ~1;
                int bad = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w && bad < 5; ++x) {
                        if (x >= ew || y >= eh) {
                            for (int c = 0; c < m.ch; ++c)
                                if (d.at(x, y, c) != before[(size_t(y) * w + x) * m.ch + c] && bad++ < 5)
                                    ADD_FAILURE() << what << " wrote pixel " << x << "," << y << " outside the blocks";
                            continue;
                        }
                        Trip in;
                        if (is411) {
                            // Columns past the last whole group reuse its chroma: with w = 7,
                            // columns 4 to 6 give x / 4 = 1, which is cut back to sample 0.
                            const int k = std::min(x / 4, w / 4 - 1);
                            in = {py.at(x, y), pa.at(k, y), pb.at(k, y)};
                        } else if (p2) {
                            const int c0 = pa.at(x / 2, y / 2, 0), c1 = pa.at(x / 2, y / 2, 1);
                            in = m.src == S::P2 ? Trip{py.at(x, y), c0, c1} : Trip{py.at(x, y), c1, c0};
                        } else {
                            // An even column takes its own sample and an odd one the rounded mean
                            // with the next sample, so 10 and 13 give 12. The last pair has no
                            // right neighbour and keeps its own sample.
                            auto mean = [&](GuardedImage<uint8_t>& pl) {
                                const int j = x / 2, last = w / 2 - 1;
                                if (!m.mean || x % 2 == 0 || j >= last)
                                    return int(pl.at(j, y / 2));
                                return (pl.at(j, y / 2) + pl.at(j + 1, y / 2) + 1) / 2;
                            };
                            const int c0 = mean(pa), c1 = mean(pb);
                            in = m.src == S::P3 ? Trip{py.at(x, y), c0, c1} : Trip{py.at(x, y), c1, c0};
                        }
                        const int pairs = w / 2;
                        // Filter lanes go in groups of 8 pairs and leave at least one pair to the
                        // scalar form: w = 32 has 16 pairs, (16 - 1) & ~7 = 8, boundary 16, while
                        // w = 34 reaches 32. Below 9 pairs everything is scalar. For the others, w
                        // = 37 with block 16 gives 32.
                        const int boundary = m.mean ? 2 * (pairs >= 9 ? (pairs - 1) & ~7 : 0) : w - w % m.block;
                        const Trip want = (x < boundary ? m.lane : m.scalar)(in);
                        Trip got{d.at(x, y, 0), d.at(x, y, 1), d.at(x, y, 2)};
                        // The forms return red, green, blue, so BGR output is turned round before
                        // comparing.
                        if (m.bgr)
                            got = {got.c, got.b, got.a};
                        if (!(got == want) || (m.alpha >= 0 && d.at(x, y, 3) != m.alpha)) {
                            ADD_FAILURE() << what << " pixel " << x << "," << y << " got " << got.a << "," << got.b << ","
                                          << got.c << " want " << want.a << "," << want.b << "," << want.c;
                            ++bad;
                        }
                    }
                d.expectGuards(what);
            }
}

TEST(YCbCr420ToRGB, WorkedValuesAndChecks)
{
    EXPECT_EQ(scalarRounded({0, 0, 10}).b, 127);
    // Luma is 1192. Blue adds 2065 - 2211 = -146, and 1046 / 8 floors to 130; green subtracts 401
    // + 832 - 1089 = 144, and 1048 / 8 is exactly 131.
    EXPECT_EQ(folded({128, 128, 128}), (Trip{130, 131, 130}));
    EXPECT_EQ(cscLane({235, 128, 128}), (Trip{254, 254, 254}));
    EXPECT_EQ(cscScalar({235, 128, 128}), (Trip{255, 255, 255}));
    EXPECT_EQ(ycbcrP12({30, 142, 126}), (Trip{13, 13, 44}));
    EXPECT_EQ(rem411({30, 142, 126}), (Trip{13, 12, 45}));
    uint8_t y[16] = {}, c[16] = {}, d[64] = {};
    const uint8_t* holed[3] = {y, nullptr, c};
    const int32_t steps[3] = {4, 2, 2};
    // A zero width is reported before the null middle plane is noticed; the next call has a valid
    // size and so reaches the plane check.
    EXPECT_EQ(zyliYCbCr420ToBGR_8u_P3C3R(holed, steps, d, 12, {0, 1}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToBGR_8u_P3C3R(holed, steps, d, 12, {2, 2}), StatusNullPointer);
    // Two similar exports differ in check order: with a null destination and zero width, this one
    // reports the pointer and the YCrCb one below reports the size.
    EXPECT_EQ(zyliYCbCr420ToRGB_8u_P2C4R(y, 4, c, 4, nullptr, 16, {0, 2}, 0), StatusNullPointer);
    EXPECT_EQ(zyliYCrCb420ToRGB_8u_P2C4R(y, 4, c, 4, nullptr, 16, {0, 2}, 0), StatusBadSize);
    EXPECT_EQ(zyliYCbCr411ToBGR_8u_P3C3R(holed, steps, d, 12, {0, 1}), StatusNullPointer);
    const uint8_t* planes[3] = {y, c, c + 8};
    EXPECT_EQ(zyliYCbCr411ToBGR_8u_P3C3R(planes, steps, d, 12, {3, 1}), StatusBadSize);
    EXPECT_EQ(zyliYCbCr420ToBGR_8u_P3C3R(planes, nullptr, d, 12, {2, 2}), StatusNullPointer);
    // The rejected calls must have left the destination at its initial zeros.
    for (uint8_t v : d)
        EXPECT_EQ(v, 0);
}
