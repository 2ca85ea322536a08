// RGB to and from HLS and HSV against double-precision references of the
// models, every type and layout, plus the worked values.
#include "model_kit.h"

using namespace modeltest;

namespace {

// HLS of R, G, B on full scale f: hue in degrees x hf / 360, L and S x sf.
// (Floats: the sum of max and min is rounded once in single precision, as
// the divisor 2 - sum amplifies that rounding near white.)
Real hlsReal(double r, double g, double b, double f, double hf, double sf, double grayBelow = 0)
{
    // Worked example on 255: (100, 150, 200) has max 200, min 100, delta 100 and sum 300, so L is
    // 150.
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), delta = mx - mn;
    const double sum = f == 1 ? double(float(mx) + float(mn)) : mx + mn, l = sum / 2;
    // Grey has no hue and would divide by zero below. With the default of 0 only equal channels
    // count as grey; the float members pass a small threshold so that rounding noise does not
    // become a hue.
    if (delta <= grayBelow)
        return {0, l, 0};
    // The divisor changes at half scale. In the example L is above 127.5, so S is 100 / (510 -
    // 300) = 0.476, or 121 of 255. Past the grey test the divisor is positive for channels within
    // 0..f.
    const double s = delta / (l <= f / 2 ? sum : 2 * f - sum);
    // The largest channel picks the 120-degree sector. On a tie the order of the tests does not
    // matter: red and green both largest give 60 from either branch. In the example blue is
    // largest: 240 + (100 - 150) * 60 / 100 = 210 degrees, or 149 on the byte scale.
    double h = mx == r ? (g - b) * 60 / delta : mx == g ? 120 + (b - r) * 60 / delta : 240 + (r - g) * 60 / delta;
    // Only the red sector can go negative, when blue exceeds green. (255, 0, 1) gives -0.24,
    // becomes 359.76 and is stored as 255, not 0.
    if (h < 0)
        h += 360;
    return {h * hf / 360, l, s * sf};
}

// One channel of HLS to RGB from its hue in degrees.
double hlsEdge(double h, double m1, double m2)
{
    // A trapezoid over the hue circle: up from m1 to m2 over 0..60, flat at m2 to 180, down to m1
    // by 240 and flat after that. The caller must bring h into 0..360 first.
    if (h < 60)
        return m1 + (m2 - m1) * h / 60;
    if (h < 180)
        return m2;
    if (h < 240)
        return m1 + (m2 - m1) * (240 - h) / 60;
    return m1;
}
Real rgbFromHls(double hue, double l, double s)
{
    // Without saturation the hue must not matter, and L is returned exactly, with no rounding from
    // the m1 and m2 arithmetic.
    if (s == 0)
        return {l, l, l};
    // m2 is the largest and m1 the smallest channel, placed evenly about L. Hue 0.5, L 0.25, S 0.5
    // gives m2 = 0.375 and m1 = 0.125.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s, m1 = 2 * l - m2;
    // The three channels read the same trapezoid a third of a turn apart. For a hue of 180 degrees
    // red is read at 300, which is m1, and green at 180 and blue at 60, both m2, so the pixel is
    // (0.125, 0.375, 0.375). Hues 0 and 360 give the same colour.
    double hr = hue + 120, hb = hue - 120;
    if (hr > 360)
        hr -= 360;
    if (hb < 0)
        hb += 360;
    return {hlsEdge(hr, m1, m2), hlsEdge(hue, m1, m2), hlsEdge(hb, m1, m2)};
}

Real scale(Real v, double f)
{
    return {v[0] * f, v[1] * f, v[2] * f};
}

template <class T>
void runAll(const std::vector<Member<T>>& ms)
{
    for (const auto& m : ms) {
        runMember(m);
        runChecks(m);
    }
}

// Builds a member judged by a real-valued reference plus a rounding rule, with no exact reference.
// The real function works on 0..full even for signed samples; bias carries their offset. hueFull
// is the hue scale when the first output channel is a hue, and 0 for conversions to RGB.
template <class T>
Member<T> intMember(std::string name, Lay l, PackedFn<T> f, std::function<Real(Tri<T>, int, int)> real, Rnd rnd,
                    double full, double bias, Fourth fourth, double hueFull)
{
    Member<T> m{name, l, l, packed<T>(f), nullptr, fourth};
    m.real = real;
    m.rnd = rnd;
    m.lo = 0;
    m.hi = full;
    m.bias = bias;
    m.hueFull = hueFull;
    return m;
}

TEST(ColorHls, RgbToHlsEveryType)
{
    // Hue, L and S all use the full sample range, so 360 degrees is 255 here and 65535 for 16
    // bits.
    auto r8 = [](Tri<uint8_t> p, int, int) { return hlsReal(p[0], p[1], p[2], 255, 255, 255); };
    runAll<uint8_t>({intMember<uint8_t>("RGBToHLS_8u_C3R", Lay::C3, zyliRGBToHLS_8u_C3R, r8, Rnd::Nearest, 255, 0, Fourth::None, 255),
                     intMember<uint8_t>("RGBToHLS_8u_AC4R", Lay::AC4, zyliRGBToHLS_8u_AC4R, r8, Rnd::Nearest, 255, 0, Fourth::Keep, 255)});
    auto r16 = [](Tri<uint16_t> p, int, int) { return hlsReal(p[0], p[1], p[2], 65535, 65535, 65535); };
    runAll<uint16_t>(
        {intMember<uint16_t>("RGBToHLS_16u_C3R", Lay::C3, zyliRGBToHLS_16u_C3R, r16, Rnd::Nearest, 65535, 0, Fourth::None, 65535),
         intMember<uint16_t>("RGBToHLS_16u_AC4R", Lay::AC4, zyliRGBToHLS_16u_AC4R, r16, Rnd::Nearest, 65535, 0, Fourth::Keep, 65535)});
    auto r16s = [](Tri<int16_t> p, int, int) {
        // Signed samples are shifted to 0..65535 before the model sees them. The bias of 32768
        // passed with the members below tells how far the stored result is shifted back.
        return hlsReal(p[0] + 32768.0, p[1] + 32768.0, p[2] + 32768.0, 65535, 65535, 65535);
    };
    runAll<int16_t>(
        {intMember<int16_t>("RGBToHLS_16s_C3R", Lay::C3, zyliRGBToHLS_16s_C3R, r16s, Rnd::Nearest, 65535, 32768, Fourth::None, 65535),
         intMember<int16_t>("RGBToHLS_16s_AC4R", Lay::AC4, zyliRGBToHLS_16s_AC4R, r16s, Rnd::Nearest, 65535, 32768, Fourth::Keep, 65535)});
    // An initializer list needs one tuple type for all its entries, hence the explicit function
    // pointer type.
    for (auto [name, f, l, fourth] : {std::tuple{"RGBToHLS_32f_C3R", (PackedFn<float>)zyliRGBToHLS_32f_C3R, Lay::C3, Fourth::None},
                                      std::tuple{"RGBToHLS_32f_AC4R", (PackedFn<float>)zyliRGBToHLS_32f_AC4R, Lay::AC4, Fourth::Keep}}) {
        Member<float> m{name, l, l, packed<float>(f), nullptr, fourth};
        // The threshold is the single-precision epsilon, 2^-23: a spread of max and min up to that
        // counts as grey, with hue and saturation 0. Full scale is 1 for all three outputs, so a
        // hue of 1 is a whole turn.
        m.real = [](Tri<float> p, int, int) { return hlsReal(p[0], p[1], p[2], 1, 1, 1, 1.1920929e-7); };
        m.hueFull = 1;
        m.tol = 1e-5;
        runMember(m);
        runChecks(m);
    }
}

TEST(ColorHls, HlsToRgbEveryType)
{
    // The byte hue is spread over 360 degrees by 255 steps, so 0 and 255 are the same angle.
    auto i8 = [](Tri<uint8_t> p, int, int) { return scale(rgbFromHls(p[0] * 360.0 / 255, p[1] / 255.0, p[2] / 255.0), 255); };
    runAll<uint8_t>({intMember<uint8_t>("HLSToRGB_8u_C3R", Lay::C3, zyliHLSToRGB_8u_C3R, i8, Rnd::Nearest, 255, 0, Fourth::None, 0),
                     intMember<uint8_t>("HLSToRGB_8u_AC4R", Lay::AC4, zyliHLSToRGB_8u_AC4R, i8, Rnd::Nearest, 255, 0, Fourth::Keep, 0)});
    auto i16 = [](Tri<uint16_t> p, int, int) {
        return scale(rgbFromHls(p[0] * 360.0 / 65535, p[1] / 65535.0, p[2] / 65535.0), 65535);
    };
    runAll<uint16_t>({intMember<uint16_t>("HLSToRGB_16u_C3R", Lay::C3, zyliHLSToRGB_16u_C3R, i16, Rnd::Nearest, 65535, 0, Fourth::None, 0),
                      intMember<uint16_t>("HLSToRGB_16u_AC4R", Lay::AC4, zyliHLSToRGB_16u_AC4R, i16, Rnd::Nearest, 65535, 0, Fourth::Keep, 0)});
    auto i16s = [](Tri<int16_t> p, int, int) {
        // The offset comes off before scaling: -32768 is hue 0 and 32767 is L or S 1.
        return scale(rgbFromHls((p[0] + 32768.0) * 360.0 / 65535, (p[1] + 32768.0) / 65535.0, (p[2] + 32768.0) / 65535.0), 65535);
    };
    runAll<int16_t>({intMember<int16_t>("HLSToRGB_16s_C3R", Lay::C3, zyliHLSToRGB_16s_C3R, i16s, Rnd::Nearest, 65535, 32768, Fourth::None, 0),
                     intMember<int16_t>("HLSToRGB_16s_AC4R", Lay::AC4, zyliHLSToRGB_16s_AC4R, i16s, Rnd::Nearest, 65535, 32768, Fourth::Keep, 0)});
    for (auto [name, f, l, fourth] : {std::tuple{"HLSToRGB_32f_C3R", (PackedFn<float>)zyliHLSToRGB_32f_C3R, Lay::C3, Fourth::None},
                                      std::tuple{"HLSToRGB_32f_AC4R", (PackedFn<float>)zyliHLSToRGB_32f_AC4R, Lay::AC4, Fourth::Keep}}) {
        Member<float> m{name, l, l, packed<float>(f), nullptr, fourth};
        // The model wants degrees while the float hue is a fraction of a turn.
        m.real = [](Tri<float> p, int, int) { return rgbFromHls(double(p[0]) * 360, p[1], p[2]); };
        m.tol = 1e-5;
        runMember(m);
        runChecks(m);
    }
}

// The BGR forms: planes and packed pixels in B, G, R order, truncation.
Member<uint8_t> bgrMember(std::string name, Lay s, Lay d, std::function<StatusCode(const Args<uint8_t>&)> call, bool toHls)
{
    Member<uint8_t> m{name, s, d, call, nullptr};
    // The fourth-channel rule follows from the pair of layouts: a four-plane side, or AC4 going to
    // another layout, takes Src; AC4 to AC4 takes Keep; forms with three channels on both sides
    // have none.
    m.fourth = (planesOf(s) == 4 || planesOf(d) == 4 || (s == Lay::AC4 && d != Lay::AC4)) ? Fourth::Src
               : d == Lay::AC4                                                            ? Fourth::Keep
                                                                                          : Fourth::None;
    if (toHls)
        m.real = [](Tri<uint8_t> p, int, int) { return hlsReal(p[2], p[1], p[0], 255, 255, 255); };
    else
        m.real = [](Tri<uint8_t> p, int, int) {
            // Here the input is already H, L, S, and it is the R, G, B result that must be
            // reversed.
            const Real v = scale(rgbFromHls(p[0] * 360.0 / 255, p[1] / 255.0, p[2] / 255.0), 255);
            // Grey returns L itself instead of L / 255 * 255. That trip can end just below the
            // integer, and truncation would then expect one less.
            return p[2] == 0 ? Real{double(p[1]), double(p[1]), double(p[1])} : Real{v[2], v[1], v[0]};
        };
    // Truncation is what sets these forms apart from the RGB ones: pure red has L = 127.5, which
    // is 127 here but 128 there.
    m.rnd = Rnd::Trunc;
    m.hi = 255;
    m.hueFull = toHls ? 255 : 0;
    return m;
}

TEST(ColorHls, BgrPlanarAndAlphaForms)
{
    using A = Args<uint8_t>;
    // Each lambda picks the packed pointer or the plane array for either side to suit its
    // function, so forms with different signatures fit one call type. The last argument is the
    // direction: true when the output is HLS.
    std::vector<Member<uint8_t>> ms = {
        bgrMember("BGRToHLS_8u_AC4R", Lay::AC4, Lay::AC4, [](const A& a) { return zyliBGRToHLS_8u_AC4R(a.src, a.srcStep, a.dst, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_AC4P4R", Lay::AC4, Lay::P4, [](const A& a) { return zyliBGRToHLS_8u_AC4P4R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_AP4C4R", Lay::P4, Lay::C4, [](const A& a) { return zyliBGRToHLS_8u_AP4C4R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_AP4R", Lay::P4, Lay::P4, [](const A& a) { return zyliBGRToHLS_8u_AP4R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_C3P3R", Lay::C3, Lay::P3, [](const A& a) { return zyliBGRToHLS_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_P3C3R", Lay::P3, Lay::C3, [](const A& a) { return zyliBGRToHLS_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi); }, true),
        bgrMember("BGRToHLS_8u_P3R", Lay::P3, Lay::P3, [](const A& a) { return zyliBGRToHLS_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, true),
        bgrMember("HLSToBGR_8u_AC4P4R", Lay::AC4, Lay::P4, [](const A& a) { return zyliHLSToBGR_8u_AC4P4R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, false),
        bgrMember("HLSToBGR_8u_AP4C4R", Lay::P4, Lay::C4, [](const A& a) { return zyliHLSToBGR_8u_AP4C4R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi); }, false),
        bgrMember("HLSToBGR_8u_AP4R", Lay::P4, Lay::P4, [](const A& a) { return zyliHLSToBGR_8u_AP4R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, false),
        bgrMember("HLSToBGR_8u_C3P3R", Lay::C3, Lay::P3, [](const A& a) { return zyliHLSToBGR_8u_C3P3R(a.src, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, false),
        bgrMember("HLSToBGR_8u_P3C3R", Lay::P3, Lay::C3, [](const A& a) { return zyliHLSToBGR_8u_P3C3R(a.srcPlanes, a.srcStep, a.dst, a.dstStep, a.roi); }, false),
        bgrMember("HLSToBGR_8u_P3R", Lay::P3, Lay::P3, [](const A& a) { return zyliHLSToBGR_8u_P3R(a.srcPlanes, a.srcStep, a.dstPlanes, a.dstStep, a.roi); }, false),
    };
    for (const auto& m : ms) {
        runMember(m);
        runChecks(m);
        // Steps below 1: after the size for the packed alpha form, before it
        // for the planar ones.
        Image<uint8_t> s(m.src, 4, 2), d(m.dst, 4, 2);
        auto sp = s.ptrs();
        auto dp = d.ptrs();
        // A valid call to start from; each pass below spoils only one step in a fresh copy, so
        // source and destination are tested on their own.
        const Args<uint8_t> ok{s.ptr(), sp.data(), s.step(), d.ptr(), dp.data(), d.step(), {4, 2}};
        const bool packedAlpha = m.src == Lay::AC4 && m.dst == Lay::AC4;
        for (int side = 0; side < 2; ++side) {
            Args<uint8_t> a = ok;
            (side ? a.dstStep : a.srcStep) = 0;
            EXPECT_EQ(m.call(a), StatusBadStep) << m.name;
            // With the step still 0 and the width now empty, the status tells which of the two
            // checks comes first for this layout.
            a.roi = {0, 2};
            EXPECT_EQ(m.call(a), packedAlpha ? StatusBadSize : StatusBadStep) << m.name;
        }
    }
}

TEST(ColorHls, ByteStepsAsGiven)
{
    // The last argument is the number of channels in a pixel, 3 for C3 and 4 for AC4; the type
    // argument must match the function's sample type.
    checkByteSteps<uint8_t>("RGBToHLS_8u_C3R", zyliRGBToHLS_8u_C3R, 3);
    checkByteSteps<uint8_t>("RGBToHLS_8u_AC4R", zyliRGBToHLS_8u_AC4R, 4);
    checkByteSteps<uint16_t>("RGBToHLS_16u_C3R", zyliRGBToHLS_16u_C3R, 3);
    checkByteSteps<uint16_t>("RGBToHLS_16u_AC4R", zyliRGBToHLS_16u_AC4R, 4);
    checkByteSteps<int16_t>("RGBToHLS_16s_C3R", zyliRGBToHLS_16s_C3R, 3);
    checkByteSteps<int16_t>("RGBToHLS_16s_AC4R", zyliRGBToHLS_16s_AC4R, 4);
    checkByteSteps<float>("RGBToHLS_32f_C3R", zyliRGBToHLS_32f_C3R, 3);
    checkByteSteps<float>("RGBToHLS_32f_AC4R", zyliRGBToHLS_32f_AC4R, 4);
    checkByteSteps<uint8_t>("HLSToRGB_8u_C3R", zyliHLSToRGB_8u_C3R, 3);
    checkByteSteps<uint8_t>("HLSToRGB_8u_AC4R", zyliHLSToRGB_8u_AC4R, 4);
    checkByteSteps<uint16_t>("HLSToRGB_16u_C3R", zyliHLSToRGB_16u_C3R, 3);
    checkByteSteps<uint16_t>("HLSToRGB_16u_AC4R", zyliHLSToRGB_16u_AC4R, 4);
    checkByteSteps<int16_t>("HLSToRGB_16s_C3R", zyliHLSToRGB_16s_C3R, 3);
    checkByteSteps<int16_t>("HLSToRGB_16s_AC4R", zyliHLSToRGB_16s_AC4R, 4);
    checkByteSteps<float>("HLSToRGB_32f_C3R", zyliHLSToRGB_32f_C3R, 3);
    checkByteSteps<float>("HLSToRGB_32f_AC4R", zyliHLSToRGB_32f_AC4R, 4);
    checkByteSteps<uint8_t>("RGBToHSV_8u_C3R", zyliRGBToHSV_8u_C3R, 3);
    checkByteSteps<uint8_t>("RGBToHSV_8u_AC4R", zyliRGBToHSV_8u_AC4R, 4);
    checkByteSteps<uint16_t>("RGBToHSV_16u_C3R", zyliRGBToHSV_16u_C3R, 3);
    checkByteSteps<uint16_t>("RGBToHSV_16u_AC4R", zyliRGBToHSV_16u_AC4R, 4);
    checkByteSteps<uint8_t>("HSVToRGB_8u_C3R", zyliHSVToRGB_8u_C3R, 3);
    checkByteSteps<uint8_t>("HSVToRGB_8u_AC4R", zyliHSVToRGB_8u_AC4R, 4);
    checkByteSteps<uint16_t>("HSVToRGB_16u_C3R", zyliHSVToRGB_16u_C3R, 3);
    checkByteSteps<uint16_t>("HSVToRGB_16u_AC4R", zyliHSVToRGB_16u_AC4R, 4);
}

TEST(ColorHls, WorkedValues)
{
    using T8 = Tri<uint8_t>;
    // L is 127.5 and goes to the even 128. For (1, 0, 0) below it is 0.5 and goes to 0, while S is
    // still full because max and min differ by their whole sum.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHLS_8u_C3R, {255, 0, 0}), (T8{0, 128, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHLS_8u_C3R, {0, 255, 0}), (T8{85, 128, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHLS_8u_C3R, {1, 0, 0}), (T8{0, 0, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHLS_8u_C3R, {255, 0, 1}), (T8{255, 128, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHLS_8u_C3R, {100, 150, 200}), (T8{149, 150, 121}));
    // Green is 120 degrees, a third of 65535, and blue two thirds, 43690. L is 32767.5 and rounds
    // to the even 32768.
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHLS_16u_C3R, {0, 65535, 0}), (Tri<uint16_t>{21845, 32768, 65535}));
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHLS_16u_C3R, {0, 0, 65535})[0], 43690);
    // In signed grey, hue and saturation are zero on the shifted scale, so they are stored as
    // -32768, while L keeps the sample's own value.
    EXPECT_EQ(onePixel<int16_t>(zyliRGBToHLS_16s_C3R, {5, 5, 5}), (Tri<int16_t>{-32768, 5, -32768}));
    // L 128 lies just above half, so the smallest channel is 2 * 128 - 255 = 1 instead of 0. Hue
    // 255 in the next check is a full turn and gives the same pixel; L 127 further down gives 254
    // and 0.
    EXPECT_EQ(onePixel<uint8_t>(zyliHLSToRGB_8u_C3R, {0, 128, 255}), (T8{255, 1, 1}));
    EXPECT_EQ(onePixel<uint8_t>(zyliHLSToRGB_8u_C3R, {255, 128, 255}), (T8{255, 1, 1}));
    // Feeds back the rounded HLS of (100, 150, 200). Green returns as 149, since its exact value
    // from the rounded inputs is about 149.4: the byte round trip is not lossless.
    EXPECT_EQ(onePixel<uint8_t>(zyliHLSToRGB_8u_C3R, {149, 150, 121}), (T8{100, 149, 200}));
    EXPECT_EQ(onePixel<uint8_t>(zyliHLSToRGB_8u_C3R, {0, 127, 255}), (T8{254, 0, 0}));
    EXPECT_EQ(onePixel<uint16_t>(zyliHLSToRGB_16u_C3R, {21845, 32768, 65535}), (Tri<uint16_t>{1, 65535, 1}));
    // L 0 is 32768 on the shifted scale, just above half, so the channels are 65535, 1 and 1
    // before the offset comes off.
    EXPECT_EQ(onePixel<int16_t>(zyliHLSToRGB_16s_C3R, {-32768, 0, 32767}), (Tri<int16_t>{32767, -32767, -32767}));
    const Tri<float> f = onePixel<float>(zyliHLSToRGB_32f_C3R, {0.5f, 0.25f, 0.5f});
    EXPECT_FLOAT_EQ(f[0], 0.125f);
    EXPECT_FLOAT_EQ(f[1], 0.375f);
    EXPECT_FLOAT_EQ(f[2], 0.375f);
    // The truncating BGR forms: (255, 0, 0) is L 127, (0, 128, 255) red 254.
    uint8_t bgr[3] = {0, 0, 255}, h[3], l[3], s[3];
    uint8_t* planes[3] = {h, l, s};
    ASSERT_EQ(zyliBGRToHLS_8u_C3P3R(bgr, 3, planes, 1, {1, 1}), StatusOk);
    EXPECT_EQ(l[0], 127);
    uint8_t hls[3] = {149, 150, 121}, b[1], g[1], r[1];
    uint8_t* out[3] = {b, g, r};
    ASSERT_EQ(zyliHLSToBGR_8u_C3P3R(hls, 3, out, 1, {1, 1}), StatusOk);
    // The same HLS pixel as in the nearest-rounding check above, but cut off: blue is about 199.8
    // and becomes 199 instead of 200.
    EXPECT_EQ((T8{b[0], g[0], r[0]}), (T8{199, 149, 100}));
    uint8_t red[3] = {0, 128, 255};
    ASSERT_EQ(zyliHLSToBGR_8u_C3P3R(red, 3, out, 1, {1, 1}), StatusOk);
    // Exactly red would be 255; a result that falls just short of it is cut to 254, where the
    // rounding form above gives 255.
    EXPECT_EQ((T8{b[0], g[0], r[0]}), (T8{1, 1, 254}));
}

// ---- HSV ----------------------------------------------------------------------

Real hsvReal(double r, double g, double b, double f)
{
    // The guard below keeps both divisions defined: v is 0 for black and delta is 0 for any grey.
    // Hue and saturation are then 0.
    const double v = std::max({r, g, b}), delta = v - std::min({r, g, b});
    if (v == 0 || delta == 0)
        return {0, 0, v};
    // Distances from the maximum in units of the spread: 0 for the largest channel and 1 for the
    // smallest.
    const double cr = (v - r) / delta, cg = (v - g) / delta, cb = (v - b) / delta;
    // Hue in sixths of a turn, with red around 0, green around 2 and blue around 4. (50, 100, 200)
    // on 255 has cr = 1 and cg = 0.667, so h = 3.667, or 155.8 on the byte scale, and S is 0.75 *
    // 255 = 191.25. Ties give the same hue from either branch.
    double h = b == v ? 4 + cg - cr : g == v ? 2 + cr - cb : cb - cg;
    // Reached when red is largest and blue exceeds green: (255, 0, 1) gives -0.004, which becomes
    // 5.996 and is stored as 255.
    if (h < 0)
        h += 6;
    return {h * f / 6, delta / v * f, v};
}
Real rgbFromHsv(double hue, double s, double v, double f)
{
    // Full-scale hue wraps to sector 0. Without this h6 would be 6 and fall into the default case;
    // as it is, i stays within 0..5 for a hue that is not negative.
    const double h6 = hue >= f ? 0 : hue * 6 / f, sn = s / f;
    const int i = int(h6);
    // p is the smallest channel, q falls and t rises across the sector. Hue 43, S 255, V 200 on
    // 255 gives h6 = 1.012, so sector 1 with q = 197.6 and p = 0, which rounds to (198, 200, 0).
    const double fr = h6 - i, p = v * (1 - sn), q = v * (1 - fr * sn), t = v * (1 - (1 - fr) * sn);
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    // Sector 5, from magenta back to red. As the default it also gives every path a return value.
    default: return {v, p, q};
    }
}

TEST(ColorHsv, EveryTypeAndLayout)
{
    auto f8 = [](Tri<uint8_t> p, int, int) { return hsvReal(p[0], p[1], p[2], 255); };
    auto i8 = [](Tri<uint8_t> p, int, int) { return rgbFromHsv(p[0], p[1], p[2], 255); };
    // The rounding rule depends on depth and direction: for 8 bits nearest going to HSV and half
    // up coming back, for 16 bits the other way round. HSVToRGB_8u_AC4R is also the one member
    // whose fourth channel is marked Zero instead of Keep. These differences are part of what is
    // tested and must not be evened out.
    runAll<uint8_t>({intMember<uint8_t>("RGBToHSV_8u_C3R", Lay::C3, zyliRGBToHSV_8u_C3R, f8, Rnd::Nearest, 255, 0, Fourth::None, 255),
                     intMember<uint8_t>("RGBToHSV_8u_AC4R", Lay::AC4, zyliRGBToHSV_8u_AC4R, f8, Rnd::Nearest, 255, 0, Fourth::Keep, 255),
                     intMember<uint8_t>("HSVToRGB_8u_C3R", Lay::C3, zyliHSVToRGB_8u_C3R, i8, Rnd::HalfUp, 255, 0, Fourth::None, 0),
                     intMember<uint8_t>("HSVToRGB_8u_AC4R", Lay::AC4, zyliHSVToRGB_8u_AC4R, i8, Rnd::HalfUp, 255, 0, Fourth::Zero, 0)});
    auto f16 = [](Tri<uint16_t> p, int, int) { return hsvReal(p[0], p[1], p[2], 65535); };
    auto i16 = [](Tri<uint16_t> p, int, int) { return rgbFromHsv(p[0], p[1], p[2], 65535); };
    runAll<uint16_t>({intMember<uint16_t>("RGBToHSV_16u_C3R", Lay::C3, zyliRGBToHSV_16u_C3R, f16, Rnd::HalfUp, 65535, 0, Fourth::None, 65535),
                      intMember<uint16_t>("RGBToHSV_16u_AC4R", Lay::AC4, zyliRGBToHSV_16u_AC4R, f16, Rnd::HalfUp, 65535, 0, Fourth::Keep, 65535),
                      intMember<uint16_t>("HSVToRGB_16u_C3R", Lay::C3, zyliHSVToRGB_16u_C3R, i16, Rnd::Nearest, 65535, 0, Fourth::None, 0),
                      intMember<uint16_t>("HSVToRGB_16u_AC4R", Lay::AC4, zyliHSVToRGB_16u_AC4R, i16, Rnd::Nearest, 65535, 0, Fourth::Keep, 0)});
}

TEST(ColorHsv, WorkedValues)
{
    using T8 = Tri<uint8_t>;
    using T16 = Tri<uint16_t>;
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHSV_8u_C3R, {255, 0, 0}), (T8{0, 255, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHSV_8u_C3R, {0, 0, 255}), (T8{170, 255, 255}));
    // Hue close to a full turn rounds up to 255 and does not wrap to 0; the inverse reads 255 as 0
    // again, as checked further down.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHSV_8u_C3R, {255, 0, 1}), (T8{255, 255, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToHSV_8u_C3R, {50, 100, 200}), (T8{156, 191, 200}));
    // Even the smallest step above black is fully saturated, as S depends on the ratio of spread
    // to maximum.
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHSV_16u_C3R, {1, 0, 0}), (T16{0, 65535, 1}));
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHSV_16u_C3R, {0, 65535, 0}), (T16{21845, 65535, 65535}));
    // h is 3.5, and 3.5 * 65535 / 6 = 38228.75 rounds to 38229. Saturation is two thirds of 65535.
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHSV_16u_C3R, {1000, 2000, 3000}), (T16{38229, 43690, 3000}));
    EXPECT_EQ(onePixel<uint16_t>(zyliRGBToHSV_16u_C3R, {300, 200, 100}), (T16{5461, 43690, 300}));
    EXPECT_EQ(onePixel<uint8_t>(zyliHSVToRGB_8u_C3R, {255, 255, 255}), (T8{255, 0, 0}));
    EXPECT_EQ(onePixel<uint8_t>(zyliHSVToRGB_8u_C3R, {43, 255, 200}), (T8{198, 200, 0}));
    // h6 is 3.012, so sector 3: p = 121.6 for red, q = 199.1 for green and V itself for blue.
    EXPECT_EQ(onePixel<uint8_t>(zyliHSVToRGB_8u_C3R, {128, 100, 200}), (T8{122, 199, 200}));
    EXPECT_EQ(onePixel<uint8_t>(zyliHSVToRGB_8u_C3R, {156, 191, 200}), (T8{50, 100, 200}));
    EXPECT_EQ(onePixel<uint16_t>(zyliHSVToRGB_16u_C3R, {65535, 65535, 1000}), (T16{1000, 0, 0}));
    // h6 is 0.9155 in sector 0, so red is V, green is t = 48066.9 and blue is p = 27111.4.
    EXPECT_EQ(onePixel<uint16_t>(zyliHSVToRGB_16u_C3R, {10000, 30000, 50000}), (T16{50000, 48067, 27111}));
    EXPECT_EQ(onePixel<uint16_t>(zyliHSVToRGB_16u_C3R, {38229, 43690, 3000}), (T16{1000, 2000, 3000}));
    EXPECT_EQ(onePixel<uint16_t>(zyliHSVToRGB_16u_C3R, {5461, 43690, 300}), (T16{300, 200, 100}));
    // In place.
    uint8_t px[6] = {156, 191, 200, 0, 255, 255};
    // Source and destination are the same buffer. Two different pixels show that writing the first
    // does not disturb the second.
    ASSERT_EQ(zyliHSVToRGB_8u_C3R(px, 6, px, 6, {2, 1}), StatusOk);
    EXPECT_EQ((T8{px[0], px[1], px[2]}), (T8{50, 100, 200}));
    EXPECT_EQ((T8{px[3], px[4], px[5]}), (T8{255, 0, 0}));
}

} // namespace

namespace {

using Conv8 = StatusCode (*)(const uint8_t*, int32_t, uint8_t*, int32_t, RoiSize);

// Every (c0, c1, c2) once, in pixels of kCh bytes with a varied fourth byte.
std::vector<uint8_t> everyTriple(int ch)
{
    // The channel count is widened before the shift; the result is 48 MiB for three channels and
    // 64 MiB for four.
    std::vector<uint8_t> v(size_t(ch) << 24);
    for (uint32_t k = 0; k < (1u << 24); ++k) {
        uint8_t* p = &v[size_t(ch) * k];
        // The index itself is the colour, c0 in its top byte, so the position of a mismatch
        // identifies the triple. The fourth byte varies from pixel to pixel, so a form that mixes
        // up neighbouring alphas is noticed.
        p[0] = uint8_t(k >> 16), p[1] = uint8_t(k >> 8), p[2] = uint8_t(k);
        if (ch == 4)
            p[3] = uint8_t(k * 37 + 11);
    }
    return v;
}

// The same pixels through rows of whole 8-pixel blocks (4096 wide) and
// through rows of 4 (the per-pixel form only) give the same bytes; so does
// the wide form in place (colour bytes; the fourth is compared above).
void sameAsPerPixel(const char* name, Conv8 f, int ch)
{
    // Names the conversion in every failure below, the ASSERT lines included. Those return from
    // this function only, so the caller goes on with the next conversion.
    SCOPED_TRACE(name);
    const std::vector<uint8_t> src = everyTriple(ch);
    // Both outputs start with the same filler, so a fourth byte that a conversion leaves alone
    // compares equal, while one written by only one of the two paths can show up.
    std::vector<uint8_t> wide(src.size(), 0xa5), narrow(src.size(), 0xa5);
    // 4096 * 4096 and 4 * 2^22 both make 2^24 pixels, and the rows have no padding. A pixel
    // therefore has the same offset in both outputs, and one flat comparison is enough.
    ASSERT_EQ(f(src.data(), 4096 * ch, wide.data(), 4096 * ch, {4096, 4096}), StatusOk);
    ASSERT_EQ(f(src.data(), 4 * ch, narrow.data(), 4 * ch, {4, 1 << 22}), StatusOk);
    for (size_t k = 0; k < src.size(); k += size_t(ch))
        if (std::memcmp(&wide[k], &narrow[k], size_t(ch)) != 0) {
            // Adding 0 promotes each byte to int, so the stream prints a number and not a
            // character. Only the first mismatch is reported, as a broken path could differ in
            // millions of pixels.
            ADD_FAILURE() << "pixel " << src[k] + 0 << "," << src[k + 1] + 0 << "," << src[k + 2] + 0 << ": " << wide[k] + 0 << ","
                          << wide[k + 1] + 0 << "," << wide[k + 2] + 0 << "," << wide[k + 3] + 0 << " vs " << narrow[k] + 0 << ","
                          << narrow[k + 1] + 0 << "," << narrow[k + 2] + 0 << "," << narrow[k + 3] + 0;
            return;
        }
    std::vector<uint8_t> inPlace = src;
    // (Width 4095 leaves 7 pixels of every row to the per-pixel form.)
    ASSERT_EQ(f(inPlace.data(), 4096 * ch, inPlace.data(), 4096 * ch, {4095, 4096}), StatusOk);
    for (size_t k = 0; k < src.size(); k += size_t(ch)) {
        // The last column lies outside the 4095-wide region and must still hold the source pixel,
        // which catches a block that writes past the end of its row.
        const bool inRoi = (k / size_t(ch)) % 4096 != 4095;
        const uint8_t* want = inRoi ? &wide[k] : &src[k];
        if (std::memcmp(&inPlace[k], want, 3) != 0) {
            ADD_FAILURE() << "in place, pixel " << k / size_t(ch);
            return;
        }
    }
}

TEST(ColorHsv, BlocksMatchPerPixelFormForEveryByteTriple)
{
    sameAsPerPixel("RGBToHSV_8u_C3R", zyliRGBToHSV_8u_C3R, 3);
    sameAsPerPixel("RGBToHSV_8u_AC4R", zyliRGBToHSV_8u_AC4R, 4);
    sameAsPerPixel("HSVToRGB_8u_C3R", zyliHSVToRGB_8u_C3R, 3);
    sameAsPerPixel("HSVToRGB_8u_AC4R", zyliHSVToRGB_8u_AC4R, 4);
}

} // namespace

namespace {

TEST(ColorHls, BlocksMatchPerPixelFormForEveryByteTriple)
{
    sameAsPerPixel("RGBToHLS_8u_C3R", zyliRGBToHLS_8u_C3R, 3);
    sameAsPerPixel("RGBToHLS_8u_AC4R", zyliRGBToHLS_8u_AC4R, 4);
    sameAsPerPixel("HLSToRGB_8u_C3R", zyliHLSToRGB_8u_C3R, 3);
    sameAsPerPixel("HLSToRGB_8u_AC4R", zyliHLSToRGB_8u_AC4R, 4);
}

} // namespace

namespace {

using Conv32 = StatusCode (*)(const float*, int32_t, float*, int32_t, RoiSize);

// Float pixels that hit the selects: random values, channels tied in
// pairs or all three (grey), black, white, signed zeros, grid values at the
// hue edges, spreads at and around the grey threshold, and values outside
// 0..1.
std::vector<float> floatSweep(int ch, size_t n)
{
    // A fixed seed, so that every run draws from the same engine sequence.
    std::mt19937 rng(69);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    std::uniform_int_distribution<int> pick(0, 9), grid(0, 24);
    std::vector<float> v(size_t(ch) * n);
    for (size_t k = 0; k < n; ++k) {
        float c[3] = {u(rng), u(rng), u(rng)};
        switch (pick(rng)) {
        case 0: c[1] = c[0]; break;
        case 1: c[2] = c[1] = c[0]; break;
        case 2: c[2] = c[0]; break;
        case 3:
            // Multiples of 1/24 make ties and simple channel ratios frequent, which random values
            // almost never do.
            for (float& e : c)
                e = float(grid(rng)) / 24.0f;
            break;
        case 4:
            // About half zeros, a quarter ones and a quarter negative zeros.
            for (float& e : c)
                e = pick(rng) < 5 ? 0.0f : pick(rng) < 5 ? 1.0f : -0.0f;
            break;
        // Moves green by -4 to 5 steps of 2^-24 from the other two channels. The grey threshold in
        // the reference is 2^-23, or two such steps, so the spread falls on both sides of it.
        case 5: c[1] = c[0] + float(pick(rng) - 4) * 5.9604645e-8f, c[2] = c[0]; break;
        case 6:
            // Stretches 0..1 to -1..2.
            for (float& e : c)
                e = e * 3.0f - 1.0f;
            break;
        case 7:
            // Snaps to k / 255, the values a byte image has after conversion to float.
            for (float& e : c)
                e = float(int(e * 255.0f)) / 255.0f;
            break;
        // Two picks in ten keep the plain random colour.
        default: break;
        }
        float* p = &v[size_t(ch) * k];
        p[0] = c[0], p[1] = c[1], p[2] = c[2];
        // The pixel number as the fourth value identifies where it came from. It is exact in a
        // float for indices up to 2^24, far above the 524288 pixels used below.
        if (ch == 4)
            p[3] = float(k);
    }
    return v;
}

// As sameAsPerPixel: rows of whole 8-pixel blocks against rows of 4 (the
// per-pixel bulk form only), bit for bit.
void sameAsPerPixel32f(const char* name, Conv32 f, int ch)
{
    SCOPED_TRACE(name);
    constexpr int kW = 4096, kH = 128;
    const std::vector<float> src = floatSweep(ch, size_t(kW) * kH);
    std::vector<float> wide(src.size(), -7.0f), narrow(src.size(), -7.0f);
    // Steps are in bytes: 4 per float, times the width and the channels.
    ASSERT_EQ(f(src.data(), 4 * kW * ch, wide.data(), 4 * kW * ch, {kW, kH}), StatusOk);
    // The same 524288 pixels as 131072 rows of 4, again without padding, so offsets match those of
    // the wide run.
    ASSERT_EQ(f(src.data(), 16 * ch, narrow.data(), 16 * ch, {4, kW * kH / 4}), StatusOk);
    for (size_t k = 0; k < src.size(); k += size_t(ch))
        if (std::memcmp(&wide[k], &narrow[k], sizeof(float) * size_t(ch)) != 0) {
            // Hexadecimal floats show the exact bits, where decimal output could print two
            // different values alike.
            ADD_FAILURE() << std::hexfloat << "pixel " << src[k] << "," << src[k + 1] << "," << src[k + 2] << ": " << wide[k] << ","
                          << wide[k + 1] << "," << wide[k + 2] << " vs " << narrow[k] << "," << narrow[k + 1] << "," << narrow[k + 2];
            return;
        }
}

TEST(ColorHls, FloatBlocksMatchPerPixelForm)
{
    sameAsPerPixel32f("RGBToHLS_32f_C3R", zyliRGBToHLS_32f_C3R, 3);
    sameAsPerPixel32f("RGBToHLS_32f_AC4R", zyliRGBToHLS_32f_AC4R, 4);
    sameAsPerPixel32f("HLSToRGB_32f_C3R", zyliHLSToRGB_32f_C3R, 3);
    sameAsPerPixel32f("HLSToRGB_32f_AC4R", zyliHLSToRGB_32f_AC4R, 4);
}

} // namespace
