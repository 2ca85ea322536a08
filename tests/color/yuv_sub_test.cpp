// Subsampled YUV (4:2:0, 4:2:2) to RGB: every member against its forms by
// column, odd sizes, the whole-image path and the argument checks.
#include "color/yuv_refs.h"

#include <functional>

using namespace colortest;
using zyltest::GuardedImage;

namespace {

using Form = Trip (*)(Trip);

// Which form pixel (x, y) of a w x h image takes.
using Pick = std::function<Form(int x, int y, int w, int h)>;

// Describes one member under test. runSub takes its buffers, the expected status and the form for
// each pixel from these fields.
struct Sub {
    std::string name;
    int rows;    // 2 for 4:2:0, 1 for 4:2:2
    bool packed; // Y0 U Y1 V source
    bool whole;  // no steps: tightly packed planes
    Lay dst;
    bool bgr;
    Pick pick;
    // The check reads element 3 of a pixel, so set this only for four-element destinations.
    bool alphaZero = false;
};

// One call of a member: planes with steps, or a packed source.
using SubCall = std::function<StatusCode(const uint8_t* const* planes, const int32_t* steps, const uint8_t* packed,
                                         int32_t packedStep, uint8_t* dst, uint8_t* const* dstPlanes, int32_t dstStep,
                                         RoiSize roi)>;

Pick everywhere(Form f)
{
    return [f](int, int, int, int) { return f; };
}
// Columns in full groups of 16 take rgbYuv6 and the rest take tail, except the last column of an
// odd width. For w = 35, columns 0 to 31 are bulk, 32 and 33 take tail and 34 takes odd.
Pick bulk16(Form tail, Form odd)
{
    return [=](int x, int, int w, int) { return x < w - w % 16 ? rgbYuv6 : (w % 2 && x == w - 1) ? odd : tail; };
}
// With an even width and at least 256 pixels, the groups of 16 run on across row ends. For 100 x
// 3, n is 300 and the groups end at 288, so only columns 88 to 99 of the last row take rgbYuv2t.
// Other sizes follow the rows pick.
Pick wholeOr(Pick rows)
{
    return [=](int x, int y, int w, int h) {
        if (w % 2 == 0 && uint32_t(w) * uint32_t(h) >= 256u) {
            const int64_t t = int64_t(y) * w + x, n = int64_t(w) * h;
            return t < n - n % 16 ? rgbYuv6 : rgbYuv2t;
        }
        return rows(x, y, w, h);
    };
}

void runSub(const Sub& m, const SubCall& call)
{
    std::vector<RoiSize> sizes;
    // Heights run 2, 3, 4, 1, so exactly one side of each size here is odd. Sizes with two even
    // sides come from the list below.
    for (int w = 1; w <= 35; ++w)
        sizes.push_back({w, w % 4 + 1});
    // These sit around the 256-pixel limit in wholeOr: 16 x 16 and 8 x 32 just reach it, 8 x 31
    // stays below, and 65 x 4 has the pixels but an odd width.
    for (RoiSize r : {RoiSize{20, 20}, RoiSize{20, 12}, RoiSize{16, 16}, RoiSize{8, 32}, RoiSize{8, 31}, RoiSize{64, 5}, RoiSize{65, 4}, RoiSize{100, 3}})
        sizes.push_back(r);
    for (RoiSize r : sizes) {
        const int w = r.width, h = r.height;
        // 4:2:0 leaves out an odd last column and rounds down, while 4:2:2 converts it and needs a
        // chroma sample for it. Width 5 gives 2 and 3 samples.
        const int cw = m.rows == 2 ? w / 2 : (w + 1) / 2, chh = m.rows == 2 ? h / 2 : h;
        // Tight planes for the whole-image members, guarded ones otherwise.
        const int pad = m.whole ? 0 : 5;
        // A 4:2:0 size with a side of 1 has no chroma samples, so max keeps these images at least
        // 1 x 1.
        GuardedImage<uint8_t> yp(w, h, 1, pad), up(std::max(cw, 1), std::max(chh, 1), 1, pad + 3),
            vp(std::max(cw, 1), std::max(chh, 1), 1, pad + 7), c2(w, h, 2);
        std::vector<uint8_t> ty, tu, tv;
        yp.fillRandom();
        up.fillRandom();
        vp.fillRandom();
        c2.fillRandom();
        if (m.whole) {
            ty.resize(size_t(w) * h);
            // The extra byte keeps the vector from being empty when cw * chh is 0, as data() may
            // then return null.
            tu.resize(size_t(cw) * chh + 1);
            tv.resize(size_t(cw) * chh + 1);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ty[size_t(y) * w + x] = yp.at(x, y);
            for (int y = 0; y < chh; ++y)
                for (int x = 0; x < cw; ++x) {
                    tu[size_t(y) * cw + x] = up.at(x, y);
                    tv[size_t(y) * cw + x] = vp.at(x, y);
                }
        }
        const uint8_t* planes[3] = {yp.ptr(), up.ptr(), vp.ptr()};
        if (m.whole) {
            planes[0] = ty.data();
            planes[1] = tu.data();
            planes[2] = tv.data();
        }
        const int32_t steps[3] = {yp.step(), up.step(), vp.step()};
        Image d(m.dst, w, h);
        std::vector<uint8_t> tight(size_t(w) * h * 3 + 64, 0xEE);
        std::vector<std::vector<uint8_t>> tightPlanes(3, std::vector<uint8_t>(size_t(w) * h + 64, 0xEE));
        d.fillRandom();
        const auto before = d.snapshot();
        // Every element of every pixel, to see what stays untouched.
        std::vector<uint8_t> beforePx;
        // Stored by plane, row, column and element, the order in which the check after the
        // comparison reads it back.
        for (auto& pl : d.planes)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int e = 0; e < pl->elems(); ++e)
                        beforePx.push_back(pl->at(x, y, e));
        auto dp = d.ptrs();
        uint8_t* dst = d.ptr();
        uint8_t* tp[3] = {tightPlanes[0].data(), tightPlanes[1].data(), tightPlanes[2].data()};
        int32_t dstStep = d.step();
        if (m.whole) {
            dst = tight.data();
            dstStep = m.dst == Lay::P3 ? w : 3 * w;
        }
        const StatusCode st =
            call(planes, steps, c2.ptr(), c2.step(), dst, m.whole ? tp : dp.data(), dstStep, r);
        const bool odd = (w | h) & 1;
        const std::string what = m.name + " " + zyltest::sizeName(r);
        // The BGR member wants at least one whole block.
        if (m.name == "YUV420ToBGR_8u_P3C3R" && (w < 2 || h < 2)) {
            EXPECT_EQ(st, StatusBadSize) << what;
            EXPECT_TRUE(d.snapshot() == before) << what;
            continue;
        }
        // An odd size is only a warning for 4:2:0. The even part is still converted, so the
        // comparison goes on.
        EXPECT_EQ(st, m.rows == 2 && odd ? StatusWarnOddSize : StatusOk) << what;
        // Clearing the lowest bit gives the converted area: 34 columns for w = 35, none for w = 1.
        const int ew = m.rows == 2 ? w & ~1 : w, eh = m.rows == 2 ? h & ~1 : h;
        int bad = 0;
        for (int y = 0; y < h && bad < 5; ++y)
            for (int x = 0; x < w && bad < 5; ++x) {
                auto got = [&](int k) -> int {
                    if (!m.whole)
                        return d.at(x, y, k);
                    return m.dst == Lay::P3 ? tightPlanes[size_t(k)][size_t(y) * w + x]
                                            : tight[(size_t(y) * w + x) * 3 + size_t(k)];
                };
                Trip g{got(0), got(1), got(2)};
                // The forms return R, G, B, so a BGR result is turned round before comparing.
                if (m.bgr)
                    g = {g.c, g.b, g.a};
                if (x >= ew || y >= eh)
                    continue; // checked below
                Trip in;
                if (m.packed) {
                    const int i = x / 2;
                    const int U = c2.at(2 * i, y, 1);
                    // U lies beside the even pixel of a pair and V beside the odd one. An odd last
                    // column has no partner and takes V from the pair before: at w = 5, x = 4, U
                    // comes from pixel 4 and V from pixel 3. At width 1 there is no earlier pair,
                    // so U serves as both.
                    const int V = (w % 2 && x == w - 1) ? (w == 1 ? U : c2.at(2 * i - 1, y, 1)) : c2.at(2 * i + 1, y, 1);
                    in = {c2.at(x, y, 0), U, V};
                } else {
                    in = {yp.at(x, y), up.at(x / 2, y / m.rows), vp.at(x / 2, y / m.rows)};
                }
                const Trip want = m.pick(x, y, w, h)(in);
                if (!(g == want)) {
                    ADD_FAILURE() << what << " pixel (" << x << "," << y << ") got " << g.a << "," << g.b << "," << g.c
                                  << " want " << want.a << "," << want.b << "," << want.c;
                    ++bad;
                }
                if (m.alphaZero && d.at(x, y, 3) != 0) {
                    ADD_FAILURE() << what << " alpha of pixel " << x;
                    ++bad;
                }
            }
        if (!m.whole) {
            // Pixels outside the whole blocks of 4:2:0 keep their bytes.
            size_t i = 0;
            for (auto& pl : d.planes)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int e = 0; e < pl->elems(); ++e, ++i)
                            if ((x >= ew || y >= eh) && pl->at(x, y, e) != beforePx[i]) {
                                ADD_FAILURE() << what << " wrote pixel (" << x << "," << y << ") outside the blocks";
                                break;
                            }
            d.expectOnlyRegion(before, false, what);
        } else {
            // Counts the image bytes in one buffer. The 64 filler bytes after them must still be
            // 0xEE.
            const size_t n = m.dst == Lay::P3 ? size_t(w) * h : size_t(w) * h * 3;
            for (size_t i = n; i < n + 64; ++i) {
                if (m.dst == Lay::P3) {
                    for (auto& p : tightPlanes)
                        EXPECT_EQ(p[i], 0xEE) << what << " wrote past a plane";
                } else {
                    EXPECT_EQ(tight[i], 0xEE) << what << " wrote past the image";
                }
            }
        }
    }
}

} // namespace

TEST(SubsampledYUV, EveryMemberAgainstTheFormulas)
{
    // Blocks of four columns, that is two chroma samples, take sixteenth units. For w = 35, w / 2
    // is 17 and half of that 8, so columns 0 to 31 do and the rest use the rounded rgbYuv1.
    auto ac4 = [](int x, int, int w, int) { return x < 4 * ((w / 2) / 2) ? rgbYuv16th : rgbYuv1; };
    runSub({"YUV420ToBGR_8u_P3C3R", 2, false, false, Lay::C3, true, everywhere(rgbYuv6up)},
           [](auto p, auto s, auto, auto, auto d, auto, auto ds, auto r) { return zyliYUV420ToBGR_8u_P3C3R(p, s, d, ds, r); });
    runSub({"YUV420ToRGB_8u_P3C3R", 2, false, false, Lay::C3, false, everywhere(rgbYuv6)},
           [](auto p, auto s, auto, auto, auto d, auto, auto ds, auto r) { return zyliYUV420ToRGB_8u_P3C3R(p, s, d, ds, r); });
    runSub({"YUV420ToRGB_8u_P3AC4R", 2, false, false, Lay::AC4, false, ac4, true},
           [](auto p, auto s, auto, auto, auto d, auto, auto ds, auto r) { return zyliYUV420ToRGB_8u_P3AC4R(p, s, d, ds, r); });
    runSub({"YUV420ToRGB_8u_P3R", 2, false, false, Lay::P3, false, everywhere(rgbYuv2t)},
           [](auto p, auto s, auto, auto, auto, auto dp, auto ds, auto r) { return zyliYUV420ToRGB_8u_P3R(p, s, dp, ds, r); });
    runSub({"YUV420ToRGB_8u_P3C3", 2, false, true, Lay::C3, false, everywhere(rgbYuv6)},
           [](auto p, auto, auto, auto, auto d, auto, auto, auto r) { return zyliYUV420ToRGB_8u_P3C3(p, d, r); });
    runSub({"YUV420ToRGB_8u_P3", 2, false, true, Lay::P3, false, everywhere(rgbYuv2t)},
           [](auto p, auto, auto, auto, auto, auto dp, auto, auto r) { return zyliYUV420ToRGB_8u_P3(p, dp, r); });

    // Columns after the last full 16 are rounded here, unlike the truncated tail of the planar
    // 4:2:2 members. A single-column image is truncated throughout.
    auto c2 = [](int x, int, int w, int) { return w == 1 ? rgbYuv2t : x < w - w % 16 ? rgbYuv6 : rgbYuv1; };
    runSub({"YUV422ToRGB_8u_C2C3R", 1, true, false, Lay::C3, false, c2},
           [](auto, auto, auto c, auto cs, auto d, auto, auto ds, auto r) { return zyliYUV422ToRGB_8u_C2C3R(c, cs, d, ds, r); });
    runSub({"YUV422ToRGB_8u_P3C3R", 1, false, false, Lay::C3, false, bulk16(rgbYuv2t, rgbYuv2t)},
           [](auto p, auto s, auto, auto, auto d, auto, auto ds, auto r) { return zyliYUV422ToRGB_8u_P3C3R(p, s, d, ds, r); });
    auto ac4_422 = [](int x, int, int w, int) { return x < w - w % 4 ? rgbYuv16th : rgbYuv2t; };
    runSub({"YUV422ToRGB_8u_P3AC4R", 1, false, false, Lay::AC4, false, ac4_422, true},
           [](auto p, auto s, auto, auto, auto d, auto, auto ds, auto r) { return zyliYUV422ToRGB_8u_P3AC4R(p, s, d, ds, r); });
    // The last column of an odd width has its own form, in 13-bit units.
    runSub({"YUV422ToRGB_8u_P3R", 1, false, false, Lay::P3, false, bulk16(rgbYuv2t, rgbYuv13)},
           [](auto p, auto s, auto, auto, auto, auto dp, auto ds, auto r) { return zyliYUV422ToRGB_8u_P3R(p, s, dp, ds, r); });
    runSub({"YUV422ToRGB_8u_P3C3", 1, false, true, Lay::C3, false, wholeOr(bulk16(rgbYuv2t, rgbYuv2t))},
           [](auto p, auto, auto, auto, auto d, auto, auto, auto r) { return zyliYUV422ToRGB_8u_P3C3(p, d, r); });
    runSub({"YUV422ToRGB_8u_P3", 1, false, true, Lay::P3, false, wholeOr(bulk16(rgbYuv2t, rgbYuv13))},
           [](auto p, auto, auto, auto, auto, auto dp, auto, auto r) { return zyliYUV422ToRGB_8u_P3(p, dp, r); });
}

TEST(SubsampledYUV, WorkedValues)
{
    // Here u = 72 and v = -38. Red is 3932160 - 74711 * 38 = 1093142, or 16.68 in units of 65536,
    // which rounds to 17 and truncates to 16. Green is 53.71, giving 54 or 53.
    for (Form f : {rgbYuv1, rgbYuv16th})
        EXPECT_EQ(f({60, 200, 90}), (Trip{17, 54, 206}));
    for (Form f : {rgbYuv2t, rgbYuv6, rgbYuv6up, rgbYuv13})
        EXPECT_EQ(f({60, 200, 90}), (Trip{16, 53, 206}));
    for (Form f : {rgbYuv1, rgbYuv2t, rgbYuv16th, rgbYuv13})
        EXPECT_EQ(f({255, 255, 255}).b, 131);
    // Half units lose more. Green starts at 510, the two products round down to -101 and -148, and
    // the remaining 261 halves give 130, where the finer forms reach 131.
    for (Form f : {rgbYuv6, rgbYuv6up})
        EXPECT_EQ(f({255, 255, 255}).b, 130);
    // Red and blue go negative and clamp to 0. Green is 63897 * 128 / 65536 = 124.8, so the
    // rounding forms give 125.
    for (Form f : {rgbYuv1, rgbYuv16th})
        EXPECT_EQ(f({0, 0, 0}), (Trip{0, 125, 0}));
    // One pixel of packed 4:2:2: its U serves as V.
    const uint8_t px[2] = {100, 150};
    uint8_t out[3] = {};
    ASSERT_EQ(zyliYUV422ToRGB_8u_C2C3R(px, 2, out, 3, {1, 1}), StatusOk);
    // With U = V = 150 both offsets are 22. Green is (6553600 - 63897 * 22) / 65536 = 78.55 and
    // blue 144.7, so 78 and 144 show that this case truncates.
    EXPECT_EQ((Trip{out[0], out[1], out[2]}), (Trip{125, 78, 144}));
}

TEST(SubsampledYUV, ArgumentChecks)
{
    uint8_t y[64] = {}, u[16] = {}, v[16] = {}, d[256] = {};
    const uint8_t* planes[3] = {y, u, v};
    const int32_t steps[3] = {8, 4, 4};
    uint8_t* dp[3] = {d, d + 64, d + 128};
    EXPECT_EQ(zyliYUV420ToBGR_8u_P3C3R(planes, steps, d, 24, {1, 4}), StatusBadSize);
    EXPECT_EQ(zyliYUV420ToRGB_8u_P3C3R(planes, steps, d, 24, {1, 4}), StatusWarnOddSize);
    // A null argument is reported ahead of the zero width.
    EXPECT_EQ(zyliYUV420ToRGB_8u_P3C3R(nullptr, steps, d, 24, {0, 4}), StatusNullPointer);
    EXPECT_EQ(zyliYUV420ToRGB_8u_P3C3R(planes, steps, nullptr, 24, {0, 4}), StatusNullPointer);
    EXPECT_EQ(zyliYUV420ToRGB_8u_P3C3R(planes, nullptr, d, 24, {2, 2}), StatusNullPointer);
    EXPECT_EQ(zyliYUV422ToRGB_8u_C2C3R(y, 8, d, 6, {0, 1}), StatusBadSize);
    for (int k = 0; k < 3; ++k) {
        const uint8_t* holed[3] = {y, u, v};
        holed[k] = nullptr;
        uint8_t* dholed[3] = {d, d + 64, d + 128};
        dholed[k] = nullptr;
        EXPECT_EQ(zyliYUV420ToRGB_8u_P3R(holed, steps, dp, 8, {4, 4}), StatusNullPointer);
        // The size is checked before the entries of the plane array, so a bad size hides a null
        // plane, though not a null array.
        EXPECT_EQ(zyliYUV420ToRGB_8u_P3R(holed, steps, dp, 8, {4, 0}), StatusBadSize);
        EXPECT_EQ(zyliYUV420ToRGB_8u_P3R(planes, steps, dholed, 8, {4, 4}), StatusNullPointer);
        EXPECT_EQ(zyliYUV422ToRGB_8u_P3(holed, dp, {4, 4}), StatusNullPointer);
        EXPECT_EQ(zyliYUV422ToRGB_8u_P3(planes, dholed, {-4, 4}), StatusBadSize);
    }
    // Even all-zero input converts to a green above 0, so a zero buffer shows that none of these
    // calls wrote a pixel.
    for (uint8_t b : d)
        EXPECT_EQ(b, 0);
}
