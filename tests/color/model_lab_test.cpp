// RGB and BGR to and from CIE Lab against double-precision references of
// the model (the table cube roots within their error), every form, plus the
// worked values.
#include "model_kit.h"

using namespace modeltest;

namespace {

// The rows weigh linear R, G, B into X, Y, Z. The f literals keep their single-precision rounding
// when widened to double. The X, Y and Z rows sum to about 0.950456, 1 and 1.088754, so white
// divided by those sums normalises to 1, 1, 1.
constexpr double M[3][3] = {{0.412453f, 0.35758f, 0.180423f}, {0.212671f, 0.71516f, 0.072169f}, {0.019334f, 0.119193f, 0.950227f}};
constexpr double Mi[3][3] = {{3.240479f, -1.53715f, -0.498535f}, {-0.969256f, 1.875991f, 0.041556f}, {0.055648f, -0.204043f, 1.057311f}};
constexpr double kThr = 0.008856f;

double labF(double v)
{
    // (The constants are single-precision values, also for the 64f forms.)
    return v > kThr ? std::cbrt(v) : double(7.787f) * v + double(0.13793103f);
}

// L, a, b of linear R, G, B; X and Z divided by the white, Y by wy;
// with `clamp` the normalised values are held at 1 or below.
Real lab(double r, double g, double b, double wx, double wy, double wz, bool clamp)
{
    double v[3];
    const double w[3] = {wx, wy, wz};
    for (int k = 0; k < 3; ++k) {
        // The divisors must be on the scale of r, g, b. For bytes they are 242.366 = 0.950456 *
        // 255, 255 and 277.632 = 1.088754 * 255, so a white of 255 becomes 1 in all three.
        v[k] = (M[k][0] * r + M[k][1] * g + M[k][2] * b) / w[k];
        if (clamp)
            v[k] = std::min(v[k], 1.0);
    }
    const double fx = labF(v[0]), fy = labF(v[1]), fz = labF(v[2]);
    // L picks its branch from Y alone, while a and b use whatever branch labF took for each of
    // their terms. Equal normalised values cancel in the differences, so greys give a = b = 0.
    return {v[1] > kThr ? 116 * fy - 16 : double(903.3f) * v[1], 500 * (fx - fy), 200 * (fy - fz)};
}

// Linear R, G, B of L, a, b with every f cubed, XYZ on the white's scale.
Real rgbOfLab(double l, double a, double b, double wx, double wy, double wz)
{
    // The factors are 1/116, 1/500 and 1/200, which undo the forward formulas. No linear segment
    // is inverted: L = 0 gives fy = 0.137931, whose cube 0.002624 times 255 is 0.67, so code 0
    // decodes to 1 and not to 0.
    const double fy = (l + 16) * double(0.0086206896f), fx = fy + a * double(0.002f), fz = fy - b * double(0.005f);
    const double xyz[3] = {wx * fx * fx * fx, wy * fy * fy * fy, wz * fz * fz * fz};
    Real o;
    for (int k = 0; k < 3; ++k)
        o[size_t(k)] = Mi[k][0] * xyz[0] + Mi[k][1] * xyz[1] + Mi[k][2] * xyz[2];
    return o;
}

constexpr double kWx = 0.950456, kWz = 1.08875394;

template <class T>
void run(const Member<T>& m)
{
    runMember(m);
    runChecks(m);
}

template <class S, class D>
using PackedSD = StatusCode (*)(const S*, int32_t, D*, int32_t, RoiSize);

// Members whose source and destination types differ run on a copy of the
// harness by element type of the wider side: convert through a 16-bit
// image of the 8-bit values.
template <class T>
Member<T> codeMember(std::string name, PackedFn<T> f, std::function<Real(Tri<T>, int, int)> real, double hi, double slack, bool bgrIn, bool bgrOut)
{
    // The model function works in R, G, B order only; the two flags adapt it to the channel order
    // in memory, so one forward and one inverse lambda serve both orders.
    Member<T> m(name, Lay::C3, Lay::C3, packed<T>(f));
    // The captures are by value because the lambda is stored in the member and outlives this call.
    // The pixel is a by-value parameter too, so swapping it leaves the caller's source alone.
    m.real = [real, bgrIn, bgrOut](Tri<T> p, int x, int w) {
        if (bgrIn)
            std::swap(p[0], p[2]);
        Real v = real(p, x, w);
        if (bgrOut)
            std::swap(v[0], v[2]);
        return v;
    };
    m.rnd = Rnd::Nearest;
    m.hi = hi;
    m.slack = slack;
    return m;
}

TEST(ColorLab, EightBitForms)
{
    auto fwd = [](Tri<uint8_t> p, int, int) {
        const Real v = lab(p[0], p[1], p[2], 242.366, 255, 277.632, false);
        // L in 0..100 is stretched to 0..255, and a and b are shifted by 128 so that neutral sits
        // at code 128. Rounding is left to the member's rnd setting.
        return Real{v[0] * 2.55, v[1] + 128, v[2] + 128};
    };
    auto inv = [](Tri<uint8_t> p, int, int) { return rgbOfLab(p[0] * 100.0 / 255, p[1] - 128.0, p[2] - 128.0, 242.366, 255, 277.632); };
    // The four-term series is within 9e-4 of the cube root.
    run(codeMember<uint8_t>("RGBToLab_8u_C3R", zyliRGBToLab_8u_C3R, fwd, 255, 0.15, false, false));
    run(codeMember<uint8_t>("BGRToLab_8u_C3R", zyliBGRToLab_8u_C3R, fwd, 255, 0.15, true, false));
    run(codeMember<uint8_t>("LabToRGB_8u_C3R", zyliLabToRGB_8u_C3R, inv, 255, 0.02, false, false));
    run(codeMember<uint8_t>("LabToBGR_8u_C3R", zyliLabToBGR_8u_C3R, inv, 255, 0.02, false, true));
}

// The 8-bit to 16-bit form and back, compared pixel by pixel on a
// gradient of every byte value.
TEST(ColorLab, SixteenBitCodes)
{
    // Seven rows of 256 three-byte pixels, 5376 bytes in all; the fixed seed gives the same bytes
    // on each run.
    std::vector<uint8_t> src(3 * 256 * 7);
    std::mt19937 g(3);
    for (auto& v : src)
        v = uint8_t(g());
    // The non-zero fill keeps an element the conversion fails to write from looking like a
    // plausible zero code.
    std::vector<uint16_t> lab16(src.size(), 0xABCD);
    std::vector<uint8_t> back(src.size());
    // Steps are in bytes: 3 per pixel on the 8-bit side and 6 on the 16-bit side. ASSERT stops the
    // test before the loop compares buffers that a failed call left unfilled.
    ASSERT_EQ(zyliBGRToLab_8u16u_C3R(src.data(), 3 * 256, lab16.data(), 6 * 256, {256, 7}), StatusOk);
    ASSERT_EQ(zyliLabToBGR_16u8u_C3R(lab16.data(), 6 * 256, back.data(), 3 * 256, {256, 7}), StatusOk);
    for (size_t i = 0; i < src.size(); i += 3) {
        // The source is stored B, G, R, so red is at i + 2.
        const Real v = lab(src[i + 2], src[i + 1], src[i], 242.366, 255, 277.632, false);
        // L is scaled by 65535 / 100, while a and b use 255 codes per unit after the shift by 128.
        // Neutral is therefore 255 * 128 = 32640.
        const double want[3] = {v[0] * 655.35, 255 * (v[1] + 128), 255 * (v[2] + 128)};
        // Half a code covers rounding and the relative part covers the approximated cube root: at
        // 32640 the allowance is 0.51 + 0.98, about 1.49 codes.
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(lab16[i + size_t(k)], want[k], 0.51 + 3e-5 * want[k]) << "pixel " << i / 3 << " channel " << k;
        // The inverse is judged on the codes actually produced, not on the ideal Lab, so an error
        // of the forward step is not counted twice.
        const Real rgb = rgbOfLab(lab16[i] * 100.0 / 65535, lab16[i + 1] / 255.0 - 128, lab16[i + 2] / 255.0 - 128, 242.366, 255, 277.632);
        // The model yields R, G, B while the buffer holds B, G, R, hence the index 2 - k.
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(back[i + size_t(2 - k)], std::clamp(std::nearbyint(rgb[size_t(k)]), 0.0, 255.0), 1) << "pixel " << i / 3;
    }
}

// Lab values in their usual ranges for the inverse tests.
template <class T>
std::function<T(std::mt19937&)> labGen()
{
    // The channel is known only from the call count kept in k, so draws must come in triples
    // starting with L. An extra draw would shift the ranges, and a copy of the function carries
    // its own counter.
    return [k = 0](std::mt19937& g) mutable {
        const bool l = (k++ % 3) == 0;
        return T(l ? std::uniform_real_distribution<double>(0, 100)(g) : std::uniform_real_distribution<double>(-120, 120)(g));
    };
}

template <class T>
using PlanarFn = StatusCode (*)(const T* const*, const int32_t*, T* const*, const int32_t*, RoiSize);
template <class T>
using PlanarFnL = StatusCode (*)(const T* const*, const int64_t*, T* const*, const int64_t*, RoiSizeL);

// Adapts a planar function to the harness, which supplies one step per side: that step is repeated
// for the three planes. Steps that differ between planes are tested separately in
// PlanarChecksAndOwnSteps.
template <class T>
std::function<StatusCode(const Args<T>&)> planar(PlanarFn<T> f)
{
    return [f](const Args<T>& a) {
        const int32_t s[3] = {a.srcStep, a.srcStep, a.srcStep}, d[3] = {a.dstStep, a.dstStep, a.dstStep};
        return f(a.srcPlanes, s, a.dstPlanes, d, a.roi);
    };
}
template <class T>
std::function<StatusCode(const Args<T>&)> planarL(PlanarFnL<T> f)
{
    return [f](const Args<T>& a) {
        const int64_t s[3] = {a.srcStep, a.srcStep, a.srcStep}, d[3] = {a.dstStep, a.dstStep, a.dstStep};
        return f(a.srcPlanes, s, a.dstPlanes, d, RoiSizeL{a.roi.width, a.roi.height});
    };
}

template <class T>
Member<T> floatMember(std::string name, Lay l, std::function<StatusCode(const Args<T>&)> call,
                      std::function<Real(Tri<T>, int, int)> real, double tol, double atol, bool inverse)
{
    Member<T> m(name, l, l, call);
    m.real = real;
    m.tol = tol;
    m.atol = atol;
    // Only the inverse needs Lab-shaped input; a forward member keeps the generator it was
    // constructed with.
    if (inverse)
        m.gen = labGen<T>();
    return m;
}

TEST(ColorLab, FloatForms)
{
    // The 32f forward model clamps the normalised values at 1, so sources above white do not raise
    // L past 100.
    auto fwd = [](Tri<float> p, int, int) { return lab(p[0], p[1], p[2], kWx, 1, kWz, true); };
    auto fwdBgr = [](Tri<float> p, int, int) { return lab(p[2], p[1], p[0], kWx, 1, kWz, true); };
    auto inv = [](Tri<float> p, int, int) { return rgbOfLab(p[0], p[1], p[2], 0.950456, 1, 1.0887539); };
    auto invBgr = [](Tri<float> p, int, int) {
        const Real v = rgbOfLab(p[0], p[1], p[2], 0.950456, 1, 1.0887539);
        return Real{v[2], v[1], v[0]};
    };
    // The eight-term series is within 2e-5 of the cube root.
    run(floatMember<float>("RGBToLab_32f_C3R", Lay::C3, packed<float>(zyliRGBToLab_32f_C3R), fwd, 1e-4, 0.02, false));
    run(floatMember<float>("BGRToLab_32f_C3R", Lay::C3, packed<float>(zyliBGRToLab_32f_C3R), fwdBgr, 1e-4, 0.02, false));
    run(floatMember<float>("RGBToLab_32f_P3R", Lay::P3, planar<float>(zyliRGBToLab_32f_P3R), fwd, 1e-4, 0.02, false));
    run(floatMember<float>("RGBToLab_32f_P3R_L", Lay::P3, planarL<float>(zyliRGBToLab_32f_P3R_L), fwd, 1e-4, 0.02, false));
    run(floatMember<float>("LabToRGB_32f_C3R", Lay::C3, packed<float>(zyliLabToRGB_32f_C3R), inv, 2e-5, 1e-5, true));
    run(floatMember<float>("LabToBGR_32f_C3R", Lay::C3, packed<float>(zyliLabToBGR_32f_C3R), invBgr, 2e-5, 1e-5, true));
    run(floatMember<float>("LabToRGB_32f_P3R", Lay::P3, planar<float>(zyliLabToRGB_32f_P3R), inv, 2e-5, 1e-5, true));
    run(floatMember<float>("LabToRGB_32f_P3R_L", Lay::P3, planarL<float>(zyliLabToRGB_32f_P3R_L), inv, 2e-5, 1e-5, true));
    // Double precision: full cube roots, no clamp.
    auto fwd64 = [](Tri<double> p, int, int) { return lab(p[0], p[1], p[2], 1 / 1.0521265327391165, 1, 1 / 0.9184811767477967, false); };
    // The whites are float literals widened to double. At a tolerance of 1e-12 this matters, as a
    // plain double literal can differ from its float form near the eighth digit.
    auto inv64 = [](Tri<double> p, int, int) { return rgbOfLab(p[0], p[1], p[2], double(0.950456f), 1, double(1.0887539f)); };
    run(floatMember<double>("RGBToLab_64f_P3R", Lay::P3, planar<double>(zyliRGBToLab_64f_P3R), fwd64, 1e-12, 1e-12, false));
    run(floatMember<double>("RGBToLab_64f_P3R_L", Lay::P3, planarL<double>(zyliRGBToLab_64f_P3R_L), fwd64, 1e-12, 1e-12, false));
    run(floatMember<double>("LabToRGB_64f_P3R", Lay::P3, planar<double>(zyliLabToRGB_64f_P3R), inv64, 1e-12, 1e-12, true));
    run(floatMember<double>("LabToRGB_64f_P3R_L", Lay::P3, planarL<double>(zyliLabToRGB_64f_P3R_L), inv64, 1e-12, 1e-12, true));
}

TEST(ColorLab, PlanarChecksAndOwnSteps)
{
    float a[3][8] = {}, b[3][8] = {};
    const float* s[3] = {a[0], a[1], a[2]};
    float* d[3] = {b[0], b[1], b[2]};
    // Steps of 8, 12 and 16 bytes are 2, 3 and 4 floats, so row 1 starts at index 2, 3 and 4 of
    // its plane.
    const int32_t st[3] = {8, 12, 16};
    EXPECT_EQ(zyliRGBToLab_32f_P3R(s, nullptr, d, st, {1, 1}), StatusNullPointer);
    // The width is 0 here, so the null pointer must be reported even when there is nothing to
    // convert.
    EXPECT_EQ(zyliRGBToLab_32f_P3R(s, st, d, nullptr, {0, 1}), StatusNullPointer);
    const float* s1[3] = {a[0], nullptr, a[2]};
    EXPECT_EQ(zyliRGBToLab_32f_P3R(s1, st, d, st, {0, 1}), StatusNullPointer);
    EXPECT_EQ(zyliLabToRGB_32f_P3R(s, st, d, nullptr, {1, 1}), StatusNullPointer);
    // Each plane walks with its own step: two rows, one pixel each.
    a[0][2] = a[1][3] = a[2][4] = 1.0f; // row 1 of each plane is white
    ASSERT_EQ(zyliRGBToLab_32f_P3R(s, st, d, st, {1, 2}), StatusOk);
    EXPECT_EQ(b[0][0], 0.0f);
    EXPECT_NEAR(b[0][2], 100.0f, 1e-4f);
    EXPECT_NEAR(b[1][3], 0.0f, 1e-3f);
    EXPECT_NEAR(b[2][4], 0.0f, 1e-3f);
}

TEST(ColorLab, WorkedValues)
{
    using T8 = Tri<uint8_t>;
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {255, 255, 255}), (T8{255, 128, 128}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {0, 0, 0}), (T8{0, 128, 128}));
    // Red has Y = 0.212671 with cube root 0.5969, so L = 53.24 and the code is 135.8, rounded to
    // 136. Normalised X is 0.43395, giving a = 80.1 and code 208.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {255, 0, 0}), (T8{136, 208, 195}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {0, 255, 0}), (T8{224, 42, 211}));
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {0, 0, 255}), (T8{82, 207, 20}));
    // 1/255 lies below the threshold: 903.3 / 255 * 2.55 = 9.03, so L takes the linear branch.
    EXPECT_EQ(onePixel<uint8_t>(zyliRGBToLab_8u_C3R, {1, 1, 1}), (T8{9, 128, 128}));
    EXPECT_EQ(onePixel<uint8_t>(zyliBGRToLab_8u_C3R, {0, 0, 255}), (T8{136, 208, 195}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToRGB_8u_C3R, {0, 128, 128}), (T8{1, 1, 1}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToRGB_8u_C3R, {255, 128, 128}), (T8{255, 255, 255}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToRGB_8u_C3R, {128, 128, 128}), (T8{47, 47, 47}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToRGB_8u_C3R, {136, 208, 195}), (T8{255, 0, 0}));
    // This code is outside the RGB range: red comes to about -0.066 and blue to -0.018 on a 0..1
    // scale, both held at 0, while green is 0.1722 * 255 = 43.9.
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToRGB_8u_C3R, {100, 50, 200}), (T8{0, 44, 0}));
    EXPECT_EQ(onePixel<uint8_t>(zyliLabToBGR_8u_C3R, {136, 208, 195}), (T8{0, 0, 255}));
    auto to16 = [](Tri<uint8_t> bgr) {
        uint16_t d[3];
        EXPECT_EQ(zyliBGRToLab_8u16u_C3R(bgr.data(), 3, d, 6, {1, 1}), StatusOk);
        return Tri<uint16_t>{d[0], d[1], d[2]};
    };
    EXPECT_EQ(to16({255, 255, 255}), (Tri<uint16_t>{65535, 32640, 32640}));
    EXPECT_EQ(to16({0, 0, 0}), (Tri<uint16_t>{0, 32640, 32640}));
    EXPECT_EQ(to16({0, 0, 255}), (Tri<uint16_t>{34891, 53064, 49776}));
    auto from16 = [](Tri<uint16_t> lab) {
        uint8_t d[3];
        EXPECT_EQ(zyliLabToBGR_16u8u_C3R(lab.data(), 6, d, 3, {1, 1}), StatusOk);
        return T8{d[0], d[1], d[2]};
    };
    EXPECT_EQ(from16({0, 32640, 32640}), (T8{1, 1, 1}));
    EXPECT_EQ(from16({65535, 32640, 32640}), (T8{255, 255, 255}));
    EXPECT_EQ(from16({34891, 53064, 49776}), (T8{0, 0, 255}));
    // Float: black exactly, the clamp at 1, the linear segment below 0.
    EXPECT_EQ(onePixel<float>(zyliRGBToLab_32f_C3R, {0, 0, 0}), (Tri<float>{0, 0, 0}));
    const Tri<float> two = onePixel<float>(zyliRGBToLab_32f_C3R, {2, 2, 2});
    EXPECT_NEAR(two[0], 100.0f, 1e-4f);
    // Y is -0.1 and the linear branch has no lower limit, so L = 903.3 * -0.1.
    EXPECT_NEAR(onePixel<float>(zyliRGBToLab_32f_C3R, {-0.1f, -0.1f, -0.1f})[0], -90.33f, 1e-3f);
    double r[1] = {2}, g[1] = {2}, b[1] = {2}, l[1], a[1], bb[1];
    const double* s[3] = {r, g, b};
    double* d[3] = {l, a, bb};
    const int32_t st[3] = {8, 8, 8};
    ASSERT_EQ(zyliRGBToLab_64f_P3R(s, st, d, st, {1, 1}), StatusOk);
    // Unlike the 32f form, Y = 2 is not held at 1: 116 * 1.259921 - 16 = 130.1508.
    EXPECT_NEAR(l[0], 130.1508, 1e-4);
    const Tri<float> rgb = onePixel<float>(zyliLabToRGB_32f_C3R, {50, 100, -100});
    // The float inverse stores values outside 0..1 as they are. Here fz = 66 / 116 + 100 / 200 =
    // 1.069, which drives blue above 1, while green falls below 0.
    EXPECT_NEAR(rgb[0], 0.454305f, 1e-5f);
    EXPECT_NEAR(rgb[1], -0.018084f, 1e-5f);
    EXPECT_NEAR(rgb[2], 1.392591f, 1e-5f);
}

} // namespace
