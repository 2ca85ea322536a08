// RGB to and from full-resolution YCbCr and YUV: every member against its
// fixed-point forms written out from their formulas, by column.
#include "color/color_kit.h"
#include "color/yuv_refs.h"
#include "color/ycbcr_refs.h"

#ifdef ZYL_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace colortest;

namespace {

// ---- RGB to YCbCr ------------------------------------------------------------

Trip ycbcrExact(Trip p)
{
    // The constants hold offset and rounding together: 1081344 = 16 * 65536 + 32768 and 8421376 =
    // 128 * 65536 + 32768. Pure red gives luma 16843 * 255 + 1081344 = 5376309, which floors to
    // 82. No saturation is needed: each chroma row has positive and negative weights that both
    // total 28770, which keeps chroma within 16 to 240 and puts greys at 128.
    const int64_t r = p.a, g = p.b, b = p.c;
    return {int(floorDiv(16843 * r + 33030 * g + 6423 * b + 1081344, 65536)),
            int(floorDiv(-9699 * r - 19071 * g + 28770 * b + 8421376, 65536)),
            int(floorDiv(28770 * r - 24117 * g - 4653 * b + 8421376, 65536))};
}
// Cb in units of 1/128, without its offset. Scaling samples by 128 rather than 256 keeps 255 at
// 32640, inside a signed 16-bit lane. Both 16-bit forms below share it and add offset and rounding
// themselves.
int64_t cb16(Trip p)
{
    return hi(128 * p.a, -9699) + hi(128 * p.b, -19071) + hi(128 * p.c, 28770);
}
int64_t cr16(Trip p)
{
    return hi(128 * p.a, 28770) + hi(128 * p.b, -24117) + hi(128 * p.c, -4653);
}
// Luma uses half-size weights, so it too comes out in units of 1/128. 2112 is 16 * 128 + 64 and
// 16448 is 128 * 128 + 64. Pure green gives 16450 + 2112 = 18562, and 18562 / 128 floors to 145.
Trip ycbcr16(Trip p)
{
    const int64_t y = hi(256 * p.a, 8422) + hi(256 * p.b, 16515) + hi(256 * p.c, 3212);
    return {int(floorDiv(y + 2112, 128)), int(floorDiv(cb16(p) + 16448, 128)), int(floorDiv(cr16(p) + 16448, 128))};
}
// Keeps full-size luma weights and divides by 256, adding the offset 16 after the division. Grey
// 128 gives 8421 + 16515 + 3211 = 28147, then (28147 + 128) / 256 floors to 110, and 110 + 16 =
// 126.
Trip ycbcr16Aligned(Trip p)
{
    const int64_t y = hi(256 * p.a, 16843) + hi(256 * p.b, 33030) + hi(256 * p.c, 6423);
    return {int(floorDiv(y + 128, 256) + 16), int(floorDiv(cb16(p) + 64, 128) + 128),
            int(floorDiv(cr16(p) + 64, 128) + 128)};
}

// ---- RGB to YUV --------------------------------------------------------------

Trip yuvDiff(Trip p, int64_t kY, int64_t k)
{
    // The weights total 65536, so white gives luma 255 exactly. The colour differences are reduced
    // to whole numbers before they are scaled, so k decides which integer gets multiplied. For
    // pure red dr is 179, which scales to 156, and 156 + 128 = 284 saturates to 255. The second
    // channel stays within range by itself, as db cannot pass 226 either way.
    const int64_t s = 19595 * p.a + 38470 * p.b + 7471 * p.c;
    const int64_t db = floorDiv(65536 * p.c - s + k, 65536), dr = floorDiv(65536 * p.a - s + k, 65536);
    return {int(floorDiv(s + kY, 65536)), int(floorDiv(db * 32244, 65536) + 128), sat8(floorDiv(dr * 57475, 65536) + 128)};
}
Trip yuv1r(Trip p)
{
    return yuvDiff(p, 32768, 32768);
}
// Luma is floored, and 32767 sends a difference of exactly one half down, where the 32768 of yuv1r
// sends it up.
Trip yuv1t(Trip p)
{
    return yuvDiff(p, 0, 32767);
}
// The chroma offset 8388608 is 128 * 65536 with no rounding half. kY affects luma alone: pure
// green gives 149 with 0 and 150 with 32768.
Trip yuvPair(Trip p, int64_t kY)
{
    const int64_t r = p.a, g = p.b, b = p.c;
    int64_t c = 40304 * r - 33750 * g - 6554 * b + 8388608;
    // Clamping to 0 and 255 * 65536 = 16711680 before the division also makes the plain c / 65536
    // below a floor. Pure green reaches -8606250 + 8388608 = -217642 and so gives 0.
    c = c < 0 ? 0 : c > 16711680 ? 16711680 : c;
    return {int(floorDiv(19595 * r + 38470 * g + 7471 * b + kY, 65536)),
            int(floorDiv(-9633 * r - 18939 * g + 28573 * b + 8388608, 65536)), int(c / 65536)};
}
// The luma weights total 65535 and each product is cut on its own, so white reaches only 254. The
// same cuts leave the chroma of white a little below zero before the offset, hence 127 and not
// 128.
Trip yuv3(Trip p)
{
    const int64_t y = hi(256 * p.a, 19595) + hi(256 * p.b, 38469) + hi(256 * p.c, 7471);
    const int64_t u = hi(128 * p.a, -4816) + hi(128 * p.b, -9469) + hi(128 * p.c, 14286);
    const int64_t v = hi(128 * p.a, 20152) + hi(128 * p.b, -16875) + hi(128 * p.c, -3276);
    return {int(floorDiv(y, 256)), sat8(floorDiv(u, 64) + 128), sat8(floorDiv(v, 64) + 128)};
}
// The weights of yuv3, but with the products summed whole before one division. White still gives
// 254, while its chroma sums to +255, which floors to 0 and yields 128.
Trip yuv4(Trip p)
{
    const int64_t r = p.a, g = p.b, b = p.c;
    return {int(floorDiv(19595 * r + 38469 * g + 7471 * b, 65536)), int(floorDiv(-4816 * r - 9469 * g + 14286 * b, 32768) + 128),
            sat8(floorDiv(20152 * r - 16875 * g - 3276 * b, 32768) + 128)};
}
// a is twice the luma, and the chroma works on doubled differences less 1. For black that
// difference is -1, which floors to -1 after scaling, so both chroma channels are 127. Pure blue
// has a = 58, luma 59 / 2 = 29, and 510 - 58 - 1 = 451 scales to 110, giving 238.
Trip yuv5(Trip p)
{
    const int64_t a = hi(4 * p.a, 9798) + hi(4 * p.b, 19235) + hi(4 * p.c, 3736);
    return {int(floorDiv(a + 1, 2)), sat8(hi(2 * p.c - a - 1, 16121) + 128), sat8(hi(2 * p.a - a - 1, 28737) + 128)};
}

using Ref = std::function<Trip(Trip, int, int)>;

// Bulk form for the first block * floor(w / block) pixels, tail form after.
Ref split(int block, Trip (*bulk)(Trip), Trip (*tail)(Trip))
{
    // The captures are copies because the returned function outlives this call. With w = 37 and
    // block 16, x from 0 to 31 takes bulk and 32 to 36 takes tail.
    return [=](Trip p, int x, int w) { return x < w - w % block ? bulk(p) : tail(p); };
}
// For members whose result does not depend on the column; x and w are accepted only to fit Ref.
Ref every(Trip (*f)(Trip))
{
    return [=](Trip p, int, int) { return f(p); };
}

// every and split take plain one-argument function pointers, so the kY choice needs a named
// function.
Trip yuv2k0(Trip p)
{
    return yuvPair(p, 0);
}
Trip yuv2k1(Trip p)
{
    return yuvPair(p, 32768);
}

// Fourth-byte rule for the non-feature AC4 YCbCr member: cleared inside whole blocks of 16, left
// as the destination had it in the remainder.
Fourth zeroThenKeep16(int x, int w)
{
    return x < w - w % 16 ? Fourth::Zero : Fourth::Keep;
}

// Turns a call expression into a function without captures; expr has to reach its arguments
// through the name a.
#define CALL(expr) [](const Args& a) { return expr; }

// The flag changes only what is expected from the C3R and AC4R entries of RGBToYCbCr, RGBToYUV and
// YUVToRGB; the calls are the same in both tables. It must therefore match the feature state in
// force while the table is run.
std::vector<Member> members(bool feature)
{
    std::vector<Member> m;
    // RGB to YCbCr
    m.push_back({"RGBToYCbCr_8u_C3R", Lay::C3, Lay::C3, false,
                 CALL(zyliRGBToYCbCr_8u_C3R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(ycbcrExact) : split(16, ycbcr16, ycbcrExact)});
    // With the feature the fourth byte is cleared in every column. Without it, it follows the same
    // 16-pixel boundary as the colour form.
    m.push_back({"RGBToYCbCr_8u_AC4R", Lay::AC4, Lay::AC4, false,
                 CALL(zyliRGBToYCbCr_8u_AC4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(ycbcrExact) : split(16, ycbcr16, ycbcrExact),
                 feature ? std::function<Fourth(int, int)>([](int, int) { return Fourth::Zero; }) : zeroThenKeep16});
    m.push_back({"RGBToYCbCr_8u_C3P3R", Lay::C3, Lay::P3, false,
                 CALL(zyliRGBToYCbCr_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi)),
                 split(16, ycbcr16, ycbcrExact)});
    m.push_back({"RGBToYCbCr_8u_AC4P3R", Lay::AC4, Lay::P3, false,
                 CALL(zyliRGBToYCbCr_8u_AC4P3R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi)),
                 split(16, ycbcr16, ycbcrExact)});
    // Guarded planes are never 16-byte aligned together: the exact form.
    m.push_back({"RGBToYCbCr_8u_P3R", Lay::P3, Lay::P3, false,
                 CALL(zyliRGBToYCbCr_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi)), every(ycbcrExact)});
    // back() is the entry just pushed, so this line has to stay directly below its push_back.
    m.back().planesAfterSize = true;

    // YCbCr to RGB
    m.push_back({"YCbCrToRGB_8u_C3R", Lay::C3, Lay::C3, false,
                 CALL(zyliYCbCrToRGB_8u_C3R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)), split(4, ycbcrP12, ycbcrTo601B)});
    // One form for the whole row, with no rounding term: luma 235 with neutral chroma gives 254,
    // where the C3R remainder gives 255.
    m.push_back({"YCbCrToRGB_8u_AC4R", Lay::AC4, Lay::AC4, false,
                 CALL(zyliYCbCrToRGB_8u_AC4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)), every(ycbcrTo601A0),
                 [](int, int) { return Fourth::Keep; }});
    m.push_back({"YCbCrToRGB_8u_P3C3R", Lay::P3, Lay::C3, false,
                 CALL(zyliYCbCrToRGB_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi)),
                 split(4, ycbcrP12, ycbcrTo601B)});
    m.push_back({"YCbCrToBGR_8u_P3C3R", Lay::P3, Lay::C3, true,
                 CALL(zyliYCbCrToBGR_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi)),
                 split(4, ycbcrP12, ycbcrTo601B)});
    // The 77 in the call and the 77 among the expectations belong together and have to change
    // together.
    m.push_back({"YCbCrToRGB_8u_P3C4R", Lay::P3, Lay::C4, false,
                 CALL(zyliYCbCrToRGB_8u_P3C4R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi, 77)),
                 split(8, ycbcrP13, ycbcrTo601B), [](int, int) { return Fourth::Value; }, 77, true});
    // Unlike the RGB version above, the 16-bit form also covers the remainder, so no column
    // changes form.
    m.push_back({"YCbCrToBGR_8u_P3C4R", Lay::P3, Lay::C4, true,
                 CALL(zyliYCbCrToBGR_8u_P3C4R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi, 201)), every(ycbcrP13),
                 [](int, int) { return Fourth::Value; }, 201});
    // Both forms differ from those of the interleaved version: the bulk floors with negated green
    // weights, and the remainder uses set A instead of set B.
    m.push_back({"YCbCrToRGB_8u_P3R", Lay::P3, Lay::P3, false,
                 CALL(zyliYCbCrToRGB_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi)),
                 split(4, rgbT, ycbcrTo601A)});
    m.back().planesAfterSize = true;
    m.push_back({"YCbCrToBGR_709CSC_8u_P3C3R", Lay::P3, Lay::C3, true,
                 CALL(zyliYCbCrToBGR_709CSC_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi)),
                 split(16, ycbcrQ, ycbcrTo709)});
    m.push_back({"YCbCrToBGR_709CSC_8u_P3C4R", Lay::P3, Lay::C4, true,
                 CALL(zyliYCbCrToBGR_709CSC_8u_P3C4R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi, 0)),
                 split(16, ycbcrQ, ycbcrTo709), [](int, int) { return Fourth::Value; }, 0});

    // RGB to YUV
    m.push_back({"RGBToYUV_8u_C3R", Lay::C3, Lay::C3, false,
                 CALL(zyliRGBToYUV_8u_C3R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(yuv2k0) : split(16, yuv3, yuv1t)});
    // The feature changes both channel groups here: luma rounds in either case, but the chroma
    // formula differs, and the fourth byte goes from kept to cleared.
    m.push_back({"RGBToYUV_8u_AC4R", Lay::AC4, Lay::AC4, false,
                 CALL(zyliRGBToYUV_8u_AC4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(yuv2k1) : every(yuv1r),
                 [feature](int, int) { return feature ? Fourth::Zero : Fourth::Keep; }});
    m.push_back({"RGBToYUV_8u_C3P3R", Lay::C3, Lay::P3, false,
                 CALL(zyliRGBToYUV_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi)), split(8, yuv3, yuv1t)});
    m.back().planesAfterSize = true;
    // The fourth plane receives the source's fourth byte, so it is expected to equal the input and
    // not to be kept or cleared.
    m.push_back({"RGBToYUV_8u_AC4P4R", Lay::AC4, Lay::P4, false,
                 CALL(zyliRGBToYUV_8u_AC4P4R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi)), split(8, yuv5, yuv1r),
                 [](int, int) { return Fourth::Src; }});
    m.back().planesAfterSize = true;
    // The remainder uses the weights of the bulk form, yet a row of white still changes at the
    // boundary: chroma is 127 in the blocks and 128 after them.
    m.push_back({"RGBToYUV_8u_P3R", Lay::P3, Lay::P3, false,
                 CALL(zyliRGBToYUV_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi)), split(16, yuv3, yuv4)});
    m.back().planesAfterSize = true;

    // YUV to RGB
    m.push_back({"YUVToRGB_8u_C3R", Lay::C3, Lay::C3, false,
                 CALL(zyliYUVToRGB_8u_C3R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(rgbYuv7) : split(8, rgbYuv5, rgbYuv2)});
    m.push_back({"YUVToRGB_8u_AC4R", Lay::AC4, Lay::AC4, false,
                 CALL(zyliYUVToRGB_8u_AC4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi)),
                 feature ? every(rgbYuv7) : every(rgbYuv2),
                 [feature](int, int) { return feature ? Fourth::Zero : Fourth::Keep; }});
    m.push_back({"YUVToRGB_8u_C3C4R", Lay::C3, Lay::C4, false,
                 CALL(zyliYUVToRGB_8u_C3C4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi, 200)), split(8, rgbYuv4, rgbYuv1),
                 [](int, int) { return Fourth::Value; }, 200});
    m.push_back({"YUVToRGB_8u_P3C3R", Lay::P3, Lay::C3, false,
                 CALL(zyliYUVToRGB_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi)),
                 split(16, rgbYuv6, rgbYuv3)});
    m.back().planesAfterSize = true;
    m.push_back({"YUVToRGB_8u_P3R", Lay::P3, Lay::P3, false,
                 CALL(zyliYUVToRGB_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi)), every(rgbYuv3)});
    m.back().planesAfterSize = true;
    return m;
}

} // namespace

TEST(LumaChroma, EveryMemberByColumnWithoutTheFeature)
{
    // Has to accompany members(false), since the expected forms are those of the path without the
    // feature.
    zyltest::HideFeatures hide(FeatureDotBytes);
    for (const Member& m : members(false))
        runMember(m);
}

TEST(LumaChroma, EveryMemberByColumnWithTheFeature)
{
    // Counterpart of the test above: the shown feature and the true flag must agree, or the six
    // affected entries would be held to the wrong forms.
    zyltest::ShowFeatures show(FeatureDotBytes);
    for (const Member& m : members(true))
        runMember(m);
}

TEST(LumaChroma, ArgumentChecks)
{
    // Either table would serve here as far as the calls go, because the flag does not alter them.
    for (const Member& m : members(false))
        runChecks(m);
}

// The forms against the values worked out by hand for them.
TEST(LumaChroma, WorkedValuesOfTheForms)
{
    struct Case {
        const char* form;
        Trip (*f)(Trip);
        Trip in, want;
    };
    // One input is repeated on purpose across forms to show where they part. {82, 90, 240}, the
    // exact code of pure red, comes back as green 1 from P13, 0 from set A and 25 from the 709
    // set. Black input separates P12 (136) from T (135) in the same way.
    const Case cases[] = {
        {"ycbcr exact", ycbcrExact, {0, 0, 0}, {16, 128, 128}},
        {"ycbcr exact", ycbcrExact, {255, 255, 255}, {235, 128, 128}},
        {"ycbcr exact", ycbcrExact, {255, 0, 0}, {82, 90, 240}},
        {"ycbcr 16", ycbcr16, {0, 255, 0}, {145, 54, 34}},
        {"ycbcr 16", ycbcr16, {0, 0, 255}, {41, 240, 110}},
        {"ycbcr aligned", ycbcr16Aligned, {128, 128, 128}, {126, 128, 128}},
        {"set B", ycbcrTo601B, {235, 128, 128}, {255, 255, 255}},
        {"set A k0 0", ycbcrTo601A0, {235, 128, 128}, {254, 254, 254}},
        {"T", rgbT, {235, 128, 128}, {254, 254, 254}},
        {"P12", ycbcrP12, {0, 0, 0}, {0, 136, 0}},
        {"T", rgbT, {0, 0, 0}, {0, 135, 0}},
        {"Q", ycbcrQ, {0, 0, 0}, {0, 77, 0}},
        {"709", ycbcrTo709, {255, 255, 255}, {255, 183, 255}},
        {"P13", ycbcrP13, {255, 255, 255}, {255, 125, 255}},
        {"P13", ycbcrP13, {82, 90, 240}, {255, 1, 0}},
        {"set A k0 0", ycbcrTo601A0, {82, 90, 240}, {255, 0, 0}},
        {"709", ycbcrTo709, {82, 90, 240}, {255, 25, 0}},
        {"P12", ycbcrP12, {128, 128, 128}, {130, 130, 130}},
        {"yuv 1r", yuv1r, {255, 0, 0}, {76, 90, 255}},
        {"yuv 5", yuv5, {255, 0, 255}, {105, 201, 255}},
        {"yuv 5", yuv5, {0, 0, 0}, {0, 127, 127}},
        {"yuv 3", yuv3, {255, 255, 255}, {254, 127, 127}},
        {"yuv 4", yuv4, {255, 255, 255}, {254, 128, 128}},
        {"yuv 3", yuv3, {128, 128, 128}, {127, 127, 128}},
        {"yuv 2 kY 0", yuv2k0, {0, 255, 0}, {149, 54, 0}},
        {"yuv 2 kY 32768", yuv2k1, {0, 255, 0}, {150, 54, 0}},
        {"yuv 1t", yuv1t, {0, 0, 255}, {29, 239, 102}},
        {"yuv 5", yuv5, {0, 0, 255}, {29, 238, 102}},
        {"rgb 1", rgbYuv1, {0, 0, 0}, {0, 125, 0}},
        {"rgb 4", rgbYuv4, {0, 0, 0}, {0, 125, 0}},
        {"rgb 7", rgbYuv7, {0, 0, 0}, {0, 124, 0}},
        {"rgb 6", rgbYuv6, {255, 255, 255}, {255, 130, 255}},
        {"rgb 7", rgbYuv7, {255, 255, 255}, {255, 131, 255}},
        {"rgb 4", rgbYuv4, {0, 128, 132}, {5, 128, 0}},
        {"rgb 7", rgbYuv7, {0, 128, 132}, {4, 128, 0}},
        {"rgb 4", rgbYuv4, {0, 0, 4}, {0, 123, 0}},
        {"rgb 5", rgbYuv5, {0, 0, 4}, {0, 122, 0}},
    };
    // rfind at position 0 is a test for the prefix. The inputs {0, 128, 132} are compared on the
    // first channel only and {0, 0, 4} on the second only, so the other numbers in those rows are
    // not checked. A new row of either shape would be compared just as narrowly.
    for (const Case& c : cases) {
        const Trip got = c.f(c.in);
        // The YUV-to-RGB cases above state only the channels they name.
        if (std::string(c.form).rfind("rgb ", 0) == 0 && c.in.a == 0 && c.in.b == 128)
            EXPECT_EQ(got.a, c.want.a) << c.form;
        else if (std::string(c.form).rfind("rgb ", 0) == 0 && c.in.b == 0 && c.in.c == 4)
            EXPECT_EQ(got.b, c.want.b) << c.form;
        else
            EXPECT_EQ(got, c.want) << c.form << " on " << c.in.a << "," << c.in.b << "," << c.in.c;
    }
}

// Rows of one colour through the exports: the column where the form changes.
TEST(LumaChroma, FormChangesWhereTheRowSaysSo)
{
    // Needed for the boundary to be visible: with the feature, white would give luma 255 in all 20
    // columns.
    zyltest::HideFeatures hide(FeatureDotBytes);
    // Sized for four channels so that the same buffers serve the 60-byte and the 80-byte rows. 20
    // columns make one block of 16 and a remainder of 4.
    std::vector<uint8_t> src(20 * 4, 255), dst(20 * 4, 9);
    // White separates the two forms: yuv3 gives luma 254 in the block and yuv1t gives 255 after
    // it.
    ASSERT_EQ(zyliRGBToYUV_8u_C3R(src.data(), 60, dst.data(), 60, {20, 1}), StatusOk);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(dst[size_t(3 * x)], x < 16 ? 254 : 255) << x;
    // AC4 YCbCr: byte 3 zeroed in the 16-pixel blocks only.
    std::fill(dst.begin(), dst.end(), 9);
    // The destination was refilled with 9, which differs from both a cleared byte and the source's
    // 255, so a kept byte cannot be mistaken for a cleared or a copied one.
    ASSERT_EQ(zyliRGBToYCbCr_8u_AC4R(src.data(), 80, dst.data(), 80, {20, 1}), StatusOk);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(dst[size_t(4 * x + 3)], x < 16 ? 0 : 9) << x;
}

// In place with the same pointer and step.
TEST(LumaChroma, InPlace)
{
    // 37 columns hold two blocks of 16 and a remainder of 5, so overwriting is tried in both
    // parts. b is a copy because the in-place call destroys its own source.
    zyltest::GuardedImage<uint8_t> a(37, 3, 3), b(37, 3, 3);
    a.fillRandom();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 37; ++x)
            for (int c = 0; c < 3; ++c)
                b.at(x, y, c) = a.at(x, y, c);
    zyltest::GuardedImage<uint8_t> want(37, 3, 3);
    // The reference is the same export run out of place, so this test holds on either feature path
    // and needs no feature guard.
    ASSERT_EQ(zyliRGBToYUV_8u_C3R(a.ptr(), a.step(), want.ptr(), want.step(), a.roi()), StatusOk);
    ASSERT_EQ(zyliRGBToYUV_8u_C3R(b.ptr(), b.step(), b.ptr(), b.step(), b.roi()), StatusOk);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 37; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(b.at(x, y, c), want.at(x, y, c));
}

// Four channels in place: the vector groups read a whole group before they
// write it, the alpha rule included (the destination starts as a copy of the
// source, so kept alphas match too).
TEST(LumaChroma, InPlaceFourChannels)
{
    zyltest::HideFeatures hide(FeatureDotBytes);
    // 70 columns give 64 in blocks of 16 and 6 in the remainder, which follow different
    // fourth-byte rules.
    const int w = 70, h = 3;
    zyltest::GuardedImage<uint8_t> a(w, h, 4), b(w, h, 4), want(w, h, 4);
    a.fillRandom();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                b.at(x, y, c) = want.at(x, y, c) = a.at(x, y, c);
    // Must start from a and not from b, as b is overwritten by the call after it.
    ASSERT_EQ(zyliRGBToYCbCr_8u_AC4R(a.ptr(), a.step(), want.ptr(), want.step(), a.roi()), StatusOk);
    ASSERT_EQ(zyliRGBToYCbCr_8u_AC4R(b.ptr(), b.step(), b.ptr(), b.step(), b.roi()), StatusOk);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(b.at(x, y, c), want.at(x, y, c)) << x << "," << y << " element " << c;
}

// Every 8-bit triple through the interleaved members whose row bulk runs in
// groups of 32: the cube fills the first 4096 columns of 4096 rows (every
// group and every lane sees every value, the extremes and the chroma zero
// point among them), and 13 further columns of scattered triples take the
// scalar bulk and tail.
TEST(LumaChroma, EveryTripleThroughTheInterleavedBulk)
{
    zyltest::HideFeatures hide(FeatureDotBytes);
    // 4096 * 4096 is 2 to the power 24, one pixel for each 24-bit triple. The width 4109 moves the
    // boundaries: blocks of 16 end at 4096, blocks of 8 at 4104 and blocks of 4 at 4108, so the
    // extra columns are not all remainder.
    constexpr int kCube = 4096, kW = kCube + 13, kH = 4096;
    // Rows are packed at 12327 bytes, so no row after the first needs to start on an aligned
    // address. Each buffer takes about 50 MB.
    const size_t row = size_t(kW) * 3;
    std::vector<uint8_t> src(row * kH), dst(src.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Inside the cube n is simply the pixel number: y = 0x123 and x = 0x456 give n =
            // 0x123456 and the bytes 0x12, 0x34, 0x56. In the extra columns the unsigned product
            // wraps, which is well defined, and only its low 24 bits are used.
            const uint32_t n = x < kCube ? uint32_t(y) * kCube + uint32_t(x) : (uint32_t(y) * 13 + uint32_t(x)) * 2654435761u;
            uint8_t* p = &src[size_t(y) * row + size_t(x) * 3];
            p[0] = uint8_t(n >> 16);
            p[1] = uint8_t(n >> 8);
            p[2] = uint8_t(n);
        }
    struct Case {
        const char* name;
        StatusCode (*call)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize);
        Ref ref;
    };
    // The block sizes and forms repeat those that members(false) lists for the same exports, so a
    // change to one of them has to be made in both places.
    const Case cases[] = {
        {"RGBToYUV_8u_C3R", zyliRGBToYUV_8u_C3R, split(16, yuv3, yuv1t)},
        {"YUVToRGB_8u_C3R", zyliYUVToRGB_8u_C3R, split(8, rgbYuv5, rgbYuv2)},
        {"RGBToYCbCr_8u_C3R", zyliRGBToYCbCr_8u_C3R, split(16, ycbcr16, ycbcrExact)},
        {"YCbCrToRGB_8u_C3R", zyliYCbCrToRGB_8u_C3R, split(4, ycbcrP12, ycbcrTo601B)},
    };
    for (const Case& c : cases) {
        // dst is shared by the cases; that is sound because each successful call rewrites every
        // pixel, and a failed status ends the test here.
        ASSERT_EQ(c.call(src.data(), int32_t(row), dst.data(), int32_t(row), {kW, kH}), StatusOk);
        // Stops after five mismatches per case, so that a broken form does not print millions of
        // lines.
        int bad = 0;
        for (int y = 0; y < kH && bad < 5; ++y)
            for (int x = 0; x < kW && bad < 5; ++x) {
                const uint8_t* p = &src[size_t(y) * row + size_t(x) * 3];
                const uint8_t* q = &dst[size_t(y) * row + size_t(x) * 3];
                const Trip want = c.ref({p[0], p[1], p[2]}, x, kW);
                const Trip got{q[0], q[1], q[2]};
                if (got != want) {
                    ADD_FAILURE() << c.name << " at " << x << "," << y << " on " << int(p[0]) << "," << int(p[1])
                                  << "," << int(p[2]) << " got " << got.a << "," << got.b << "," << got.c << " want "
                                  << want.a << "," << want.b << "," << want.c;
                    ++bad;
                }
            }
    }
}

// A negative step walks upward from the first row.
TEST(LumaChroma, NegativeStep)
{
    zyltest::GuardedImage<uint8_t> s(5, 3, 3), d(5, 3, 3), up(5, 3, 3);
    s.fillRandom();
    ASSERT_EQ(zyliYCbCrToRGB_8u_C3R(s.ptr(), s.step(), d.ptr(), d.step(), s.roi()), StatusOk);
    // The pointer names the first pixel of the bottom row. With the negative step, source row 0
    // lands in row 2 and source row 2 in row 0, which is why the comparison reads row 2 - y.
    uint8_t* last = &up.at(0, 2);
    ASSERT_EQ(zyliYCbCrToRGB_8u_C3R(s.ptr(), s.step(), last, -up.step(), s.roi()), StatusOk);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(up.at(x, 2 - y, c), d.at(x, y, c));
}

#ifdef ZYL_HAVE_OPENCV
// OpenCV's 8-bit RGB to YUV and back use the same matrices with their own
// fixed-point coefficients (0.395 for U in G where we have 0.394) and
// rounding: every channel within one unit of ours (two for G from YUV).
TEST(LumaChroma, AgreesWithOpenCV)
{
    cv::setNumThreads(1);
    const int w = 64, h = 64;
    cv::Mat rgb(h, w, CV_8UC3);
    // The upper bound of randu is exclusive, so the samples cover 0 to 255.
    cv::randu(rgb, 0, 256);
    cv::Mat yuvCv, ours(h, w, CV_8UC3);
    cv::cvtColor(rgb, yuvCv, cv::COLOR_RGB2YUV);
    ASSERT_EQ(zyliRGBToYUV_8u_C3R(rgb.data, int(rgb.step), ours.data, int(ours.step), {w, h}), StatusOk);
    // NORM_INF is the largest absolute difference over all pixels and channels, so a single
    // outlier fails the test.
    EXPECT_LE(cv::norm(yuvCv, ours, cv::NORM_INF), 1.0);
    cv::Mat back, oursBack(h, w, CV_8UC3);
    // Both inverse conversions start from OpenCV's YUV image, so the differences of the forward
    // step do not add to the bound of 2.
    cv::cvtColor(yuvCv, back, cv::COLOR_YUV2RGB);
    ASSERT_EQ(zyliYUVToRGB_8u_C3R(yuvCv.data, int(yuvCv.step), oursBack.data, int(oursBack.step), {w, h}), StatusOk);
    EXPECT_LE(cv::norm(back, oursBack, cv::NORM_INF), 2.0);
}
#endif

// Planar RGB to YCbCr takes the aligned form only when every plane, both
// steps and the width are multiples of 16; one plane a byte off gives the
// exact form.
TEST(LumaChroma, PlanarYCbCrFormFollowsAlignment)
{
    // The step of 48 is wider than the 32 columns but still a multiple of 16, which leaves the
    // plane addresses as the only thing that varies between the two rounds.
    const int w = 32, h = 32, step = 48;
    // alignas covers the array as a whole; the later planes stay on 16-byte boundaries because
    // each holds 48 * 32 + 16 = 1552 = 97 * 16 bytes. The 16 spare bytes leave room for the plane
    // that is moved by one. Changing the size to something not divisible by 16 would break the
    // aligned round.
    alignas(64) static uint8_t buf[7][step * h + 16];
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < step * h + 16; ++i)
            buf[k][i] = uint8_t((i * 37 + k * 101) ^ (i >> 3));
    for (int moved = 0; moved < 2; ++moved) {
        // Only the third source plane moves, which shows that one misaligned plane is enough to
        // change the form for the whole image.
        const uint8_t* src[3] = {buf[0], buf[1], buf[2] + moved};
        uint8_t* dst[3] = {buf[3], buf[4], buf[5]};
        ASSERT_EQ(zyliRGBToYCbCr_8u_P3R(src, step, dst, step, {w, h}), StatusOk);
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Trip in{src[0][y * step + x], src[1][y * step + x], src[2][y * step + x]};
                const Trip want = moved ? ycbcrExact(in) : ycbcr16Aligned(in);
                // Counts pixels where the two forms disagree. Without such pixels the comparison
                // would pass whichever form the export chose, so the check after the loops
                // requires at least one.
                differ += !(ycbcrExact(in) == ycbcr16Aligned(in));
                EXPECT_EQ((Trip{dst[0][y * step + x], dst[1][y * step + x], dst[2][y * step + x]}), want)
                    << "moved " << moved << " pixel " << x;
            }
        EXPECT_GT(differ, 0) << "the data does not tell the two forms apart";
    }
}
